/*
 * Reads and writes files through POSIX descriptors and turns each errno it reports into a
 * RunError. Both read functions open through OpenRegularForReading and fill their buffer with
 * ReadAll. WriteFileAtomic follows links to the real target, checks it, writes and syncs a
 * temporary file in the same directory, renames it over the target and then syncs the directory;
 * that order is what keeps the old content intact until the new is complete. WriteFileBytesAt
 * changes an existing file in place instead.
 */
#include "engine/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "engine/FileErrors.h"
#include "engine/RunError.h"

namespace vexa {
namespace {

// Sorts errno values into the broad error kinds but passes the value on as well, so that
// SavingFile and ReadingFile can later give the precise reason. EROFS and EACCES, for example,
// share one kind yet get different sentences.
[[noreturn]] void ThrowErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      throw RunError::FromSystemError(RunErrorKind::FileNotFound, err);
    case EACCES:
    case EPERM:
    case EROFS:
      throw RunError::FromSystemError(RunErrorKind::FileAccessDenied, err);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      throw RunError::FromSystemError(RunErrorKind::DiskFull, err);
    default:
      throw RunError::FromSystemError(RunErrorKind::FileError, err);
  }
}

// Owns one descriptor and closes it on every way out, exceptions included. It may hold a negative
// value from a failed open, which the destructor ignores. A move leaves -1 behind, so the
// descriptor is closed once.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(other.Release()) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fd_; }
  // Hands the descriptor to the caller, who must then close it; needed where the result of close
  // matters, since the destructor discards it.
  int Release() {
    int f = fd_;
    fd_ = -1;
    return f;
  }

 private:
  int fd_;
};

void ReadAll(int fd, std::uint8_t* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    // The file ended before `count` bytes came: with 10 wanted and 6 there, one read may give 6
    // and the next gives 0. The error carries no file name; NamingFile can add it.
    if (n == 0) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void ThrowFileErrno(int err) {
  ThrowErrno(err);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // Any failure of stat counts as "no", a lack of rights included, and so does a link that leads
  // nowhere. RegularFileExists reports such failures other than ENOENT.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

const char* KindOfFile(unsigned mode) {
  if (S_ISREG(mode)) return "a file";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  // Can only match a mode taken with lstat, because stat reports what the link leads to.
  if (S_ISLNK(mode)) return "a link";
  return "something else";
}

void ThrowNotAFile(const std::string& shownName, unsigned mode) {
  throw RunError(RunErrorKind::FileAccessDenied, shownName + " is " + KindOfFile(mode) + ", not a file");
}

bool RegularFileExists(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return false;
    ThrowErrno(errno);
  }
  if (!S_ISREG(st.st_mode)) ThrowNotAFile(FileNameOf(path), st.st_mode);
  return true;
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // Both tests are needed: access usually succeeds for root even on a file of mode 0444, which the
  // permission bits catch, while a file with mode 0644 owned by another user is caught by access.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void RefuseReadOnly(const std::string& path, const std::string& consequence) {
  if (IsReadOnlyFile(path))
    throw RunError(RunErrorKind::FileAccessDenied, FileNameOf(path) + " is read-only, so " + consequence);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  // Inode numbers are unique only within one file system, so the device must match too. If either
  // name leads to nothing the answer is false.
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

namespace {

// Opens a file for reading without blocking (a named pipe with no writer
// would hold the program for ever) and refuses anything but a regular file;
// `size` is its size.
Fd OpenRegularForReading(const std::string& path, std::size_t& size) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno(errno);
  struct stat st {};
  // Asks the open descriptor rather than the path, so the type and size belong to the very file
  // that will be read, even if the name is given to another file meanwhile.
  if (::fstat(fd.Get(), &st) != 0) ThrowErrno(errno);
  if (!S_ISREG(st.st_mode)) ThrowNotAFile(FileNameOf(path), st.st_mode);
  size = static_cast<std::size_t>(st.st_size);
  return fd;
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::size_t size = 0;
  Fd fd = OpenRegularForReading(path, size);
  // The size is the one at opening: a file that shrinks before it is read ends in a read beyond
  // its end, and bytes appended later are not read. An empty file gives an empty vector.
  std::vector<std::uint8_t> bytes(size);
  ReadAll(fd.Get(), bytes.data(), bytes.size());
  return bytes;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uint64_t offset, std::size_t count) {
  std::size_t size = 0;
  Fd fd = OpenRegularForReading(path, size);
  // Seeking past the end succeeds on a regular file; the shortage shows only when ReadAll gets no
  // bytes.
  if (::lseek(fd.Get(), static_cast<off_t>(offset), SEEK_SET) < 0) ThrowErrno(errno);
  std::vector<std::uint8_t> bytes(count);
  ReadAll(fd.Get(), bytes.data(), count);
  return bytes;
}

namespace {

constexpr int kMaxSymlinkDepth = 40;
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryTagDigits = 8;

// Eight hex digits, leading zeros kept: "L.KM5" with tag 0x1a2b becomes "L.KM5~00001a2b.tmp".
// IsTemporaryNameOf recognises exactly this shape, so the two must change together.
std::string TemporaryName(const std::string& target, std::uint32_t tag) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = target + "~";
  for (int shift = 28; shift >= 0; shift -= 4) name += kHex[(tag >> shift) & 0xF];
  return name + std::string(kTemporarySuffix);
}

void CloseQuietly(FileSystem& fs, int fd) {
  // Closing may overwrite errno, so the earlier value is put back.
  const int err = errno;
  fs.CloseFile(fd);
  errno = err;
}

}  // namespace

void WriteAll(FileSystem& fs, int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = fs.WriteFile(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    // A write that takes nothing and reports no error would keep this loop running for ever, so it
    // counts as an input/output error.
    if (n == 0) ThrowErrno(EIO);
    done += static_cast<std::size_t>(n);
  }
}

std::string DirectoryPrefix(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ResolveSymlinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < kMaxSymlinkDepth; ++depth) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    // readlink cuts a long link short without saying so. The spare byte reveals it: for a link of
    // 12 bytes the buffer has 13, and a result of 13 means the text may be incomplete. Some file
    // systems report size 0 for links, hence the fallback of 255.
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return current;
    link.resize(static_cast<std::size_t>(n));
    // A relative link counts from the folder that holds it, not from the working directory:
    // "/data/L.FL5" linking to "store/L.FL5" leads to "/data/store/L.FL5".
    current = link.front() == '/' ? link : DirectoryPrefix(current) + link;
  }
  return current;  // a loop of links: CheckRegularTarget refuses it
}

std::string CanonicalDirectoryOf(const std::string& path) {
  const std::string dir = DirectoryPrefix(path);
  char* real = ::realpath(dir.empty() ? "." : dir.c_str(), nullptr);
  // When the directory cannot be resolved, for instance because it does not exist, the path comes
  // back unchanged and may still be relative.
  if (real == nullptr) return path;
  std::string result(real);
  std::free(real);
  if (result.back() != '/') result += '/';
  return result + FileNameOf(path);
}

std::string CanonicalPath(const std::string& path) {
  // Links go first, because the file's link may lead into another directory, and that is the one
  // to resolve.
  return CanonicalDirectoryOf(ResolveSymlinks(path));
}

void CheckRegularTarget(const std::string& target, const std::string& shownName) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) {
    // Nothing there yet is fine: the save will create the file.
    if (errno == ENOENT) return;
    ThrowErrno(errno);
  }
  if (S_ISREG(st.st_mode)) return;
  // The target's links were followed already: one left is part of a loop.
  if (S_ISLNK(st.st_mode))
    throw RunError(RunErrorKind::FileAccessDenied, shownName + " is a link that leads round in a loop");
  ThrowNotAFile(shownName, st.st_mode);
}

bool IsTemporaryNameOf(const std::string& name, const std::string& targetName) {
  // For "L.KM5" this is 5 + 1 + 8 + 4 = 18. Comparing the whole length first also keeps the
  // indexing below within the name.
  const std::size_t size = targetName.size() + 1 + kTemporaryTagDigits + kTemporarySuffix.size();
  if (name.size() != size || name.compare(0, targetName.size(), targetName) != 0 ||
      name[targetName.size()] != '~' || !name.ends_with(kTemporarySuffix))
    return false;
  for (std::size_t i = targetName.size() + 1; i < targetName.size() + 1 + kTemporaryTagDigits; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

std::string WriteTemporaryFileBeside(FileSystem& fs, const std::string& target,
                                     std::span<const std::uint8_t> bytes) {
  struct stat targetStat {};
  const bool targetExists = ::stat(target.c_str(), &targetStat) == 0;
  std::random_device random;
  std::string temp;
  int fd = -1;
  // A name left by an earlier run is never reused: O_EXCL refuses it.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TemporaryName(target, random());
    fd = fs.OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL, 0644);
    // Only a name already taken is worth another tag; any other failure would recur and is
    // reported at once.
    if (fd < 0 && errno != EEXIST) ThrowErrno(errno);
  }
  if (fd < 0) ThrowErrno(EEXIST);
  try {
    // The mode given at creation is narrowed by the umask, so an existing target's permissions are
    // set explicitly. A new target keeps the mode from creation.
    if (targetExists && fs.ChangeMode(fd, targetStat.st_mode & 07777) != 0) ThrowErrno(errno);
    WriteAll(fs, fd, bytes);
    // The data must be on disk before the caller renames the file; otherwise a crash could leave
    // the target's name on incomplete content.
    if (fs.SyncFile(fd) != 0) ThrowErrno(errno);
    const int raw = fd;
    // Cleared before closing, so that the handler below does not close the same descriptor again
    // if CloseFile fails.
    fd = -1;
    if (fs.CloseFile(raw) != 0) ThrowErrno(errno);
  } catch (...) {
    if (fd >= 0) CloseQuietly(fs, fd);
    fs.RemoveFile(temp);
    throw;
  }
  return temp;
}

void SyncDirectoryOf(FileSystem& fs, const std::string& path) {
  if (fs.SyncDirectory(DirectoryPrefix(path)) != 0) ThrowErrno(errno);
}

void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, FileSystem& fs) {
  try {
    const std::string target = ResolveSymlinks(path);
    CheckRegularTarget(target, FileNameOf(path));
    const std::string temp = WriteTemporaryFileBeside(fs, target, bytes);
    if (fs.RenameFile(temp, target) != 0) {
      // Removing the temporary file may change errno, and the user should learn why the rename
      // failed.
      const int err = errno;
      fs.RemoveFile(temp);
      ThrowErrno(err);
    }
    // The new file is in place; only its name's durability is in question, and
    // a failure to sync is tried once more before it is reported.
    if (fs.SyncDirectory(DirectoryPrefix(target)) != 0) SyncDirectoryOf(fs, target);
  } catch (const RunError& e) {
    // The message names the path the caller gave, not the link's target or the temporary file.
    throw SavingFile(e, path);
  }
}

void RemoveFileIfExists(const std::string& path) {
  // A file already gone counts as success. For a link, unlink removes the link and leaves its
  // target.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno);
}

void WriteFileBytesAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  // Without O_CREAT a missing file is an error, and without O_TRUNC the bytes outside the written
  // range stay. Writing beyond the end makes the file longer.
  Fd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno(errno);
  if (::lseek(fd.Get(), static_cast<off_t>(offset), SEEK_SET) < 0) ThrowErrno(errno);
  WriteAll(DefaultFileSystem(), fd.Get(), bytes);
  // Released first, so that a failing close is reported and the destructor does not close the
  // descriptor again.
  const int raw = fd.Release();
  if (::close(raw) != 0) ThrowErrno(errno);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot counts only after the last slash: with extension "KM5", "/data.old/L" becomes
  // "/data.old/L.KM5", while "L.FL5" becomes "L.KM5".
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string base = hasExt ? path.substr(0, dot) : path;
  return base + "." + extension;
}

}  // namespace vexa
