#include <string>
#include <vector>

#include "engine/NamePacking.h"
#include "reports/DraftReports.h"
#include "reports/ReportTest.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

class DraftReportTest : public ReportTest {
 protected:
  void SetUp() override { state.Doc.League.LeagueName = "Test League"; }
  void Position(int p, bool used, int rosterMax) {
    state.Doc.League.ValidPositions[p] = used;
    state.Doc.League.RosterMax[p] = static_cast<std::int8_t>(rosterMax);
  }
};

TEST_F(DraftReportTest, WorksheetWithoutPositions) {
  Position(13, true, 2);  // not a position of the worksheet
  ReportDraftWorksheet(state, out);
  const std::string header = "   Player Name         NFL Team       Round       Notes         ";
  EXPECT_EQ(FileLines(), (Lines{"Fantasy Team Draft Worksheet for Test League", std::string(44, '='), "",
                                header, std::string(64, '-')}));
}

TEST_F(DraftReportTest, WorksheetLinesFollowTheRosterMaximum) {
  Position(1, true, 0);   // QB: one line
  Position(2, true, 4);   // RB: four
  Position(3, true, 2);   // WR: two
  Position(4, false, 3);  // TE not used
  Position(5, true, 1);   // K: one
  Position(9, true, -1);  // D: one
  ReportDraftWorksheet(state, out);
  EXPECT_TRUE(Golden("draft_worksheet"));
}

TEST_F(DraftReportTest, PickListsWithoutRounds) {
  state.Doc.League.DraftRounds[1].PickCount = 3;  // rounds beyond NumRounds are not listed
  ReportDraftOrder(state, out);
  EXPECT_EQ(FileLines(), (Lines{"Draft Order for Test League", std::string(27, '=')}));
  ReportDraftPickSummary(state, out);
  EXPECT_EQ(FileLines(), (Lines{"Draft Pick Summary for Test League", std::string(34, '=')}));
}

// Three rounds: round 1 of four picks (team 3 has a 30-character name),
// round 2 of none, round 3 of seven with a pick that no team holds. Round 1
// has data beyond its pick count and round 4 beyond the rounds in use.
class DraftPickList : public DraftReportTest {
 protected:
  void SetUp() override {
    DraftReportTest::SetUp();
    LeagueRecord& league = state.Doc.League;
    league.NumTeams = 4;
    league.Teams[1].TeamName = "Bears";
    league.Teams[2].TeamName = "Cats";
    league.Teams[3].TeamName = std::string(30, 'L');
    league.Teams[4].TeamName = "Dogs";
    league.NumRounds = 3;
    SetRound(1, {1, 2, 3, 4});
    league.DraftRounds[1].Picks[5].Team = 1;
    SetRound(2, {});
    SetRound(3, {4, 3, 2, 1, 0, 2, 3});
    SetRound(4, {1});
    AddPlayer(1001, "SMITH, BOB");
    AddPlayer(1002, "JONES, AL");
    AddPlayer(-9001, "OUR KICKER");
  }
  void SetRound(int r, const std::vector<int>& teams) {
    DraftRound& round = state.Doc.League.DraftRounds[r];
    round.PickCount = static_cast<std::int8_t>(teams.size());
    for (std::size_t k = 0; k < teams.size(); ++k)
      round.Picks[static_cast<int>(k) + 1].Team = static_cast<std::int8_t>(teams[k]);
  }
  void AddPlayer(int id, const std::string& name) {
    PlayerRecord& p = state.Players[++state.PlayerCount];
    p.Id = static_cast<std::int16_t>(id);
    p.Name = PackStr(name, kPackedNameBytes);
  }
  void Amount(int r, int k, double dollars) { state.Doc.Auction.Amounts[r][k] = Real6::FromDouble(dollars); }
  void Pick(int r, int k, int playerId) {
    state.Doc.League.DraftRounds[r].Picks[k].PlayerId = static_cast<std::int16_t>(playerId);
  }
};

TEST_F(DraftPickList, BeforeTheDraft) {
  Amount(1, 1, 12.5);  // no amount column without an auction draft
  ReportDraftOrder(state, out);
  EXPECT_TRUE(Golden("draft_order_before_draft"));
}

TEST_F(DraftPickList, AfterAnAuctionDraft) {
  state.Doc.League.AuctionDraft = true;
  Pick(1, 1, 1001);
  Pick(1, 2, 1002);
  Pick(1, 4, -9001);
  Pick(3, 5, 1001);  // the pick without a team
  Pick(3, 7, 4242);  // a player not in the table has no name
  Amount(1, 1, 12.5);
  Amount(1, 2, 1234567.89);
  Amount(3, 5, 0.125);
  ReportDraftPickSummary(state, out);
  EXPECT_TRUE(Golden("draft_pick_summary_auction"));
}

}  // namespace
}  // namespace vexa::test
