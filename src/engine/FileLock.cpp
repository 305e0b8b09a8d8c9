#include "engine/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "engine/FileIO.h"
#include "engine/RunError.h"

namespace vexa {
namespace {

constexpr std::chrono::milliseconds kRetryPause{10};

bool IsLackOfRights(int err) {
  return err == EACCES || err == EPERM || err == EROFS;
}

}  // namespace

FileLock::FileLock(FileSystem& fs, std::string lockPath, const std::string& shownName, Need need,
                   std::chrono::milliseconds wait)
    : fs_(fs), path_(std::move(lockPath)) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const int fd = fs_.OpenFile(path_, O_RDWR | O_CREAT, 0644);
    if (fd < 0) {
      if (need == Need::IfWritable && IsLackOfRights(errno)) return;
      ThrowFileErrno(errno);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The last holder removes the lock file as it lets go; a lock taken on
      // a file that is no longer under the name locks nothing.
      struct stat held {
      }, named{};
      if (::fstat(fd, &held) == 0 && ::stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
          held.st_ino == named.st_ino) {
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

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that nobody takes the lock on a file that
  // is about to go. A failure leaves a lock file that the next holder reuses.
  fs_.RemoveFile(path_);
  fs_.CloseFile(fd_);
}

}  // namespace vexa
