#pragma once
// An exclusive advisory lock (flock) on a small lock file, held for the life
// of the object, so that two copies of the program never work on the same
// files at once. The lock file exists only while it is held; the system lets
// go of the lock when the process ends, however it ends.

#include <chrono>
#include <string>

#include "engine/FileSystem.h"

namespace vexa {

class FileLock {
 public:
  enum class Need {
    Required,  // a lock that cannot be had is an error
    // Where no lock file can be created (a read-only folder), go on without
    // the lock: nothing there can be written either.
    IfWritable,
  };

  // Waits up to `wait` for another holder to let go; then throws the error
  // "<shownName> is in use by another program". A lock file that this user
  // may not write (another user's) is locked through a read-only descriptor.
  FileLock(FileSystem& fs, std::string lockPath, const std::string& shownName, Need need,
           std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Whether the lock is held and its file is still the one under its name
  // (someone may have removed it by hand, and another program taken a new one).
  bool StillNamed() const;
  const std::string& Path() const { return path_; }
  // Whether the lock is held and `lockPath` names its file: the same lock
  // reached by another name (its folder renamed, another mount of it).
  bool Locks(const std::string& lockPath) const;
  // The lock file is now known by `lockPath` (see Locks).
  void MovedTo(std::string lockPath) { path_ = std::move(lockPath); }

 private:
  int Open(Need need, const std::string& shownName);

  FileSystem& fs_;
  std::string path_;
  int fd_ = -1;
};

}  // namespace vexa
