#pragma once
// Lookups over the player table and the league's teams that nearly every
// report, dialog and scoring step uses: a player's table index and points row
// by id, a player's name, the search by the start of the name, and the display
// names of NFL and fantasy teams.

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

struct State;

// The index 1..PlayerCount of the first player with `playerId`, or 0 when
// there is none (entry 0 is the empty player, so the result can be read
// without a test). Constant time: see PlayerIdIndex.
int FindPlayerIndex(const State& state, int playerId);

// The first row of the player points table with `playerId`, or 0 when the
// player has no row this week (and so 0 points), and for id 0.
int FindPlayerPointsIndex(const State& state, int playerId);

// The unpacked name (20 characters) of the player with `playerId`; the empty
// text when there is no such player.
std::string PlayerNameById(const State& state, int playerId);

// `text` with the letters a..z made capitals and every other character as it
// is: names are stored in upper case, so a search typed in lower case finds
// them.
std::string UpperCaseLetters(std::string_view text);

// The first player at table index `from` or after whose unpacked name begins
// with `prefix`, or 0 when there is none. The search runs forward to the last
// player and never wraps; an empty prefix matches no name.
int FindPlayerByNamePrefix(const State& state, std::string_view prefix, int from = 1);

// One key typed into a player list: `key`, a capital if it is a letter a..z,
// extends `searchText`, and the first player whose name begins with the text
// is the result. When no name does, the text starts again from the key alone
// and is searched once more; 0 when that finds no one either. The text is
// kept to 255 characters.
int TypeAheadPlayerSearch(const State& state, std::string& searchText, char key);

// An NFL team's name in the run's name style: the full name, or in nickname
// style the last word, with "the " in front when `withArticle`. Team 0 is
// "No Team". Padded, the text fills its column (20 in full-name style, 10
// without and 14 with the article in nickname style) and one blank more, cut
// at 20 characters.
std::string NFLTeamName(const State& state, int team, bool pad, bool withArticle);

// A fantasy team's name, "(none)" for team 0. Padded, it is at least one
// blank longer than the longest name of teams 1..NumTeams.
std::string FantasyTeamName(const State& state, int team, bool pad);

}  // namespace vexa
