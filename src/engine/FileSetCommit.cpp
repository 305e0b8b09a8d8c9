#include "engine/FileSetCommit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <set>

#include "engine/BinaryIO.h"
#include "engine/FileIO.h"
#include "engine/RunError.h"

namespace vexa {
namespace {

constexpr std::array<std::uint8_t, 8> kRecordMagic = {'V', 'X', 'C', 'O', 'M', 'M', 'I', 'T'};
constexpr std::uint16_t kRecordVersion = 1;

// On-file codes of the record's steps; never change their values.
enum class StepKind : std::uint8_t { Rename = 1, Remove = 2 };

struct Step {
  StepKind kind = StepKind::Rename;
  std::string temp;    // renames only
  std::string target;  // the file renamed onto or removed
  std::uint32_t size = 0;
  std::uint32_t crc = 0;
};

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Names in the record's own directory are kept as bare names, so that a
// league directory moved elsewhere (another mount point) still recovers.
void WritePath(ByteWriter& out, const std::string& recordDir, const std::string& path) {
  const std::string stored = DirectoryPrefix(path) == recordDir ? FileNameOf(path) : path;
  out.WriteU16LE(static_cast<std::uint16_t>(stored.size()));
  out.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()));
}

std::string ReadPath(ByteReader& in, const std::string& recordDir) {
  const std::size_t size = in.ReadU16LE();
  std::string stored(size, '\0');
  in.ReadBytes(std::span(reinterpret_cast<std::uint8_t*>(stored.data()), size));
  return stored.find('/') == std::string::npos ? recordDir + stored : stored;
}

std::vector<std::uint8_t> EncodeRecordFile(const std::string& recordPath, const std::vector<Step>& steps) {
  const std::string dir = DirectoryPrefix(recordPath);
  ByteWriter out;
  out.WriteBytes(kRecordMagic);
  out.WriteU16LE(kRecordVersion);
  out.WriteU16LE(static_cast<std::uint16_t>(steps.size()));
  for (const Step& step : steps) {
    out.WriteU8(static_cast<std::uint8_t>(step.kind));
    out.WriteU32LE(step.size);
    out.WriteU32LE(step.crc);
    WritePath(out, dir, step.temp);
    WritePath(out, dir, step.target);
  }
  const std::uint32_t crc = Crc32(out.Bytes().data(), out.Size());
  out.WriteU32LE(crc);
  return out.Take();
}

// The steps of a whole record; nothing for a record cut short or damaged,
// which can only be one whose writing was interrupted.
std::optional<std::vector<Step>> DecodeRecordFile(const std::string& recordPath,
                                                  const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kRecordMagic.size() + 8) return std::nullopt;
  const std::size_t body = bytes.size() - 4;
  ByteReader crcIn(std::span<const std::uint8_t>(bytes).subspan(body));
  if (crcIn.ReadU32LE() != Crc32(bytes.data(), body)) return std::nullopt;
  try {
    const std::string dir = DirectoryPrefix(recordPath);
    ByteReader in(std::span<const std::uint8_t>(bytes).first(body));
    std::array<std::uint8_t, 8> magic{};
    in.ReadBytes(magic);
    if (magic != kRecordMagic || in.ReadU16LE() != kRecordVersion) return std::nullopt;
    std::vector<Step> steps(in.ReadU16LE());
    for (Step& step : steps) {
      step.kind = static_cast<StepKind>(in.ReadU8());
      if (step.kind != StepKind::Rename && step.kind != StepKind::Remove) return std::nullopt;
      step.size = in.ReadU32LE();
      step.crc = in.ReadU32LE();
      step.temp = ReadPath(in, dir);
      step.target = ReadPath(in, dir);
    }
    if (in.Remaining() != 0) return std::nullopt;
    return steps;
  } catch (const RunError&) {
    return std::nullopt;
  }
}

bool HoldsContent(const std::string& path, const Step& step) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const auto bytes = ReadWholeFile(path);
  return bytes.size() == step.size && Crc32(bytes.data(), bytes.size()) == step.crc;
}

// Whether every temporary file of the record is still there as it was
// written: then no rename has happened (a temporary file goes only by its
// rename), and nothing the record names has been replaced or removed.
bool NothingReplaced(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.kind == StepKind::Rename && !HoldsContent(step.temp, step)) return false;
  }
  return true;
}

bool IsLackOfRights(int err) {
  return err == EACCES || err == EPERM;
}

void RemoveIfThere(FileSystem& fs, const std::string& path) {
  if (fs.RemoveFile(path) != 0 && errno != ENOENT) ThrowFileErrno(errno);
}

void SyncDirectories(FileSystem& fs, const std::set<std::string>& dirs) {
  for (const std::string& dir : dirs) {
    if (fs.SyncDirectory(dir) != 0) ThrowFileErrno(errno);
  }
}

[[noreturn]] void ThrowCannotComplete(const Step& changed) {
  throw CommitRecordRefused(CommitRecordRefused::Reason::CannotComplete, changed.target);
}

// Performs the steps of a durable record and removes it. Steps already done
// by an earlier attempt (a rename whose temporary file is gone and whose
// target holds the new content) are passed over.
void ApplyRecord(FileSystem& fs, const std::string& recordPath, const std::vector<Step>& steps) {
  std::set<std::string> dirs;
  for (const Step& step : steps) {
    dirs.insert(DirectoryPrefix(step.target));
    if (step.kind == StepKind::Remove) {
      RemoveIfThere(fs, step.target);
    } else if (Exists(step.temp)) {
      if (fs.RenameFile(step.temp, step.target) != 0) ThrowFileErrno(errno);
    } else if (!HoldsContent(step.target, step)) {
      ThrowCannotComplete(step);
    }
  }
  SyncDirectories(fs, dirs);
  RemoveIfThere(fs, recordPath);
  SyncDirectoryOf(fs, recordPath);
}

void RemoveTemporaries(FileSystem& fs, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.kind == StepKind::Rename) fs.RemoveFile(step.temp);
  }
}

// Takes back a durable commit that replaced nothing: the record first, then
// its temporary files once the record's removal is durable. While it may
// not be (a power loss could bring the record back) they stay, so that the
// record can still roll forward; otherwise the next Open removes them as
// leftovers. Returns whether the record is gone.
bool UndoUnstarted(FileSystem& fs, const std::string& recordPath, const std::vector<Step>& steps) {
  if (fs.RemoveFile(recordPath) != 0 && errno != ENOENT) return false;
  if (fs.SyncDirectory(DirectoryPrefix(recordPath)) == 0) RemoveTemporaries(fs, steps);
  return true;
}

// A record is carried out only when it names nothing but the files of its
// group and their temporary files beside them.
void VetRecord(const std::string& recordPath, const std::vector<Step>& steps, const OwnFileCheck& isOwn) {
  const std::string recordDir = DirectoryPrefix(recordPath);
  const auto own = [&](const std::string& target) {
    return isOwn ? isOwn(target) : DirectoryPrefix(target) == recordDir;
  };
  for (const Step& step : steps) {
    bool fine = own(step.target);
    if (fine && step.kind == StepKind::Rename) {
      fine = DirectoryPrefix(step.temp) == DirectoryPrefix(step.target) &&
             IsTemporaryNameOf(FileNameOf(step.temp), FileNameOf(step.target));
      struct stat st {};
      if (fine && ::lstat(step.temp.c_str(), &st) == 0) fine = S_ISREG(st.st_mode);
    }
    if (!fine) throw CommitRecordRefused(CommitRecordRefused::Reason::ForeignFiles, recordPath);
  }
}

}  // namespace

CommitRecordRefused::CommitRecordRefused(Reason reason, std::string file)
    : RunError(RunErrorKind::FileError, "The commit record " + FileNameOf(file) + " was not carried out"),
      reason_(reason),
      file_(std::move(file)) {}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

FileSetCommit::FileSetCommit(FileSystem& fs, std::string recordPath)
    : fs_(fs), recordPath_(std::move(recordPath)) {}

void FileSetCommit::Write(const std::string& path, std::vector<std::uint8_t> bytes) {
  items_.push_back({path, std::move(bytes), false});
}

void FileSetCommit::Remove(const std::string& path) {
  items_.push_back({path, {}, true});
}

void FileSetCommit::Commit() {
  // Renames first, removals after them: a record whose first rename has not
  // happened has changed nothing at all.
  committed_ = false;
  std::vector<Step> steps;
  for (const Item& item : items_) {
    if (item.remove) continue;
    Step step;
    step.target = CanonicalPath(item.path);
    CheckRegularTarget(step.target, FileNameOf(item.path));
    step.size = static_cast<std::uint32_t>(item.bytes.size());
    step.crc = Crc32(item.bytes.data(), item.bytes.size());
    steps.push_back(std::move(step));
  }
  for (const Item& item : items_) {
    if (!item.remove) continue;
    struct stat st {};
    // A link beside the league is removed itself, whatever it points to.
    if (::lstat(item.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
      CheckRegularTarget(item.path, FileNameOf(item.path));
    }
    Step step;
    step.kind = StepKind::Remove;
    step.target = CanonicalDirectoryOf(item.path);
    steps.push_back(std::move(step));
  }

  std::size_t written = 0;
  bool recordCreated = false;
  try {
    std::set<std::string> dirs;
    for (const Item& item : items_) {
      if (item.remove) continue;
      Step& step = steps[written];
      step.temp = WriteTemporaryFileBeside(fs_, step.target, item.bytes);
      ++written;
      dirs.insert(DirectoryPrefix(step.target));
    }
    SyncDirectories(fs_, dirs);

    const std::vector<std::uint8_t> record = EncodeRecordFile(recordPath_, steps);
    const int fd = fs_.OpenFile(recordPath_, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) ThrowFileErrno(errno);
    recordCreated = true;
    try {
      WriteAll(fs_, fd, record);
      if (fs_.SyncFile(fd) != 0) ThrowFileErrno(errno);
    } catch (...) {
      fs_.CloseFile(fd);
      throw;
    }
    if (fs_.CloseFile(fd) != 0) ThrowFileErrno(errno);
    SyncDirectoryOf(fs_, recordPath_);
    committed_ = true;
  } catch (...) {
    // Not committed: take back what was written. A record that cannot be
    // removed keeps its complete files, so that it still rolls forward.
    const bool recordGone = !recordCreated || fs_.RemoveFile(recordPath_) == 0 || errno == ENOENT;
    if (recordGone) RemoveTemporaries(fs_, std::vector<Step>(steps.begin(), steps.begin() + written));
    throw;
  }

  // Committed: the record now decides. One failed step is tried once more,
  // and a second failure leaves the record for the next Open to complete.
  try {
    ApplyRecord(fs_, recordPath_, steps);
  } catch (const RunError&) {
    try {
      ApplyRecord(fs_, recordPath_, steps);
    } catch (const RunError&) {
      // Judged from the files, not from the error: when every temporary file
      // is still there, nothing was replaced and the save simply failed.
      if (NothingReplaced(steps) && UndoUnstarted(fs_, recordPath_, steps)) committed_ = false;
      throw;
    }
  }
  items_.clear();
}

Recovery RecoverFileSet(FileSystem& fs, const std::string& recordPath, const OwnFileCheck& isOwn) {
  struct stat record {};
  if (::lstat(recordPath.c_str(), &record) != 0) {
    // A name too long for the file system: no record can have it.
    if (errno == ENOENT || errno == ENAMETOOLONG) return {};
    ThrowFileErrno(errno);
  }
  if (!S_ISREG(record.st_mode)) ThrowNotAFile(FileNameOf(recordPath), record.st_mode);
  // Another user's record is that user's to complete: this one may not even
  // be able to remove it.
  if (record.st_uid != ::geteuid())
    throw CommitRecordRefused(CommitRecordRefused::Reason::AnotherUsers, recordPath);
  const std::optional<std::vector<Step>> steps = DecodeRecordFile(recordPath, ReadWholeFile(recordPath));
  if (!steps || steps->empty()) {
    // Cut short while it was written: no step had started. Its temporary
    // files are left to the caller, who knows their names.
    RemoveIfThere(fs, recordPath);
    SyncDirectoryOf(fs, recordPath);
    return {RecoveryOutcome::Discarded};
  }
  VetRecord(recordPath, *steps, isOwn);
  // The temporary files of a whole record were all written before it, and
  // one goes only by its rename: once one is gone, the old files are no
  // longer whole, even when its target has been rewritten since.
  bool anyRenamed = false;
  const Step* changed = nullptr;  // the first whose file no longer holds what the record says
  for (const Step& step : *steps) {
    if (step.kind != StepKind::Rename) continue;
    const bool renamed = !Exists(step.temp);
    anyRenamed |= renamed;
    if (changed == nullptr && !HoldsContent(renamed ? step.target : step.temp, step)) changed = &step;
  }
  if (changed == nullptr) {
    try {
      ApplyRecord(fs, recordPath, *steps);
    } catch (const RunError& e) {
      // A whole set that this user may not replace stays readable: nothing
      // was renamed yet, so the old files are intact.
      if (anyRenamed || !IsLackOfRights(e.SystemError()) || !NothingReplaced(*steps)) throw;
      Recovery abandoned{RecoveryOutcome::Abandoned, e.SystemError()};
      abandoned.recordLeft = !UndoUnstarted(fs, recordPath, *steps);
      return abandoned;
    }
    return {RecoveryOutcome::RolledForward};
  }
  if (anyRenamed) ThrowCannotComplete(*changed);
  RemoveIfThere(fs, recordPath);
  SyncDirectoryOf(fs, recordPath);
  RemoveTemporaries(fs, *steps);
  return {RecoveryOutcome::Discarded};
}

}  // namespace vexa
