#pragma once
// A week's fantasy points of every player who has statistics in it: the stat
// events of one NFL week scored by the league's rules, one row per player run,
// highest points first.

#include <cstdint>

#include "engine/IndexedArray.h"
#include "engine/PlayerRecord.h"

namespace vexa {

struct State;

struct PlayerPointsRow {
  std::int16_t PlayerId = 0;
  float Points = 0.0f;
  friend bool operator==(const PlayerPointsRow&, const PlayerPointsRow&) = default;
};

// Rows 1..n hold the n player runs of the week last computed; the rows after
// them are zero. A player without a row has 0 points that week.
using PlayerPointsTable = IndexedArray<PlayerPointsRow, 1, kMaxPlayers>;

// Loads NFL week `week` (1..21) of the two-digit `season` into
// state.WeekStats and scores it into state.PlayerPoints. A missing statistics
// file gives an empty week.
void ComputePlayerPoints(State& state, int season, int week);

// Scores the week already in state.WeekStats into state.PlayerPoints: one row
// per run of one player's events, highest points first. Returns the number of
// rows filled; the rows after them are zero.
int ScoreWeekStats(State& state);

// Orders rows 1..n by points, highest first; equal rows keep their order.
void SortPlayerPoints(PlayerPointsTable& table, int n);
void SortPlayerPoints(State& state, int n);

}  // namespace vexa
