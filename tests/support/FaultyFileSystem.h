#pragma once
// A file system that makes chosen operations fail, for proving that no
// failure or crash of a save leaves a torn file set. Every operation that
// changes the disk counts as one step (closing included).
//   FailOnce(k):  step k fails (with EIO or the error given), the steps
//                 before and after it work.
//   FailFirst(text): the first step whose description (see Log) starts with
//                 the text fails once.
//   FailEvery(text): every step whose description starts with the text
//                 fails (a disk that refuses every rename, say); with
//                 `passFirst`, the first that many of them still work.
//   DieAtFirst(text): DieAt the first step whose description starts with
//                 the text.
//   DieAt(k):     step k and every step after it fail without touching the
//                 disk, as if the process had died just before step k; a
//                 dying write first writes half of its bytes.
// It does not sync: a process that dies leaves what the kernel holds, so
// syncing only matters to a power loss, which these tests do not play.

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "engine/FileSystem.h"

namespace vexa::test {

class FaultyFileSystem : public FileSystem {
 public:
  void FailOnce(int step, int error = EIO) {
    Set(step, false);
    error_ = error;
  }
  void DieAt(int step) { Set(step, true); }
  void DieAtFirst(const std::string& text) {
    Set(0, true);
    dieAtFirst_ = text;
  }
  void FailFirst(const std::string& text, int error = EIO) {
    Set(0, false);
    failFirst_ = text;
    error_ = error;
  }
  void FailEvery(const std::string& text, int error = EIO, int passFirst = 0) {
    Set(0, false);
    failEvery_ = text;
    error_ = error;
    passFirst_ = passFirst;
  }
  void Reset() { Set(0, false); }

  int Steps() const { return step_; }
  // What each step was ("rename LEAGUE.FL5~1a2b3c4d.tmp"), in order.
  const std::vector<std::string>& Log() const { return log_; }

  int OpenFile(const std::string& path, int flags, mode_t mode) override {
    if (Fails("open " + Name(path))) return Fail();
    const int fd = FileSystem::OpenFile(path, flags, mode);
    if (fd >= 0) names_[fd] = Name(path);
    return fd;
  }
  ssize_t WriteFile(int fd, const void* data, std::size_t size) override {
    if (!Fails("write " + names_[fd])) return FileSystem::WriteFile(fd, data, size);
    if (dying_ && step_ == failAt_ && size > 1) FileSystem::WriteFile(fd, data, size / 2);
    return Fail();
  }
  int SyncFile(int fd) override { return Fails("fsync " + names_[fd]) ? Fail() : 0; }
  int CloseFile(int fd) override {
    // The descriptor goes whatever the outcome, as with close(2).
    const int result = FileSystem::CloseFile(fd);
    return Fails("close " + names_[fd]) ? Fail() : result;
  }
  int ChangeMode(int fd, mode_t mode) override {
    return Fails("chmod " + names_[fd]) ? Fail() : FileSystem::ChangeMode(fd, mode);
  }
  int RenameFile(const std::string& from, const std::string& to) override {
    return Fails("rename " + Name(from) + " " + Name(to)) ? Fail() : FileSystem::RenameFile(from, to);
  }
  int RemoveFile(const std::string& path) override {
    return Fails("unlink " + Name(path)) ? Fail() : FileSystem::RemoveFile(path);
  }
  int SyncDirectory(const std::string& dir) override { return Fails("fsync dir " + dir) ? Fail() : 0; }

 private:
  void Set(int step, bool dying) {
    failFirst_.clear();
    failEvery_.clear();
    dieAtFirst_.clear();
    error_ = EIO;
    passFirst_ = 0;
    failAt_ = step;
    dying_ = dying;
    step_ = 0;
    log_.clear();
  }
  static std::string Name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
  bool Fails(const std::string& what) {
    log_.push_back(what);
    ++step_;
    if (!dieAtFirst_.empty() && what.starts_with(dieAtFirst_)) {
      dieAtFirst_.clear();
      failAt_ = step_;
    }
    if (!failFirst_.empty() && what.starts_with(failFirst_)) {
      failFirst_.clear();
      return true;
    }
    if (!failEvery_.empty() && what.starts_with(failEvery_)) return passFirst_-- <= 0;
    return failAt_ > 0 && (step_ == failAt_ || (dying_ && step_ > failAt_));
  }
  int Fail() const {
    errno = error_;
    return -1;
  }

  int failAt_ = 0;
  int error_ = EIO;
  bool dying_ = false;
  int step_ = 0;
  std::vector<std::string> log_;
  std::string failFirst_;
  std::string failEvery_;
  std::string dieAtFirst_;
  int passFirst_ = 0;
  std::map<int, std::string> names_;  // of the open descriptors
};

}  // namespace vexa::test
