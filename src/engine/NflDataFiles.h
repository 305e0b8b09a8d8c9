#pragma once
// Reading the NFL data files of the program directory: one week of a season's
// statistics, the player table built from the player database, the NFL team
// entries and the league-defined players, and writing edited players back.

#include <cstdint>
#include <span>
#include <string>

#include "engine/LeagueRecord.h"
#include "engine/NflDataRecords.h"
#include "engine/PlayerRecord.h"

namespace vexa {

struct State;

inline constexpr int kSpecialTeamsIdOffset = 100;

// "STATS" + the season in decimal + ".F95" in `programDir` (ending in "/").
std::string WeekStatsFilePath(const std::string& programDir, int season);

// One week record of a statistics file: a Count above 700 is a range-check
// error; special-teams events (kinds 12, 13) carry the NFL team in the file
// and come back with the id 100 + team.
WeekStatRecord DecodeWeekStats(std::span<const std::uint8_t> bytes);

// Fills state.WeekStats with NFL week `week` (1..) of `season`. A missing file
// gives an empty week and one beep; anything but a regular file under its
// name is refused by name ("STATS95.F95 is a named pipe, not a file"); a week
// beyond the end of the file is "Read beyond end of file".
void LoadWeekStats(State& state, int season, int week);

// A player table being built. Appending the 1501st player refuses the load:
// the table in use stays as it was.
class PlayerTableBuilder {
 public:
  void Append(const PlayerRecord& player);
  int Count() const { return count_; }
  const PlayerTable& Players() const { return players_; }
  PlayerTable TakePlayers() { return std::move(players_); }

 private:
  PlayerTable players_;
  int count_ = 0;
};

// The player of a database record; a position above 13 or an NFL team above
// 30 is a range-check error.
PlayerRecord PlayerFromFileRecord(const PlayerFileRecord& record);

// Whether the league loads a database record: a season after 93 and one of
// the league's player-database positions (a position above 13 is a
// range-check error).
bool IsEligible(const PlayerFileRecord& record, const LeagueRecord& league);

// Appends the eligible players of a player database image (the header record
// first, then 44-byte records; a partial record at the end is not one).
void AddDatabasePlayers(PlayerTableBuilder& table, std::span<const std::uint8_t> database,
                        const LeagueRecord& league);

// Appends, for each NFL team 1..30, the entries that stand for the team and
// that the league's switches ask for: defense, special teams, offense, team
// quarterback, team kicker.
void BuildNflTeamEntries(PlayerTableBuilder& table, const LeagueRecord& league);

// Appends a player for every used slot of the league's own players.
void BuildManualPlayers(PlayerTableBuilder& table, const LeagueRecord& league);

// The player table that `league` loads from PLAYERS.F95 in `programDir`,
// built without touching the one in use.
PlayerTableBuilder ReadPlayerTable(const std::string& programDir, const LeagueRecord& league);

// Puts a table built by ReadPlayerTable in use, sorted by name, with the
// browser back at its first player; it cannot fail.
void InstallPlayers(State& state, PlayerTableBuilder table);

// Rebuilds the player table from PLAYERS.F95 and the league, sorted by name.
// On any error the previous table stays in use.
void LoadPlayers(State& state);

// LoadPlayers for a league whose player-database choices changed. What is
// kept only in the player records and not read from the database (the
// starter flags, the fantasy team and roster status, an edit not yet written
// back) stays with every player who is still loaded; only players no longer
// loaded lose it. On any error the previous table stays in use, whole.
void ReloadPlayers(State& state);

// Writes back the name, position and NFL team of every changed player: a
// database player into his record of PLAYERS.F95 (one beep each), a
// league-defined player into his league slot (the league changes). Players not
// written keep their Changed flag. The database is replaced as a whole, so a
// failed write leaves it as it was. A read-only database that a changed
// database player would be written to is refused before anything is written:
// every player keeps his flag.
void UpdatePlayersFile(State& state);

}  // namespace vexa
