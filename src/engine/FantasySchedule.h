#pragma once
// Changes of the league's head-to-head schedule as the schedule dialog makes
// them: the regular-season weeks shuffled, or filled from a standard template.
// The fantasy playoff weeks are never touched.

#include "engine/LeagueRecord.h"
#include "engine/RandomDraw.h"
#include "engine/ScheduleTemplates.h"

namespace vexa {

// The games a week of this league uses: NumTeams div 2, at most the ten a
// week holds.
int GamesPerWeek(const LeagueRecord& league);

// Gives every regular-season week w the games 1..GamesPerWeek of week perm[w]
// as they were before, perm a random order of the regular-season weeks drawn
// as DrawDistinct draws (no reseeding here). Higher games keep what they hold.
void RandomizeRegularSeason(LeagueRecord& league, RandomSource& random);

// Fills each regular-season week from the league's template: game n of the
// week is the n-th team j (in team order) whose template byte is above 0, at
// home against the team the byte names; games above n keep what they hold.
// A league of fewer than 3 or more than 16 teams has no template and keeps its
// schedule. A template week with more than ten games, or naming a team outside
// 1..20, is a range-check error, raised before any week changes.
void ApplyStandardSchedule(LeagueRecord& league, const ScheduleTemplateFile& templates);

}  // namespace vexa
