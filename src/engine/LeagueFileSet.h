#pragma once
// The league's files on disk as one document: their names, the lock that
// keeps a league to one program for as long as that program has it open, and
// the completion of a save that was cut short.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FileLock.h"

namespace vexa {

struct State;

// The five files of a league, all beside the league file that holds the data
// (a link to the league file is one more name of the same league), under
// its base name. A companion in another case of its extension than the
// league file's ("LOW.sd5" beside "LOW.FL5") is taken as it is, unless a
// league file of the same base name in another case is there too (two
// leagues); a companion not found takes the league file's name with its
// extension replaced in the case of the league file's extension ("low.fl5"
// gives "low.km5"). A companion that is a link must lead to a file of this
// league.
struct LeagueFileNames {
  std::string league;      // FL5
  std::string kitty;       // KM5
  std::string scoring;     // SD5
  std::string weekScores;  // WR5
  std::string auction;     // AA5
};

// Beside the league file (its links resolved, so that every name of one
// league shares them): the commit record of a save in progress, and the lock
// file.
std::string CommitRecordPath(const std::string& leagueFile);
std::string LockFilePath(const std::string& leagueFile);

// What one file of the set held: enough to tell whether anything changed it.
struct StoredFile {
  std::string name;
  bool exists = false;
  std::uint32_t size = 0;
  std::uint32_t crc = 0;
  friend bool operator==(const StoredFile&, const StoredFile&) = default;
};
// In the order of LeagueFileNames.
using StoredFileSet = std::array<StoredFile, 5>;

// The five files as they are on disk, read once: the bytes of each (nothing
// for a file that is not there), and what they hold.
struct FileSetContents {
  std::array<std::optional<std::vector<std::uint8_t>>, 5> bytes;  // in the order of LeagueFileNames
  StoredFileSet stored;
};

// The league file set that a program holds: from Open or Save until it
// opens or creates another league or ends.
struct HeldLeagueFiles {
  std::string realPath;            // the league file, links resolved
  std::unique_ptr<FileLock> lock;  // null where no lock could be had (a read-only folder)
  StoredFileSet stored;            // the set as this program last read or wrote it
};

// Access to a league's files for one Open or Save. It holds the league's
// lock: the one the state holds already when it is this league's (known by
// its lock file, also after the folder was renamed), else a new one. On
// creation it has finished or discarded a save that was interrupted (told in
// an information box) and removed temporary files that such a save left of
// this league's files, so that the files are exactly one complete set. A
// commit record that is another user's or names other files, a file of the
// set that is not a regular file, and a companion that links into another
// set are refused by name, with nothing changed.
class LeagueFileAccess {
 public:
  enum class Purpose { Open, Save };

  LeagueFileAccess(State& state, const std::string& leagueFile, Purpose purpose);
  ~LeagueFileAccess();
  LeagueFileAccess(const LeagueFileAccess&) = delete;
  LeagueFileAccess& operator=(const LeagueFileAccess&) = delete;

  const LeagueFileNames& Names() const { return names_; }
  const std::string& RealPath() const { return realPath_; }
  const std::string& CommitRecord() const { return commitRecord_; }
  // Whether this is the league file set that the state holds.
  bool IsHeld() const { return isHeld_; }

  // What the set holds now.
  FileSetContents ReadContents() const;

  // Makes this league the one the state holds, with its lock and `stored`;
  // the lock of a league held before is let go.
  void HoldIn(State& state, StoredFileSet stored);

 private:
  void CheckLeagueFileIsThere(const std::string& leagueFile) const;
  void CompleteInterruptedSave(State& state, Purpose purpose);
  void CheckCompanionIsOwn(const std::string& companion, Purpose purpose) const;
  void CheckNothingBesideTheLink(const std::string& link, const std::vector<std::string>& realEntries) const;

  std::string realPath_;
  std::string commitRecord_;
  std::string shownName_;  // the league file's name as the user gave it
  std::string verb_;       // "Cannot open " or "Cannot save "
  bool isHeld_ = false;
  std::unique_ptr<FileLock> ownLock_;  // taken by this access; null when the state's is used
  LeagueFileNames names_;
};

}  // namespace vexa
