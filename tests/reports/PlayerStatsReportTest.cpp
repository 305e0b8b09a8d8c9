/*
 * Checks the NFL player statistics report at three levels. PlayerStatsFixture builds a league and
 * two season files and runs ReportPlayerStats from options to finished file. SpanByTimeFrame calls
 * PlayerStatsSpan alone to see which weeks a set of options covers. StatsGroupTest fills a
 * SeasonStatsTable by hand and passes it to WriteStatsGroup, so ranks and columns can be checked
 * without statistics files. All of them start from the options set in PlayerStatsTest::SetUp.
 */
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/RunError.h"
#include "engine/SeasonStats.h"
#include "engine/StandardScoring.h"
#include "reports/NflPlayerReports.h"
#include "reports/PlayerStatsReport.h"
#include "reports/ReportTest.h"
#include "support/PlayerFixtures.h"

namespace vexa::test {
namespace {

using enum StatEventKind;

using Lines = std::vector<std::string>;

constexpr int kAikman = 1001, kBledsoe = 1002, kCollins = 1003, kSmith = 1004, kRice = 1005, kCoates = 1006,
              kAndersen = 1007, kSwitzer = 1008, kGone = 1999;
// One NFL team gives three ids: 16 for the defense, 116 for special teams and 216 for the offense.
constexpr int kCowboysSt = 116, kCowboysD = 16, kCowboysOffense = 216;

class PlayerStatsTest : public ReportTest {
 protected:
  void SetUp() override {
    state.ProgramDir = dir.Path();
    state.Doc.League.LeagueName = "Test League";
    state.Doc.League.NumTeams = 2;
    NflStatsReportOptions& o = Options();
    for (int p = 1; p <= 9; ++p) o.IncludePosition[p] = true;
    o.NumPlayers = 999;
    o.SelectPlayers = kSelectBoth;
  }
  NflStatsReportOptions& Options() { return state.Doc.League.NflStatsOptions; }

  void Add(std::vector<PlayerRecord>& players, int id, const std::string& name, int position, int team) {
    PlayerRecord p = MakePlayer(id, name, position);
    p.NflTeam = p.StoredNflTeam = static_cast<std::int8_t>(team);
    players.push_back(p);
  }
  // A roster move of the league's log, replayed by the report.
  void Log(int week, int team, TransactionKind kind, int id) {
    // Entries are kept from slot 1 in the order of the calls. A player's moves must therefore be
    // logged in the order they happen.
    TransactionRecord& t = state.Doc.League.Transactions[++state.Doc.League.TransCount];
    t.PlayerId = static_cast<std::int16_t>(id);
    t.Week = static_cast<std::int8_t>(week);
    t.Team = static_cast<std::int8_t>(team);
    t.Kind = kind;
  }

  // An event as the statistics file holds it: special teams under the team.
  static void Event(WeekStatRecord& week, int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0,
                    int b7 = 0) {
    if (kind == SpecialTeamsTd || kind == SpecialTeams) id -= 100;
    week.Events[++week.Count] = {
        static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), kind,
        static_cast<std::uint8_t>(b5), static_cast<std::uint8_t>(b6),    static_cast<std::uint8_t>(b7)};
  }
  // The season is part of the name, so 94 goes to STATS94.F95 and 95 to STATS95.F95. Week n is the
  // nth record of its file.
  void WriteStats(int season, const std::vector<WeekStatRecord>& weeks) {
    std::vector<std::uint8_t> bytes;
    for (const auto& w : weeks) {
      const auto rec = EncodeRecord(w);
      bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    dir.Write("STATS" + std::to_string(season) + ".F95", bytes);
  }
};

// A league with a player of every listed position, whose statistics run
// from 1994 week 17 into 1995 week 2.
class PlayerStatsFixture : public PlayerStatsTest {
 protected:
  void SetUp() override {
    PlayerStatsTest::SetUp();
    std::vector<PlayerRecord> players;
    Add(players, kAikman, "AIKMAN, TROY", kPosQB, 16);
    Add(players, kBledsoe, "BLEDSOE, DREW", kPosQB, 4);
    Add(players, kCollins, "COLLINS, KERRY", kPosQB, 27);
    Add(players, kSmith, "SMITH, EMMITT", kPosRB, 16);
    Add(players, kRice, "RICE, JERRY", kPosWR, 30);
    Add(players, kCoates, "COATES, BEN", kPosTE, 4);
    Add(players, kAndersen, "ANDERSEN, MORTEN", kPosK, 26);
    Add(players, kCowboysSt, "COWBOYS ST", kPosST, 16);
    Add(players, kCowboysD, "COWBOYS", kPosD, 16);
    Add(players, kSwitzer, "SWITZER, BARRY", kPosHC, 16);
    Add(players, kCowboysOffense, "COWBOYS OFFENSE", kPosOL, 16);
    // Starter flags count in the weeks of 1995 only.
    players[0].StarterFlags[1] = 1;
    // Week 17 is covered only as a week of 1994, so this flag must add no starter points.
    players[0].StarterFlags[17] = 1;
    SetPlayers(state, players);
    SetBasicScoring(state.Doc.ScoringRules, true);
    Log(1, 1, TransactionKind::PickedUp, kAikman);
    Log(1, 1, TransactionKind::PickedUp, kSmith);
    Log(1, 2, TransactionKind::PickedUp, kCoates);
    Log(1, 2, TransactionKind::PutOnIR, kCoates);
    // The defense joins team 2 in week 2, the current week, so it counts as active only if the log
    // is replayed that far.
    Log(2, 2, TransactionKind::PickedUp, kCowboysD);

    // Week 17 is the record at index 16. The sixteen empty ones before it have to be written as
    // well, because a record's place gives its week.
    std::vector<WeekStatRecord> season94(17);
    WeekStatRecord& w94 = season94[16];
    Event(w94, kAikman, Passing, 200, 25, 15, 1);
    Event(w94, kAikman, PassingTd, 20);
    Event(w94, kCowboysD, DefenseRushing, 80, 1, 2, 3);
    Event(w94, kCowboysD, DefensePassing, 150, 14, 1);
    Event(w94, kAndersen, FieldGoal, 40);
    WriteStats(94, season94);

    WeekStatRecord w1, w2;
    Event(w1, kAikman, Passing, 250, 30, 20, 0);
    Event(w1, kAikman, PassingTd, 10);
    Event(w1, kAikman, PassingTd, 30);
    Event(w1, kAikman, Rushing, 10, 2);
    Event(w1, kBledsoe, Passing, 300, 40, 22, 2);
    Event(w1, kBledsoe, PassingTd, 15);
    Event(w1, kBledsoe, PassingTd, 5);
    Event(w1, kBledsoe, TwoPointConversions, 0, 1, 0, 0);
    Event(w1, kCollins, Rushing, 20, 3);
    Event(w1, kCollins, RushingTd, 8);
    Event(w1, kSmith, Rushing, 100, 20);
    Event(w1, kSmith, RushingTd, 3);
    Event(w1, kSmith, Receiving, 20, 2);
    Event(w1, kSmith, Passing, 10, 1, 1, 0);
    Event(w1, kSmith, PassingTd, 10);
    Event(w1, kRice, Receiving, 120, 8);
    Event(w1, kRice, ReceivingTd, 40);
    Event(w1, kRice, Rushing, 5, 1);
    Event(w1, kRice, TwoPointConversions, 0, 0, 0, 1);
    Event(w1, kCoates, Receiving, 50, 5);
    // A negative length is a missed kick: -45 is a miss from 45 yards, while 52 and 20 are good.
    Event(w1, kAndersen, FieldGoal, -45);
    Event(w1, kAndersen, FieldGoal, 52);
    Event(w1, kAndersen, FieldGoal, 20);
    Event(w1, kAndersen, ExtraPoints, 0, 3, 1);
    Event(w1, kCowboysSt, SpecialTeams, 90, 1, 1);
    Event(w1, kCowboysSt, SpecialTeamsTd, 95);
    Event(w1, kCowboysD, DefensiveTd, 25);
    Event(w1, kSwitzer, Rushing, 1, 1);
    Event(w1, kCowboysOffense, Rushing, 150, 25);
    Event(w1, kGone, Rushing, 50, 10);  // a player no longer in the table
    Event(w2, kAikman, Passing, 150, 20, 12, 1);
    Event(w2, kBledsoe, Passing, 100, 10, 5, 0);
    Event(w2, kBledsoe, PassingTd, 60);
    Event(w2, kAndersen, FieldGoal, 47);
    WriteStats(95, {w1, w2});

    SetCurrentWeek(state, 2);
    // Two weeks back from week 2 gives 2 - 2 = 0, which is no week, so 17 is added and the span
    // starts in week 17 of 1994.
    Options().TimeFrame = 1;
    Options().PastWeekNum = 2;
    // Quarterbacks by passing TDs, then passing yards, then NFL points.
    Options().Sort1[kPosQB] = 6;
    // The yards decide between the first two: both quarterbacks have three touchdowns, but 1001
    // has 200 + 250 + 150 = 600 yards and 1002 has 300 + 100 = 400.
    Options().Sort2[kPosQB] = 3;
    Options().Sort3[kPosQB] = 0;
  }
};

TEST_F(PlayerStatsFixture, EveryGroupOverTwoSeasons) {
  ReportPlayerStats(state, out);
  EXPECT_TRUE(Golden("player_stats_all_groups"));
}

TEST_F(PlayerStatsFixture, SelectionsChooseByTheReplayedRosters) {
  // The player records say nothing of the rosters until the report replays them.
  for (int i = 1; i <= state.PlayerCount; ++i) state.Players[i].RosterStatus = RosterStatusCode::Available;
  Options().IncludePosition.Fill(false);
  Options().IncludePosition[kPosQB] = true;
  Options().IncludePosition[kPosD] = true;

  Options().SelectPlayers = kSelectActivePlayers;
  ReportPlayerStats(state, out);
  Lines lines = FileLines();
  // Two lines belong to the report's title, and a group has four heading lines plus its players,
  // here one quarterback and one defense.
  ASSERT_EQ(lines.size(), 2u + 5 + 5);
  EXPECT_EQ(lines[6].substr(0, 26), " 1 AIKMAN, TROY        DAL");
  EXPECT_EQ(lines[11].substr(0, 23), " 1 Dallas Cowboys      ");

  Options().SelectPlayers = kSelectFreeAgents;
  ReportPlayerStats(state, out);
  lines = FileLines();
  ASSERT_EQ(lines.size(), 2u + 6 + 4);
  // The star after the rank marks a player on no roster; the active quarterback above has a blank
  // there.
  EXPECT_EQ(lines[6].substr(0, 26), " 1*BLEDSOE, DREW       NE ");
  EXPECT_EQ(lines[7].substr(0, 26), " 2*COLLINS, KERRY      CAR");
}

TEST_F(PlayerStatsTest, SpanByTimeFrame) {
  struct Case {
    int timeFrame, currentWeek, past, year, week;
    StatsSpan span;
  };
  // With time frame 1 a start below 1 goes back season by season. From week 1 with 36 weeks past,
  // 1 - 36 = -35, plus 17 for 1994 is -18, plus 18 for 1993 is 0, and plus 17 for 1992 gives week
  // 17.
  const Case cases[] = {
      {0, 5, 0, 0, 0, {95, 5, 95, 5}},   {1, 3, 5, 0, 0, {94, 15, 95, 3}},  // 3 - 5 + 17
      {1, 3, 2, 0, 0, {95, 1, 95, 3}},                                      // still within 1995
      {1, 3, 30, 0, 0, {93, 8, 95, 3}},                                     // 3 - 30 + 17 + 18
      {1, 1, 36, 0, 0, {92, 17, 95, 1}},                                    // 93 adds 18, 92 adds 17
      {2, 7, 0, 3, 10, {93, 10, 95, 7}},                                    // the year list on "1993"
      {3, 7, 0, 0, 0, {90, 1, 91, 17}},
  };
  for (const Case& c : cases) {
    NflStatsReportOptions& o = Options();
    o.TimeFrame = static_cast<std::int8_t>(c.timeFrame);
    o.PastWeekNum = static_cast<std::int8_t>(c.past);
    o.StartingYear = static_cast<std::int8_t>(c.year);
    o.StartingWeekNum = static_cast<std::int8_t>(c.week);
    // The expected spans use these four for time frame 3 only; they are set in each case, so the
    // other frames must ignore them. Years count from 1990: 0 and 1 become 90 and 91.
    o.StartYear = 0;
    o.StartWeek = 1;
    o.EndYear = 1;
    o.EndWeek = 17;
    SetCurrentWeek(state, c.currentWeek);
    EXPECT_EQ(PlayerStatsSpan(state), c.span) << c.timeFrame << " " << c.past;
  }
  Options().TimeFrame = 4;
  EXPECT_THROW(PlayerStatsSpan(state), RunError);
}

// Groups written straight from a table built here.
class StatsGroupTest : public PlayerStatsTest {
 protected:
  void AddReceivers(int n) {
    std::vector<PlayerRecord> players;
    for (int k = 0; k < n; ++k) {
      Add(players, 2000 + k, "RECEIVER " + std::to_string(k), kPosWR, 1 + k % 30);
      SeasonStatsRow& row = table.FindOrAdd(2000 + k);
      row.Group = kStatsGroupOffense;
      row.NflPoints = 1000 - k;  // already in rank order
    }
    SetPlayers(state, players);
  }
  Lines Group(int position, int numPlayers) {
    out.Open();
    WriteStatsGroup(state, out, table, position, numPlayers);
    out.Close();
    return FileLines();
  }
  SeasonStatsTable table;
};

TEST_F(StatsGroupTest, NumPlayersLimitsAndRanksWrapAtAHundred) {
  AddReceivers(300);
  Lines lines = Group(kPosWR, 10);
  ASSERT_EQ(lines.size(), 4u + 10);
  EXPECT_EQ(lines[13].substr(0, 3), "10*");

  lines = Group(kPosWR, 999);
  ASSERT_EQ(lines.size(), 4u + 300);
  EXPECT_EQ(lines[4 + 98].substr(0, 3), "99*");
  // The rank has two digits and drops its hundreds: row 100 prints 0, row 101 prints 1 and row 300
  // prints 0 again.
  EXPECT_EQ(lines[4 + 99].substr(0, 3), " 0*");
  EXPECT_EQ(lines[4 + 100].substr(0, 3), " 1*");
  EXPECT_EQ(lines[4 + 299].substr(0, 3), " 0*");
}

TEST_F(StatsGroupTest, RowsOutsideThePositionOrGroupDoNotQualify) {
  AddReceivers(2);
  // Rows are counted from 1, so this is the second and last receiver.
  table[2].Group = kStatsGroupKicker;                 // a receiver's row of another group
  table.FindOrAdd(kGone).Group = kStatsGroupOffense;  // no player
  EXPECT_EQ(Group(kPosWR, 999).size(), 4u + 1);
  EXPECT_EQ(Group(kPosRB, 999).size(), 4u);
  // These two positions get a single empty line in place of headings and rows.
  for (int position : {kPosOL, kPosHC}) EXPECT_EQ(Group(position, 999), Lines{""});
}

TEST_F(StatsGroupTest, ColumnsOfAQuarterbackAndAKicker) {
  std::vector<PlayerRecord> players;
  Add(players, kAikman, "AIKMAN, TROY", kPosQB, 16);
  Add(players, kAndersen, "ANDERSEN, MORTEN", kPosK, 26);
  SetPlayers(state, players);
  SeasonStatsRow& qb = table.FindOrAdd(kAikman);
  qb.Group = kStatsGroupOffense;
  qb.Rushes = 4;
  qb.RushYards = -3;
  qb.FantasyPoints = 2.5f;
  qb.StarterPoints = -2.5f;
  SeasonStatsRow& k = table.FindOrAdd(kAndersen);
  k.Group = kStatsGroupKicker;
  k.FGMade35To49 = 2;
  k.FGMissed35To49 = 1;
  k.LongestFG = 47;
  k.NflPoints = 123456;  // wider than its column

  // Without attempts the percentage is 0.0; halves round away from zero.
  EXPECT_EQ(Group(kPosQB, 999)[4],
            " 1*AIKMAN, TROY        DAL   0    0   0.0    0  0   0    4   -3  0    0   3  -3");
  // The range from 35 to 49 shows 2/ 3, made and tried, and so does the total, as no other range
  // has kicks. The six digits of the points are printed in full and push the columns behind them
  // to the right.
  EXPECT_EQ(Group(kPosK, 999)[4],
            " 1*ANDERSEN, MORTEN    ATL   0/ 0   2/ 3   0/ 0   2/ 3  47   0/ 0123456   0   0");
}

}  // namespace
}  // namespace vexa::test
