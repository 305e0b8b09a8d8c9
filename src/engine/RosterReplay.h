#pragma once
// Who is on which fantasy team, and in which roster status, is never stored:
// it follows from the keepers, the draft picks and the transaction log up to
// the current week. Both replays here derive it, one into every player record,
// one into the roster list of a single team.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vexa {

struct State;

inline constexpr int kRosterCapacity = 50;

struct RosterEntry {
  std::int16_t PlayerId = 0;
  std::uint8_t IsStarter = 0;  // 1 when the player starts in the current week
  friend bool operator==(const RosterEntry&, const RosterEntry&) = default;
};

// The roster of one team at the current week, rebuilt by every BuildTeamRoster.
// Callers that need two rosters at once copy it whole.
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

// Fills state's roster list for `team` (0..20) as of the current week, with the
// starter marks of that week, sorted by position and name. A roster with more
// than kRosterCapacity players keeps the first kRosterCapacity of them.
void BuildTeamRoster(State& state, int team);

// Orders entries 1..Count of state's roster list by position, then name.
void SortRosterList(State& state);

// The position 1..n of the first of `entries` holding `playerId`, or 0.
int FindRosterIndex(std::span<const RosterEntry> entries, std::int16_t playerId);

}  // namespace vexa
