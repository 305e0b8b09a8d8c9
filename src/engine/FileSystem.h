#pragma once
// The file operations that change the disk, behind one interface. The program
// uses the real one; tests replace it with one that makes the k-th operation
// fail (or every operation from the k-th on, the way a process that dies there
// would leave the disk), to prove that no failure leaves a torn file set.
//
// The calls follow POSIX: they return -1 and set errno on failure.

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace vexa {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // open(2): creating files (O_CREAT) is the only use.
  virtual int OpenFile(const std::string& path, int flags, mode_t mode);
  virtual ssize_t WriteFile(int fd, const void* data, std::size_t size);
  virtual int SyncFile(int fd);
  virtual int CloseFile(int fd);
  virtual int ChangeMode(int fd, mode_t mode);
  virtual int RenameFile(const std::string& from, const std::string& to);
  virtual int RemoveFile(const std::string& path);
  // Makes the directory's entries (new, renamed and removed names) durable.
  virtual int SyncDirectory(const std::string& dir);
};

// The real file system: stateless, shared by every state of the run.
FileSystem& DefaultFileSystem();

}  // namespace vexa
