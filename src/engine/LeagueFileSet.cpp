#include "engine/LeagueFileSet.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <vector>

#include "engine/FileIO.h"
#include "engine/FileSetCommit.h"
#include "engine/State.h"

namespace vexa {
namespace {

// Long enough for the save of a full league to a slow disk.
constexpr std::chrono::milliseconds kLockWait{3000};

constexpr std::array<const char*, 4> kCompanionExtensions = {"KM5", "SD5", "WR5", "AA5"};
constexpr std::array<const char*, 5> kSetExtensions = {"FL5", "KM5", "SD5", "WR5", "AA5"};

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

// The name a companion has in the directory listing: the name in the league
// file's case when it is there, else one in any case (upper, then lower,
// then the first in order), else the new name in the league file's case.
std::string FindCompanion(const std::vector<std::string>& entries, const SplitName& league,
                          const char* extension) {
  const std::string preferred = league.base + InCaseOf(extension, league.extension);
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

// A temporary file of this league's set that a save cut short left behind;
// also the fixed "<file>.tmp~" names that earlier builds used.
bool IsLeftoverTemporary(const std::string& entry, const SplitName& league) {
  if (!entry.starts_with(league.base)) return false;
  for (const char* extension : kSetExtensions) {
    const std::string target =
        entry.substr(0, league.base.size() + std::char_traits<char>::length(extension));
    if (EqualsIgnoringCase(std::string_view(target).substr(league.base.size()), extension) &&
        (IsTemporaryNameOf(entry, target) || entry == target + ".tmp~"))
      return true;
  }
  return false;
}

void RemoveLeftovers(FileSystem& fs, const std::string& dirPrefix, const std::vector<std::string>& entries,
                     const SplitName& league, const LeagueFileNames& names) {
  for (const std::string& entry : entries) {
    if (IsLeftoverTemporary(entry, league)) fs.RemoveFile(dirPrefix + entry);
  }
  // A linked file's temporary files lie beside the file it links to, under
  // that file's name, in this directory or another.
  for (const std::string* name :
       {&names.league, &names.kitty, &names.scoring, &names.weekScores, &names.auction}) {
    const std::string target = ResolveSymlinks(*name);
    if (target == *name) continue;
    for (const std::string& entry : ListDirectory(DirectoryPrefix(target))) {
      if (IsTemporaryNameOf(entry, FileNameOf(target))) fs.RemoveFile(DirectoryPrefix(target) + entry);
    }
  }
}

FileLock::Need LockNeed(LeagueFileAccess::Purpose purpose) {
  return purpose == LeagueFileAccess::Purpose::Save ? FileLock::Need::Required : FileLock::Need::IfWritable;
}

}  // namespace

std::string CommitRecordPath(const std::string& leagueFile) {
  return leagueFile + "~commit";
}

std::string LockFilePath(const std::string& leagueFile) {
  return leagueFile + "~lock";
}

LeagueFileAccess::LeagueFileAccess(State& state, const std::string& leagueFile, Purpose purpose)
    : lock_(*state.fileSystem, LockFilePath(leagueFile), FileNameOf(leagueFile), LockNeed(purpose),
            kLockWait) {
  FileSystem& fs = *state.fileSystem;
  if (RecoverFileSet(fs, CommitRecordPath(leagueFile)) == RecoveryOutcome::RolledForward) {
    state.host.SetBusyCursor(false);
    state.host.Information("An interrupted save of " + FileNameOf(leagueFile) + " was completed.");
    state.host.SetBusyCursor(true);
  }

  const std::string dirPrefix = DirectoryPrefix(leagueFile);
  const std::vector<std::string> entries = ListDirectory(dirPrefix);
  const SplitName league = Split(FileNameOf(leagueFile));
  names_.league = leagueFile;
  std::string* companions[] = {&names_.kitty, &names_.scoring, &names_.weekScores, &names_.auction};
  for (std::size_t i = 0; i < kCompanionExtensions.size(); ++i) {
    *companions[i] = dirPrefix + FindCompanion(entries, league, kCompanionExtensions[i]);
  }
  if (lock_.Held()) RemoveLeftovers(fs, dirPrefix, entries, league, names_);
}

}  // namespace vexa
