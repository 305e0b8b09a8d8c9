// The reports replay the rosters from the log as it stands when they run:
// no change of the log, the picks or the current week can leave a report
// with the rosters of before.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/LeagueFiles.h"
#include "engine/RosterReplay.h"
#include "engine/Transactions.h"
#include "engine/WeekCompute.h"
#include "reports/PlayerScoresReport.h"
#include "reports/ReportTest.h"
#include "support/PlayerFixtures.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

class RosterChangesTest : public ReportTest {
 protected:
  void SetUp() override {
    dir.Write("PLAYERS.F95", DatabaseImage({MakeFileRecord(1001, "AIKMAN, TROY", kPosQB, 16),
                                            MakeFileRecord(1002, "YOUNG, STEVE", kPosQB, 30),
                                            MakeFileRecord(1003, "SMITH, EMMITT", kPosRB, 16),
                                            MakeFileRecord(1004, "RICE, JERRY", kPosWR, 30)}));
    state.ProgramDir = dir.Path();
    CreateNewLeague(state);
    state.Doc.League.NumTeams = 2;
    state.Doc.League.Teams[1].TeamName = "Bears";
    state.Doc.League.Teams[2].TeamName = "Wolves";
    state.LeagueFileName = data.File("CHANGES.FL5");
  }

  void Move(int team, TransactionKind kind, std::int16_t id) {
    TransactionRecord move;
    move.Team = static_cast<std::int8_t>(team);
    move.Kind = kind;
    move.PlayerId = id;
    ASSERT_TRUE(AddTransaction(state, move));
    SortTransactionsByWeek(state);
  }

  // The individual scores report of `s`: for each team the names of the
  // players it lists.
  std::vector<std::vector<std::string>> Report37(State& s) {
    {
      // The week as the report runner computes it before the writer.
      const WeekRosters rosters = BuildWeekRosters(s);
      ComputeWeek(s, s.CurrentWeek, rosters);
      Report report{dir.Path(), host, false};
      ReportIndividualScores(s, report, rosters);
    }
    std::vector<std::vector<std::string>> teams(1);
    for (const std::string& line : FileLines()) {
      if (line.rfind("Team #", 0) == 0) {
        teams.emplace_back();
        continue;
      }
      // A player line: a position label or three blanks, then his name in
      // 20; statistics lines and totals start with more blanks or fewer.
      const bool label = line.size() > 23 && line[0] != ' ' && line[0] != '=';
      const bool blanks = line.size() > 23 && line.rfind("   ", 0) == 0 && line[3] != ' ';
      if (teams.size() > 1 && (label || blanks)) {
        std::string name = line.substr(3, 20);
        teams.back().push_back(name.erase(name.find_last_not_of(' ') + 1));
      }
    }
    return teams;
  }

  using Teams = std::vector<std::vector<std::string>>;

  TempDir data;
};

TEST_F(RosterChangesTest, APickUpATradeADeletionAndAWeekChangeEachShowInTheNextReport) {
  Move(1, TransactionKind::Keeper, 1001);
  Move(1, TransactionKind::Keeper, 1004);
  EXPECT_EQ(Report37(state), (Teams{{}, {"AIKMAN, TROY", "RICE, JERRY"}, {}}));

  Move(2, TransactionKind::PickedUp, 1002);
  EXPECT_EQ(Report37(state), (Teams{{}, {"AIKMAN, TROY", "RICE, JERRY"}, {"YOUNG, STEVE"}}));

  ASSERT_TRUE(AddTrade(state, 1, 2, 1001));
  SortTransactionsByWeek(state);
  EXPECT_EQ(Report37(state), (Teams{{}, {"RICE, JERRY"}, {"AIKMAN, TROY", "YOUNG, STEVE"}}));

  const auto& log = state.Doc.League.Transactions;
  int pickUp = 0;
  for (int i = 1; i <= state.Doc.League.TransCount; ++i)
    if (log[i].Kind == TransactionKind::PickedUp) pickUp = i;
  ASSERT_NE(pickUp, 0);
  DeleteTransaction(state, pickUp);
  RebuildRosterStatus(state);
  EXPECT_EQ(Report37(state), (Teams{{}, {"RICE, JERRY"}, {"AIKMAN, TROY"}}));

  // A pick-up in week 3 is not there in week 2, and is in week 3 again.
  SetCurrentWeek(state, 3);
  Move(1, TransactionKind::PickedUp, 1003);
  EXPECT_EQ(Report37(state), (Teams{{}, {"SMITH, EMMITT", "RICE, JERRY"}, {"AIKMAN, TROY"}}));
  SetCurrentWeek(state, 2);
  EXPECT_EQ(Report37(state), (Teams{{}, {"RICE, JERRY"}, {"AIKMAN, TROY"}}));
  SetCurrentWeek(state, 3);
  const Teams week3 = Report37(state);
  EXPECT_EQ(week3, (Teams{{}, {"SMITH, EMMITT", "RICE, JERRY"}, {"AIKMAN, TROY"}}));

  // The log saved and opened again gives the same rosters.
  state.LeagueChanged = true;
  SaveLeague(state);
  ReleaseLeagueFiles(state);  // the program ends before the next one opens the league
  auto reopened = std::make_unique<State>(host);
  reopened->ProgramDir = dir.Path();
  LoadLeague(*reopened, state.LeagueFileName);
  SetCurrentWeek(*reopened, 3);
  EXPECT_EQ(reopened->Doc.League.TransCount, state.Doc.League.TransCount);
  EXPECT_EQ(Report37(*reopened), week3);
}

}  // namespace
}  // namespace vexa::test
