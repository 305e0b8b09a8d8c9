#include <string>
#include <vector>

#include "engine/WeekCompute.h"
#include "engine/WeekScores.h"
#include "reports/FantasyLeagueTest.h"
#include "reports/WeeklyResultsReport.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

class WeeklyResultsTest : public FantasyLeagueTest {
 protected:
  void SetUp() override {
    FantasyLeagueTest::SetUp();
    state.Doc.ScoringRules.At(kPosQB, 0).Formula.BasePts = 6;  // a passing touchdown
    ResultsReportOptions& o = state.Doc.League.ResultsOptions;
    o.PrintWeeklyScores = true;
    o.PrintStandings = true;
    o.ShowPointsFor = true;
    o.ShowPointsAgainst = true;
  }

  // Report 35 of the current week, computed first and its standings ranked
  // when it shows them, as the report runner does.
  void WriteReport(Report& to) {
    ComputeWeek(state, state.CurrentWeek);
    if (state.Doc.League.ResultsOptions.PrintStandings) OrderStandings(state);
    ReportWeeklyResults(state, to);
  }

  // A stored week of a team: its opponent, its points and the opponent's.
  void Stored(int week, int team, int opponent, float points, float oppPoints) {
    state.Doc.WeekScores.At(week, team) = {static_cast<std::int8_t>(opponent), points, oppPoints};
  }

  // Team t's quarterback 1000 + t, starting in the current week.
  void Quarterbacks() {
    for (int t = 1; t <= state.Doc.League.NumTeams; ++t)
      Keep(t, Add(1000 + t, kPosQB, "QB " + std::to_string(t), 1), {state.CurrentWeek});
  }
  // `count` touchdown passes of team t's quarterback.
  static void Touchdowns(std::vector<StatEvent>& events, int team, int count) {
    for (int i = 0; i < count; ++i)
      events.push_back({static_cast<std::int16_t>(1000 + team), 20, StatEventKind::PassingTd, 0, 0, 0});
  }
};

TEST_F(WeeklyResultsTest, NeitherSectionGivesAnEmptyReport) {
  Teams({"Bears", "Wolves"});
  state.Doc.League.ResultsOptions.PrintWeeklyScores = false;
  state.Doc.League.ResultsOptions.PrintStandings = false;
  WriteReport(out);
  EXPECT_EQ(FileLines(), Lines{});
  EXPECT_TRUE(state.WeekScoresChanged);  // the week was computed all the same
}

TEST_F(WeeklyResultsTest, HeadToHeadInTwoDivisions) {
  // Week 3 of a head-to-head league: a slot without a game; teams 5 and 6
  // without a game this week (team 5's starter scores, but not here); team 4
  // had a bye in week 1, team 5 in week 2; team 6 has never played.
  Teams({"Bears", "Wolves", "Lions", "Tigers", "Sharks", "Eagles"});
  state.Doc.League.NumDivisions = 2;
  state.Doc.League.DivisionNames[1] = "North";
  state.Doc.League.DivisionNames[2] = "South";
  for (int t = 1; t <= 6; ++t)
    state.Doc.League.Teams[t].Division = static_cast<std::uint8_t>(t % 2 == 1 ? 1 : 2);
  SetCurrentWeek(state, 3);
  Stored(1, 1, 2, 20, 10);
  Stored(1, 2, 1, 10, 20);
  Stored(1, 3, 5, 15, 15);
  Stored(1, 5, 3, 15, 15);
  Stored(2, 1, 3, 8, 30);
  Stored(2, 3, 1, 30, 8);
  Stored(2, 2, 4, 25, 5);
  Stored(2, 4, 2, 5, 25);
  Game(3, 1, 1, 2);
  Game(3, 3, 3, 4);
  Quarterbacks();
  std::vector<StatEvent> events;
  Touchdowns(events, 1, 2);
  Touchdowns(events, 2, 1);
  Touchdowns(events, 4, 3);
  Touchdowns(events, 5, 1);
  WriteStats(3, events);
  WriteReport(out);
  EXPECT_TRUE(Golden("weekly_results_head_to_head"));
}

TEST_F(WeeklyResultsTest, DecimalScoringWithTeamNumbers) {
  // Twelve teams labelled by number; points for only.
  Report decimalOut{dir.Path(), host, true};
  state.Doc.MiscScoring.DecimalScoring = true;
  ScoringRule& yards = state.Doc.ScoringRules.At(kPosQB, 1);
  yards.Formula.IncQty = 10;
  yards.Formula.IncPts = 1;  // a tenth of a point a yard
  Teams(std::vector<std::string>(12, "Team"));
  state.Doc.League.ResultsOptions.TeamLabel = 3;
  state.Doc.League.ResultsOptions.ShowPointsAgainst = false;
  for (int g = 1; g <= 6; ++g) Game(1, g, 2 * g - 1, 2 * g);
  Quarterbacks();
  std::vector<StatEvent> events;
  for (int t = 1; t <= 12; ++t)
    events.push_back(
        {static_cast<std::int16_t>(1000 + t), std::int16_t(100 + 7 * t), StatEventKind::Passing, 0, 0, 0});
  WriteStats(1, events);
  WriteReport(decimalOut);
  EXPECT_TRUE(MatchesGolden(decimalOut.Path(), "weekly_results_decimal_team_numbers"));
}

TEST_F(WeeklyResultsTest, TotalPointsWithATeamOutsideTheDivisions) {
  // Team 3's division is none of the league's: it gets a last block of its
  // own instead of vanishing.
  Teams({"Bears", "Wolves", "Lions"});
  state.Doc.League.CompetitionType = CompetitionTypeCode::TotalPoints;
  state.Doc.League.ResultsOptions.TeamLabel = 3;
  state.Doc.League.Teams[3].Division = 0;
  SetCurrentWeek(state, 2);
  Stored(1, 1, 0, 30, 0);
  Stored(1, 2, 0, 20, 0);
  Stored(1, 3, 0, 11, 0);
  Quarterbacks();
  std::vector<StatEvent> events;
  Touchdowns(events, 1, 2);
  Touchdowns(events, 2, 1);
  Touchdowns(events, 3, 3);
  WriteStats(2, events);
  WriteReport(out);
  EXPECT_TRUE(Golden("weekly_results_total_points"));
}

class PointsPlusHeadToHeadTest : public WeeklyResultsTest {
 protected:
  void Run(int teamLabel, const std::string& team3 = "Lions") {
    // Team 4 had a bye in week 2 (which does not break its streak) and has no
    // game in week 4.
    Teams({"Bears", "Wolves", team3, "Tigers"});
    state.Doc.League.CompetitionType = CompetitionTypeCode::TotalPointsPlusHeadToHead;
    state.Doc.League.ResultsOptions.TeamLabel = teamLabel;
    SetCurrentWeek(state, 3);
    Stored(1, 1, 4, 20, 24);
    Stored(1, 4, 1, 24, 20);
    Stored(1, 2, 3, 17, 17);
    Stored(1, 3, 2, 17, 17);
    Stored(2, 1, 2, 31, 9);
    Stored(2, 2, 1, 9, 31);
    Stored(2, 3, 0, 12, 0);
    Stored(2, 4, 0, 40, 0);
    Game(3, 1, 1, 3);
    Game(3, 2, 2, 4);
    Game(4, 1, 3, 1);
    Quarterbacks();
    std::vector<StatEvent> events;
    Touchdowns(events, 1, 2);
    Touchdowns(events, 3, 1);
    Touchdowns(events, 4, 1);
    WriteStats(3, events);
    WriteReport(out);
  }
};

TEST_F(PointsPlusHeadToHeadTest, StreaksAndNextOpponentsByTeamNumber) {
  Run(3);
  EXPECT_TRUE(Golden("weekly_results_points_plus_head_to_head"));
}

// A next opponent's name longer than its column keeps a blank after the
// streak.
TEST_F(PointsPlusHeadToHeadTest, TeamNamesKeepABlankBetweenEveryTwoColumns) {
  Run(0, "Blue Badgers");
  EXPECT_TRUE(Golden("weekly_results_points_plus_head_to_head_team_names"));
}

TEST_F(WeeklyResultsTest, ResultsAloneLeaveTheStandingsInTeamOrder) {
  Teams({"Bears", "Wolves"});
  state.Doc.League.ResultsOptions.PrintStandings = false;
  Game(1, 1, 2, 1);
  Quarterbacks();
  std::vector<StatEvent> events;
  Touchdowns(events, 2, 1);
  WriteStats(1, events);
  WriteReport(out);
  EXPECT_EQ(FileLines(),
            (Lines{"Test League Results for WEEK #1", std::string(31, '-'), "Wolves  ( 6)  Bears   ( 0)"}));
  EXPECT_EQ(state.Standings[1].Team, 1);
}

}  // namespace
}  // namespace vexa::test
