#pragma once
// The ranges of the league record's stored values, and the one check of
// them. Open runs the check on the record it reads; the previous-season
// conversion checks what it copies against the same ranges and runs the
// check on the league it built, so that it never makes a league that Open
// refuses once it is saved.

#include <string>
#include <string_view>
#include <utility>

#include "engine/FileErrors.h"
#include "engine/LeagueRecord.h"

namespace vexa {

struct StoredRange {
  int lo;
  int hi;
};

// A team field (a game's home or away team, the team of a pick, of a
// transaction or of a trade record): 0 for none, else one of the 20 team
// slots. A team above the league's count is the league's own to keep; it is
// handled where it is shown.
inline constexpr StoredRange kTeamFieldRange{0, kMaxTeams};
// A team's division: 0 for none, else one of the four division slots.
inline constexpr StoredRange kDivisionFieldRange{0, kMaxDivisions};
inline constexpr StoredRange kNumTeamsRange{0, kMaxTeams};
inline constexpr StoredRange kNumDivisionsRange{0, kMaxDivisions};

// Refuses a value outside `range` with the range error that names the file,
// the field and, through `where()`, the record it belongs to.
template <class Where>
void CheckStored(std::string_view file, std::string_view what, int value, StoredRange range, Where&& where) {
  CheckStored(file, what, value, range.lo, range.hi, std::forward<Where>(where));
}
inline void CheckStored(std::string_view file, std::string_view what, int value, StoredRange range) {
  CheckStored(file, what, value, range.lo, range.hi);
}

// Refuses a league record holding a count outside its table or a value that
// a later command indexes a table with outside that table, naming `file` and
// the field ("Range check error in X.FL5: the division 9 of team 1 is
// outside 0..4"): a damaged league is refused when it is opened, not by a
// report or a dialog later. Open runs it on the record it reads.
void CheckLeagueRecord(const LeagueRecord& league, const std::string& file);

// The same for a league in memory, whose saved week a save sets from the
// current week: a record that passes it passes Open once it is saved.
void CheckLeagueInMemory(const LeagueRecord& league, const std::string& file);

}  // namespace vexa
