#pragma once
// Whole-file reading and safe writing. Failures are run-time errors with the
// user-facing message ("File not found", "Disk full", ...).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexa {

bool FileExists(const std::string& path);

// Throws the run-time error that a failed file operation with this errno
// value shows the user ("File not found", "Disk full", "File access denied"...).
[[noreturn]] void ThrowFileErrno(int err);

// Reads the whole file. A missing file is "File not found".
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Reads `count` bytes at `offset`; a file that ends before them is
// "Read beyond end of file".
std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uint64_t offset, std::size_t count);

// Writes the file under a temporary name in the same directory and renames it
// into place only when the whole write succeeded: a failed write leaves the
// previous file as it was.
void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

// Removes the file if it exists; a file that cannot be removed is an error.
void RemoveFileIfExists(const std::string& path);

// Overwrites `count` bytes at `offset` of an existing file, in place.
void WriteFileBytesAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes);

// The path with its extension (the part after the last '.' of the file name)
// replaced by `extension` (given without the dot).
std::string ChangeFileExt(const std::string& path, const std::string& extension);


// A group of file writes and removals that lands together: every file is first
// written in full under a temporary name beside its target; only when all of
// them are written are they renamed into place and the removals done. A
// failure before that leaves every target file as it was.
class FileSetWrite {
 public:
  void Write(const std::string& path, std::vector<std::uint8_t> bytes);
  void Remove(const std::string& path);
  // Throws the run-time error of the first failure.
  void Commit();

 private:
  struct Item {
    std::string path;
    std::vector<std::uint8_t> bytes;
    bool remove;
  };
  std::vector<Item> items_;
};

}  // namespace vexa
