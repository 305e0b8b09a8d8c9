#include "ui/reports/TextFileLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

// A device or a pipe is written as it stands: it holds no file to keep.
bool IsStream(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

bool IsNamedPipe(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

void WriteToStream(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Opened without blocking, or a named pipe that no program reads would
  // hold the program for ever.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENXIO && IsNamedPipe(path)) {
      throw RunError(RunErrorKind::FileError,
                     "Cannot save " + FileNameOf(path) + ": no program is reading from the pipe");
    }
    ThrowFileErrno(err);
  }
  try {
    // The writes wait as usual, so that a reader slower than the program
    // still gets the whole report.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) ThrowFileErrno(errno);
    WriteAll(DefaultFileSystem(), fd, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) ThrowFileErrno(errno);
}

}  // namespace

void SaveReportText(const std::string& target, std::span<const std::uint8_t> bytes, FileSystem& fs) {
  RefuseReadOnly(target, "the report was not saved; choose another name");
  if (!IsStream(target)) {
    WriteFileAtomic(target, bytes, fs);
    return;
  }
  try {
    WriteToStream(target, bytes);
  } catch (const RunError& e) {
    throw SavingFile(e, target);
  }
}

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
  SaveReportText(target, copy, fs);
}

}  // namespace vexa::ui
