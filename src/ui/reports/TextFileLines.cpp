#include "ui/reports/TextFileLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/RunError.h"

namespace vexa::ui {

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

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// A device or a pipe is written as it stands: it holds no file to keep.
bool IsStream(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

void WriteToStream(const std::string& path, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) ThrowFileErrno(errno);
  try {
    WriteAll(DefaultFileSystem(), fd, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) ThrowFileErrno(errno);
}

}  // namespace

void SaveTextLines(const std::vector<std::string>& lines, const std::string& shown, const std::string& target,
                   FileSystem& fs) {
  if (SameFile(shown, target)) throw RunError(RunErrorKind::FileAccessDenied);

  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::vector<std::uint8_t> copy;
  copy.reserve(size);
  for (const std::string& line : lines) {
    copy.insert(copy.end(), line.begin(), line.end());
    copy.push_back('\r');
    copy.push_back('\n');
  }
  if (IsStream(target)) {
    try {
      WriteToStream(target, copy);
    } catch (const RunError& e) {
      throw SavingFile(e, target);
    }
  } else {
    WriteFileAtomic(target, copy, fs);
  }
}

}  // namespace vexa::ui
