#include "engine/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/RunError.h"

namespace vexa {
namespace {

[[noreturn]] void ThrowErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      throw RunError(RunErrorKind::FileNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
      throw RunError(RunErrorKind::FileAccessDenied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      throw RunError(RunErrorKind::DiskFull);
    default:
      throw RunError(RunErrorKind::FileError);
  }
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fd_; }
  int Release() {
    int f = fd_;
    fd_ = -1;
    return f;
  }

 private:
  int fd_;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

void ReadAll(int fd, std::uint8_t* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    if (n == 0) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void ThrowFileErrno(int err) { ThrowErrno(err); }

bool FileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno(errno);
  struct stat st{};
  if (::fstat(fd.Get(), &st) != 0) ThrowErrno(errno);
  if (!S_ISREG(st.st_mode)) throw RunError(RunErrorKind::FileNotFound);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  ReadAll(fd.Get(), bytes.data(), bytes.size());
  return bytes;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uint64_t offset, std::size_t count) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno(errno);
  if (::lseek(fd.Get(), static_cast<off_t>(offset), SEEK_SET) < 0) ThrowErrno(errno);
  std::vector<std::uint8_t> bytes(count);
  ReadAll(fd.Get(), bytes.data(), count);
  return bytes;
}

namespace {

std::string TempNameFor(const std::string& path) { return path + ".tmp~"; }

// Writes and syncs the whole temporary file; removes it again on failure.
void WriteTempFile(const std::string& temp, std::span<const std::uint8_t> bytes) {
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) ThrowErrno(errno);
  try {
    WriteAll(fd.Get(), bytes);
    if (::fsync(fd.Get()) != 0) ThrowErrno(errno);
    const int raw = fd.Release();
    if (::close(raw) != 0) ThrowErrno(errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

void RenameInto(const std::string& temp, const std::string& path) {
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    ThrowErrno(err);
  }
}

}  // namespace

void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temp = TempNameFor(path);
  WriteTempFile(temp, bytes);
  RenameInto(temp, path);
}

void FileSetWrite::Write(const std::string& path, std::vector<std::uint8_t> bytes) {
  items_.push_back({path, std::move(bytes), false});
}

void FileSetWrite::Remove(const std::string& path) { items_.push_back({path, {}, true}); }

void FileSetWrite::Commit() {
  std::vector<std::string> written;
  try {
    for (const auto& item : items_) {
      if (item.remove) continue;
      WriteTempFile(TempNameFor(item.path), item.bytes);
      written.push_back(TempNameFor(item.path));
    }
  } catch (...) {
    for (const auto& temp : written) ::unlink(temp.c_str());
    throw;
  }
  for (const auto& item : items_) {
    if (item.remove) {
      RemoveFileIfExists(item.path);
    } else {
      RenameInto(TempNameFor(item.path), item.path);
    }
  }
  items_.clear();
}

void RemoveFileIfExists(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno);
}

void WriteFileBytesAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno(errno);
  if (::lseek(fd.Get(), static_cast<off_t>(offset), SEEK_SET) < 0) ThrowErrno(errno);
  WriteAll(fd.Get(), bytes);
  const int raw = fd.Release();
  if (::close(raw) != 0) ThrowErrno(errno);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string base = hasExt ? path.substr(0, dot) : path;
  return base + "." + extension;
}

}  // namespace vexa
