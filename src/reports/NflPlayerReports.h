#pragma once
// Lists of the player table: every player alphabetically, the players of a
// position, the roster of an NFL team by position, and the year's rookies.
// Each first brings the table into the order it lists (sorting by name moves
// the player records themselves); the rookie list also switches the run to
// NFL team nicknames.

namespace vexa {

class Report;
struct PlayerRecord;
struct State;

// Selections of the alphabetical list and of the player statistics report.
inline constexpr int kSelectActivePlayers = 0;  // on a fantasy team
inline constexpr int kSelectFreeAgents = 1;     // roster status available
inline constexpr int kSelectBoth = 2;           // everyone, the available marked "*"

// Whether `player` belongs to `selection`: with kSelectBoth everyone does.
bool PassesSelection(const PlayerRecord& player, int selection);

// Report 12: every player by name that passes `selection` (0..2).
void ReportPlayersAlphabetical(State& state, Report& out, int selection);

// One position's (1..12) players by name into the open report; expects the
// table in name order.
void WritePositionPlayers(const State& state, Report& out, int position);

// Report 13 for one position.
void ReportPositionPlayers(State& state, Report& out, int position);

// Report 13 for "(All Positions)": positions 1..12, each followed by an empty
// line.
void ReportAllPositionPlayers(State& state, Report& out);

// One NFL team's (1..30) players by position and name into the open report;
// expects the position-then-name order to be current.
void WriteNflTeamRoster(const State& state, Report& out, int team);

// Report 11 for one NFL team.
void ReportNflTeamRoster(State& state, Report& out, int team);

// Report 11 for "(All Teams)": teams 1..30, each followed by an empty line.
void ReportAllNflTeamRosters(State& state, Report& out);

// Report 10: the 1995 rookies of each position by NFL draft round and pick.
// Leaves the run in the nickname style of NFL team names.
void ReportRookieList(State& state, Report& out);

}  // namespace vexa
