#pragma once
// Whole-file reading and safe writing. Failures are run-time errors with the
// user-facing message ("File not found", "Disk full", ...).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/FileSystem.h"

namespace vexa {

bool FileExists(const std::string& path);

// Whether a regular file lies at `path` (its links followed), judged without
// opening it, so that a named pipe cannot block the program: false where
// nothing is; anything else there is refused by name ("X is a named pipe,
// not a file").
bool RegularFileExists(const std::string& path);

// "NAME is a directory, not a file" (a named pipe, a device, a socket, a
// link...) for something at a path that is not a regular file.
[[noreturn]] void ThrowNotAFile(const std::string& shownName, unsigned mode);
// What the mode's kind of file is, for such messages: "a named pipe"...
const char* KindOfFile(unsigned mode);

// Whether the file at `path` (its links followed) exists and may not be
// written: no write permission bit is set, which holds for every user, or
// this user is refused write access.
bool IsReadOnlyFile(const std::string& path);
// Refuses to replace a read-only file (IsReadOnlyFile): a rename would
// replace it whatever its permissions. "NAME is read-only, so CONSEQUENCE".
void RefuseReadOnly(const std::string& path, const std::string& consequence);

// Whether both names lead to one existing file (a link, a case-insensitive disk).
bool SameFile(const std::string& a, const std::string& b);

// Throws the run-time error that a failed file operation with this errno
// value shows the user ("File not found", "Disk full", "File access denied"...).
[[noreturn]] void ThrowFileErrno(int err);

// Reads the whole file. A missing file is "File not found"; anything but a
// regular file is refused by name, without blocking on it.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Reads `count` bytes at `offset`; a file that ends before them is
// "Read beyond end of file".
std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uint64_t offset, std::size_t count);

// Writes the file under a temporary name in the directory of the file that
// holds its data (a symbolic link is followed, so it keeps pointing there),
// with that file's permissions, and renames it into place only when the whole
// write reached the disk: a failed write leaves the previous file as it was,
// and its error names the file and says why ("Cannot save X: the disk is full").
void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                     FileSystem& fs = DefaultFileSystem());

// Removes the file if it exists; a file that cannot be removed is an error.
void RemoveFileIfExists(const std::string& path);

// Overwrites `count` bytes at `offset` of an existing file, in place.
void WriteFileBytesAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes);

// The path with its extension (the part after the last '.' of the file name)
// replaced by `extension` (given without the dot).
std::string ChangeFileExt(const std::string& path, const std::string& extension);

// ------------------------------------------------- building blocks of safe writes

// The directory part of the path with its final '/', or "" for a bare name.
std::string DirectoryPrefix(const std::string& path);
// The name after the last '/'.
std::string FileNameOf(const std::string& path);

// Follows a chain of symbolic links to the name that holds the data, which
// need not exist yet. Any other name is returned as it is.
std::string ResolveSymlinks(const std::string& path);

// The path with its directory's links resolved, as an absolute path; the
// file name itself is kept, also when it is a link.
std::string CanonicalDirectoryOf(const std::string& path);
// The one name of the file that holds the data: its links followed (the file
// need not exist yet), then its directory resolved as above. Every name of
// one file gives the same.
std::string CanonicalPath(const std::string& path);

// Throws a clear error when `target` is taken by something that is not a
// regular file (a directory, a device...); `shownName` names it in the message.
void CheckRegularTarget(const std::string& target, const std::string& shownName);

// Whether `name` is a temporary name that TemporaryFileBeside made for a file
// named `targetName`.
bool IsTemporaryNameOf(const std::string& name, const std::string& targetName);

// Writes the bytes into a new file of a unique temporary name in the directory
// of `target`, with the permissions of `target` when it exists, syncs and
// closes it, and returns its name. On failure nothing is left behind.
std::string WriteTemporaryFileBeside(FileSystem& fs, const std::string& target,
                                     std::span<const std::uint8_t> bytes);

// Makes the entries of the directory that holds `path` durable.
void SyncDirectoryOf(FileSystem& fs, const std::string& path);

// Writes the whole span through `fs`, retrying short writes.
void WriteAll(FileSystem& fs, int fd, std::span<const std::uint8_t> bytes);

}  // namespace vexa
