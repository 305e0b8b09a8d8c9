#include <string>
#include <vector>

#include "reports/LeagueReports.h"
#include "reports/ReportTest.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

class LeagueReportTest : public ReportTest {
 protected:
  void SetUp() override {
    state.Doc.League.LeagueName = "Test League";
    state.Doc.League.Commissioner = "Pat Smith";
    state.Doc.League.NumDivisions = 1;
    state.Doc.League.DivisionNames[1] = "East";
    for (auto& team : state.Doc.League.Teams) team.Division = 1;
  }
  TeamRecord& Team(int t) { return state.Doc.League.Teams[t]; }
  void AddKitty(int team, int week, const std::string& description, float amount, bool payment) {
    KittyEntry& e = state.Doc.Kitty[++state.Doc.League.KittyCount];
    e.Team = static_cast<std::uint8_t>(team);
    e.Week = static_cast<std::uint8_t>(week);
    e.Description = description;
    e.Amount = amount;
    e.Payment = payment ? 1 : 0;
  }
};

TEST_F(LeagueReportTest, InfoWithoutTeamsIsTitleAndCommissioner) {
  ReportLeagueInfo(state, out);
  const std::string title = std::string(34, ' ') + "Test League" + std::string(35, ' ');
  EXPECT_EQ(FileLines(),
            (Lines{title, std::string(80, '='), std::string(29, ' ') + "Commissioner: Pat Smith"}));
}

TEST_F(LeagueReportTest, InfoPairsTeamsInTwoColumns) {
  // Team 1 has every field, team 2 no address (its phones stand beside team
  // 1's address), team 3 only a name, team 4 two phones; team 5 stands alone.
  // The second division's name is 60 characters long.
  state.Doc.League.NumTeams = 5;
  state.Doc.League.NumDivisions = 2;
  state.Doc.League.DivisionNames[2] = std::string(30, 'N') + std::string(30, 'S');
  TeamRecord& t1 = Team(1);
  t1.TeamName = "Bears";
  t1.CoachName = "Ann Lee";
  t1.Address1 = "12 Main St";
  t1.Address2 = "Apt 4";
  t1.Address3 = "Springfield";
  t1.HomePhone = "555-1234";
  t1.WorkPhone = "555-9876";
  t1.FaxPhone = "555-0000";
  t1.Comment1 = "Champion 1994";
  t1.Comment2 = std::string(40, 'c');
  TeamRecord& t2 = Team(2);
  t2.TeamName = std::string(30, 'W');
  t2.CoachName = "Bo Jo";
  t2.HomePhone = "555-2222";
  t2.Comment1 = "Late fee";
  t2.Division = 2;
  Team(3).TeamName = "Empty";
  TeamRecord& t4 = Team(4);
  t4.TeamName = "Four";
  t4.CoachName = "Dee";
  t4.WorkPhone = "555-4444";
  t4.FaxPhone = "555-4445";
  t4.Division = 2;
  TeamRecord& t5 = Team(5);
  t5.TeamName = "Caf\xE9";
  t5.CoachName = "Eve";
  t5.Address2 = "PO Box 5";
  t5.Comment2 = "Second comment only";
  ReportLeagueInfo(state, out);
  EXPECT_TRUE(Golden("league_info_five_teams"));
}

TEST_F(LeagueReportTest, InfoOfOneDivisionHasNoDivisionLines) {
  state.Doc.League.NumTeams = 2;
  Team(1).TeamName = "A";
  Team(2).TeamName = "B";
  ReportLeagueInfo(state, out);
  const Lines lines = FileLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Team #1: A" + std::string(30, ' ') + "Team #2: B");
  EXPECT_EQ(lines[5], "Coach " + std::string(34, ' ') + "Coach ");
}

// A team without a division, or with one beyond the table, is listed with an
// empty division name.
TEST_F(LeagueReportTest, InfoListsATeamWithoutADivision) {
  state.Doc.League.NumTeams = 2;
  state.Doc.League.NumDivisions = 2;
  Team(1).TeamName = "A";
  Team(1).Division = 0;
  Team(2).TeamName = "B";
  Team(2).Division = 200;
  ReportLeagueInfo(state, out);
  const Lines lines = FileLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[4], "Team #1: A" + std::string(30, ' ') + "Team #2: B");
  EXPECT_EQ(lines[5], "()" + std::string(38, ' ') + "()");
}

TEST_F(LeagueReportTest, KittyWithoutTeams) {
  ReportKittyTransactions(state, out);
  EXPECT_EQ(FileLines(), (Lines{"Kitty Transactions for Test League", std::string(34, '='), ""}));
}

TEST_F(LeagueReportTest, KittyRunningBalances) {
  // Team 1 owes 15 after a debit and a payment, team 2 has no entries, team 3
  // has overpaid; entries of teams outside the league are not listed.
  state.Doc.League.NumTeams = 3;
  Team(1).TeamName = "Bears";
  Team(1).CoachName = "Ann Lee";
  Team(2).TeamName = "Wolves";
  Team(2).CoachName = "Bo Jo";
  Team(3).TeamName = "Caf\xE9";
  Team(3).CoachName = "Eve";
  AddKitty(1, 0, "League Fee", 25, false);
  AddKitty(3, 2, std::string(30, 'd'), 10, false);
  AddKitty(4, 3, "Not in the league", 99, false);
  AddKitty(1, 12, "Payment", 10, true);
  AddKitty(3, 4, "Payment", 25, true);
  AddKitty(3, 5, "Eighth of a dollar", 0.125f, false);  // a half cent rounds up
  ReportKittyTransactions(state, out);
  EXPECT_TRUE(Golden("kitty_transactions"));
}

}  // namespace
}  // namespace vexa::test
