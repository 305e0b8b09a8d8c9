#pragma once
// The program's data model: the league record, the week's statistics, the
// player table, the NFL information block and the other data blocks, and the
// globals that describe the run (which league is open, the current week, the
// change flags). The program owns one State and passes it to every engine
// routine; tests build their own.
//
// Modules that own further blocks add them here as members.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/FileSystem.h"
#include "engine/Host.h"
#include "engine/IndexedArray.h"
#include "engine/Kitty.h"
#include "engine/LeagueDocument.h"
#include "engine/LeagueRecord.h"
#include "engine/NflDataRecords.h"
#include "engine/NflTeams.h"
#include "engine/PlayerIdIndex.h"
#include "engine/PlayerPoints.h"
#include "engine/PlayerRecord.h"
#include "engine/ScoringRules.h"
#include "engine/WeekScores.h"

namespace vexa {

// Which player orders are valid, and the index arrays of the orders that are
// kept as indexes. Flags and arrays are indexed by the sort order code.
struct PlayerSortState {
  static constexpr int kMaxOrderCode = 5;

  IndexedArray<bool, 0, kMaxOrderCode> PlayerSortedFlags;
  // Player-table indices in that order; entries 1..PlayerCount are meaningful
  // after a sort in that order.
  IndexedArray<IndexedArray<std::int16_t, 1, kMaxPlayers>, 0, kMaxOrderCode> PlayerSortIndex;

  // The player-table index of each player id (FindPlayerIndex).
  PlayerIdIndex IdIndex;

  // Every order unsorted and the id index stale: call after any change of the
  // player table.
  void ClearFlags() {
    PlayerSortedFlags.Fill(false);
    IdIndex.Invalidate();
  }
};

struct HeldLeagueFiles;

struct State {
  explicit State(Host& h);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Everything the engine shows goes through the host.
  Host& host;
  // The league file set is written through this; tests put in a failing one.
  FileSystem* fileSystem = &DefaultFileSystem();
  // The league file set this program has open, with its lock: kept from Open
  // or Save until another league is opened or created (LeagueFileSet.h).
  std::unique_ptr<HeldLeagueFiles> HeldFiles;

  // ------------------------------------------------ what the league's files hold
  // Replaced whole by Open and New, written by Save; the starter flags that
  // the league file also holds live with the players.
  LeagueDocument Doc;

  // ------------------------------------------------ loaded at start-up and with a league
  NflInfoBlock NflInfo;          // the NFL information file, read at start-up
  PlayerTable Players;           // entries 1..PlayerCount; entry 0 the empty player
  std::int16_t PlayerCount = 0;  // 0..1500
  PlayerSortState PlayerSort;

  // ------------------------------------------------ computed for one week
  WeekStatRecord WeekStats;        // the stat events of the NFL week last loaded
  PlayerPointsTable PlayerPoints;  // every player's points of the NFL week last computed
  TeamWeekTotals TeamTotals;       // the computed week's team totals and category sums
  StandingsTable Standings;        // the standings through the computed week

  // ------------------------------------------------ run globals
  bool LeagueOpen = false;       // opened or saved under a file name in this run
  bool NewLeague = false;        // created with New League in this run
  std::string LeagueFileName;    // full path of the league file
  std::int16_t KeeperCount = 0;  // keeper transactions at the head of the log
  std::uint8_t CurrentWeek = 1;  // 1..21
  std::string WeekText = " 1";   // CurrentWeek, two characters right-aligned
  std::string ProgramDir;        // the program file's directory, ending in "/"
  std::uint8_t NflTeamNameStyle = kNflTeamNameFull;
  std::string ShortDateFormat;  // of date texts: "mm/dd/yy"

  // ------------------------------------------------ kept for one dialog between its openings
  struct DialogMemory {
    std::int16_t BrowseIndex = 0;  // the player the player browser shows; 1 after every player load
  } Dialogs;

  // ----------------------------------------------------------- change flags
  bool LeagueChanged = false;
  bool ScoringChanged = false;
  bool KittyChanged = false;
  bool WeekScoresChanged = false;
  bool StartersChanged = false;
  bool PlayersChanged = false;  // the player browser's unsaved edits only
};

// Sets CurrentWeek and its two-character WeekText together.
void SetCurrentWeek(State& state, int week);

}  // namespace vexa
