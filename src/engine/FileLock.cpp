#include "engine/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/RunError.h"

namespace vexa {
namespace {

constexpr std::chrono::milliseconds kRetryPause{10};

bool IsLackOfRights(int err) {
  return err == EACCES || err == EPERM || err == EROFS;
}

bool SameFile(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

std::string WhyNotLockable(int err, const std::string& lockPath, bool created, unsigned mode = 0) {
  if (mode != 0) return std::string("it is ") + KindOfFile(mode) + ", not a file";
  switch (err) {
    case EISDIR:
      return "it is a directory, not a file";
    case ELOOP:  // O_NOFOLLOW met a link
      return "it is a link, not a file";
    case ENXIO:
      return "it is not a file";
    case ENAMETOOLONG:
      return "its name is too long for the file system; choose a shorter name";
    default:
      return !created && IsLackOfRights(err) ? "there is no permission to read it"
                                             : FileErrorReason(err, DirectoryPrefix(lockPath));
  }
}

[[noreturn]] void ThrowCannotLock(const std::string& shownName, const std::string& lockPath, bool created,
                                  int err, unsigned mode = 0) {
  const std::string why = WhyNotLockable(err, lockPath, created, mode);
  throw RunError(RunErrorKind::FileAccessDenied,
                 shownName + " cannot be locked against other programs: its lock file " +
                     FileNameOf(lockPath) + " cannot be " + (created ? "created" : "opened") + ", because " +
                     why);
}

// The lock file is never a link, and nothing but a regular file: opened
// without following a link and without blocking on a named pipe.
constexpr int kLockOpenFlags = O_NOFOLLOW | O_NONBLOCK;

// A descriptor of something that is not a regular file is closed and refused.
int RegularOnly(FileSystem& fs, int fd, const std::string& shownName, const std::string& lockPath) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
  const int err = errno;
  fs.CloseFile(fd);
  ThrowCannotLock(shownName, lockPath, false, err, st.st_mode);
}

}  // namespace

// -1 with the lock not needed; throws where it is.
int FileLock::Open(Need need, const std::string& shownName) {
  const int fd = fs_.OpenFile(path_, O_RDWR | O_CREAT | kLockOpenFlags, 0644);
  if (fd >= 0) return RegularOnly(fs_, fd, shownName, path_);
  const int err = errno;
  if (err == EISDIR || err == ELOOP || err == ENAMETOOLONG || err == ENXIO)
    ThrowCannotLock(shownName, path_, false, err);
  if (!IsLackOfRights(err)) ThrowFileErrno(err);  // a folder that is not there: the caller names the file
  // A lock file of another user's: a read-only descriptor locks it as well.
  const int readOnly = fs_.OpenFile(path_, O_RDONLY | kLockOpenFlags, 0);
  if (readOnly >= 0) return RegularOnly(fs_, readOnly, shownName, path_);
  const int readErr = errno;
  if (readErr != ENOENT) ThrowCannotLock(shownName, path_, false, readErr);
  if (need == Need::IfWritable) return -1;
  ThrowCannotLock(shownName, path_, true, err);
}

FileLock::FileLock(FileSystem& fs, std::string lockPath, const std::string& shownName, Need need,
                   std::chrono::milliseconds wait)
    : fs_(fs), path_(std::move(lockPath)) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const int fd = Open(need, shownName);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The last holder removes the lock file as it lets go; a lock taken on
      // a file that is no longer under the name locks nothing.
      if (SameFile(fd, path_)) {
        fd_ = fd;
        return;
      }
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      const int err = errno;
      fs_.CloseFile(fd);
      ThrowFileErrno(err);
    }
    fs_.CloseFile(fd);
    if (std::chrono::steady_clock::now() >= deadline) {
      throw RunError(RunErrorKind::FileAccessDenied, shownName + " is in use by another program");
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

bool FileLock::StillNamed() const {
  return fd_ >= 0 && SameFile(fd_, path_);
}

bool FileLock::Locks(const std::string& lockPath) const {
  return fd_ >= 0 && SameFile(fd_, lockPath);
}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that nobody takes the lock on a file that
  // is about to go. A failure leaves a lock file that the next holder reuses.
  // A lock outlives any one save, so it lets go through the system itself
  // rather than through the file system the saves were given.
  if (StillNamed()) ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace vexa
