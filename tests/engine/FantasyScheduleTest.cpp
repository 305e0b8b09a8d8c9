/*
 * Checks the two commands that change a league's regular season: shuffling its weeks, and filling
 * it from a table of schedule templates. The fixture marks each game with its own week and slot,
 * so after a command every game shows whether it stayed, moved or was replaced. Both commands stay
 * within SeasonLength and leave later weeks alone. The number of teams sets how many games of a
 * week are shuffled, and which template is used.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/FantasySchedule.h"
#include "engine/RunError.h"
#include "support/ScriptedRandom.h"

namespace vexa {
namespace {

class FantasyScheduleTest : public ::testing::Test {
 protected:
  // Every game names its own week and slot, so that moved games show where
  // they came from.
  FantasyScheduleTest() : league(std::make_unique<LeagueRecord>()) {
    for (int w = 1; w <= kMaxWeeks; ++w)
      for (int g = 1; g <= kMaxGamesPerWeek; ++g) L().Schedule[w][g] = Marked(w, g);
  }
  // The away value of 100 and more is far above the team numbers in these tests, so a marked game
  // can't pass for a scheduled one.
  static ScheduleGame Marked(int w, int g) {
    return {static_cast<std::int8_t>(w), static_cast<std::int8_t>(100 + g)};
  }
  LeagueRecord& L() { return *league; }
  std::unique_ptr<LeagueRecord> league;
};

TEST_F(FantasyScheduleTest, RandomizeMovesWholeRegularSeasonWeeksOfTheUsedGamesOnly) {
  L().NumTeams = 11;  // five games a week
  L().SeasonLength = 13;
  // The second 4 and the second 13 are repeats and are drawn again, so fifteen numbers settle
  // thirteen weeks.
  test::ScriptedRandom random{4, 4, 13, 1, 2, 3, 13, 5, 6, 7, 8, 9, 10, 11, 12};
  RandomizeRegularSeason(L(), random);
  EXPECT_EQ(random.seeds, 0);
  EXPECT_EQ(random.lastN, 13);
  const int perm[] = {4, 13, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
  for (int w = 1; w <= kMaxWeeks; ++w) {
    for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
      // Week 1 receives games 1 to 5 of week 4, while its games 6 to 10 and the weeks after 13
      // keep their own marks.
      const int from = w <= 13 && g <= 5 ? perm[w - 1] : w;
      EXPECT_EQ(L().Schedule[w][g], Marked(from, g)) << "week " << w << " game " << g;
    }
  }

  // A season of one week can only be exchanged with itself, so the schedule must come out
  // unchanged.
  L().SeasonLength = 1;
  const auto before = L().Schedule;
  test::ScriptedRandom one{1};
  RandomizeRegularSeason(L(), one);
  EXPECT_TRUE(L().Schedule == before);
}

TEST_F(FantasyScheduleTest, StandardFillsTheFirstGamesOfEachRegularWeekFromTheLeaguesTemplate) {
  // The entry for a template, a week and a home team is the away team. Each week starts with team
  // 20 at home to the template's own number, so a resulting game names the template it came from.
  ScheduleTemplateFile file;
  for (int t = 1; t <= kScheduleTemplateCount; ++t)
    for (int w = 1; w <= kScheduleTemplateWeeks; ++w) file.At(t, w, 20) = static_cast<std::int8_t>(t);
  // Template 4 (9 and 10 teams), week 2: five home teams, others without a game.
  file.At(4, 2, 20) = 0;
  file.At(4, 2, 3) = 7;
  file.At(4, 2, 1) = 2;
  // A negative entry counts as no game, just as 0 does.
  file.At(4, 2, 5) = -6;
  file.At(4, 2, 6) = 10;
  file.At(4, 2, 9) = 4;
  file.At(4, 2, 12) = 8;
  L().NumTeams = 9;
  L().SeasonLength = 3;
  ApplyStandardSchedule(L(), file);

  // Games follow the order of the home teams, whatever order the entries were set in. Home team 12
  // is kept although the league has 9 teams.
  const ScheduleGame week2[] = {{1, 2}, {3, 7}, {6, 10}, {9, 4}, {12, 8}};
  for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
    EXPECT_EQ(L().Schedule[2][g], g <= 5 ? week2[g - 1] : Marked(2, g)) << "game " << g;
    EXPECT_EQ(L().Schedule[1][g], g == 1 ? (ScheduleGame{20, 4}) : Marked(1, g)) << "game " << g;
    EXPECT_EQ(L().Schedule[4][g], Marked(4, g)) << "a playoff week is kept";
  }

  L().NumTeams = 16;
  ApplyStandardSchedule(L(), file);
  EXPECT_EQ(L().Schedule[3][1], (ScheduleGame{20, 7}));
}

TEST_F(FantasyScheduleTest, LeaguesWithoutATemplateKeepTheirSchedule) {
  ScheduleTemplateFile file;
  file.ScheduleTemplates[0][0].fill(1);
  // Week 1 of templates 1 and 8 is filled, so 2 or 17 teams matched to a neighbouring template
  // would show as a changed schedule.
  file.ScheduleTemplates[7][0].fill(1);  // template 8 is not used
  const auto before = L().Schedule;
  L().SeasonLength = 13;
  for (int teams : {0, 2, 17, 20}) {
    L().NumTeams = static_cast<std::uint8_t>(teams);
    ApplyStandardSchedule(L(), file);
    EXPECT_TRUE(L().Schedule == before) << teams << " teams";
  }
}

// A faulty week fails the whole command before any week changes; a fault in
// a week after the regular season is never read.
TEST_F(FantasyScheduleTest, AFaultyTemplateWeekIsARangeErrorThatChangesNothing) {
  struct Case {
    const char* what;
    int week;
    int teams;  // how many home teams the week gets
    int away;
    bool fails;
  };
  const Case cases[] = {{"eleven games", 3, 11, 1, true},
                        {"a team above 20", 2, 1, 21, true},
                        {"ten games of team 20", 1, 10, 20, false},
                        {"eleven games after the season", 4, 11, 1, false}};
  for (const Case& c : cases) {
    ScheduleTemplateFile file;
    for (int j = 1; j <= c.teams; ++j) file.At(7, c.week, j) = static_cast<std::int8_t>(c.away);
    // Week 2 always holds this valid game. When week 3 is the faulty one, a command that wrote
    // each week as it checked it would already have changed week 2. It also gives the passing
    // cases a change to see.
    file.At(7, 2, 20) = 5;
    auto fresh = std::make_unique<LeagueRecord>(L());
    fresh->NumTeams = 16;
    fresh->SeasonLength = 3;
    const auto before = fresh->Schedule;
    if (c.fails) {
      try {
        ApplyStandardSchedule(*fresh, file);
        ADD_FAILURE() << c.what << ": no error";
      } catch (const RunError& e) {
        EXPECT_EQ(e.Kind(), RunErrorKind::RangeCheck) << c.what;
      }
      EXPECT_TRUE(fresh->Schedule == before) << c.what;
    } else {
      EXPECT_NO_THROW(ApplyStandardSchedule(*fresh, file)) << c.what;
      EXPECT_FALSE(fresh->Schedule == before) << c.what;
    }
  }
}

}  // namespace
}  // namespace vexa
