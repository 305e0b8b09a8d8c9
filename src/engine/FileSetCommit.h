#pragma once
// A group of file writes and removals that lands all at once, even when the
// process dies part-way (the way journalling stores commit):
//   1. every new file is written in full under a unique temporary name beside
//      its target and synced, and their directories are synced;
//   2. a commit record that lists the renames and removals (with the size and
//      checksum of every new file) is written and synced, and its directory;
//   3. only then are the renames and removals done, the directories synced
//      and the record removed.
// A failure before the record is durable removes what was written and leaves
// every target as it was. From then on the record decides: a failed rename is
// retried, and a save that still could not finish leaves its record, so that
// RecoverFileSet completes it before the files are next read.
//
// With the directories synced, this holds through a power loss as well as a
// process death, as far as the disk honours fsync.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/RunError.h"

namespace vexa {

class FileSetCommit {
 public:
  // `recordPath`: where the commit record goes; the caller holds the lock
  // that keeps other writers of the group away.
  FileSetCommit(FileSystem& fs, std::string recordPath);

  void Write(const std::string& path, std::vector<std::uint8_t> bytes);
  void Remove(const std::string& path);

  // Before anything is written, a target that is not a regular file (a
  // directory where a file goes) is refused with nothing changed. A written
  // target that is a symbolic link keeps it: the data goes to the file that
  // the link names. Throws the run-time error of the first failure.
  void Commit();

  // After Commit threw: whether the record had become durable, so that the
  // new files land at the next recovery (true), or nothing changed (false).
  bool Committed() const { return committed_; }

 private:
  struct Item {
    std::string path;
    std::vector<std::uint8_t> bytes;
    bool remove;
  };
  FileSystem& fs_;
  std::string recordPath_;
  std::vector<Item> items_;
  bool committed_ = false;
};

enum class RecoveryOutcome {
  NoRecord,
  RolledForward,  // an interrupted commit was finished
  Discarded,      // a commit that never became durable was removed; the old files stand
  // A whole commit that had replaced nothing, and whose first rename this
  // user may not do (another user's file in a sticky folder): the old files
  // stand, and the record is removed where this user may.
  Abandoned,
};

struct Recovery {
  RecoveryOutcome outcome = RecoveryOutcome::NoRecord;
  int systemError = 0;      // Abandoned: why the first rename was refused
  bool recordLeft = false;  // Abandoned: the record could not be removed
};

// A commit record that was not carried out; nothing was changed.
class CommitRecordRefused : public RunError {
 public:
  enum class Reason {
    AnotherUsers,    // left by another user, whose next Open completes it
    ForeignFiles,    // it names files that are not of its group
    CannotComplete,  // a file it renamed was changed since
  };
  CommitRecordRefused(Reason reason, std::string file);
  Reason Why() const { return reason_; }
  // CannotComplete: the file changed since.
  const std::string& File() const { return file_; }

 private:
  Reason reason_;
  std::string file_;
};

// Whether a target that a commit record names is a file of the group it
// belongs to. Without one, any file in the record's own folder is.
using OwnFileCheck = std::function<bool(const std::string& target)>;

// Finishes or discards the commit whose record is at `recordPath`, so that
// the group is again exactly its old or its new files. The record is input
// like any file in the folder: it is carried out only when this user wrote
// it, every target it names passes `isOwn`, and every temporary file it
// names is a regular file named after its target and beside it. A record
// that fails this, or whose state is neither old nor new (files changed by
// hand meanwhile), is left alone and refused with CommitRecordRefused.
Recovery RecoverFileSet(FileSystem& fs, const std::string& recordPath, const OwnFileCheck& isOwn = {});

// CRC-32 (the one of zip and PNG).
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

}  // namespace vexa
