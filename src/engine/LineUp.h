#pragma once
// Which of a fantasy team's players started in the computed week, and which
// should have: per position, the team's best scorers there, as many as it
// started.

#include <cstdint>

#include "engine/IndexedArray.h"
#include "engine/RosterReplay.h"

namespace vexa {

struct State;

// LineUpRow::Flags.
inline constexpr std::uint8_t kLineUpStarted = 1;
inline constexpr std::uint8_t kLineUpShouldStart = 2;

struct LineUpRow {
  std::uint8_t Slot = 0;      // the player's entry 1..50 in the roster list
  float Points = 0.0f;        // his points of the computed week
  std::uint8_t Position = 0;  // his position code
  // kLineUpStarted and kLineUpShouldStart: 0 bench, 1 started but not among
  // the best, 2 should have started but sat, 3 started and should have.
  std::uint8_t Flags = 0;
  friend bool operator==(const LineUpRow&, const LineUpRow&) = default;
};

// Rows 1..the roster list's Count are valid, highest points first.
using LineUpTable = IndexedArray<LineUpRow, 1, kRosterCapacity>;

// The line-up table of `team` (1..20) from its roster as replayed for the
// current week (BuildTeamRoster, or one of a WeekRosters) and the player
// points of the computed week; each row's Slot is an entry of that roster.
// With TEequalWR, wide receivers and tight ends are marked as one group.
LineUpTable AnalyzeLineUp(const State& state, int team, const RosterList& roster);

}  // namespace vexa
