/*
 * Runs the weekly computation on small hand-built leagues and checks the figures it leaves in the
 * shared state `f.s`. ComputeTeamScores turns player points and events into team points and
 * category sums and adds the category bonuses, ComputeWeek surrounds that with opponents and
 * standings, and OrderStandings is tried by itself on filled-in rows. Some tests call one step
 * directly with its input set by hand, while others run a whole week, so that the order of the
 * steps matters too. Weeks, teams, games and table rows count from 1, and 0 stands for no team or
 * opponent.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/LineUp.h"
#include "engine/PlayerLookup.h"
#include "engine/WeekCompute.h"
#include "support/TempDir.h"
#include "support/WeekFixture.h"

namespace vexa {
namespace {

using enum StatEventKind;
using enum CompetitionTypeCode;

using test::HostEvent;
using test::WeekFixture;

TEST(ComputeTeamScores, StartersAddUpAndATeamWithoutAGameScoresNothingHeadToHead) {
  struct Case {
    CompetitionTypeCode type;
    float byeTeamPoints;
  };
  // Team 3 has a 40-point starter but no opponent, so head to head gives it 0 and the two types
  // that count total points keep the 40.
  for (const Case c :
       {Case{HeadToHead, 0.0f}, Case{TotalPoints, 40.0f}, Case{TotalPointsPlusHeadToHead, 40.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    WeekFixture f(4, 3);
    f.s.Doc.League.CompetitionType = c.type;
    f.Starter(1, 1001, kPosQB, 10.0f);
    f.Starter(1, 1002, kPosRB, 5.5f);
    f.Bench(1, 1003, kPosWR, 100.0f);
    f.Join(1, 1004, kPosTE, true);  // no points row: 0
    f.AddPoints(1001, 50.0f);       // a second run of his: only the first row counts
    f.Starter(3, 1005, kPosQB, 40.0f);
    f.Starter(4, 1006, kPosK, 3.0f);
    // The opponent in the score row decides whether a team has a game here; no schedule entry is
    // made, so these two lines must come before the call.
    f.Score(3, 1).Opponent = 2;
    f.Score(3, 2).Opponent = 1;  // team 2 has no players

    ComputeTeamScores(f.s, 3);

    // 10 + 5.5 + 0 for the starter without a points row; the bench player's 100 and the second row
    // of 50 stay out.
    EXPECT_FLOAT_EQ(f.Score(3, 1).Points, 15.5f);
    EXPECT_FLOAT_EQ(f.Score(3, 2).Points, 0.0f);
    EXPECT_FLOAT_EQ(f.Score(3, 3).Points, c.byeTeamPoints);
    EXPECT_FLOAT_EQ(f.s.TeamTotals[3].Total, c.byeTeamPoints);
    EXPECT_FLOAT_EQ(f.Score(3, 4).Points, c.type == HeadToHead ? 0.0f : 3.0f);
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(f.s.TeamTotals[t].Team, t);
    // The fixture has four teams, so the row after the last one must stay empty.
    EXPECT_EQ(f.s.TeamTotals[5].Team, 0);
  }
}

// A league that loads only quarterbacks and kickers has few players in its
// table, but the week's points table has a row for everyone with statistics.
// A starter ranked below more rows than the table has players still has his
// points, in every place that reads them.
TEST(ComputeTeamScores, AStarterWhosePointsRowLiesBeyondThePlayerCountHasHisPoints) {
  WeekFixture f(2, 1);
  f.s.Doc.League.CompetitionType = TotalPoints;
  f.Starter(1, 1001, kPosQB, 20.0f);
  for (std::int16_t id = 2001; id <= 2004; ++id) f.AddPoints(id, 6.0f);  // running backs, not loaded
  f.Starter(1, 1002, kPosK, 3.0f);
  ASSERT_EQ(f.s.PlayerCount, 2);

  // Rows are searched in the order they were added: 1001 takes row 1, the four unloaded players
  // rows 2 to 5, and 1002 row 6. A search that stopped at PlayerCount, here 2, would miss him and
  // leave the team at 20 instead of 23.
  EXPECT_EQ(FindPlayerPointsIndex(f.s, 1002), 6);
  ComputeTeamScores(f.s, 1);
  EXPECT_FLOAT_EQ(f.Score(1, 1).Points, 23.0f);
  const RosterList roster = BuildTeamRoster(f.s, 1);
  const LineUpTable lineUp = AnalyzeLineUp(f.s, 1, roster);
  ASSERT_EQ(roster.Count, 2);
  for (int k = 1; k <= 2; ++k) {
    // The line-up row names its player through a roster slot, so the check finds him by id and
    // doesn't depend on the order of the line-up.
    const std::int16_t id = roster[lineUp[k].Slot].PlayerId;
    EXPECT_FLOAT_EQ(lineUp[k].Points, id == 1002 ? 3.0f : 20.0f) << id;
  }
}

TEST(ComputeTeamScores, CategorySumsCountStartersUpToTightEndWithTheirYardageFlags) {
  WeekFixture f(2, 1);
  f.s.Doc.League.CompetitionType = TotalPoints;
  f.Starter(1, 1001, kPosQB, 0);
  f.Starter(1, 1002, kPosRB, 0);
  f.Starter(1, 1004, kPosTE, 0);
  // Position 0 still feeds the ordinary sums, such as his 10 receiving yards in category 13, but
  // not the flagged yardage in category 16.
  f.Starter(1, 1005, kPosUnassigned, 0);
  f.Starter(1, 1006, kPosK, 0);
  f.Bench(1, 1007, kPosQB, 0);
  MiscScoringSettings& misc = f.s.Doc.MiscScoring;
  misc.SetCountsYardage(kPosQB, kYardsPassing, true);
  misc.SetCountsYardage(kPosRB, kYardsRushing, true);
  misc.SetCountsYardage(kPosRB, kYardsReceiving, true);
  // Not counted: QB rushing, TE receiving; position 0 has no flags at all.
  misc.SetCountsYardage(kPosTE, kYardsPassing, true);

  f.Event(1001, PassingTd, 25);
  f.Event(1002, RushingTd, 4);
  f.Event(1001, Passing, 250, 30, 20, 1);
  f.Event(1001, Rushing, 20, 5);
  f.Event(1001, PassingTd, 60);
  f.Event(1001, TwoPointConversions, 0, 1, 1, 1);  // two-point conversions fill no category
  f.Event(1002, Rushing, 100, 20);
  f.Event(1002, Receiving, 30, 3);
  f.Event(1004, ReceivingTd, 12);
  f.Event(1004, Receiving, 40, 4);
  f.Event(1005, Receiving, 10, 1);
  f.Event(1006, Receiving, 50, 5);         // a kicker's events fill nothing
  f.Event(1007, Passing, 300, 40, 30, 0);  // bench
  f.Event(1008, PassingTd, 5);             // not on the team

  ComputeTeamScores(f.s, 1);

  // Starts at zero, so a category without an assignment below is checked to be empty as well.
  std::array<float, kTeamCategoryCount> expected{};
  expected[0] = 2;
  expected[1] = 250;
  expected[3] = 30;
  expected[4] = 20;
  expected[6] = 1;
  expected[8] = 1;
  // 20 rushing yards by the quarterback and 100 by the running back; the attempts in category 11
  // add up the same way, 5 + 20.
  expected[9] = 120;
  expected[11] = 25;
  expected[12] = 1;
  // Receiving sums take in the running back, the tight end and position 0: 30 + 40 + 10 yards and
  // 3 + 4 + 1 catches.
  expected[13] = 80;
  expected[15] = 8;
  // Takes only yardage whose flag is set for the player's position, so the quarterback's 20
  // rushing yards and the receiving yards of 1004 and 1005 are missing.
  expected[16] = 250 + 100 + 30;
  const auto& cat = f.s.TeamTotals[1].Cat;
  for (int c = 0; c < kTeamCategoryCount; ++c) EXPECT_FLOAT_EQ(cat[c], expected[c]) << "category " << c;
}

TEST(AwardCategoryBonus, TheHigherValueWinsAndTheTieModeSharesATie) {
  struct Case {
    float home, away;
    int tieMode;
    float homeGain, awayGain;
  };
  // With a bonus of 2, a tie gives both teams 2 in mode 0, nothing in mode 1 and 1 each in mode 2.
  // Values outside 0 to 2 must give nothing, which is why 3 and -1 are tried. The mode has no
  // effect when the values differ.
  const Case cases[] = {
      {250, 200, 0, 2, 0}, {200, 250, 1, 0, 2}, {250, 250, 0, 2, 2},  {250, 250, 1, 0, 0},
      {250, 250, 2, 1, 1}, {250, 250, 3, 0, 0}, {250, 250, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.home << " v " << c.away << " mode " << c.tieMode);
    WeekFixture f(2, 5);
    f.s.Doc.CategoryBonuses.TieMode = static_cast<TieModeCode>(c.tieMode);
    // Equal scores that aren't zero show that the bonus is added to the points and doesn't replace
    // them.
    f.Score(5, 1).Points = 10;
    f.Score(5, 2).Points = 10;
    AwardCategoryBonus(f.s, 5, 2.0f, 1, 2, c.home, c.away);
    EXPECT_FLOAT_EQ(f.Score(5, 1).Points, 10 + c.homeGain);
    EXPECT_FLOAT_EQ(f.Score(5, 2).Points, 10 + c.awayGain);
  }
}

TEST(ApplyCategoryBonuses, OnlyHeadToHeadTypesAndOnlyGamesWithBothTeams) {
  struct Case {
    CompetitionTypeCode type;
    std::array<float, 4> points;
  };
  // Team 1 wins passing yards 250 to 200 for 2 points, and the tie in category 20 gives both teams
  // 1: 10 + 2 + 1 and 10 + 1. Team 3 gets no bonus, since its game lacks a second team, and head
  // to head also drops its own 7.
  const Case cases[] = {
      {HeadToHead, {13, 11, 0, 0}},
      {TotalPoints, {10, 10, 7, 0}},
      {TotalPointsPlusHeadToHead, {13, 11, 7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    WeekFixture f(4, 2);
    f.s.Doc.League.CompetitionType = c.type;
    f.s.Doc.CategoryBonuses.TieMode = TieModeCode::BothTeams;
    f.s.Doc.CategoryBonuses.CategoryBonus[1] = 2.0f;   // passing yards
    f.s.Doc.CategoryBonuses.CategoryBonus[20] = 1.0f;  // never filled: a tie in every game
    f.Starter(1, 1001, kPosQB, 10);
    f.Starter(2, 1002, kPosQB, 10);
    f.Starter(3, 1003, kPosQB, 7);
    f.Event(1001, Passing, 250, 30, 20);
    f.Event(1002, Passing, 200, 30, 20);
    f.Event(1003, Passing, 400, 30, 20);
    f.Game(2, 1, 1, 2);
    f.Game(2, 2, 3, 0);  // a slot with a missing team
    // Both records are needed: the bonus takes its pairs from the games, while head to head keeps
    // a team's points only if its score row has an opponent.
    f.Score(2, 1).Opponent = 2;
    f.Score(2, 2).Opponent = 1;

    ComputeTeamScores(f.s, 2);

    for (int t = 1; t <= 4; ++t) EXPECT_FLOAT_EQ(f.Score(2, t).Points, c.points[t - 1]) << "team " << t;
  }
}

TEST(ApplyCategoryBonuses, ATiedCategoryIsAwardedOncePerGameInAFullLeague) {
  struct Case {
    int tieMode;
    float each;
  };
  for (const Case c : {Case{0, 1.0f}, Case{1, 0.0f}, Case{2, 0.5f}}) {
    SCOPED_TRACE(c.tieMode);
    WeekFixture f(20, 1);
    f.s.Doc.CategoryBonuses.TieMode = static_cast<TieModeCode>(c.tieMode);
    f.s.Doc.CategoryBonuses.CategoryBonus[20] = 1.0f;
    // Pairs teams 1 and 2, 3 and 4, up to 19 and 20, so each team plays once. A bonus given twice
    // for a game would show as double the expected value.
    for (int g = 1; g <= 10; ++g) f.Game(1, g, 2 * g - 1, 2 * g);
    ApplyCategoryBonuses(f.s, 1);
    for (int t = 1; t <= 20; ++t) EXPECT_FLOAT_EQ(f.Score(1, t).Points, c.each) << "team " << t;
  }
}

// ComputeWeek with no statistics file: every player scores 0, so the week's
// results come from the schedule alone.
class ComputeWeekWithoutStats : public testing::Test {
 protected:
  // The directory is empty, so ComputeWeek finds no statistics. It is set before each test body,
  // and each test gets a new directory and fixture.
  void SetUp() override { f.s.ProgramDir = dir.Path(); }
  test::TempDir dir;
  WeekFixture f{6, 2};
};

TEST_F(ComputeWeekWithoutStats, OpponentsComeFromTheWeeksGamesOnly) {
  f.Game(2, 1, 1, 2);
  f.Game(2, 2, 3, 4);
  f.Game(2, 3, 5, 3);          // team 3 twice: the last game holds
  f.Game(2, 4, 6, 1);          // beyond NumTeams div 2 games
  f.Score(2, 6).Opponent = 1;  // its slot was emptied since the last computation
  f.Score(2, 6).OppPoints = 9;
  // Cleared first, so that the check after the call proves ComputeWeek sets it.
  f.s.WeekScoresChanged = false;

  ComputeWeek(f.s, 2);

  // Six teams make three games. Game 3 replaces team 3's opponent 4 with 5, yet team 4 still keeps
  // 3. Game 4 is ignored, so team 6 ends with no opponent and team 1 keeps 2.
  const std::array<int, 6> opponents = {2, 1, 5, 3, 3, 0};
  for (int t = 1; t <= 6; ++t) EXPECT_EQ(f.Score(2, t).Opponent, opponents[t - 1]) << "team " << t;
  EXPECT_FLOAT_EQ(f.Score(2, 6).OppPoints, 0.0f);
  EXPECT_TRUE(f.s.WeekScoresChanged);
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 1);  // the missing statistics file
}

TEST_F(ComputeWeekWithoutStats, StandingsAddUpTheStoredWeeksThroughTheComputedOne) {
  f.s.Doc.League.NumTeams = 4;
  SetCurrentWeek(f.s, 3);
  f.Game(3, 1, 1, 2);  // 0 : 0 with an opponent, a tie; teams 3 and 4 have no game
  // Fills a whole score row, as an earlier computation would have left it; the standings read
  // these rows for the weeks other than the computed one.
  auto store = [&](int week, int team, int opponent, float points, float oppPoints) {
    f.Score(week, team) = {static_cast<std::int8_t>(opponent), points, oppPoints};
  };
  store(1, 1, 2, 30, 20);
  store(1, 2, 1, 20, 30);
  store(1, 3, 0, 40, 0);  // a bye with points
  store(1, 4, 3, 12, 18);
  store(2, 1, 2, 25, 25);
  store(2, 2, 1, 25, 25);
  store(2, 3, 0, 0, 0);    // equal scores without an opponent: nothing
  // Counting this week would lift team 1 to 155 points and a second win.
  store(4, 1, 2, 100, 0);  // after the computed week

  ComputeWeek(f.s, 3);

  struct Expected {
    int standPoints;
    float pointsFor;
    int wins, losses, ties;
    float winMargin, lossMargin;
  };
  // Team 1: 30 + 25 + 0 points, a win by 10 and two ties, at 2 standing points a win and 1 a tie,
  // so 4. Team 3's 40 points count without a result, because it never has an opponent. Team 4
  // loses 12 to 18, a margin of 6.
  const std::array<Expected, 4> expected = {{
      {4, 55, 1, 0, 2, 10, 0},
      {2, 45, 0, 1, 2, 0, 10},
      {0, 40, 0, 0, 0, 0, 0},
      {0, 12, 0, 1, 0, 0, 6},
  }};
  for (int t = 1; t <= 4; ++t) {
    SCOPED_TRACE(t);
    const StandingsRow& row = f.s.Standings[t];
    const Expected& e = expected[t - 1];
    EXPECT_EQ(row.Team, t);
    EXPECT_EQ(row.StandPoints, e.standPoints);
    EXPECT_FLOAT_EQ(row.PointsFor, e.pointsFor);
    EXPECT_EQ(row.Wins, e.wins);
    EXPECT_EQ(row.Losses, e.losses);
    EXPECT_EQ(row.Ties, e.ties);
    EXPECT_FLOAT_EQ(row.WinMargin, e.winMargin);
    EXPECT_FLOAT_EQ(row.LossMargin, e.lossMargin);
  }
  EXPECT_EQ(f.s.Standings[5].Team, 0);
}

TEST_F(ComputeWeekWithoutStats, AWeekOrTeamCountOutOfRangeIsARangeError) {
  EXPECT_THROW(ComputeWeek(f.s, 0), RunError);
  EXPECT_THROW(ComputeWeek(f.s, 22), RunError);
  // Week 1 is valid, so only the team count of 21 can cause the error.
  f.s.Doc.League.NumTeams = 21;
  EXPECT_THROW(ComputeWeek(f.s, 1), RunError);
}

TEST(ComputeWeek, ScoresTheWeekFromTheStatisticsFile) {
  test::TempDir dir;
  WeekFixture f(2, 3);
  f.s.ProgramDir = dir.Path();
  f.s.Doc.League.CompetitionType = HeadToHead;
  f.s.Doc.ScoringRules.At(kPosQB, 0).Formula.BasePts = 6;  // 6 points a passing touchdown
  f.s.Doc.CategoryBonuses.CategoryBonus[1] = 3;            // passing yards
  f.Join(1, 1001, kPosQB, true);
  f.Join(2, 1002, kPosQB, true);
  f.Game(3, 1, 2, 1);

  WeekStatRecord week3;
  auto event = [&week3](std::int16_t id, StatEventKind kind, std::int16_t value, std::uint8_t b5 = 0,
                        std::uint8_t b6 = 0) {
    // Count is raised before it is used as the index, so the first event goes into entry 1.
    StatEvent& e = week3.Events[++week3.Count];
    e = {id, value, kind, b5, b6, 0};
  };
  event(1001, PassingTd, 30);
  event(1001, PassingTd, 5);
  event(1001, Passing, 250, 30, 20);
  event(1002, PassingTd, 12);
  event(1002, Passing, 200, 30, 20);
  ByteWriter out;
  // Records lie in week order, so two empty ones must come before the record for week 3.
  for (const WeekStatRecord& w : {WeekStatRecord{}, WeekStatRecord{}, week3}) EncodeRecord(w, out);
  dir.Write("STATS95.F95", out.Take());

  ComputeWeek(f.s, 3);

  // Two touchdowns at 6 plus the bonus of 3 for 250 against 200 yards make 15. OppPoints must be
  // filled after the bonus, or team 2 would show 12 here and the winning margin would be 6 instead
  // of 9.
  EXPECT_FLOAT_EQ(f.Score(3, 1).Points, 15);
  EXPECT_FLOAT_EQ(f.Score(3, 1).OppPoints, 6);
  EXPECT_FLOAT_EQ(f.Score(3, 2).Points, 6);
  EXPECT_FLOAT_EQ(f.Score(3, 2).OppPoints, 15);
  EXPECT_EQ(f.s.Standings[1].Wins, 1);
  EXPECT_FLOAT_EQ(f.s.Standings[1].WinMargin, 9);
  EXPECT_EQ(f.s.Standings[2].Losses, 1);
  EXPECT_FLOAT_EQ(f.s.TeamTotals[1].Cat[1], 250);
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 0);
}

TEST(OrderStandings, ExchangesEveryPairByTheCompetitionTypesKeys) {
  struct Row {
    int standPoints;
    float pointsFor;
  };
  struct Case {
    const char* name;
    CompetitionTypeCode type;
    std::vector<Row> rows;  // teams 1..n in team order
    std::vector<int> order;
  };
  // The first case swaps rows 1 and 3, turning 1, 2, 3 into 3, 2, 1; teams 2 and 1 are then equal
  // and stay put. A stable sort would give 3, 1, 2 and fail.
  const Case cases[] = {
      // The exchange with team 3 moves team 1 behind its equal, team 2.
      {"head to head, equal rows", HeadToHead, {{2, 10}, {2, 10}, {4, 5}}, {3, 2, 1}},
      {"head to head, points for breaks a tie", HeadToHead, {{4, 10}, {4, 20}, {2, 50}}, {2, 1, 3}},
      {"total points ignore standing points", TotalPoints, {{0, 20}, {6, 20}, {2, 10}}, {1, 2, 3}},
      {"total points", TotalPoints, {{6, 10}, {0, 30}, {2, 20}}, {2, 3, 1}},
      {"plus head to head, standing points break a tie",
       TotalPointsPlusHeadToHead,
       {{2, 20}, {4, 20}, {0, 30}},
       {3, 2, 1}},
      {"plus head to head, equal on both", TotalPointsPlusHeadToHead, {{2, 20}, {2, 20}, {0, 5}}, {1, 2, 3}},
      {"unknown type keeps the order", CompetitionTypeCode{7}, {{0, 0}, {4, 50}, {2, 10}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeekFixture f(static_cast<int>(c.rows.size()), 1);
    f.s.Doc.League.CompetitionType = c.type;
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      StandingsRow& row = f.s.Standings[static_cast<int>(k + 1)];
      row.Team = static_cast<std::uint8_t>(k + 1);
      row.Wins = row.Team;  // rows move whole
      row.StandPoints = static_cast<std::uint8_t>(c.rows[k].standPoints);
      row.PointsFor = c.rows[k].pointsFor;
    }
    // If the ordering ran past NumTeams, this row's points would carry it up under a total points
    // type.
    f.s.Standings[20].PointsFor = 1000;  // beyond NumTeams

    OrderStandings(f.s);

    for (std::size_t k = 0; k < c.order.size(); ++k) {
      const StandingsRow& row = f.s.Standings[static_cast<int>(k + 1)];
      EXPECT_EQ(row.Team, c.order[k]) << "rank " << k + 1;
      EXPECT_EQ(row.Wins, row.Team);
    }
    EXPECT_FLOAT_EQ(f.s.Standings[20].PointsFor, 1000);
  }
}

}  // namespace
}  // namespace vexa
