/*
 * Splits text into lines and copies a text file with uniform line ends. CopyTextFileLines holds
 * the whole source in memory, splits it into views of that buffer and writes them out; system
 * errors on the way become RunError.
 */
#include "ui/TextFileLines.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/FileIO.h"
#include "engine/RunError.h"

namespace vexa::ui {

// The views point into the caller's text, which must outlive them. "a\r\n\rb" gives "a", an empty
// line and "b": the LF after the first CR is skipped, the second CR ends a line of its own.
std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

namespace {

[[noreturn]] void ThrowWriteError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      throw RunError(RunErrorKind::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      throw RunError(RunErrorKind::FileAccessDenied);
    case ENOENT:
    case ENOTDIR:
      throw RunError(RunErrorKind::FileNotFound);
    default:
      throw RunError(RunErrorKind::FileError);
  }
}

// A failed comparison counts as different, so a target that does not exist yet is accepted.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void CopyTextFileLines(const std::string& source, const std::string& target) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(source);
  if (SameFile(source, target)) throw RunError(RunErrorKind::FileAccessDenied);

  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
  if (!out) ThrowWriteError(errno);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::string_view line : SplitTextLines(text)) {
    if (std::fwrite(line.data(), 1, line.size(), out.get()) != line.size() ||
        std::fwrite("\r\n", 1, 2, out.get()) != 2)
      ThrowWriteError(errno);
  }
  if (std::fflush(out.get()) != 0) ThrowWriteError(errno);
  // Released first so that the result of fclose can be checked without the deleter closing the
  // stream again.
  std::FILE* f = out.release();
  if (std::fclose(f) != 0) ThrowWriteError(errno);
}

}  // namespace vexa::ui
