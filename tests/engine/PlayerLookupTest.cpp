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

// The table the name searches run over; names are stored in upper case.
class NameSearchTest : public PlayerLookupTest {
 protected:
  NameSearchTest() {
    SetPlayers(state, {MakePlayer(1001, "SMITH, BOB"), MakePlayer(1002, "SMIRNOV, IVAN"),
                       MakePlayer(1003, "ADAMS, AL"), MakePlayer(1004, "SMITH, CARL"),
                       MakePlayer(1005, "O'NEIL, ED")});
    // A record beyond PlayerCount is no player.
    state.Players[6] = MakePlayer(1006, "SMITH, ZED");
  }
};

TEST_F(NameSearchTest, FindsTheFirstNameWithThePrefixFromTheIndexOnward) {
  struct Case {
    std::string prefix;
    int from;
    int found;
  };
  const Case cases[] = {
      {"SMI", 1, 1},
      {"SMIR", 1, 2},
      {"SMITH", 2, 4},  // forward from the index given
      {"SMITH", 4, 4},  // the index itself counts
      {"SMITH", 5, 0},  // never wraps, and stops at the last player
      {"SMITH, Z", 1, 0},
      {"A", 0, 3},  // an index below the table starts at its first player
      {"A", 6, 0},
      {"SMIQ", 1, 0},
      {"smi", 1, 0},  // no case folding of its own: callers pass capitals
      {"", 1, 0},     // an empty text matches no name
      {"O'N", 1, 5},
      {"SMITH, BOB          ", 1, 1},   // the whole 20 characters
      {"SMITH, BOB           ", 1, 0},  // one more than a name holds
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindPlayerByNamePrefix(state, c.prefix, c.from), c.found)
        << '"' << c.prefix << "\" from " << c.from;
  EXPECT_EQ(FindPlayerByNamePrefix(state, "ADA"), 3);  // from the first player by default
}

TEST(UpperCaseLetters, CapitalisesOnlyTheLettersAToZ) {
  EXPECT_EQ(UpperCaseLetters("adams, Al-9z"), "ADAMS, AL-9Z");
  EXPECT_EQ(UpperCaseLetters("\xE9\xFF{`"), "\xE9\xFF{`");  // code page letters and neighbours stay
  EXPECT_EQ(UpperCaseLetters(""), "");
}

// Each key extends the text while some name begins with it; a key that no
// name continues starts the text again from that key.
TEST_F(NameSearchTest, TypeAheadExtendsTheTextThenStartsAgainFromTheKey) {
  struct Step {
    char key;
    int found;
    std::string text;
  };
  // "X" follows "SMIR" and no name begins with "SMIRX" or with "X".
  const Step steps[] = {
      {'s', 1, "S"},  {'m', 1, "SM"}, {'i', 1, "SMI"}, {'r', 2, "SMIR"}, {'x', 0, "X"}, {'a', 3, "A"},
      {'D', 3, "AD"}, {'q', 0, "Q"},  {'o', 5, "O"},   {'\'', 5, "O'"},  {' ', 0, " "},
  };
  std::string text;
  for (const Step& s : steps) {
    EXPECT_EQ(TypeAheadPlayerSearch(state, text, s.key), s.found) << s.key;
    EXPECT_EQ(text, s.text) << s.key;
  }

  // A text kept from an earlier list goes on from where it was; one too long
  // for any name starts again at once.
  text = "SMITH, ";
  EXPECT_EQ(TypeAheadPlayerSearch(state, text, 'c'), 4);
  EXPECT_EQ(text, "SMITH, C");
  for (std::size_t length : {std::size_t{254}, std::size_t{255}}) {
    text = std::string(length, 'S');
    EXPECT_EQ(TypeAheadPlayerSearch(state, text, 'a'), 3) << length;
    EXPECT_EQ(text, "A") << length;
  }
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
  state.Doc.League.NumTeams = 2;
  state.Doc.League.Teams[1].TeamName = "Hogs";
  state.Doc.League.Teams[2].TeamName = "Sharks!!";
  state.Doc.League.Teams[3].TeamName = "A Team Beyond NumTeams";
  EXPECT_EQ(FantasyTeamName(state, 1, false), "Hogs");
  EXPECT_EQ(FantasyTeamName(state, 0, false), "(none)");
  EXPECT_EQ(FantasyTeamName(state, 1, true), "Hogs     ");
  EXPECT_EQ(FantasyTeamName(state, 2, true), "Sharks!! ");
  EXPECT_EQ(FantasyTeamName(state, 0, true), "(none)   ");
  EXPECT_EQ(FantasyTeamName(state, 3, true), "A Team Beyond NumTeams");
  EXPECT_THROW(FantasyTeamName(state, 21, false), RunError);
}

TEST_F(PlayerLookupTest, FantasyTeamNamesWithEveryNameEmptyPadToWidthOne) {
  state.Doc.League.NumTeams = 4;
  EXPECT_EQ(FantasyTeamName(state, 0, true), "(none)");
  EXPECT_EQ(FantasyTeamName(state, 2, true), "  ");
  EXPECT_EQ(FantasyTeamName(state, 2, false), "");
}

}  // namespace
}  // namespace vexa
