#include <string>
#include <vector>

#include "reports/FantasyLeagueTest.h"
#include "reports/LineUpReports.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

class LineUpReportTest : public FantasyLeagueTest {};

TEST_F(LineUpReportTest, StartingLineUpsOfEveryKindOfGame) {
  // Week 2: a full game, a slot without a home team (skipped), a game in
  // which neither team starts anyone, and a home team without an opponent.
  Teams({"Bears", "Wolves", std::string(30, 'L'), "Empty", "Homeless", "Loners", "Idle", "Idle Too"});
  SetCurrentWeek(state, 2);
  Keep(1, Add(1001, kPosQB, "JOE MONTANA", 30), {1, 2});
  Keep(1, Add(1002, kPosRB, "BARRY SANDERS", 22), {2});
  Keep(1, Add(1003, kPosWR, "JERRY RICE", 30), {1});  // bench this week
  Keep(1, Add(1004, kPosK, "MORTEN ANDERSEN", 26), {2});
  Keep(2, Add(16, kPosD, "COWBOYS", 16), {2});
  Keep(2, Add(-9001, kPosRB, "LOCAL HERO", 0), {2});  // a league-defined player without an NFL team
  Keep(3, Add(1005, kPosTE, "BEN COATES", 4), {1});
  Keep(5, Add(1006, kPosQB, "BRETT FAVRE", 23), {2});
  Keep(6, Add(1007, kPosWR, "CRIS CARTER", 24), {2});
  Game(2, 1, 1, 2);
  Game(2, 2, 0, 5);
  Game(2, 3, 3, 4);
  Game(2, 4, 6, 0);
  Game(1, 1, 7, 8);  // another week's game
  ReportStartingLineUps(state, out);
  EXPECT_TRUE(Golden("starting_line_ups"));
}

TEST_F(LineUpReportTest, StartingLineUpBlockStopsAtFiftyRows) {
  Teams({"Full", "Other"});
  for (int k = 1; k <= 50; ++k) Keep(1, Add(1000 + k, kPosWR, "WR " + std::to_string(100 + k), 1), {1});
  Game(1, 1, 1, 2);
  ReportStartingLineUps(state, out);
  const Lines lines = FileLines();
  ASSERT_EQ(lines.size(), 3u + 2u + 50u);  // no blank row after the fiftieth starter
  EXPECT_EQ(lines.back(), PadToWidth("WR: " + PadToWidth("WR 150", 20) + "Bills", 40));
}

class TransactionReportTest : public FantasyLeagueTest {
 protected:
  void SetUp() override {
    FantasyLeagueTest::SetUp();
    Teams(std::vector<std::string>(12, "Team"));
    SetCurrentWeek(state, 3);
    Add(1001, kPosQB, "STEVE YOUNG", 30);
    Add(1002, kPosRB, "EMMITT SMITH", 16);
    Add(1003, kPosWR, "JERRY RICE", 30);
    Add(1004, kPosK, "JASON ELAM", 11);
    Add(1005, kPosTE, "BEN COATES", 4);  // a full name of 20 characters
    Keep(3, 1004);
    Log(1, 3, TransactionKind::PickedUp, 1001);
    Log(1, 12, TransactionKind::Dropped, 1002);
    Log(1, 12, TransactionKind::PutOnIR, 1003);
    Trade(2, 3, 12, 1001);  // the only move of week 2
    Log(3, 12, TransactionKind::IRReplacement, 1005);
    Log(3, 12, TransactionKind::ReactivatedFromIR, 1003);
    Log(3, 4, TransactionKind::PutInProtectedPool, 1004);
    Log(3, 4, TransactionKind::ReactivatedFromProtectedPool, 1004);
    Log(3, 9, TransactionKind::PickedUp, 1999);  // a player no longer in the table
    Log(4, 1, TransactionKind::PickedUp, 1002);  // a week after the current one
  }
};

TEST_F(TransactionReportTest, ToDateInFullNames) {
  ReportTransactionsToDate(state, out);
  EXPECT_TRUE(Golden("transactions_to_date_full_names"));
}

TEST_F(TransactionReportTest, ToDateInNicknamesAfterTheRostersReport) {
  ReportRosters(state, out);
  ReportTransactionsToDate(state, out);
  EXPECT_TRUE(Golden("transactions_to_date_nicknames"));
}

TEST_F(TransactionReportTest, ThisWeekWithoutMovesSaysSo) {
  SetCurrentWeek(state, 2);
  ReportTransactionsThisWeek(state, out);
  const std::string heading = "Test League Transactions for Week # 2";
  EXPECT_EQ(FileLines(),
            (Lines{heading, std::string(heading.size(), '-'), "No Transactions this week.", ""}));
}

TEST_F(LineUpReportTest, RostersInPairsWithAnOddTeamAlone) {
  // Team 1 has fewer players than team 2, team 4 none; team 5 stands alone.
  // Team 1 traded a player to team 2 in the current week; team 2's drop in
  // week 3 has not happened yet.
  Teams({std::string(30, 'B'), "Wolves", "Lions", "Empty", "Loners"});
  SetCurrentWeek(state, 2);
  Keep(1, Add(1001, kPosQB, "STEVE YOUNG", 30));
  Keep(1, Add(1002, kPosRB, "RICKY WATTERS", 18));
  Keep(1, Add(1003, kPosRB, "AARON CRAVER", 14));
  Trade(2, 1, 2, 1003);
  Keep(2, Add(1004, kPosQB, "TROY AIKMAN", 16));
  Keep(2, Add(1005, kPosQB, "JIM KELLY", 1));
  Keep(2, Add(16, kPosD, "COWBOYS", 16));
  Log(3, 2, TransactionKind::Dropped, 1005);
  Keep(3, Add(1006, kPosWR, "HERMAN MOORE", 22));
  Keep(3, Add(1007, kPosTE, "BRENT JONES", 30));
  Keep(3, Add(1008, kPosTE, "JAY NOVACEK", 16));
  Keep(5, Add(1009, kPosK, "MORTEN ANDERSEN", 26));
  Keep(5, Add(1010, kPosK, "JOHN KASAY", 27));
  ReportRosters(state, out);
  EXPECT_TRUE(Golden("rosters_five_teams"));
  EXPECT_EQ(state.NflTeamNameStyle, kNflTeamNameNickname);
}

}  // namespace
}  // namespace vexa::test
