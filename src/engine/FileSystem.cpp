/*
 * Hands each operation straight to its POSIX call, so the caller gets the plain result and errno,
 * and a short write or an interrupted call is the caller's to handle.
 */
#include "engine/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vexa {

int FileSystem::OpenFile(const std::string& path, int flags, mode_t mode) {
  // Close-on-exec is added to whatever flags the caller gives, so a program started by exec does
  // not inherit the descriptor.
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

ssize_t FileSystem::WriteFile(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int FileSystem::SyncFile(int fd) {
  return ::fsync(fd);
}

int FileSystem::CloseFile(int fd) {
  return ::close(fd);
}

int FileSystem::ChangeMode(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int FileSystem::RenameFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int FileSystem::RemoveFile(const std::string& path) {
  return ::unlink(path.c_str());
}

int FileSystem::SyncDirectory(const std::string& dir) {
  // An empty name stands for the current directory; open would fail on it with ENOENT.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int result = ::fsync(fd);
  // Some file systems cannot sync a directory; their entries are as durable as
  // they get.
  if (result != 0 && (errno == EINVAL || errno == ENOTSUP)) result = 0;
  // close may overwrite errno, which the caller reads after a -1.
  const int err = errno;
  ::close(fd);
  errno = err;
  return result;
}

FileSystem& DefaultFileSystem() {
  static FileSystem real;
  return real;
}

}  // namespace vexa
