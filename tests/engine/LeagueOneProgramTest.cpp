// A league is open in one program at a time, whatever name it is opened by,
// and a save never mixes its files with another program's: tried with real
// second programs (the league peer) and with second states, which hold their
// own open descriptions of the lock file as another program would.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/FileIO.h"
#include "engine/LeagueFileSet.h"
#include "engine/LeagueFiles.h"
#include "engine/State.h"
#include "support/FaultyFileSystem.h"
#include "support/LeaguePeerProcess.h"
#include "support/LeagueSetFixture.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileSystem;
using test::HostEvent;
using test::RecordingHost;
using test::TempDir;

const std::string kInUse = "error: LEAGUE.FL5 is in use by another program";

using test::ErrorOf;
using test::ImageOf;
using test::Peer;

class LeagueOneProgramTest : public ::testing::Test, protected test::LeagueSetFixture {
 protected:
  LeagueOneProgramTest() {
    league = dir.File("LEAGUE.FL5");
    // The league on disk: saved by a program that has ended since.
    auto first = NewState();
    first->Doc.League.Commissioner = "Original";
    SaveAs(*first, league);
  }

  TempDir dir;
  std::string league;
};

// The two orders of the two programs' saves: whichever opens first has the
// league until it ends; the other is refused, changes nothing, and gets the
// league afterwards. A program that opens it afresh finds exactly the set
// of the program that saved last.
TEST_F(LeagueOneProgramTest, TwoProgramsTakeTheLeagueInTurnAndTheLastSaveIsWhatIsOnDisk) {
  for (const bool aFirst : {true, false}) {
    SCOPED_TRACE(aFirst ? "A first" : "B first");
    TempDir here;
    fs::copy(league, here.File("LEAGUE.FL5"));
    fs::copy(dir.File("LEAGUE.SD5"), here.File("LEAGUE.SD5"));
    fs::copy(dir.File("LEAGUE.WR5"), here.File("LEAGUE.WR5"));
    const std::string file = here.File("LEAGUE.FL5");
    Peer a(programDir.Path()), b(programDir.Path());
    Peer& first = aFirst ? a : b;
    Peer& second = aFirst ? b : a;

    ASSERT_EQ(first.Do("open " + file), "ok");
    ASSERT_EQ(second.Do("new"), "ok");
    const std::string secondBefore = second.Do("show");
    EXPECT_EQ(second.Do("open " + file), kInUse);
    EXPECT_EQ(second.Do("show"), secondBefore);  // Open is all or nothing
    EXPECT_EQ(second.Do("commish Second"), "ok");
    EXPECT_EQ(second.Do("saveas " + file), kInUse);  // nor can it take the name

    EXPECT_EQ(first.Do("commish First"), "ok");
    EXPECT_EQ(first.Do("scoring 4"), "ok");
    EXPECT_EQ(first.Do("kitty 25"), "ok");
    EXPECT_EQ(first.Do("save"), "ok");
    first.Quit();

    ASSERT_EQ(second.Do("open " + file), "ok");
    EXPECT_EQ(second.Do("show"), "commish=First kitty=25.000000, scoring=4.000000");
    EXPECT_EQ(second.Do("commish Second"), "ok");
    EXPECT_EQ(second.Do("kitty 5"), "ok");
    EXPECT_EQ(second.Do("save"), "ok");
    const std::string saved = second.Do("show");
    second.Quit();

    Peer fresh(programDir.Path());
    ASSERT_EQ(fresh.Do("open " + file), "ok");
    EXPECT_EQ(fresh.Do("show"), saved);
  }
}

// The system lets go of a dead program's lock; its lock file is reused.
TEST_F(LeagueOneProgramTest, AProgramThatCrashesLeavesTheLeagueFree) {
  Peer crashing(programDir.Path());
  ASSERT_EQ(crashing.Do("open " + league), "ok");
  crashing.Kill();
  Peer next(programDir.Path());
  EXPECT_EQ(next.Do("open " + league), "ok");
  EXPECT_EQ(next.Do("commish Next"), "ok");
  EXPECT_EQ(next.Do("save"), "ok");
  next.Quit();
  EXPECT_EQ(Open(league)->Doc.League.Commissioner.Str(), "Next");
}

// The lock goes with the league: opening or creating another one, or the end
// of the program, frees it; opening it again in the same program keeps it.
TEST_F(LeagueOneProgramTest, TheLockIsHeldUntilAnotherLeagueIsOpenedOrCreated) {
  auto other = NewState();
  SaveAs(*other, dir.File("OTHER.FL5"));
  ReleaseLeagueFiles(*other);

  auto state = Open(league);
  LoadLeague(*state, league);  // again, in the program that has it
  state->Doc.League.Commissioner = "Reopened";
  state->LeagueChanged = true;
  SaveLeague(*state);
  Peer peer(programDir.Path());
  EXPECT_EQ(peer.Do("open " + league), kInUse);

  LoadLeague(*state, dir.File("OTHER.FL5"));
  EXPECT_EQ(peer.Do("open " + league), "ok");
  EXPECT_EQ(peer.Do("show"), "commish=Reopened kitty= scoring=0.000000");
  EXPECT_EQ(peer.Do("new"), "ok");  // and lets go of it again
  CreateNewLeague(*state);
  EXPECT_EQ(peer.Do("open " + dir.File("OTHER.FL5")), "ok");
}

// Save As to a league open elsewhere is refused and keeps the league this
// program had; Save As to a free name takes that name's lock and lets go of
// the old one.
TEST_F(LeagueOneProgramTest, SaveAsTakesTheNewNamesLock) {
  Peer peer(programDir.Path());
  ASSERT_EQ(peer.Do("open " + league), "ok");
  auto other = NewState();
  SaveAs(*other, dir.File("OTHER.FL5"));
  const test::DirImage before = ImageOf(dir.Path());
  other->Doc.League.Commissioner = "Other";
  EXPECT_EQ(ErrorOf([&] { SaveAs(*other, league); }), "LEAGUE.FL5 is in use by another program");
  EXPECT_EQ(ImageOf(dir.Path()), before);
  EXPECT_EQ(Peer(programDir.Path()).Do("open " + dir.File("OTHER.FL5")),
            "error: OTHER.FL5 is in use by another program");

  SaveAs(*other, dir.File("THIRD.FL5"));
  Peer third(programDir.Path());
  EXPECT_EQ(third.Do("open " + dir.File("OTHER.FL5")), "ok");
  EXPECT_EQ(third.Do("open " + dir.File("THIRD.FL5")), "error: THIRD.FL5 is in use by another program");
}

// A program that ignores the lock changed the set (or a user did, by hand):
// the save is refused, naming the file, with nothing written; Save As under
// another name keeps the work.
TEST_F(LeagueOneProgramTest, ASetChangedBehindTheProgramsBackIsNotOverwritten) {
  const struct {
    const char* file;
    bool remove;
    const char* what;
  } cases[] = {{"LEAGUE.SD5", false, "changed"},
               {"LEAGUE.FL5", false, "changed"},
               {"LEAGUE.WR5", true, "removed"},
               {"LEAGUE.KM5", false, "created"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto state = Open(league);
    if (c.remove) {
      fs::remove(dir.File(c.file));
    } else {
      std::vector<std::uint8_t> bytes =
          FileExists(dir.File(c.file)) ? ReadWholeFile(dir.File(c.file)) : std::vector<std::uint8_t>(41, 0);
      bytes[bytes.size() / 2] ^= 1;
      dir.Write(c.file, bytes);
    }
    const test::DirImage outside = ImageOf(dir.Path());
    state->Doc.League.Commissioner = "Mine";
    state->LeagueChanged = true;
    EXPECT_EQ(ErrorOf([&] { SaveLeague(*state); }),
              std::string(c.file) + " was " + c.what +
                  " by another program after this league was opened or last saved, so the league "
                  "was not saved; use Save As to save it under another name");
    EXPECT_EQ(ImageOf(dir.Path()), outside);
    EXPECT_TRUE(state->LeagueChanged);

    SaveAs(*state, dir.File("MINE.FL5"));
    state.reset();
    EXPECT_EQ(Open(dir.File("MINE.FL5"))->Doc.League.Commissioner.Str(), "Mine");
    EXPECT_EQ(ImageOf(dir.Path()).erase("MINE.FL5"), 1u);
    // Back to the set of the other program for the next case.
    auto restore = Open(dir.File("MINE.FL5"));
    restore->Doc.League.Commissioner = "Original";
    SaveAs(*restore, league);
    fs::remove(dir.File("LEAGUE.KM5"));
    restore.reset();
    for (const char* name : {"MINE.FL5", "MINE.SD5", "MINE.WR5"}) fs::remove(dir.File(name));
  }
}

// A save that failed after its commit record was durable lands at the next
// save, which then does not take the program's own files for a stranger's.
TEST_F(LeagueOneProgramTest, AfterASaveFinishedLaterTheNextSaveGoesThrough) {
  // Every rename fails once the record is durable: the save cannot finish now.
  FaultyFileSystem renames;
  renames.FailEvery("rename", EIO, 1);  // the first file is replaced, then the disk refuses
  auto state = Open(league);
  state->Doc.League.Commissioner = "Pending";
  state->LeagueChanged = true;
  state->fileSystem = &renames;
  EXPECT_EQ(
      ErrorOf([&] { SaveLeague(*state); }),
      "Cannot finish saving LEAGUE.FL5: the disk reported an error; the save is completed the next time "
      "the league is opened or saved");
  EXPECT_TRUE(fs::exists(CommitRecordPath(league)));

  host.events.clear();
  state->fileSystem = &DefaultFileSystem();
  state->Doc.League.Commissioner = "Final";
  state->LeagueChanged = true;
  SaveLeague(*state);
  EXPECT_EQ(host.Count(HostEvent::Information), 1);  // the interrupted save was completed first
  state.reset();
  EXPECT_EQ(Open(league)->Doc.League.Commissioner.Str(), "Final");
}

}  // namespace
}  // namespace vexa
