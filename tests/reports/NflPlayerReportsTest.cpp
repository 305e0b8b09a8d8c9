/*
 * Builds one table of players in SetUp and runs the NFL player reports over it, checking files,
 * exact lines and the changes that reports leave in the state. Some reports reorder the player
 * records or switch the team name style, so the order of calls within a test matters. Out-of-range
 * selections, positions and teams must end in a RunError.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/RunError.h"
#include "reports/NflPlayerReports.h"
#include "reports/ReportTest.h"
#include "support/PlayerFixtures.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

// A value-initialised Rookie has round 0, which Add takes as "no draft data".
struct Rookie {
  int round, pick, height, weight;
};

// Players of Miami (3) and a few other teams, out of name order, with every
// roster status; rookies with the draft data of the ordinal and height cases.
class NflPlayerReportTest : public ReportTest {
 protected:
  void SetUp() override {
    Add(1001, "SMITH, JOHN", kPosQB, 3, RosterStatusCode::Active);
    Add(1002, "ADAMS, BOB", kPosQB, 3, RosterStatusCode::Available);
    Add(1003, "JONES, AL", kPosK, 3, RosterStatusCode::Available);
    // Picks 21 and 101 against 111, 112 and 113 cover the English rule that numbers ending in 11
    // to 13 take "th". Zero height and weight stand beside filled ones.
    Add(1004, "BROWN, TIM", kPosRB, 7, RosterStatusCode::InjuredReserve, {2, 21, 74, 115});
    Add(1005, "ZED, ZACH", kPosRB, 3, RosterStatusCode::Available, {1, 101, 0, 0});
    Add(1006, "CARR, DAN", kPosWR, 3, RosterStatusCode::IRReplacement, {4, 111, 70, 90});
    Add(1007, "DOE, JIM", kPosWR, 0, RosterStatusCode::Protected, {4, 112, 0, 0});
    Add(1008, "FOX, FRED", kPosTE, 12, RosterStatusCode::Available, {5, 113, 77, 150});
    // The only drafted player here whose year is not the default 95.
    Add(1009, "ELLIS, ED", kPosTE, 25, RosterStatusCode::Available, {3, 80, 75, 140}, 94);
    Add(3, "DOLPHINS", kPosD, 3, RosterStatusCode::Active);
    Add(1010, "SHULA, DON", kPosHC, 3, RosterStatusCode::Available);
    // Players reach the state only here, so an Add after this call would change just the local
    // vector.
    SetPlayers(state, players);
  }
  void Add(int id, const std::string& name, int position, int nflTeam, RosterStatusCode status,
           Rookie draft = {}, int draftYear = 95) {
    PlayerRecord p = MakePlayer(id, name, position);
    p.NflTeam = static_cast<std::int8_t>(nflTeam);
    p.StoredNflTeam = p.NflTeam;
    p.RosterStatus = status;
    if (draft.round != 0) {
      p.NflDraftYear = static_cast<std::int8_t>(draftYear);
      p.NflDraftRound = static_cast<std::int8_t>(draft.round);
      p.NflDraftPick = static_cast<std::int16_t>(draft.pick);
      p.Height = static_cast<std::uint8_t>(draft.height);
      p.Weight = static_cast<std::uint8_t>(draft.weight);
    }
    players.push_back(p);
  }
  std::vector<PlayerRecord> players;
};

TEST_F(NflPlayerReportTest, AlphabeticalBySelection) {
  const char* goldens[] = {"nfl_players_alphabetical_active", "nfl_players_alphabetical_free_agents",
                           "nfl_players_alphabetical_both"};
  // The selection is also the index into goldens: 0 active, 1 free agents, 2 both. The later
  // passes start from a table the first has already sorted.
  for (int selection = 0; selection <= 2; ++selection) {
    ReportPlayersAlphabetical(state, out, selection);
    EXPECT_TRUE(Golden(goldens[selection])) << selection;
  }
  // The name order moved the records themselves.
  const std::vector<int> ids = TableIds(state);
  // ADAMS was added second and ZED fifth, so these ids at the two ends show that the table itself
  // was sorted.
  EXPECT_EQ(ids.front(), 1002);
  EXPECT_EQ(ids.back(), 1005);
  EXPECT_THROW(ReportPlayersAlphabetical(state, out, 3), RunError);
}

TEST_F(NflPlayerReportTest, ActivePlayersOfALeagueWithoutRostersIsTheHeadingOnly) {
  for (int i = 1; i <= state.PlayerCount; ++i) state.Players[i].RosterStatus = RosterStatusCode::Available;
  ReportPlayersAlphabetical(state, out, kSelectActivePlayers);
  EXPECT_EQ(FileLines(), (Lines{"Alphabetical List of NFL Players", std::string(32, '='),
                                "(Active Fantasy Players Only)"}));
}

TEST_F(NflPlayerReportTest, AllPositionsListEveryPositionWithItsPlural) {
  ReportAllPositionPlayers(state, out);
  EXPECT_TRUE(Golden("nfl_players_all_positions"));

  ReportPositionPlayers(state, out, kPosWR);
  // Names are padded to 20 characters and followed by two blanks. NFL team 0 prints as "No Team".
  EXPECT_EQ(FileLines(), (Lines{"Alphabetical List of NFL Wide Receivers", std::string(39, '='),
                                "CARR, DAN             Miami Dolphins", "DOE, JIM              No Team"}));
  EXPECT_THROW(ReportPositionPlayers(state, out, 13), RunError);
}

TEST_F(NflPlayerReportTest, TeamRosterLeadsEachPositionWithItsAbbreviation) {
  ReportNflTeamRoster(state, out, 3);
  EXPECT_TRUE(Golden("nfl_team_roster_miami"));

  ReportAllNflTeamRosters(state, out);
  // Each of the 30 teams takes a heading, an underline and an empty line, plus one line per
  // player: seven for Miami and one each for teams 7, 12 and 25. DOE has team 0 and is on no
  // roster, which makes 100 lines.
  const Lines lines = FileLines();
  // Teams with no players are a heading and its underline.
  ASSERT_EQ(lines.size(), 30u * 3 + 7 + 1 + 1 + 1);
  EXPECT_EQ(lines[0], "Team Roster for the Buffalo Bills");
  EXPECT_EQ(lines[2], "");
  // Teams 1 and 2 have no players and take three lines each, so team 3 starts at 6.
  EXPECT_EQ(lines[6], "Team Roster for the Miami Dolphins");
  EXPECT_EQ(lines[8], "QB: ADAMS, BOB          ");  // names keep their 20 characters
  EXPECT_EQ(lines.back(), "");
  EXPECT_THROW(ReportNflTeamRoster(state, out, 0), RunError);
}

TEST_F(NflPlayerReportTest, RookieListSwitchesToNicknames) {
  // Without this check a style that was already nicknames would let the later expectation pass for
  // the wrong reason.
  ASSERT_EQ(state.NflTeamNameStyle, kNflTeamNameFull);
  ReportRookieList(state, out);
  EXPECT_TRUE(Golden("nfl_rookie_list"));
  EXPECT_EQ(state.NflTeamNameStyle, kNflTeamNameNickname);
  // Later reports print nicknames.
  ReportPositionPlayers(state, out, kPosK);
  // The kicker's team was "Miami Dolphins" in full style; the short name shows that the rookie
  // list's switch outlives its own report.
  EXPECT_EQ(FileLines().back(), "JONES, AL             Dolphins");
}

}  // namespace
}  // namespace vexa::test
