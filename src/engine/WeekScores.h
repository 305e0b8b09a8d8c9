#pragma once
// The week scores of a league (also the week scores file), and the per-week
// team totals and standings rebuilt by every week computation.

#include <array>
#include <cstdint>

#include "engine/BinaryIO.h"
#include "engine/IndexedArray.h"
#include "engine/LeagueRecord.h"
#include "engine/ScoringRules.h"

namespace vexa {

struct WeekScore {
  static constexpr std::size_t kSize = 9;
  std::int8_t Opponent = 0;  // 1..20; 0 = no game
  float Points = 0;          // starters' points plus category bonuses
  float OppPoints = 0;       // the opponent's Points; 0 without a game
  friend bool operator==(const WeekScore&, const WeekScore&) = default;
};
template <class Io>
void Transfer(Io& io, WeekScore& s) {
  io(s.Opponent, s.Points, s.OppPoints);
}

// Week w (1..21), team t (1..20) at byte 180 * (w - 1) + 9 * (t - 1).
struct WeekScoreTable {
  static constexpr std::size_t kSize = kMaxWeeks * kMaxTeams * WeekScore::kSize;  // 3780
  IndexedArray<IndexedArray<WeekScore, 1, kMaxTeams>, 1, kMaxWeeks> Weeks;        // [week][team]

  // A week or team outside its range is a range-check error.
  WeekScore& At(int week, int team) { return Weeks[week][team]; }
  const WeekScore& At(int week, int team) const { return Weeks[week][team]; }
  friend bool operator==(const WeekScoreTable&, const WeekScoreTable&) = default;
};
template <class Io>
void Transfer(Io& io, WeekScoreTable& t) {
  io(t.Weeks);
}

struct TeamWeekRow {
  std::uint8_t Team = 0;
  float Total = 0;
  // The starters' sums per team category, numbered like the categories of the
  // quarterback, running back, receiver and tight-end rules.
  std::array<float, kTeamCategoryCount> Cat{};
};
using TeamWeekTotals = IndexedArray<TeamWeekRow, 1, kMaxTeams>;

struct StandingsRow {
  std::uint8_t Team = 0;
  std::uint8_t StandPoints = 0;  // 2 per win, 1 per tie
  float PointsFor = 0;
  std::uint8_t Wins = 0;
  std::uint8_t Losses = 0;
  std::uint8_t Ties = 0;
  float WinMargin = 0;
  float LossMargin = 0;
};
// Row i holds the team ranked i once the standings are ordered.
using StandingsTable = IndexedArray<StandingsRow, 1, kMaxTeams>;

}  // namespace vexa
