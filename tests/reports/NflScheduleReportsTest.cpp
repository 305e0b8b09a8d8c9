#include <string>
#include <vector>

#include "engine/RunError.h"
#include "reports/NflScheduleReports.h"
#include "reports/ReportTest.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

class NflScheduleTest : public ReportTest {
 protected:
  NflGame& Slot(int week, int slot) { return state.NflInfo.NflSchedule[week][slot]; }
  void Game(int week, int slot, int day, int home, int away, int homeScore = 0, int awayScore = 0,
            int kickoff = 0) {
    NflGame& g = Slot(week, slot);
    g.Day = static_cast<std::uint8_t>(day);
    g.HomeTeam = static_cast<std::int8_t>(home);
    g.AwayTeam = static_cast<std::int8_t>(away);
    g.HomeScore = static_cast<std::int8_t>(homeScore);
    g.AwayScore = static_cast<std::int8_t>(awayScore);
    g.KickoffHour = static_cast<std::int8_t>(kickoff);
  }
};

// Week 1: an unplayed Sunday game at kickoff 0, a 21-0 game, a Monday game at
// 8, a second Sunday, the open date of teams 3 and 7, a Thursday and a day
// code without a name; the remaining slots are empty. Team 3 also plays in
// weeks 2 to 4: at home, away unplayed, away with its own score 0.
class NflScheduleFixture : public NflScheduleTest {
 protected:
  void SetUp() override {
    Game(1, 1, kNflDaySunday, 1, 2);
    Game(1, 2, kNflDaySunday, 11, 12, 21, 0, 3);
    Game(1, 3, kNflDayMonday, 5, 6, 0, 0, 8);
    Game(1, 4, kNflDaySunday, 9, 10, 7, 14, 1);
    Game(1, 5, kNflDayOpenDate, 3, 7);
    Game(1, 6, kNflDayThursday, 30, 25, 0, 0, 11);
    Game(1, 7, 5, 13, 14, 3, 10, 4);
    Game(2, 1, kNflDaySunday, 3, 4, 24, 17);
    Game(3, 2, kNflDaySaturday, 1, 3, 0, 0, 1);
    Game(4, 15, kNflDayFriday, 2, 3, 10, 0, 7);
  }
};

TEST_F(NflScheduleFixture, CurrentWeekInBothNameStyles) {
  ReportNflWeekSchedule(state, out);
  EXPECT_TRUE(Golden("nfl_week_schedule_full_names"));
  state.NflTeamNameStyle = kNflTeamNameNickname;
  ReportNflWeekSchedule(state, out);
  EXPECT_TRUE(Golden("nfl_week_schedule_nicknames"));
}

TEST_F(NflScheduleFixture, TeamScheduleInBothNameStyles) {
  ReportNflTeamSchedule(state, out, 3);
  EXPECT_TRUE(Golden("nfl_team_schedule_miami"));
  // The heading keeps the full club name; the opponents become nicknames.
  state.NflTeamNameStyle = kNflTeamNameNickname;
  ReportNflTeamSchedule(state, out, 3);
  const Lines lines = FileLines();
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "1995 NFL Schedule for the Miami Dolphins");
  EXPECT_EQ(lines[3], "Week #2:  (24) vs Patriots (17) ");
  EXPECT_EQ(lines[4], "Week #3:  at Bills");
  EXPECT_EQ(lines[5], "Week #4:  ( 0) at Colts (10) ");
}

TEST_F(NflScheduleFixture, PlayoffWeeksHaveNoSchedule) {
  for (int week : {18, 21}) {
    SetCurrentWeek(state, week);
    ReportNflWeekSchedule(state, out);
    EXPECT_EQ(FileLines(), (Lines{"1995 NFL Schedule for Week #" + std::to_string(week), std::string(30, '-'),
                                  "This is an NFL Playoff Week - no schedule yet."}));
  }
}

TEST_F(NflScheduleFixture, SeasonListsTwentyOneWeeks) {
  ReportNflSeasonSchedule(state, out);
  const Lines lines = FileLines();
  // Title; weeks 1..17 each heading, dashes, day headings, 15 games, empty
  // line; weeks 18..21 heading, dashes, playoff line, empty line.
  const Lines expectedStart = {"NFL 1995 Regular Season Schedule", std::string(32, '='), "Week #1",
                               std::string(7, '-'), "Sunday"};
  ASSERT_GT(lines.size(), expectedStart.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), expectedStart);
  const Lines expectedEnd = {"Week #21", std::string(8, '-'),
                             "This is an NFL Playoff Week - no schedule yet.", ""};
  EXPECT_EQ(Lines(lines.end() - 4, lines.end()), expectedEnd);
  // Week 1 has 7 day headings, weeks 2 to 17 one to three.
  const int weekOne = 2 + 7 + 15 + 1;
  const int weekTwo = 2 + 1 + 15 + 1;    // all Sunday
  const int weekThree = 2 + 3 + 15 + 1;  // Sunday, Saturday, Sunday
  const int weekFour = 2 + 2 + 15 + 1;   // Sunday, Friday in slot 15
  EXPECT_EQ(lines.size(), 2u + weekOne + weekTwo + weekThree + weekFour + 13 * weekTwo + 4 * 4);
}

TEST_F(NflScheduleFixture, AllTeamsAreThirtyBlocksOfNineteenLines) {
  ReportAllNflTeamSchedules(state, out);
  const Lines lines = FileLines();
  ASSERT_EQ(lines.size(), 30u * 20);
  for (int t = 0; t < 30; ++t) {
    const std::size_t at = static_cast<std::size_t>(t) * 20;
    EXPECT_EQ(lines[at].rfind("1995 NFL Schedule for the ", 0), 0u) << lines[at];
    EXPECT_EQ(lines[at + 1], std::string(lines[at].size(), '=')) << t;
    EXPECT_EQ(lines[at + 2].rfind("Week #1:  ", 0), 0u) << t;
    EXPECT_EQ(lines[at + 18].rfind("Week #17:  ", 0), 0u) << t;
    EXPECT_EQ(lines[at + 19], "") << t;
  }
  // Team 30 is at home, unplayed: the opponent's name alone.
  EXPECT_EQ(lines[29 * 20], "1995 NFL Schedule for the San Francisco 49ers");
  EXPECT_EQ(lines[29 * 20 + 2], "Week #1:  Tampa Bay Buccaneers");
}

TEST_F(NflScheduleTest, BadSlotsEndTheReportWithARunError) {
  struct Case {
    int home, away, kickoff;
    RunErrorKind kind;
  };
  for (const Case& c : {Case{1, 2, 12, RunErrorKind::Other}, Case{31, 2, 0, RunErrorKind::RangeCheck},
                        Case{1, -1, 0, RunErrorKind::RangeCheck}}) {
    Game(1, 4, kNflDaySunday, c.home, c.away, 0, 0, c.kickoff);
    try {
      // As the report runner does, the error leaves the report behind.
      Report report{dir.Path(), host, false};
      ReportNflWeekSchedule(state, report);
      ADD_FAILURE() << c.home << " " << c.away << " " << c.kickoff;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), c.kind);
    }
    // The lines before the bad slot stay in the file.
    const Lines lines = FileLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], "  No Team              at No Team              12:00 pm");
    Game(1, 4, kNflDaySunday, 0, 0);
  }
  // The team schedule prints opponents by name too.
  Game(2, 1, kNflDaySunday, 1, 40);
  EXPECT_THROW(ReportNflTeamSchedule(state, out, 1), RunError);
  EXPECT_THROW(ReportNflTeamSchedule(state, out, 31), RunError);
}

}  // namespace
}  // namespace vexa::test
