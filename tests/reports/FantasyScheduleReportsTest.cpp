/*
 * Writes small league schedules into the state, runs the weekly schedule report and the team table
 * over them, and checks the resulting file against literal lines or a golden file. The fixtures
 * fill the league before the test body runs; a test may then add its own team count and games.
 * Each report replaces the previous file's lines, so they must be checked before the next report
 * runs.
 */
#include <string>
#include <vector>

#include "reports/FantasyScheduleReports.h"
#include "reports/ReportTest.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

class ScheduleReportTest : public ReportTest {
 protected:
  void SetUp() override { state.Doc.League.LeagueName = "Test League"; }
  void Game(int week, int slot, int home, int away) {
    ScheduleGame& g = state.Doc.League.Schedule[week][slot];
    g.HomeTeam = static_cast<std::int8_t>(home);
    g.AwayTeam = static_cast<std::int8_t>(away);
  }
};

TEST_F(ScheduleReportTest, FewerThanTwoTeamsHaveNoGames) {
  for (int teams : {0, 1}) {
    state.Doc.League.NumTeams = static_cast<std::uint8_t>(teams);
    Game(1, 1, 1, 2);  // no slot is read without two teams
    ReportWeeklySchedule(state, out);
    Lines lines = FileLines();
    ASSERT_EQ(lines.size(), 2u + 21 * 3) << teams;
    EXPECT_EQ(lines[0], "Test League Weekly Schedule");
    EXPECT_EQ(lines[1], std::string(27, '='));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[63], "Week #21");
    for (std::size_t i = 4; i < lines.size(); i += 3)
      EXPECT_EQ(lines[i], " No FFL Schedule for this week yet.");

    ReportTeamSchedules(state, out);
    lines = FileLines();
    ASSERT_EQ(lines.size(), 2u + 21) << teams;
    EXPECT_EQ(lines[0], teams == 0 ? "Team #" : "Team #   1");
    EXPECT_EQ(lines[1], std::string(lines[0].size(), '-'));
    EXPECT_EQ(lines[2], teams == 0 ? "Wk# 1:" : "Wk# 1:   0");
    EXPECT_EQ(lines[22], teams == 0 ? "Wk#21:" : "Wk#21:   0");
  }
}

// Seven teams: one has a bye each week. Week 1 has data in slot 4, which
// seven teams do not use; week 2 has one-sided slots and an empty slot;
// week 3 names team 1 twice (the later slot wins in the table); week 18 is a
// play-off week.
class SevenTeamSchedule : public ScheduleReportTest {
 protected:
  void SetUp() override {
    ScheduleReportTest::SetUp();
    state.Doc.League.NumTeams = 7;
    state.Doc.League.SeasonLength = 14;
    const char* names[] = {"Bears", "Longest Name", "Cats", "Dogs", "Eels", "Fox", "G"};
    for (int t = 1; t <= 7; ++t) state.Doc.League.Teams[t].TeamName = names[t - 1];
    Game(1, 1, 1, 2);
    Game(1, 2, 3, 4);
    Game(1, 3, 5, 6);
    Game(1, 4, 7, 1);
    Game(2, 1, 0, 5);
    Game(2, 3, 6, 0);
    // In the table team 1 ends with opponent 3, from slot 2, while team 2 keeps opponent 1 from
    // slot 1.
    Game(3, 1, 1, 2);
    Game(3, 2, 3, 1);
    Game(5, 1, 7, 3);
    Game(5, 2, 2, 6);
    Game(5, 3, 4, 5);
    Game(18, 1, 2, 1);
  }
};

TEST_F(SevenTeamSchedule, FullFormat) {
  ReportWeeklySchedule(state, out);
  EXPECT_TRUE(Golden("weekly_schedule_seven_teams"));
}

TEST_F(SevenTeamSchedule, TableFormat) {
  ReportTeamSchedules(state, out);
  EXPECT_TRUE(Golden("team_schedules_seven_teams"));
}

TEST_F(ScheduleReportTest, SeventeenTeamsHaveNarrowerColumns) {
  state.Doc.League.NumTeams = 17;
  Game(4, 8, 16, 17);
  ReportTeamSchedules(state, out);
  const Lines lines = FileLines();
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "Team #  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17");
  std::string week4 = "Wk# 4:";
  for (int t = 1; t <= 15; ++t) week4 += "  0";
  // Week w is at lines[w + 1], after the heading and its underline. Slot 8 is the last that
  // seventeen teams fill (17 / 2), so a loop ending too early would leave zeros here.
  EXPECT_EQ(lines[5], week4 + " 17 16");
}

}  // namespace
}  // namespace vexa::test
