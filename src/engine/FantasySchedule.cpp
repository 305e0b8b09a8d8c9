/*
 * Rearranges or refills the regular-season weeks of the league's schedule. Both ways work with two
 * copies of the schedule, so that no week is read after it was overwritten and no half-built
 * schedule reaches the league.
 */
#include "engine/FantasySchedule.h"

#include <algorithm>
#include <vector>

#include "engine/FileErrors.h"

namespace vexa {
namespace {

// The regular-season weeks, kept inside the schedule's 21 weeks.
int RegularWeeks(const LeagueRecord& league) {
  return std::min<int>(league.SeasonLength, kMaxWeeks);
}

}  // namespace

int GamesPerWeek(const LeagueRecord& league) {
  return std::min(league.NumTeams / 2, kMaxGamesPerWeek);
}

void RandomizeRegularSeason(LeagueRecord& league, RandomSource& random) {
  const int weeks = RegularWeeks(league);
  const int games = GamesPerWeek(league);
  const std::vector<int> perm = DrawDistinct(weeks, weeks, random);
  // Needed because a week may be overwritten before it is read: if week 1 takes old week 3 and
  // week 2 takes old week 1, week 2 must still find the old games.
  const auto before = league.Schedule;
  for (int w = 1; w <= weeks; ++w) {
    for (int g = 1; g <= games; ++g) league.Schedule[w][g] = before[perm[static_cast<std::size_t>(w - 1)]][g];
  }
}

void ApplyStandardSchedule(LeagueRecord& league, const ScheduleTemplateFile& templates) {
  const int t = ScheduleTemplateForTeams(league.NumTeams);
  if (t == 0) return;
  // Built on a copy, so that a faulty template leaves the schedule whole.
  auto schedule = league.Schedule;
  for (int w = 1; w <= RegularWeeks(league); ++w) {
    int n = 0;
    for (int j = 1; j <= kScheduleTemplateTeams; ++j) {
      const int away = templates.At(t, w, j);
      // Only a home team's entry makes a game. If team 3 has the week's first positive byte and it
      // is 7, game 1 is 3 at home against 7.
      if (away <= 0) continue;
      const auto where = [&] {
        return " in week " + std::to_string(w) + " of template " + std::to_string(t);
      };
      CheckStored(kScheduleTemplateFileName, "the opponent", away, 1, kMaxTeams,
                  [&] { return " of team " + std::to_string(j) + where(); });
      ++n;
      // Checked before the write below, so an eleventh game raises the error instead of being
      // stored past the week's end.
      CheckStored(kScheduleTemplateFileName, "the number of games", n, 1, kMaxGamesPerWeek, where);
      schedule[w][n] = {static_cast<std::int8_t>(j), static_cast<std::int8_t>(away)};
    }
  }
  league.Schedule = schedule;
}

}  // namespace vexa
