/*
 * Checks the listing of each fantasy team's players with their points for a week, split into
 * starters and bench, and the line of statistics printed below a player. WriteReport runs three
 * steps in order: build the week's rosters, compute the points from them, then write the report
 * with the same rosters. The golden tests share the league that TwoTeams builds and may change its
 * options first. StatDetailTest goes around the league and the statistics file by putting events
 * straight into state.WeekStats.
 */
#include <string>
#include <vector>

#include "engine/RosterReplay.h"
#include "engine/WeekCompute.h"
#include "reports/FantasyLeagueTest.h"
#include "reports/PlayerScoresReport.h"

namespace vexa::test {
namespace {

using enum StatEventKind;

using Lines = std::vector<std::string>;

// The id goes in unchanged, so special teams have to be given by NFL team number. What b5 to b7
// count depends on the kind: for Passing they are attempts, completions and interceptions.
StatEvent Ev(int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0, int b7 = 0) {
  return {static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), kind,
          static_cast<std::uint8_t>(b5), static_cast<std::uint8_t>(b6),    static_cast<std::uint8_t>(b7)};
}

class PlayerScoresTest : public FantasyLeagueTest {
 protected:
  // Report 37 of the current week, computed first as the report runner does.
  void WriteReport(Report& to) {
    const WeekRosters rosters = BuildWeekRosters(state);
    ComputeWeek(state, state.CurrentWeek, rosters);
    ReportIndividualScores(state, to, rosters);
  }

  // Points for touchdowns and field goals only.
  void TouchdownScoring() {
    // The second index counts within a position, so 0 is the passing touchdown for a quarterback,
    // a field goal for a kicker and a defensive touchdown for a defense.
    state.Doc.ScoringRules.At(kPosQB, 0).Formula.BasePts = 4;   // passing touchdown
    state.Doc.ScoringRules.At(kPosRB, 8).Formula.BasePts = 6;   // rushing touchdown
    state.Doc.ScoringRules.At(kPosWR, 12).Formula.BasePts = 6;  // receiving touchdown
    state.Doc.ScoringRules.At(kPosTE, 12).Formula.BasePts = 6;
    state.Doc.ScoringRules.At(kPosK, 0).Formula.BasePts = 3;  // field goal made
    state.Doc.ScoringRules.At(kPosD, 0).Formula.BasePts = 6;  // defensive touchdown
    state.Doc.ScoringRules.At(kPosST, 0).Formula.BasePts = 6;
  }

  // Week 1 of a league with tight ends counted as wide receivers. Team 1: a
  // starting quarterback outscored by the bench one; a starting receiver and
  // a starting tight end without events, one of them outscored by a bench
  // tight end; a league-defined player without events; a kicker, special teams and a defense with every kind
  // of their statistics. Team 2 has nobody.
  void TwoTeams() {
    Teams({"Bears", "Empty"});
    state.Doc.League.TEequalWR = true;
    state.Doc.League.BreakdownOptions.BreakdownStatsDetail = true;
    TouchdownScoring();
    // Players kept with {1} start in week 1, the others sit on the bench. Quarterback 1001 gets 2
    // * 4 = 8 points for his two passing touchdowns, bench quarterback 1002 gets 3 * 4 = 12.
    Keep(1, Add(1001, kPosQB, "TROY AIKMAN", 16), {1});
    Keep(1, Add(1002, kPosQB, "STEVE YOUNG", 30));
    Keep(1, Add(1003, kPosRB, "EMMITT SMITH", 16), {1});
    Keep(1, Add(1004, kPosWR, "JERRY RICE", 30), {1});
    Keep(1, Add(1005, kPosTE, "BEN COATES", 4));
    Keep(1, Add(1006, kPosTE, "JAY NOVACEK", 16), {1});
    Keep(1, Add(-9001, kPosWR, "LOCAL HERO", 0));
    Keep(1, Add(1007, kPosK, "MORTEN ANDERSEN", 26), {1});
    // Id 101 is team 1 plus 100; its events are written with id 1 below.
    Keep(1, Add(101, kPosST, "BILLS", 1), {1});
    Keep(1, Add(16, kPosD, "COWBOYS", 16), {1});
    WriteStats(1, {
                      Ev(1001, Passing, 245, 31, 20, 1),  // 20 of 31, 1 interception, 245 yards
                      Ev(1001, Rushing, 12, 3),
                      Ev(1001, PassingTd, 12),
                      Ev(1001, PassingTd, 45),
                      Ev(1002, PassingTd, 5),
                      Ev(1002, PassingTd, 60),
                      Ev(1002, PassingTd, 7),
                      Ev(1003, Rushing, 110, 20),
                      Ev(1003, Receiving, 25, 3),
                      Ev(1003, RushingTd, 5),
                      Ev(1003, TwoPointConversions, 0, 0, 1, 0),
                      Ev(1004, Receiving, 120, 8),
                      Ev(1004, ReceivingTd, 30),
                      Ev(1004, KickoffReturnTd, 98),
                      Ev(1005, ReceivingTd, 10),
                      Ev(1005, ReceivingTd, 20),
                      Ev(1007, ExtraPoints, 0, 3, 0),
                      Ev(1007, FieldGoal, 45),
                      Ev(1007, FieldGoal, -38),
                      Ev(1, SpecialTeams, 150, 1, 1),  // the file holds special teams by NFL team
                      Ev(1, SpecialTeamsTd, 1),
                      Ev(16, DefenseRushing, 88, 2, 1, 4),
                      Ev(16, DefensePassing, 210, 17, 1, 20),
                      Ev(16, DefensiveTd, 1),
                  });
  }
};

TEST_F(PlayerScoresTest, StartersAndBenchInFullNames) {
  TwoTeams();
  WriteReport(out);
  EXPECT_TRUE(Golden("player_scores_starters_and_bench"));
}

TEST_F(PlayerScoresTest, StartersOnlyInNicknames) {
  // The bench still counts in its total; a bench player's statistics line is
  // left out with him.
  TwoTeams();
  state.Doc.League.BreakdownOptions.BreakdownSelect = 1;
  state.NflTeamNameStyle = kNflTeamNameNickname;
  WriteReport(out);
  EXPECT_TRUE(Golden("player_scores_starters_only_nicknames"));
}

TEST_F(PlayerScoresTest, DecimalScoringWidensPointsAndTotals) {
  // A Report built from a directory and a host takes its decimal flag as an argument; the option
  // set in the state below does not reach it.
  Report decimalOut{dir.Path(), host, true};
  state.Doc.MiscScoring.DecimalScoring = true;
  ScoringRule& yards = state.Doc.ScoringRules.At(kPosQB, 1);
  // One point for 10 yards: 245 yards give 24.5 and 7 yards give 0.7, so parts of a step count
  // too.
  yards.Formula.IncQty = 10;
  yards.Formula.IncPts = 1;
  Teams({"Bears"});
  Keep(1, Add(1001, kPosQB, "TROY AIKMAN", 16), {1});
  Keep(1, Add(1002, kPosQB, "STEVE YOUNG", 30));
  WriteStats(1, {Ev(1001, Passing, 245, 31, 20, 1), Ev(1002, Passing, 7)});
  WriteReport(decimalOut);
  const Lines lines = [&] {
    std::string error;
    auto l = ReadReportLines(decimalOut.Path(), &error);
    EXPECT_EQ(error, "");
    return l;
  }();
  ASSERT_EQ(lines.size(), 11u);
  // The position label stands in the first row of the group only, and the star marks the starter.
  // The bench player with 0.70 comes before the starter with 24.50, so the rows are not sorted by
  // falling points.
  EXPECT_EQ(lines[6], "QB:STEVE YOUNG         San Francisco 49ers   0.70  ");
  EXPECT_EQ(lines[7], "   TROY AIKMAN         Dallas Cowboys       24.50* ");
  EXPECT_EQ(lines[9], "  --> Score for Starters : 24.50  ");
  EXPECT_EQ(lines[10], "  --> Score for Bench    :  0.70");
}

class StatDetailTest : public PlayerScoresTest {
 protected:
  // The id and position are handed over directly, so player 7 needs no entry in the league.
  // WritePlayerStatDetail writes into a report that is already open, hence the Open and Close
  // around it.
  Lines Detail(int playerId, int position, const std::vector<StatEvent>& events) {
    // One test calls this for many cases; without a fresh record the events of earlier cases would
    // add up.
    state.WeekStats = WeekStatRecord{};
    for (const StatEvent& e : events) state.WeekStats.Events[++state.WeekStats.Count] = e;
    out.Open();
    WritePlayerStatDetail(state, out, playerId, position);
    out.Close();
    return FileLines();
  }
};

TEST_F(StatDetailTest, LinesByPosition) {
  struct Case {
    const char* name;
    int position;
    std::vector<StatEvent> events;  // of player 7; player 8's are never shown
    std::string line;
  };
  // Passing events print as completions, attempts, interceptions, yards: 245, 31, 20, 1 becomes
  // 20-31-1-245. Extra points hold made and missed, so 2 and 1 print as 2/3. In the last case each
  // touchdown takes five characters, so two blanks and "(TDs:" with 7, ten touchdowns with 50 and
  // " P1" with 3 reach the limit of 60; the comma after the tenth becomes the closing parenthesis.
  const Case cases[] = {
      {"quarterback",
       kPosQB,
       {Ev(7, Passing, 245, 31, 20, 1), Ev(7, Rushing, 12, 3), Ev(7, PassingTd, 12), Ev(8, PassingTd, 99),
        Ev(7, PassingTd, 45)},
       "    (Pass: 20-31-1-245)  (Rush: 3-12)  (TDs: P12, P45)"},
      {"kicker",
       kPosK,
       {Ev(7, ExtraPoints, 0, 3, 0), Ev(7, FieldGoal, 45), Ev(7, FieldGoal, -38)},
       "    (Extra Points: 3/3)  (FG: 45, -38)"},
      {"kicker without a field goal", kPosK, {Ev(7, ExtraPoints, 0, 2, 1)}, "    (Extra Points: 2/3)"},
      {"running back: rushing first, a later line replaces an earlier one",
       kPosRB,
       {Ev(7, Receiving, 25, 3), Ev(7, Rushing, 1, 1), Ev(7, Rushing, 110, 20), Ev(7, Passing, 4, 1, 1),
        Ev(7, RushingTd, 5)},
       "    (Rush: 20-110)  (Rec: 3-25)  (Pass: 1-1-0-4)  (TDs: R5)"},
      {"tight end: receiving first",
       kPosTE,
       {Ev(7, Rushing, 3, 1), Ev(7, Receiving, 40, 2)},
       "    (Rec: 2-40)  (Rush: 1-3)"},
      {"defense with both kinds of lines and touchdowns without letters",
       kPosD,
       {Ev(7, DefenseRushing, 88, 2, 1, 4), Ev(7, DefensePassing, 210, 17, 1, 20), Ev(7, DefensiveTd, 1),
        Ev(7, SpecialTeamsTd, 1)},
       "    (2 Int, 1 FR, 4 Sak, 1 Saf, 17/20 PA, 88 RYA, 210 PYA)  (TDs:1,1)"},
      {"special teams with conversions",
       kPosST,
       {Ev(7, SpecialTeams, 150, 1, 1)},
       "    (Return Yardage: 150,  2-pt Conversions: 1/2)"},
      {"special teams without", kPosST, {Ev(7, SpecialTeams, 80)}, "    (Return Yardage: 80)"},
      {"return touchdowns and two-point conversions",
       kPosWR,
       {Ev(7, PuntReturnTd, 75), Ev(7, KickoffReturnTd, 98), Ev(7, TwoPointConversions, 0, 1, 0, 2)},
       "    (TDs: PR75, KR98)  (2pt Conv:Pass(1)Catch(2))"},
      {"a two-point line without a count is left out", kPosWR, {Ev(7, TwoPointConversions, 0)}, "  "},
      {"a position without a layout shows the touchdowns only",
       kPosLB,
       {Ev(7, Receiving, 10, 1), Ev(7, DefensiveTd, 30)},
       "    (TDs:30)"},
      {"touchdowns cut at 60 characters, the last comma kept before the cut closing them", kPosQB,
       std::vector<StatEvent>(12, Ev(7, PassingTd, 10)),
       "    (TDs: P10, P10, P10, P10, P10, P10, P10, P10, P10, P10) P1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Detail(7, c.position, c.events), Lines{c.line});
  }
}

TEST_F(StatDetailTest, NoLineWithoutEvents) {
  // Only player 8 has events, so nothing at all is written for player 7, not even the two blanks
  // that an event without anything to show leaves.
  EXPECT_EQ(Detail(7, kPosQB, {Ev(8, PassingTd, 10)}), Lines{});
  EXPECT_EQ(Detail(-9001, kPosQB, {Ev(8, PassingTd, 10)}), Lines{});
}

}  // namespace
}  // namespace vexa::test
