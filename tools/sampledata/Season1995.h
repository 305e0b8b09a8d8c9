#pragma once
// The real 1995 NFL season: the facts that the sample data is built on.

#include <span>

namespace vexa::sampledata {

// NFL week of the last regular-season week and of the Super Bowl.
inline constexpr int kLastRegularWeek = 17;
inline constexpr int kSuperBowlWeek = 21;

// Day codes of an NFL game slot.
inline constexpr int kSunday = 0;
inline constexpr int kMonday = 1;
inline constexpr int kSaturday = 2;
inline constexpr int kThursday = 3;
inline constexpr int kOpenDate = 9;

struct RealGame {
  int week;  // 1..17 regular season, 18..21 play-offs
  int year, month, day;
  int dayCode;
  int awayTeam, awayScore;
  int homeTeam, homeScore;
};

// Every game of the season, weeks 1..21, in date order within each week.
std::span<const RealGame> Season1995Games();

}  // namespace vexa::sampledata
