/*
 * Corrects one player of the database and one added by hand through StorePlayerEdit, then follows
 * both corrections to disk and back. UpdatePlayersFile writes the player database and SaveLeague
 * the league, so both must run before the second State loads anything. The same two cases are
 * checked twice: in memory right after the edit, and in the State that reopens the files.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LeagueFiles.h"
#include "engine/ManualPlayers.h"
#include "engine/NamePacking.h"
#include "engine/NflDataFiles.h"
#include "engine/PlayerEdits.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

// A database player and a league-defined one are corrected; the corrections
// reach the player database and the league through the write-back and a save,
// and come back on the next open.
TEST(StorePlayerEdit, MarksTheCorrectionAndItSurvivesWritingBackSavingAndOpening) {
  test::RecordingHost host;
  test::TempDir programDir;
  test::TempDir dataDir;
  programDir.Write("PLAYERS.F95", test::DatabaseImage({test::MakeFileRecord(1001, "SMITH, BOB", kPosQB, 3),
                                                       test::MakeFileRecord(1002, "JONES, AL", kPosRB, 7)}));
  State s(host);
  s.ProgramDir = programDir.Path();
  CreateNewLeague(s);
  AddManualPlayer(s, 1, "OWN, GUY", 3, kPosK);

  struct Case {
    int id;
    std::string name;
    int position, nflTeam;
    std::string stored;  // the unpacked name
  };
  // A name holds 20 characters: the first is cut right after the space that follows "JOE", the
  // second is padded with ten spaces.
  const Case cases[] = {
      {1001, "SMITHERS, BOBBY-JOE THE THIRD", kPosWR, 12, "SMITHERS, BOBBY-JOE "},
      {-9001, "OWNER, GUY", kPosTE, 17, "OWNER, GUY          "},
  };
  for (const Case& c : cases) {
    // Both flags are set to the opposite of what the edit must leave, afresh for each case, so the
    // second edit cannot pass on the first one's result.
    s.PlayerSort.PlayerSortedFlags[1] = true;
    s.PlayersChanged = false;
    const int index = FindPlayerIndex(s, c.id);
    ASSERT_NE(index, 0) << c.id;
    // This has to be a copy: the edit changes the record in place, and the former id and roster
    // status are still needed below.
    const PlayerRecord before = s.Players[index];
    StorePlayerEdit(s, index, c.name, c.position, c.nflTeam);
    const PlayerRecord& p = s.Players[index];
    EXPECT_EQ(UnpackStr(p.Name), c.stored) << c.id;
    EXPECT_EQ(p.Position, c.position) << c.id;
    EXPECT_EQ(p.NflTeam, c.nflTeam) << c.id;
    EXPECT_EQ(p.StoredNflTeam, c.nflTeam) << c.id;
    EXPECT_TRUE(p.Changed) << c.id;
    EXPECT_EQ(p.Id, before.Id);
    EXPECT_EQ(p.RosterStatus, before.RosterStatus);
    EXPECT_TRUE(s.PlayersChanged) << c.id;
    EXPECT_FALSE(s.PlayerSort.PlayerSortedFlags[1]) << c.id;
  }
  // The other player is left alone.
  EXPECT_FALSE(s.Players[FindPlayerIndex(s, 1002)].Changed);

  UpdatePlayersFile(s);
  s.LeagueFileName = dataDir.File("EDITS.FL5");
  s.LeagueChanged = s.ScoringChanged = s.KittyChanged = true;
  SaveLeague(s);
  ReleaseLeagueFiles(s);  // the program ends before the next one opens the league

  State reopened(host);
  reopened.ProgramDir = programDir.Path();
  LoadLeague(reopened, dataDir.File("EDITS.FL5"));
  for (const Case& c : cases) {
    const PlayerRecord& p = reopened.Players[FindPlayerIndex(reopened, c.id)];
    EXPECT_EQ(UnpackStr(p.Name), c.stored) << c.id;
    EXPECT_EQ(p.Position, c.position) << c.id;
    EXPECT_EQ(p.NflTeam, c.nflTeam) << c.id;
    // Changed marks a correction that is not yet written back, so a freshly loaded record carries
    // it cleared.
    EXPECT_FALSE(p.Changed) << c.id;
  }
  EXPECT_EQ(UnpackStr(reopened.Players[FindPlayerIndex(reopened, 1002)].Name), "JONES, AL           ");
}

}  // namespace
}  // namespace vexa
