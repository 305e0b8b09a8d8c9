#include "engine/InitGlobals.h"

#include <filesystem>

#include "engine/FileIO.h"
#include "engine/NflDataRecords.h"
#include "engine/NflTeams.h"
#include "engine/RunError.h"

namespace vexa {
namespace {

// The directory of the program file, ending in "/".
std::string DirectoryOf(const std::string& programFilePath) {
  const std::filesystem::path full = std::filesystem::absolute(programFilePath).lexically_normal();
  std::string dir = full.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

bool InitGlobals(State& state, const std::string& programFilePath) {
  state.ShortDateFormat = kShortDateFormat;
  state.host.SetBusyCursor(true);
  SetCurrentWeek(state, 1);
  state.PlayerSort.ClearFlags();
  state.ProgramDir = DirectoryOf(programFilePath);

  // Both files are checked, so that the user learns of every missing one.
  // Something else under the name (a directory, a named pipe) is not missing:
  // it is refused as what it is, just as fatally.
  bool missing = false;
  for (const char* name : {kNflInfoFileName, kPlayersFileName}) {
    const std::string path = state.ProgramDir + name;
    std::string refusal;
    try {
      if (RegularFileExists(path)) continue;
      refusal = "File is Missing: " + path;
    } catch (const RunError& e) {
      refusal = std::string(e.what()) + ".";
    }
    state.host.Beep();
    missing = true;
    state.host.Error(refusal);
  }

  state.Doc.League = LeagueRecord{};
  state.Doc.League.FormatTag = kLeagueFormatTag;
  state.WeekStats = WeekStatRecord{};
  state.PlayerPoints = PlayerPointsTable{};
  state.Doc.Kitty = KittyTable{};
  state.Doc.ScoringRules.Clear();
  state.Doc.Auction = AuctionTable{};

  // The NFL team table and the name tables are constant and built on first use.
  NflTeamTable();

  if (missing) {
    state.host.Notice(kFatalInitMessage);
    return false;
  }
  try {
    LoadNflInfo(state);
  } catch (const RunError& e) {
    // A damaged file is a failed start like a missing one: the program cannot run without it.
    if (e.IsFileError()) state.host.Beep();
    state.host.Error(std::string(e.what()) + ".");
    state.host.Notice(kFatalInitMessage);
    return false;
  }
  return true;
}

}  // namespace vexa
