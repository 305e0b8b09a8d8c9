#pragma once
// An exclusive advisory lock (flock) on a small lock file, held for the life
// of the object, so that two copies of the program never work on the same
// files at once. The lock file exists only while it is held.

#include <chrono>
#include <string>

#include "engine/FileSystem.h"

namespace vexa {

class FileLock {
 public:
  enum class Need {
    Required,  // a lock file that cannot be created is an error
    // Where no lock file can be created (a read-only directory), go on
    // without the lock: nothing there can be written either.
    IfWritable,
  };

  // Waits up to `wait` for another holder to let go; then throws the error
  // "<shownName> is in use by another program".
  FileLock(FileSystem& fs, std::string lockPath, const std::string& shownName, Need need,
           std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  FileSystem& fs_;
  std::string path_;
  int fd_ = -1;
};

}  // namespace vexa
