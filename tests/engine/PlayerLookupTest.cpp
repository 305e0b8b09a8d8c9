#include <gtest/gtest.h>

#include <string>

#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"

namespace vexa {
namespace {

using test::MakePlayer;
using test::SetPlayers;

class PlayerLookupTest : public ::testing::Test {
 protected:
  test::RecordingHost host;
  State state{host};
};

TEST_F(PlayerLookupTest, EmptyTableFindsNothing) {
  // Records left behind beyond PlayerCount are not players.
  state.Players[1] = MakePlayer(1001, "LEFT, OVER");
  state.PlayerCount = 0;
  EXPECT_EQ(FindPlayerIndex(state, 1001), 0);
  EXPECT_EQ(FindPlayerIndex(state, 0), 0);
  EXPECT_EQ(PlayerNameById(state, 1001), "");
}

TEST_F(PlayerLookupTest, FindsFirstRecordOfAnIdAndNothingElse) {
  SetPlayers(state, {MakePlayer(1001, "ADAMS, AL"), MakePlayer(7, "CLEVELAND DEFENSE"),
                     MakePlayer(1001, "BAKER, BO"), MakePlayer(-9003, "OWN, PLAYER")});
  EXPECT_EQ(FindPlayerIndex(state, 1001), 1);
  EXPECT_EQ(FindPlayerIndex(state, 7), 2);
  EXPECT_EQ(FindPlayerIndex(state, -9003), 4);
  for (int missing : {0, 8, 1002, -9001, 40000, -40000}) {
    EXPECT_EQ(FindPlayerIndex(state, missing), 0) << missing;
  }
  EXPECT_EQ(PlayerNameById(state, 1001), "ADAMS, AL           ");
  EXPECT_EQ(PlayerNameById(state, 1002), "");
}

TEST_F(PlayerLookupTest, FollowsChangesOfTheTable) {
  SetPlayers(state, {MakePlayer(1001, "A"), MakePlayer(1002, "B"), MakePlayer(1003, "C")});
  ASSERT_EQ(FindPlayerIndex(state, 1003), 3);

  // Appended, as the add-player dialog does.
  state.Players[4] = MakePlayer(-9001, "D");
  state.PlayerCount = 4;
  EXPECT_EQ(FindPlayerIndex(state, -9001), 4);

  // The first record deleted: the later ones move down.
  for (int i = 1; i < 4; ++i) state.Players[i] = state.Players[i + 1];
  state.PlayerCount = 3;
  EXPECT_EQ(FindPlayerIndex(state, 1001), 0);
  EXPECT_EQ(FindPlayerIndex(state, 1002), 1);
  EXPECT_EQ(FindPlayerIndex(state, -9001), 3);

  // Two records exchanged, with the change announced.
  std::swap(state.Players[1], state.Players[3]);
  state.PlayerSort.ClearFlags();
  EXPECT_EQ(FindPlayerIndex(state, -9001), 1);
  EXPECT_EQ(FindPlayerIndex(state, 1002), 3);

  // A record replaced without notice is noticed when its old id is looked up.
  state.Players[2] = MakePlayer(1009, "E");
  EXPECT_EQ(FindPlayerIndex(state, 1003), 0);
  EXPECT_EQ(FindPlayerIndex(state, 1009), 2);
}

TEST_F(PlayerLookupTest, FindsThePointsRowOfAPlayer) {
  EXPECT_EQ(FindPlayerPointsIndex(state, 1001), 0);  // nothing computed yet

  SetPlayers(state, {MakePlayer(1001, "A"), MakePlayer(107, "CLEVELAND SPEC TM")});
  state.PlayerPoints[1] = {1001, 12.0f};
  state.PlayerPoints[2] = {2002, 0.0f};  // a player the league does not load
  state.PlayerPoints[3] = {107, -2.0f};  // ranked below more rows than PlayerCount
  state.PlayerPoints[4] = {1001, 3.0f};
  EXPECT_EQ(FindPlayerPointsIndex(state, 1001), 1);
  EXPECT_EQ(FindPlayerPointsIndex(state, 107), 3);
  EXPECT_EQ(FindPlayerPointsIndex(state, 1002), 0);
  EXPECT_EQ(FindPlayerPointsIndex(state, 0), 0);  // not the first empty row
}

struct NflNameCase {
  int team;
  std::uint8_t style;
  bool pad;
  bool article;
  std::string expected;
};

class NflTeamNameTest : public PlayerLookupTest, public ::testing::WithParamInterface<NflNameCase> {};

TEST_P(NflTeamNameTest, FormatsByStyle) {
  const auto& c = GetParam();
  state.NflTeamNameStyle = c.style;
  EXPECT_EQ(NFLTeamName(state, c.team, c.pad, c.article), c.expected);
}

constexpr std::uint8_t kFull = kNflTeamNameFull;
constexpr std::uint8_t kNick = kNflTeamNameNickname;

INSTANTIATE_TEST_SUITE_P(Cases, NflTeamNameTest,
                         ::testing::Values(NflNameCase{0, kFull, true, false, "No Team             "},
                                           NflNameCase{0, kNick, true, false, "No Team    "},
                                           NflNameCase{0, kNick, true, true, "No Team        "},
                                           NflNameCase{0, kNick, false, true, "No Team"},
                                           NflNameCase{9, kFull, true, false, "Jacksonville Jaguars"},
                                           NflNameCase{9, kFull, false, true, "Jacksonville Jaguars"},
                                           NflNameCase{1, kFull, true, false, "Buffalo Bills       "},
                                           NflNameCase{1, kNick, false, false, "Bills"},
                                           NflNameCase{1, kNick, false, true, "the Bills"},
                                           NflNameCase{1, kNick, true, true, "the Bills      "},
                                           NflNameCase{12, kNick, false, false, "Chiefs"},
                                           NflNameCase{25, kNick, true, false, "Buccaneers "},
                                           NflNameCase{25, kNick, true, true, "the Buccaneers "},
                                           NflNameCase{30, kNick, false, false, "49ers"}));

TEST_F(PlayerLookupTest, NflTeamOutsideTheTableIsARangeError) {
  for (int team : {-1, 31}) {
    try {
      NFLTeamName(state, team, false, false);
      ADD_FAILURE() << team;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), RunErrorKind::RangeCheck);
    }
  }
}

TEST_F(PlayerLookupTest, FantasyTeamNamesPadToTheLongestTeamInUse) {
  state.League.NumTeams = 2;
  state.League.Teams[1].TeamName = "Hogs";
  state.League.Teams[2].TeamName = "Sharks!!";
  state.League.Teams[3].TeamName = "A Team Beyond NumTeams";
  EXPECT_EQ(FantasyTeamName(state, 1, false), "Hogs");
  EXPECT_EQ(FantasyTeamName(state, 0, false), "(none)");
  EXPECT_EQ(FantasyTeamName(state, 1, true), "Hogs     ");
  EXPECT_EQ(FantasyTeamName(state, 2, true), "Sharks!! ");
  EXPECT_EQ(FantasyTeamName(state, 0, true), "(none)   ");
  EXPECT_EQ(FantasyTeamName(state, 3, true), "A Team Beyond NumTeams");
  EXPECT_THROW(FantasyTeamName(state, 21, false), RunError);
}

TEST_F(PlayerLookupTest, FantasyTeamNamesWithEveryNameEmptyPadToWidthOne) {
  state.League.NumTeams = 4;
  EXPECT_EQ(FantasyTeamName(state, 0, true), "(none)");
  EXPECT_EQ(FantasyTeamName(state, 2, true), "  ");
  EXPECT_EQ(FantasyTeamName(state, 2, false), "");
}

}  // namespace
}  // namespace vexa
