#include "engine/LeagueFileSet.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <map>
#include <memory>
#include <vector>

#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/FileSetCommit.h"
#include "engine/State.h"

namespace vexa {
namespace {

// Beside the real league file: the commit record and the lock file.
constexpr const char* kCommitSuffix = "~commit";
constexpr const char* kLockSuffix = "~lock";

// Long enough for the save of a full league to a slow disk.
constexpr std::chrono::milliseconds kLockWait{3000};

constexpr std::array<const char*, 4> kCompanionExtensions = {"KM5", "SD5", "WR5", "AA5"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

std::vector<std::string> ListDirectory(const std::string& dirPrefix) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, DirCloser> dir(::opendir(dirPrefix.empty() ? "." : dirPrefix.c_str()));
  if (!dir) return names;  // the reads that follow report what is wrong
  while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
  return names;
}

// The league file's name split at the dot of its extension.
struct SplitName {
  std::string base;       // up to and with the dot
  std::string extension;  // without the dot
};

SplitName Split(const std::string& fileName) {
  const auto dot = fileName.find_last_of('.');
  if (dot == std::string::npos) return {fileName + ".", ""};
  return {fileName.substr(0, dot + 1), fileName.substr(dot + 1)};
}

// `extension` (upper case) in the case of the league file's extension, letter
// by letter.
std::string InCaseOf(std::string extension, const std::string& model) {
  for (std::size_t i = 0; i < extension.size() && i < model.size(); ++i) {
    if (std::islower(static_cast<unsigned char>(model[i])))
      extension[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(extension[i])));
  }
  return extension;
}

// 0 for an extension in upper case, 1 in lower case, 2 mixed.
int CaseRank(std::string_view extension) {
  bool upper = false, lower = false;
  for (char c : extension) {
    upper |= std::isupper(static_cast<unsigned char>(c)) != 0;
    lower |= std::islower(static_cast<unsigned char>(c)) != 0;
  }
  return lower ? (upper ? 2 : 1) : 0;
}

// Whether a league file of the same base name in another case of its
// extension lies beside this one ("Smith.fl5" beside "Smith.FL5"): then the
// directory holds two leagues, and each has only the files of its exact names.
bool AnotherLeagueInOtherCase(const std::vector<std::string>& entries, const std::string& leagueName,
                              const SplitName& league) {
  return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
    return entry != leagueName && entry.size() == leagueName.size() && entry.starts_with(league.base) &&
           EqualsIgnoringCase(std::string_view(entry).substr(league.base.size()), league.extension);
  });
}

// The name a companion has in the directory listing: the name in the league
// file's case when it is there, else (when no other league shares the base
// name) one in any case (upper, then lower, then the first in order), else
// the new name in the league file's case.
std::string FindCompanion(const std::vector<std::string>& entries, const SplitName& league,
                          const char* extension, bool exactOnly) {
  const std::string preferred = league.base + InCaseOf(extension, league.extension);
  if (exactOnly) return preferred;
  std::vector<std::string> found;
  for (const std::string& entry : entries) {
    if (entry == preferred) return preferred;
    if (entry.size() == preferred.size() && entry.starts_with(league.base) &&
        EqualsIgnoringCase(std::string_view(entry).substr(league.base.size()), extension))
      found.push_back(entry);
  }
  if (found.empty()) return preferred;
  std::sort(found.begin(), found.end(), [&](const std::string& a, const std::string& b) {
    const int rankA = CaseRank(std::string_view(a).substr(league.base.size()));
    const int rankB = CaseRank(std::string_view(b).substr(league.base.size()));
    return rankA != rankB ? rankA < rankB : a < b;
  });
  return found.front();
}

// Removes the temporary files that a save cut short left of this league's
// own files: beside each file that holds the data (a linked file's lie beside
// the file it links to), and the fixed "<file>.tmp~" names that earlier
// builds used. Files of other names, another league's among them, stay.
// `listings` holds the directory listings already read, by canonical folder.
void RemoveLeftovers(FileSystem& fs, const LeagueFileNames& names,
                     std::map<std::string, std::vector<std::string>> listings) {
  for (const std::string* name :
       {&names.league, &names.kitty, &names.scoring, &names.weekScores, &names.auction}) {
    const std::string target = CanonicalPath(*name);
    const std::string dir = DirectoryPrefix(target);
    auto listed = listings.find(dir);
    if (listed == listings.end()) listed = listings.emplace(dir, ListDirectory(dir)).first;
    for (const std::string& entry : listed->second) {
      if (IsTemporaryNameOf(entry, FileNameOf(target))) fs.RemoveFile(dir + entry);
    }
    const std::string earlier = *name + ".tmp~";
    if (FileExists(earlier)) fs.RemoveFile(earlier);
  }
}

FileLock::Need LockNeed(LeagueFileAccess::Purpose purpose) {
  return purpose == LeagueFileAccess::Purpose::Save ? FileLock::Need::Required : FileLock::Need::IfWritable;
}

// The bytes of a file of the set and what it holds; nothing for a file that
// is not there.
std::optional<std::vector<std::uint8_t>> ReadSetFile(const std::string& path, StoredFile& stored) {
  stored = StoredFile{path};
  if (!RegularFileExists(path)) return std::nullopt;
  std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  stored.exists = true;
  stored.size = static_cast<std::uint32_t>(bytes.size());
  stored.crc = Crc32(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

std::string CommitRecordPath(const std::string& leagueFile) {
  return CanonicalPath(leagueFile) + kCommitSuffix;
}

std::string LockFilePath(const std::string& leagueFile) {
  return CanonicalPath(leagueFile) + kLockSuffix;
}

namespace {

// Whether `path` (canonical) is a file this league may have: in the league
// file's folder, with its base name and one of the five extensions (in any
// case, as companions are found).
bool IsFileOfLeague(const std::string& path, const std::string& realLeague) {
  if (DirectoryPrefix(path) != DirectoryPrefix(realLeague)) return false;
  const SplitName league = Split(FileNameOf(realLeague));
  const std::string name = FileNameOf(path);
  if (!name.starts_with(league.base)) return false;
  const std::string_view extension = std::string_view(name).substr(league.base.size());
  return EqualsIgnoringCase(extension, "FL5") ||
         std::any_of(kCompanionExtensions.begin(), kCompanionExtensions.end(),
                     [&](const char* own) { return EqualsIgnoringCase(extension, own); });
}

// A path as the user knows it: its name alone when it lies in `folder`.
std::string ShownBeside(const std::string& path, const std::string& folder) {
  return DirectoryPrefix(path) == folder ? FileNameOf(path) : path;
}

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool Listed(const std::vector<std::string>& entries, const std::string& name) {
  return std::find(entries.begin(), entries.end(), name) != entries.end();
}

}  // namespace

LeagueFileAccess::LeagueFileAccess(State& state, const std::string& leagueFile, Purpose purpose)
    : realPath_(CanonicalPath(leagueFile)),
      commitRecord_(realPath_ + kCommitSuffix),
      shownName_(FileNameOf(leagueFile)),
      verb_(purpose == Purpose::Open ? "Cannot open " : "Cannot save ") {
  FileSystem& fs = *state.fileSystem;
  const std::string folder = DirectoryPrefix(realPath_);
  if (purpose == Purpose::Open) CheckLeagueFileIsThere(leagueFile);

  // The league this program holds, also when its folder was renamed or is
  // reached through another mount since: its lock file is the same file.
  HeldLeagueFiles* held = state.HeldFiles.get();
  const std::string lockPath = realPath_ + kLockSuffix;
  isHeld_ = held != nullptr && (held->realPath == realPath_ || (held->lock && held->lock->Locks(lockPath)));
  if (isHeld_ && held->realPath != realPath_) {
    held->realPath = realPath_;
    if (held->lock) held->lock->MovedTo(lockPath);
  }
  const bool heldLockStands = isHeld_ && held->lock && held->lock->StillNamed();
  if (!heldLockStands) {
    ownLock_ = std::make_unique<FileLock>(fs, lockPath, shownName_, LockNeed(purpose), kLockWait);
    if (!ownLock_->Held()) ownLock_.reset();
  }

  CompleteInterruptedSave(state, purpose);

  const std::vector<std::string> entries = ListDirectory(folder);
  const SplitName league = Split(FileNameOf(realPath_));
  const bool exactOnly = AnotherLeagueInOtherCase(entries, FileNameOf(realPath_), league);
  names_.league = realPath_;
  std::string* companions[] = {&names_.kitty, &names_.scoring, &names_.weekScores, &names_.auction};
  for (std::size_t i = 0; i < kCompanionExtensions.size(); ++i) {
    *companions[i] = folder + FindCompanion(entries, league, kCompanionExtensions[i], exactOnly);
    CheckCompanionIsOwn(*companions[i], purpose);
  }
  if (purpose == Purpose::Open && IsLink(leagueFile)) CheckNothingBesideTheLink(leagueFile, entries);
  if (heldLockStands || ownLock_) RemoveLeftovers(fs, names_, {{folder, entries}});
}

void LeagueFileAccess::CheckLeagueFileIsThere(const std::string& leagueFile) const {
  try {
    if (RegularFileExists(realPath_)) return;
  } catch (const RunError& e) {
    throw ReadingFile(e, verb_, shownName_, leagueFile);
  }
  const std::string dir = DirectoryPrefix(leagueFile);
  struct stat st {};
  const bool folderThere = dir.empty() || (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
  throw RunError(RunErrorKind::FileNotFound,
                 verb_ + shownName_ + ": " +
                     (folderThere ? std::string("the file does not exist") : FileErrorReason(ENOENT, dir)));
}

void LeagueFileAccess::CompleteInterruptedSave(State& state, Purpose purpose) {
  const std::string record = FileNameOf(commitRecord_);
  const std::string folder = DirectoryPrefix(realPath_);
  Recovery recovery;
  try {
    recovery = RecoverFileSet(*state.fileSystem, commitRecord_,
                              [&](const std::string& target) { return IsFileOfLeague(target, realPath_); });
  } catch (const CommitRecordRefused& e) {
    const std::string whatToDo = purpose == Purpose::Open ? "open the league" : "save the league";
    switch (e.Why()) {
      case CommitRecordRefused::Reason::AnotherUsers:
        throw RunError(RunErrorKind::FileAccessDenied,
                       verb_ + shownName_ + ": its commit record " + record +
                           " was left by another user's save, which that user's next Open of the league "
                           "completes");
      case CommitRecordRefused::Reason::ForeignFiles:
        throw RunError(RunErrorKind::FileAccessDenied,
                       verb_ + shownName_ + ": its commit record " + record +
                           " names files that are not this league's; remove " + record + " to " + whatToDo +
                           (purpose == Purpose::Open ? " as it is" : ""));
      case CommitRecordRefused::Reason::CannotComplete:
        throw RunError(RunErrorKind::FileError,
                       verb_ + shownName_ + ": its interrupted save cannot be completed, because " +
                           ShownBeside(e.File(), folder) + " was changed since; removing " + record +
                           " opens the files as they are, partly from that save and partly older");
    }
  } catch (const RunError& e) {
    if (e.SystemError() == 0) throw;
    // Typically a folder that has become read-only since: the old set may
    // be torn, so nothing is read until the save can be finished.
    throw RunError(e.Kind(), verb_ + shownName_ +
                                 ": an interrupted save of it cannot be completed, because " +
                                 FileErrorReason(e.SystemError(), folder));
  }
  const auto tell = [&](const std::string& text) {
    state.host.SetBusyCursor(false);
    state.host.Information(text);
    state.host.SetBusyCursor(true);
  };
  switch (recovery.outcome) {
    case RecoveryOutcome::RolledForward:
      tell("An interrupted save of " + shownName_ + " was completed.");
      break;
    case RecoveryOutcome::Abandoned: {
      const std::string why = FileErrorReason(recovery.systemError, folder);
      if (recovery.recordLeft && purpose == Purpose::Save) {
        throw RunError(RunErrorKind::FileAccessDenied,
                       verb_ + shownName_ + ": the commit record " + record +
                           " of an unfinished save of it cannot be removed, because " + why);
      }
      tell("An unfinished save of " + shownName_ + " was discarded, because " + why +
           "; the league is as it was before that save.");
      break;
    }
    case RecoveryOutcome::NoRecord:
    case RecoveryOutcome::Discarded:
      break;
  }
}

// A companion that is a link must lead to this league's own file of its
// kind: one that leads into another league's set would mix the two.
void LeagueFileAccess::CheckCompanionIsOwn(const std::string& companion, Purpose purpose) const {
  if (!IsLink(companion)) return;
  const std::string target = CanonicalPath(companion);
  if (IsFileOfLeague(target, realPath_) &&
      EqualsIgnoringCase(Split(FileNameOf(target)).extension, Split(FileNameOf(companion)).extension))
    return;
  throw RunError(RunErrorKind::FileAccessDenied,
                 FileNameOf(companion) + " is a link to " + ShownBeside(target, DirectoryPrefix(realPath_)) +
                     ", which is not a file of this league; replace the link with a copy of the file to " +
                     (purpose == Purpose::Open ? "open" : "save") + " the league");
}

// A league file opened through a link has its companions beside the file it
// links to. Companions beside the link instead, where the real file has none
// of their kind, were left by a save through the link of an earlier build:
// opening the league without them would silently lose their data.
void LeagueFileAccess::CheckNothingBesideTheLink(const std::string& link,
                                                 const std::vector<std::string>& realEntries) const {
  const std::string linkFolder = DirectoryPrefix(link);
  const std::vector<std::string> linkEntries = ListDirectory(linkFolder);
  const SplitName linkName = Split(FileNameOf(link));
  const std::string* companions[] = {&names_.kitty, &names_.scoring, &names_.weekScores, &names_.auction};
  for (std::size_t i = 0; i < kCompanionExtensions.size(); ++i) {
    const std::string beside = FindCompanion(linkEntries, linkName, kCompanionExtensions[i], false);
    if (!Listed(linkEntries, beside) || Listed(realEntries, FileNameOf(*companions[i]))) continue;
    throw RunError(RunErrorKind::FileError, beside + " lies beside the link " + FileNameOf(link) +
                                                ", but the league is " + realPath_ + "; move it to " +
                                                *companions[i] + " to open the league");
  }
}

LeagueFileAccess::~LeagueFileAccess() = default;

FileSetContents LeagueFileAccess::ReadContents() const {
  FileSetContents contents;
  const std::string* files[] = {&names_.league, &names_.kitty, &names_.scoring, &names_.weekScores,
                                &names_.auction};
  for (std::size_t i = 0; i < contents.bytes.size(); ++i) {
    try {
      contents.bytes[i] = ReadSetFile(*files[i], contents.stored[i]);
    } catch (const RunError& e) {
      throw ReadingFile(e, verb_, shownName_, *files[i]);
    }
  }
  return contents;
}

void LeagueFileAccess::HoldIn(State& state, StoredFileSet stored) {
  if (isHeld_ && !ownLock_) {
    state.HeldFiles->stored = std::move(stored);
    return;
  }
  auto held = std::make_unique<HeldLeagueFiles>();
  held->realPath = realPath_;
  held->lock = std::move(ownLock_);
  held->stored = std::move(stored);
  state.HeldFiles = std::move(held);
  isHeld_ = true;
}

void ReleaseLeagueFiles(State& state) {
  state.HeldFiles.reset();
}

}  // namespace vexa
