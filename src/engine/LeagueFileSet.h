#pragma once
// The league's files on disk as one document: their names whatever the case
// of their extensions, the lock that keeps two copies of the program from
// working on them at once, and the completion of a save that was cut short.

#include <string>

#include "engine/FileLock.h"

namespace vexa {

struct State;

// The five files of a league. A companion takes the name it has on disk,
// whatever the case of its extension; one not there yet takes the league
// file's name with its extension replaced in the case of the league file's
// extension ("low.fl5" gives "low.km5").
struct LeagueFileNames {
  std::string league;      // FL5
  std::string kitty;       // KM5
  std::string scoring;     // SD5
  std::string weekScores;  // WR5
  std::string auction;     // AA5
};

// Beside the league file: the commit record of a save in progress, and the
// lock file.
std::string CommitRecordPath(const std::string& leagueFile);
std::string LockFilePath(const std::string& leagueFile);

// Access to a league's files for one Open or Save. While it lives it holds
// the league's lock; on creation it has finished or discarded a save that
// was interrupted (a finished one is told in an information box) and removed
// temporary files that such a save left, so that the files are exactly one
// complete set.
class LeagueFileAccess {
 public:
  enum class Purpose { Open, Save };

  LeagueFileAccess(State& state, const std::string& leagueFile, Purpose purpose);

  const LeagueFileNames& Names() const { return names_; }

 private:
  FileLock lock_;
  LeagueFileNames names_;
};

}  // namespace vexa
