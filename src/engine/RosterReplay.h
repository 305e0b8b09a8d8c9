#pragma once
// Who is on which fantasy team, and in which roster status, is never stored:
// it follows from the keepers, the draft picks and the transaction log up to
// the current week. Both replays here derive it, one into every player record,
// one into the roster list of a single team.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/IndexedArray.h"
#include "engine/LeagueRecord.h"

namespace vexa {

struct State;

inline constexpr int kRosterCapacity = 50;

struct RosterEntry {
  std::int16_t PlayerId = 0;
  std::uint8_t IsStarter = 0;  // 1 when the player starts in the current week
  friend bool operator==(const RosterEntry&, const RosterEntry&) = default;
};

// The roster of one team at the current week, as BuildTeamRoster returns it.
struct RosterList {
  std::uint8_t Count = 0;         // entries 1..Count are in use
  std::uint8_t StarterCount = 0;  // entries marked as starters
  // 1-based like the rest of the league's tables; entry 0 is never used.
  std::array<RosterEntry, kRosterCapacity + 1> Entries{};

  RosterEntry& operator[](int k);
  const RosterEntry& operator[](int k) const;
};

// Recomputes FantasyTeam and RosterStatus of every player from the keepers,
// the draft picks and the transactions of weeks 1..CurrentWeek, and resets
// every player's NflTeam from the stored one.
void RebuildRosterStatus(State& state);

// The roster of `team` (0..20) as of the current week, with the starter marks
// of that week, sorted by position and name. A player removed from it leaves
// his place to the last entry, so players equal on position and name keep
// that order. A roster with more than kRosterCapacity players keeps the first
// kRosterCapacity to arrive. Beeps for every removal of a player the team
// does not hold.
RosterList BuildTeamRoster(const State& state, int team);

// The rosters of all teams 0..20 at the current week, each as BuildTeamRoster
// gives it, from one replay of the keepers, the picks and the log. Callers
// build it when they need it and pass it on: nothing keeps it, so it cannot
// outlive a change of the log, the picks or the current week. Beeps for the
// removals that miss in teams 1..NumTeams, the teams a week scores.
struct WeekRosters {
  IndexedArray<RosterList, 0, kMaxTeams> Teams;
};
WeekRosters BuildWeekRosters(const State& state);

// Orders entries 1..Count of `roster` by position, then name.
void SortRosterList(const State& state, RosterList& roster);

// The position 1..n of the first of `entries` holding `playerId`, or 0.
int FindRosterIndex(std::span<const RosterEntry> entries, std::int16_t playerId);

}  // namespace vexa
