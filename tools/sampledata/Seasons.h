#pragma once
// The weekly statistics of a whole season.

#include <vector>

#include "sampledata/GameStats.h"
#include "sampledata/Players.h"
#include "sampledata/Random.h"

namespace vexa::sampledata {

inline constexpr int kMaxEventsPerWeek = 700;

struct ScheduledGame {
  int week = 0;
  int awayTeam = 0;
  int homeTeam = 0;
};

// A generated schedule for a season before 1995: 28 clubs, 16 games each,
// 17 weeks (18 in 1993, with two byes per club).
std::vector<ScheduledGame> GenerateSchedule(int season, Random& random);

int WeeksInSeason(int season);

// The events of every week of a season, week 1 first: 1995 on the real games
// and scores, weeks 1..21; the earlier seasons on generated schedules.
std::vector<std::vector<Event>> BuildSeasonStats(int season, const PlayerDatabase& db, Random& random);

}  // namespace vexa::sampledata
