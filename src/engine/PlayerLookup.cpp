/*
 * Finds players by id or by the start of their name and formats team names for columns. Lookups by
 * id go through the cached index, while points rows and name prefixes are scanned in order. A
 * failed search gives 0, which the player table accepts as its empty entry.
 */
#include "engine/PlayerLookup.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/NamePacking.h"
#include "engine/NflTeams.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

namespace {

constexpr std::size_t kMaxNflTeamNameLength = 20;
constexpr std::size_t kMaxSearchTextLength = 255;

// Appends blanks until `text` is one longer than `width`, unless it is longer
// than `width` already.
std::string PadToColumn(std::string text, std::size_t width) {
  // The text ends up width + 1 long, so at least one blank follows a name that fits the column.
  if (text.size() <= width) text.resize(width + 1, ' ');
  return text;
}

}  // namespace

int FindPlayerIndex(const State& state, int playerId) {
  return state.PlayerSort.IdIndex.Find(state.Players, state.PlayerCount, playerId);
}

int FindPlayerPointsIndex(const State& state, int playerId) {
  // Every row is searched, not only the first PlayerCount: a week can have
  // more rows than the table has players (events of players the league does
  // not load), and a player ranked below them still has his points.
  if (playerId == kNoPlayerId) return 0;
  const auto& rows = state.PlayerPoints.Items();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].PlayerId == playerId) return static_cast<int>(r) + 1;
  }
  return 0;
}

std::string PlayerNameById(const State& state, int playerId) {
  const int index = FindPlayerIndex(state, playerId);
  return UnpackStr(state.Players[index].Name);
}

std::string UpperCaseLetters(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

int FindPlayerByNamePrefix(const State& state, std::string_view prefix, int from) {
  // Every text starts with the empty one, so without this test the first player would match.
  if (prefix.empty()) return 0;
  // The clamp keeps a bad player count from running the loop into the table's range check.
  const int last = std::clamp<int>(state.PlayerCount, 0, PlayerTable::kCapacity);
  for (int i = std::max(from, 1); i <= last; ++i)
    if (UnpackStr(state.Players[i].Name).starts_with(prefix)) return i;
  return 0;
}

int TypeAheadPlayerSearch(const State& state, std::string& searchText, char key) {
  const char upper = UpperCaseLetters(std::string_view(&key, 1))[0];
  // At the length limit the key is dropped, but the search still runs with the old text.
  if (searchText.size() < kMaxSearchTextLength) searchText += upper;
  int found = FindPlayerByNamePrefix(state, searchText);
  if (found == 0) {
    // With "SMI" typed, an X that leads to no name "SMIX" starts a new search for "X".
    searchText = std::string(1, upper);
    found = FindPlayerByNamePrefix(state, searchText);
  }
  return found;
}

std::string NFLTeamName(const State& state, int team, bool pad, bool withArticle) {
  CheckRange(team, 0, kNflTeamCount);
  const bool nicknames = state.NflTeamNameStyle == kNflTeamNameNickname;
  std::string name;
  if (team == 0) {
    name = "No Team";
  } else {
    name = NflTeamTable()[team].FullName.Str();
    if (nicknames) {
      // Without a blank, rfind gives npos, and npos + 1 is 0, so nothing is erased and the name
      // stays whole.
      name.erase(0, name.rfind(' ') + 1);
      if (withArticle) name.insert(0, "the ");
    }
  }
  if (pad) {
    // The nickname widths fit the longest one: "Buccaneers" has 10 characters, "the Buccaneers"
    // 14.
    const std::size_t width = !nicknames ? 20 : withArticle ? 14 : 10;
    name = PadToColumn(std::move(name), width);
    // Shortens full names only: they are padded to 21 and cut back to 20, so "Tampa Bay
    // Buccaneers" has no blank after it. Padded nicknames reach 15 at most.
    if (name.size() > kMaxNflTeamNameLength) name.resize(kMaxNflTeamNameLength);
  }
  return name;
}

std::string FantasyTeamName(const State& state, int team, bool pad) {
  CheckRange(team, 0, kMaxTeams);
  std::string name = team == 0 ? std::string("(none)") : state.Doc.League.Teams[team].TeamName.Str();
  if (pad) {
    // The width depends on teams 1..NumTeams alone; "(none)" is not measured and gets no blank
    // when it is longer than all their names.
    std::size_t width = 1;
    const int teams = std::min<int>(state.Doc.League.NumTeams, kMaxTeams);
    for (int t = 1; t <= teams; ++t) width = std::max(width, state.Doc.League.Teams[t].TeamName.Length());
    name = PadToColumn(std::move(name), width);
  }
  return name;
}

}  // namespace vexa
