/*
 * Checks how the statistic events of a week become ranked rows of points. The tests fill the
 * players, rules and events of one State, run ScoreWeekStats and read the rows it leaves in
 * PlayerPoints, numbered from 1 with the highest first. Consecutive events of one player form a
 * run, which gets one row; figures that span events, such as Total Yardage, are settled when the
 * run ends. Rule amounts are mostly chosen so that the total shows which rules were applied. The
 * later tests go through ComputePlayerPoints, which reads the week from a statistics file first,
 * and call SortPlayerPoints by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/PlayerPoints.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using namespace test;
using enum StatEventKind;

// Builds a rule that pays `points` once, as soon as the quantity reaches `fromQty`. With the
// default of 0 it pays even for a quantity of 0, which several tests use to show that a rule was
// evaluated at all.
ScoringRule Fixed(float points, float fromQty = 0) {
  ScoringRule r;
  r.Formula.BaseQty = fromQty;
  r.Formula.BasePts = points;
  return r;
}

// Builds a rule that pays `points` for each `unitQty`. Without DecimalScoring only whole units
// count, so 160 at PerUnit(50, 1) gives 3; with it a part counts in proportion, so 250 at
// PerUnit(100, 1) gives 2.5.
ScoringRule PerUnit(float unitQty, float points) {
  ScoringRule r;
  r.Formula.IncQty = unitQty;
  r.Formula.IncPts = points;
  return r;
}

// Keeps one State per test. AddPlayer and Event only append to it, so a test that goes through
// several setups replaces `state` with a new one each time.
class PlayerPointsTest : public ::testing::Test {
 protected:
  // The count is raised before it is used as the index, so the first player lands in slot 1 and
  // slot 0 stays unused.
  void AddPlayer(int id, int position) {
    const int i = ++state->PlayerCount;
    state->Players[i].Id = static_cast<std::int16_t>(id);
    state->Players[i].Position = static_cast<std::int8_t>(position);
  }

  // Appends one event; the meaning of the numbers depends on the kind. Passing takes yards,
  // attempts, completions and interceptions; Rushing and Receiving take yards and the count that
  // their average divides by. The last three are stored in 8 bits, so they must stay within 255.
  // Events of one player have to be added one after another to be scored as one run.
  void Event(int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0, int b7 = 0) {
    const int i = ++state->WeekStats.Count;
    state->WeekStats.Events[i] = {
        static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), kind,
        static_cast<std::uint8_t>(b5), static_cast<std::uint8_t>(b6),    static_cast<std::uint8_t>(b7)};
  }

  // Gives a reference into the league's own rules, so assigning to it changes what the next Score
  // applies.
  ScoringRule& Rule(int group, int category) { return state->Doc.ScoringRules.At(group, category); }
  MiscScoringSettings& Misc() { return state->Doc.MiscScoring; }

  // Scores the week and gives rows 1..n.
  std::vector<PlayerPointsRow> Score() {
    // The events are left as they are, so a test may change a setting and score the same week
    // again.
    const int n = ScoreWeekStats(*state);
    std::vector<PlayerPointsRow> rows;
    for (int i = 1; i <= n; ++i) rows.push_back(state->PlayerPoints[i]);
    return rows;
  }

  // The points of a week in which only `id` has events.
  float PointsOfOnlyPlayer() {
    // This is EXPECT because a fatal assertion needs a function that returns void. Without a row
    // the result is NaN, which equals nothing, so the caller's comparison fails too and rows[0] is
    // not touched.
    const auto rows = Score();
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? std::numeric_limits<float>::quiet_NaN() : rows[0].Points;
  }

  // Must stay above `state`: members are initialised in the order of declaration, and the State is
  // constructed from the host.
  test::RecordingHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);
};

constexpr int kQb = 1001, kRb = 1002, kWr = 1003, kK = 1005, kLb = 1011;

// The touchdown gives 4 and Total Yardage 2. The yardage rule is applied at the end of the run
// even though the player has no passing, rushing or receiving line.
TEST_F(PlayerPointsTest, PassingTouchdownAloneStillScoresTotalYardage) {
  AddPlayer(kQb, kPosQB);
  Rule(kPosQB, 0) = Fixed(4);
  Rule(kPosQB, 16) = Fixed(2);  // Total Yardage from 0 yards on
  Event(kQb, PassingTd, 35);
  EXPECT_EQ(PointsOfOnlyPlayer(), 6);
}

// The average would divide by the completions, which are 0, so its rule has to be skipped;
// evaluated, it would add 100. The percentage divides by the 20 attempts and is simply 0, which
// pays 7, and the attempts add 2.
TEST_F(PlayerPointsTest, NoCompletionsSkipsAverageButNotPercentage) {
  AddPlayer(kQb, kPosQB);
  Rule(kPosQB, 2) = Fixed(100);      // Average Yards per Pass: must not be evaluated
  Rule(kPosQB, 5) = Fixed(7);        // Pass Completion Percentage, evaluated with 0
  Rule(kPosQB, 3) = PerUnit(10, 1);  // 20 attempts
  Event(kQb, Passing, 0, 20, 0, 0);
  EXPECT_EQ(PointsOfOnlyPlayer(), 9);
}

TEST_F(PlayerPointsTest, PassingLineQuantities) {
  // Each category scores its quantity one point per unit, with decimals, so
  // the total shows which quantity reached which rule.
  AddPlayer(kQb, kPosQB);
  Misc().DecimalScoring = true;
  Rule(kPosQB, 1) = PerUnit(100, 1);  // 250 yards: 2.5
  Rule(kPosQB, 4) = PerUnit(1, 10);   // 15 completions: 150
  Rule(kPosQB, 6) = PerUnit(1, -5);   // 2 interceptions: -10
  Rule(kPosQB, 2) = PerUnit(1, 1);    // 250 / 15
  Rule(kPosQB, 5) = PerUnit(1, 1);    // 15 / 20 * 100 = 75
  Event(kQb, Passing, 250, 20, 15, 2);
  EXPECT_FLOAT_EQ(PointsOfOnlyPlayer(), 2.5f + 150 - 10 + 250.0f / 15 + 75);
}

// Reaching the minimum is enough: with a minimum of 10, ten rushes are scored and nine are not.
// Below it the player keeps his row, with 0 points. The passing cases use a running back too, as
// categories 2 and 5 mean the same for him as for a quarterback.
TEST_F(PlayerPointsTest, AveragesNeedTheirMinimumCount) {
  struct Case {
    StatEventKind kind;
    int averageCategory, count;
    std::int8_t MiscScoringSettings::*minimum;
    bool scored;
  };
  const Case cases[] = {{Rushing, 10, 9, &MiscScoringSettings::MinRushAvg, false},
                        {Rushing, 10, 10, &MiscScoringSettings::MinRushAvg, true},
                        {Receiving, 14, 2, &MiscScoringSettings::MinRecAvg, false},
                        {Receiving, 14, 3, &MiscScoringSettings::MinRecAvg, true},
                        {Passing, 2, 4, &MiscScoringSettings::MinCmpAvg, false},
                        {Passing, 5, 4, &MiscScoringSettings::MinCmpPct, false},
                        {Passing, 5, 5, &MiscScoringSettings::MinCmpPct, true}};
  for (const Case& c : cases) {
    state = std::make_unique<State>(host);
    AddPlayer(kRb, kPosRB);
    Misc().MinRushAvg = 10;
    Misc().MinRecAvg = 3;
    Misc().MinCmpAvg = 5;
    Misc().MinCmpPct = 5;
    Rule(kPosRB, c.averageCategory) = Fixed(5);
    // For a passing line the count is the completions, of 10 attempts.
    if (c.kind == Passing)
      Event(kRb, Passing, 60, 10, c.count);
    else
      Event(kRb, c.kind, 60, c.count);
    EXPECT_EQ(PointsOfOnlyPlayer(), c.scored ? 5 : 0)
        << "kind " << static_cast<int>(c.kind) << " count " << c.count;
  }
}

// Rushing and receiving give 80 + 25 = 105 yards on 8 + 2 = 10 touches, so the average is 10.5 and
// pays 10500. Were the completion counted as a touch there would be 11, and the second check, with
// a minimum of 11, would no longer drop the average.
TEST_F(PlayerPointsTest, TotalYardageAndTouchesCountOnlyTheFlaggedYardage) {
  AddPlayer(kRb, kPosRB);
  Misc().DecimalScoring = true;
  Misc().SetCountsYardage(kPosRB, kYardsRushing, true);
  Misc().SetCountsYardage(kPosRB, kYardsReceiving, true);
  Misc().MinTouchAvg = 10;
  Rule(kPosRB, 16) = PerUnit(1, 1);     // Total Yardage
  Rule(kPosRB, 17) = PerUnit(1, 1000);  // Average Yards per Touch
  Event(kRb, Passing, 40, 1, 1);        // passing yardage does not count for him
  Event(kRb, Rushing, 80, 8);
  Event(kRb, Receiving, 25, 2);
  EXPECT_FLOAT_EQ(PointsOfOnlyPlayer(), 105 + 1000 * (105.0f / 10));

  Misc().MinTouchAvg = 11;  // ten touches are one short
  EXPECT_FLOAT_EQ(PointsOfOnlyPlayer(), 105);
}

TEST_F(PlayerPointsTest, KickerFieldGoalsAndPercentage) {
  AddPlayer(kK, kPosK);
  Misc().DecimalScoring = true;
  Misc().MinFGAtt = 3;
  Misc().SetCountsYardage(kPosK, kYardsFieldGoal, true);
  Rule(kPosK, 0) = Fixed(3);            // made, any distance
  Rule(kPosK, 1) = Fixed(-2, 45);       // missed from 45 yards on: sees the distance as positive
  Rule(kPosK, 2) = PerUnit(1, 1);       // the percentage itself
  Rule(kPosK, 20) = PerUnit(1, 0.01f);  // Total Yardage: the made distances
  // The sign tells a made field goal from a missed one. Here 30 and 45 are made and -45 is missed:
  // three attempts, just the minimum, of which two thirds are made. The made distances add up to
  // 75 yards, worth 0.75.
  Event(kK, FieldGoal, 30);
  Event(kK, FieldGoal, 0);  // neither made nor missed
  Event(kK, FieldGoal, -45);
  Event(kK, FieldGoal, 45);
  const float pct = 66.666664f;
  EXPECT_FLOAT_EQ(PointsOfOnlyPlayer(), 3 - 2 + 3 + 0.75f + pct);

  Misc().MinFGAtt = 4;  // the event of value 0 is no attempt
  EXPECT_FLOAT_EQ(PointsOfOnlyPlayer(), 3 - 2 + 3 + 0.75f);
}

// With UseTable set, the highest step that the quantity reaches gives the points. Steps are
// compared exactly, so the percentage must be the single nearest to two thirds: one single lower
// would miss the first step of 66.666664, one higher would reach the raised step and pay 5 again.
TEST_F(PlayerPointsTest, TwoOfThreeIsTheSingleNearestTwoThirds) {
  AddPlayer(kK, kPosK);
  ScoringRule& pct = Rule(kPosK, 2);
  pct.UseTable = 1;
  pct.Steps[0] = {0, 1};
  pct.Steps[1] = {66.666664f, 5};
  Event(kK, FieldGoal, 30);
  Event(kK, FieldGoal, 35);
  Event(kK, FieldGoal, -40);
  EXPECT_EQ(PointsOfOnlyPlayer(), 5);
  pct.Steps[1].Qty = 66.66667f;  // the next single up lies above two thirds
  EXPECT_EQ(PointsOfOnlyPlayer(), 1);
}

TEST_F(PlayerPointsTest, ExtraPoints) {
  AddPlayer(kK, kPosK);
  Misc().DecimalScoring = true;
  Misc().MinEPAtt = 4;
  Rule(kPosK, 3) = PerUnit(1, 1);
  Rule(kPosK, 4) = PerUnit(1, -1);
  Rule(kPosK, 5) = PerUnit(1, 0.1f);  // percentage
  // Three made and one missed are four attempts, just the minimum, and 75 percent pays 7.5.
  Event(kK, ExtraPoints, 0, 3, 1);
  EXPECT_FLOAT_EQ(PointsOfOnlyPlayer(), 3 - 1 + 7.5f);
  // The event is changed in place because Event would append a second one.
  state->WeekStats.Events[1].B6 = 0;  // three attempts: below the minimum
  EXPECT_FLOAT_EQ(PointsOfOnlyPlayer(), 3);
}

// The passing line carries both figures, 17 in B5 and 24 in B7; DefPointsAgainst picks 17 when set
// and 24 when not. The 310 yards cost 3, for whole hundreds only, and the other rules add 20, so
// the totals are 0 and -7.
TEST_F(PlayerPointsTest, TeamDefenseChargesThePointsFigureItsOptionNames) {
  for (bool byReturns : {false, true}) {
    state = std::make_unique<State>(host);
    AddPlayer(7, kPosD);
    Misc().DefPointsAgainst = byReturns;
    Rule(kPosD, 1) = PerUnit(1, -1);    // Points Against
    Rule(kPosD, 2) = PerUnit(100, -1);  // Total Yards Against: 120 + 190
    Rule(kPosD, 7) = PerUnit(1, 2);     // Interception
    Rule(kPosD, 8) = PerUnit(1, 1);     // Sack
    Rule(kPosD, 9) = PerUnit(1, 3);     // Fumble Recovery
    Rule(kPosD, 10) = PerUnit(1, 5);    // Safety
    Rule(kPosD, 0) = Fixed(6);          // Defensive TD
    Event(7, DefenseRushing, 120, 1, 1, 4);
    Event(7, DefensePassing, 190, 17, 1, 24);
    Event(7, DefensiveTd, 55);
    EXPECT_EQ(PointsOfOnlyPlayer(), (byReturns ? -17 : -24) - 3 + 2 + 3 + 4 + 5 + 6) << byReturns;
  }
}

TEST_F(PlayerPointsTest, SpecialTeamsScoreEitherReturnTouchdownAsAPuntReturn) {
  AddPlayer(107, kPosST);
  Rule(kPosST, 0) = Fixed(6);
  Rule(kPosST, 1) = Fixed(100);  // never evaluated
  Rule(kPosST, 2) = PerUnit(50, 1);
  Rule(kPosST, 3) = PerUnit(1, 2);
  Rule(kPosST, 4) = PerUnit(1, -1);
  Event(107, SpecialTeamsTd, 95);
  // The 160 holds three whole fifties and gives 3; the counts 1 and 2 give 2 and -2.
  Event(107, SpecialTeams, 160, 1, 2);
  EXPECT_EQ(PointsOfOnlyPlayer(), 6 + 3 + 2 - 2);
}

TEST_F(PlayerPointsTest, ReturnTouchdownsAndConversionsOfPlayers) {
  AddPlayer(kWr, kPosWR);
  Rule(kPosWR, 21) = Fixed(6);
  Rule(kPosWR, 22) = Fixed(7);
  Rule(kPosWR, 18) = PerUnit(1, 1);
  Rule(kPosWR, 19) = PerUnit(1, 10);
  Rule(kPosWR, 20) = PerUnit(1, 100);
  Event(kWr, PuntReturnTd, 70);
  Event(kWr, KickoffReturnTd, 99);
  // The counts 1, 2 and 3 are paid at 1, 10 and 100 points, so they make 321 and a swapped pair
  // would show in the digits.
  Event(kWr, TwoPointConversions, 0, 1, 2, 3);
  EXPECT_EQ(PointsOfOnlyPlayer(), 6 + 7 + 1 + 20 + 300);
}

TEST_F(PlayerPointsTest, PlayersWithoutRulesOfTheirOwnScoreNothing) {
  // A linebacker, a player of the team-offense group and an id that is not
  // in the player table: a row each, 0 points or the minimum.
  AddPlayer(kLb, kPosLB);
  AddPlayer(201, kPosOL);
  for (int g : {kPosLB, kPosOL})
    for (int c = 0; c < ScoringCategoryCount(g); ++c) Rule(g, c) = Fixed(9);
  for (int c = 0; c < 24; ++c) Rule(kPosQB, c) = Fixed(9);  // not theirs
  Event(kLb, DefensiveTd, 30);
  Event(kLb, Rushing, 10, 1);
  Event(201, Passing, 300, 30, 20, 1);
  Event(4444, PassingTd, 10);
  auto rows = Score();
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& r : rows) EXPECT_EQ(r.Points, 0) << r.PlayerId;
  // All three rows have 0 points, and equal rows keep the order of the events, so the id missing
  // from the player table comes last.
  EXPECT_EQ(rows[2].PlayerId, 4444);

  // The minimum applies to each row, even that of an id whose position cannot be looked up.
  Misc().UsePlayerMinScore = true;
  Misc().PlayerMinScore = 1.5f;
  rows = Score();
  for (const auto& r : rows) EXPECT_EQ(r.Points, 1.5f) << r.PlayerId;
}

TEST_F(PlayerPointsTest, MinimumRaisesLowScoresOnly) {
  AddPlayer(kQb, kPosQB);
  AddPlayer(kRb, kPosRB);
  Misc().UsePlayerMinScore = true;
  Misc().PlayerMinScore = 1.5f;
  Rule(kPosQB, 6) = PerUnit(1, -1);
  Rule(kPosRB, 8) = Fixed(6);
  Event(kQb, Passing, 0, 10, 0, 3);  // -3
  Event(kRb, RushingTd, 2);
  const auto rows = Score();
  ASSERT_EQ(rows.size(), 2u);
  // The running back leads although his event comes second: his 6 points are above the minimum and
  // stay, while the quarterback's -3 is raised to 1.5.
  EXPECT_EQ(rows[0].PlayerId, kRb);
  EXPECT_EQ(rows[0].Points, 6);
  EXPECT_EQ(rows[1].Points, 1.5f);
  // Nobody else has a row, and the rows after the week's are zero.
  EXPECT_EQ(state->PlayerPoints[3], PlayerPointsRow{});
}

TEST_F(PlayerPointsTest, RunsRowsAndOrder) {
  // A player split into two runs gets two rows; equal points keep file order;
  // a second computation leaves nothing of the first.
  AddPlayer(kQb, kPosQB);
  AddPlayer(kRb, kPosRB);
  AddPlayer(kWr, kPosWR);
  Rule(kPosQB, 0) = Fixed(4);
  Rule(kPosRB, 8) = Fixed(6);
  Rule(kPosWR, 12) = Fixed(4);
  // The quarterback's touchdowns are separated by other players' events. Added together they would
  // give 8 and put him first; as two runs they give two rows of 4, on either side of the
  // receiver's equal row.
  Event(kQb, PassingTd, 10);
  Event(kRb, RushingTd, 1);
  Event(kWr, ReceivingTd, 10);
  Event(kQb, PassingTd, 20);
  auto rows = Score();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].PlayerId, kRb);
  EXPECT_EQ(rows[1].PlayerId, kQb);
  EXPECT_EQ(rows[2].PlayerId, kWr);
  EXPECT_EQ(rows[3].PlayerId, kQb);

  // Lowering the count drops the later events without erasing them. Row 2 must come out empty,
  // though the first computation had filled it.
  state->WeekStats.Count = 1;
  rows = Score();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(state->PlayerPoints[2], PlayerPointsRow{});
}

// With the table full, no event follows the last one to show that its run is over, so the count
// alone must end it. The receiver gets 6 for the touchdown and 1 from the rule applied at the end
// of the run.
TEST_F(PlayerPointsTest, FullWeekEndsTheLastRunAtItsLastEvent) {
  AddPlayer(kRb, kPosRB);
  AddPlayer(kWr, kPosWR);
  Rule(kPosRB, 9) = PerUnit(1, 1);
  Rule(kPosWR, 12) = Fixed(6);
  Rule(kPosWR, 16) = Fixed(1);  // the end-of-run rule of the last run
  for (int i = 1; i < kMaxWeekStatEvents; ++i) Event(kRb, Rushing, 1, 1);
  Event(kWr, ReceivingTd, 12);
  ASSERT_EQ(state->WeekStats.Count, 700);
  const auto rows = Score();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].PlayerId, kRb);
  EXPECT_EQ(rows[0].Points, 699);
  EXPECT_EQ(rows[1].PlayerId, kWr);
  EXPECT_EQ(rows[1].Points, 7);
}

// The count says how far the events are read, so one above the 700 slots or below 0 must raise a
// RunError.
TEST_F(PlayerPointsTest, ImpossibleCountIsARangeError) {
  state->WeekStats.Count = 701;
  EXPECT_THROW(ScoreWeekStats(*state), RunError);
  state->WeekStats.Count = -1;
  EXPECT_THROW(ScoreWeekStats(*state), RunError);
}

// ------------------------------------------------------------ from the file

std::vector<std::uint8_t> StatsFile(const std::vector<WeekStatRecord>& weeks) {
  // Encodes the records end to end. A week is found by its position: the second record is week 2.
  std::vector<std::uint8_t> bytes;
  for (const auto& w : weeks) {
    const auto rec = EncodeRecord(w);
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  }
  return bytes;
}

TEST_F(PlayerPointsTest, RealisticWeekUnderBasicScoring) {
  test::TempDir dir;
  state->ProgramDir = dir.Path();
  SetBasicScoring(*state, true);
  AddPlayer(kQb, kPosQB);
  AddPlayer(kRb, kPosRB);
  AddPlayer(kWr, kPosWR);
  AddPlayer(kK, kPosK);
  AddPlayer(12, kPosD);
  AddPlayer(112, kPosST);
  AddPlayer(kLb, kPosLB);

  // Week 2 of the file; week 1 holds something else.
  Event(kQb, PassingTd, 80);
  // Event writes into the State's own week, so each week is built there, copied out and then
  // cleared for the next. The clearing after week 2 also ensures that the scored events come from
  // the file.
  WeekStatRecord week1 = state->WeekStats;
  state->WeekStats = {};
  Event(kQb, PassingTd, 12);
  Event(kQb, PassingTd, 45);
  Event(kQb, Passing, 281, 33, 21, 1);
  Event(kQb, Rushing, 15, 3);  // QB: 3 + 3 = 6
  Event(kRb, RushingTd, 3);
  Event(kRb, Rushing, 112, 24);
  Event(kRb, Receiving, 31, 4);
  Event(kRb, ReceivingTd, 19);  // RB: 6 + 6 = 12
  Event(kWr, Receiving, 94, 6);
  Event(kWr, TwoPointConversions, 0, 0, 0, 1);  // WR: conversions are not in Basic: 0
  Event(kK, FieldGoal, 22);
  Event(kK, FieldGoal, 48);
  Event(kK, FieldGoal, -51);
  Event(kK, ExtraPoints, 0, 3, 0);  // K: 3 + 3 + 3 = 9
  Event(12, DefenseRushing, 88, 2, 1, 3);
  Event(12, DefensePassing, 201, 17, 1, 24);  // one safety: 2
  Event(12, DefensiveTd, 40);                 // D: 2 + 6 = 8
  Event(12, SpecialTeams, 140, 0, 0);         // special teams of team 12, id 112 once loaded
  Event(12, SpecialTeamsTd, 90);              // ST: no Basic rule: 0
  Event(kLb, DefensiveTd, 40);                // LB: 0
  Event(5555, RushingTd, 10);                 // not in the player table: 0
  WeekStatRecord week2 = state->WeekStats;
  state->WeekStats = {};
  dir.Write("STATS95.F95", StatsFile({week1, week2}));

  ComputePlayerPoints(*state, 95, 2);
  std::vector<std::pair<int, float>> got;
  for (int i = 1; i <= 8; ++i)
    got.emplace_back(state->PlayerPoints[i].PlayerId, state->PlayerPoints[i].Points);
  // The four players without points stand in the order of their events. Week 1 holds only a
  // quarterback touchdown, so reading the wrong record would give a single row.
  const std::vector<std::pair<int, float>> expected = {{kRb, 12}, {kK, 9},  {12, 8},  {kQb, 6},
                                                       {kWr, 0},  {112, 0}, {kLb, 0}, {5555, 0}};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(state->PlayerPoints[9], PlayerPointsRow{});
  ASSERT_FALSE(host.events.empty());
  // The last thing the host hears is that the program is no longer busy.
  EXPECT_EQ(host.events.back().kind, test::HostEvent::BusyOff);
}

// A missing file is no exception here: the host beeps once, and the row planted from an earlier
// week is cleared, so old points cannot pass for this week's.
TEST_F(PlayerPointsTest, MissingStatisticsFileGivesAnEmptyWeek) {
  test::TempDir dir;
  state->ProgramDir = dir.Path();
  state->PlayerPoints[1] = {1001, 5};  // an earlier week's row
  ComputePlayerPoints(*state, 95, 1);
  EXPECT_EQ(state->PlayerPoints[1], PlayerPointsRow{});
  EXPECT_EQ(host.Count(test::HostEvent::Beep), 1);
}

// ------------------------------------------------------------------ sort

TEST(SortPlayerPoints, HighestFirstAndEqualRowsKeepTheirOrder) {
  // The table counts from 1 and the arrays from 0, hence the i - 1. The two sevens (1002, 1005)
  // and the two fives (1001, 1003) must keep their order, so the sort has to be stable.
  PlayerPointsTable t;
  const float points[] = {5, 7, 5, -1, 7, 0};
  for (int i = 1; i <= 6; ++i) t[i] = {static_cast<std::int16_t>(1000 + i), points[i - 1]};
  t[7] = {9999, 50};  // beyond n: not part of the sort
  SortPlayerPoints(t, 6);
  const std::int16_t order[] = {1002, 1005, 1001, 1003, 1006, 1004};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(t[i].PlayerId, order[i - 1]) << "row " << i;
  EXPECT_EQ(t[7].PlayerId, 9999);
  EXPECT_THROW(SortPlayerPoints(t, 1501), RunError);
}

// NaN is neither less than nor greater than any number, so comparing the points directly would not
// give the consistent order that a sort needs. NaN has a fixed place instead, behind all numbers,
// even the negative ones.
TEST(SortPlayerPoints, NonsensicalPointsStillSortCleanly) {
  PlayerPointsTable t;
  t[1] = {1, std::numeric_limits<float>::quiet_NaN()};
  t[2] = {2, -3};
  t[3] = {3, 4};
  SortPlayerPoints(t, 3);
  EXPECT_EQ(t[1].PlayerId, 3);
  EXPECT_EQ(t[2].PlayerId, 2);
  EXPECT_TRUE(std::isnan(t[3].Points));
}

}  // namespace
}  // namespace vexa
