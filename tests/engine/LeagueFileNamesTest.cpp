// Which files belong to a league: its exact names when another league shares
// the base name in another case, one lock and one commit record for every
// name of one league file, and errors that name the file and say why.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/FileIO.h"
#include "engine/LeagueFileSet.h"
#include "engine/LeagueFiles.h"
#include "engine/State.h"
#include "support/FaultyFileSystem.h"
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

using test::DirImage;
using test::ErrorOf;
using test::ImageOf;

class LeagueFileNamesTest : public ::testing::Test, protected test::LeagueSetFixture {
 protected:
  TempDir dir;
};

// "Smith.fl5" and "Smith.FL5" in one folder are two leagues: a new league
// saved as one of them leaves every file of the other as it was.
TEST_F(LeagueFileNamesTest, ALeagueInAnotherCaseKeepsItsOwnFiles) {
  SaveFullLeague(dir.File("Smith.fl5"), "Lower");
  const DirImage lower = ImageOf(dir.Path());
  ASSERT_EQ(lower.size(), 5u);

  auto state = NewState();
  state->Doc.League.Commissioner = "Upper";
  SaveAs(*state, dir.File("Smith.FL5"));
  state.reset();
  DirImage after = ImageOf(dir.Path());
  for (const char* upper : {"Smith.FL5", "Smith.SD5", "Smith.WR5"})
    EXPECT_EQ(after.erase(upper), 1u) << upper;
  EXPECT_EQ(after, lower);

  const auto reopenedLower = Open(dir.File("Smith.fl5"));
  EXPECT_EQ(reopenedLower->Doc.League.Commissioner.Str(), "Lower");
  EXPECT_EQ(reopenedLower->Doc.League.KittyCount, 1);
  EXPECT_EQ(reopenedLower->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 6);
  const auto reopenedUpper = Open(dir.File("Smith.FL5"));
  EXPECT_EQ(reopenedUpper->Doc.League.Commissioner.Str(), "Upper");
  EXPECT_EQ(reopenedUpper->Doc.League.KittyCount, 0);
  EXPECT_EQ(reopenedUpper->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 0);
}

// An interrupted save of "Smith.fl5" survives an Open of "Smith.FL5", and
// its own next Open completes it.
TEST_F(LeagueFileNamesTest, OpeningALeagueInAnotherCaseLeavesTheOthersInterruptedSave) {
  SaveFullLeague(dir.File("Smith.fl5"), "Lower");
  SaveFullLeague(dir.File("Smith.FL5"), "Upper");
  auto state = Open(dir.File("Smith.fl5"));
  state->Doc.League.Commissioner = "Lower, saved";
  state->LeagueChanged = true;
  FaultyFileSystem renames;
  renames.FailEvery("rename", EIO, 1);  // the first file is replaced, then the disk refuses
  state->fileSystem = &renames;
  EXPECT_NE(ErrorOf([&] { SaveLeague(*state); }), "");
  state.reset();
  const DirImage interrupted = ImageOf(dir.Path(), "Smith.fl5");
  ASSERT_TRUE(interrupted.count("Smith.fl5~commit"));

  EXPECT_EQ(Open(dir.File("Smith.FL5"))->Doc.League.Commissioner.Str(), "Upper");
  EXPECT_EQ(ImageOf(dir.Path(), "Smith.fl5"), interrupted);
  host.events.clear();
  EXPECT_EQ(Open(dir.File("Smith.fl5"))->Doc.League.Commissioner.Str(), "Lower, saved");
  EXPECT_NE(std::find(host.events.begin(), host.events.end(),
                      HostEvent{HostEvent::Information, "An interrupted save of Smith.fl5 was completed."}),
            host.events.end());
}

// A league file and a link to it are one league: one lock, and one commit
// record, which an Open by either name completes.
TEST_F(LeagueFileNamesTest, ALinkAndItsFileShareTheLockAndTheCommitRecord) {
  SaveFullLeague(dir.File("REAL.FL5"), "Real");
  fs::create_symlink("REAL.FL5", dir.File("LINK.FL5"));
  EXPECT_EQ(LockFilePath(dir.File("LINK.FL5")), LockFilePath(dir.File("REAL.FL5")));
  EXPECT_EQ(CommitRecordPath(dir.File("LINK.FL5")), CommitRecordPath(dir.File("REAL.FL5")));

  auto viaLink = Open(dir.File("LINK.FL5"));
  EXPECT_EQ(ErrorOf([&] { Open(dir.File("REAL.FL5")); }), "REAL.FL5 is in use by another program");

  viaLink->Doc.League.Commissioner = "Through the link";
  viaLink->LeagueChanged = true;
  FaultyFileSystem renames;
  renames.FailEvery("rename", EIO, 1);  // the first file is replaced, then the disk refuses
  viaLink->fileSystem = &renames;
  EXPECT_NE(ErrorOf([&] { SaveLeague(*viaLink); }), "");
  viaLink.reset();
  EXPECT_TRUE(fs::exists(dir.File("REAL.FL5~commit")));

  host.events.clear();
  EXPECT_EQ(Open(dir.File("REAL.FL5"))->Doc.League.Commissioner.Str(), "Through the link");
  EXPECT_EQ(host.Count(HostEvent::Information), 1);
  EXPECT_TRUE(fs::is_symlink(dir.File("LINK.FL5")));
}

// A failed league save says which league and why; the set stays as it was.
TEST_F(LeagueFileNamesTest, ASaveErrorNamesTheLeagueAndSaysWhy) {
  SaveFullLeague(dir.File("LEAGUE.FL5"), "Before");
  const std::string folder = dir.Path().substr(0, dir.Path().size() - 1);
  const struct {
    const char* step;
    int error;
    std::string message;
  } cases[] = {
      {"write LEAGUE.SD5~", ENOSPC, "Cannot save LEAGUE.FL5: the disk is full"},
      {"open LEAGUE.WR5~", EACCES,
       "Cannot save LEAGUE.FL5: there is no permission to write in the folder " + folder},
      {"open LEAGUE.FL5~", EROFS, "Cannot save LEAGUE.FL5: the folder " + folder + " is read-only"},
      {"fsync LEAGUE.FL5~", EIO, "Cannot save LEAGUE.FL5: the disk reported an error"},
  };
  const DirImage before = ImageOf(dir.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    auto state = Open(dir.File("LEAGUE.FL5"));
    state->Doc.League.Commissioner = "After";
    state->LeagueChanged = state->ScoringChanged = true;
    FaultyFileSystem faulty;
    faulty.FailFirst(c.step, c.error);
    state->fileSystem = &faulty;
    EXPECT_EQ(ErrorOf([&] { SaveLeague(*state); }), c.message);
    EXPECT_EQ(ImageOf(dir.Path()), before);
    state.reset();
    EXPECT_EQ(Open(dir.File("LEAGUE.FL5"))->Doc.League.Commissioner.Str(), "Before");
  }
  auto elsewhere = NewState();
  EXPECT_EQ(ErrorOf([&] { SaveAs(*elsewhere, dir.File("gone/X.FL5")); }),
            "Cannot save X.FL5: the folder " + folder + "/gone does not exist");
}

// An interrupted save on a folder that has become read-only: the Open says
// so and changes nothing; once the folder can be written, the Open completes
// the save.
TEST_F(LeagueFileNamesTest, AnInterruptedSaveInAReadOnlyFolderIsRefusedNamingTheFolder) {
  SaveFullLeague(dir.File("LEAGUE.FL5"), "Before");
  auto state = Open(dir.File("LEAGUE.FL5"));
  state->Doc.League.Commissioner = "After";
  state->LeagueChanged = true;
  FaultyFileSystem readOnly;
  readOnly.FailEvery("rename", EIO, 1);
  state->fileSystem = &readOnly;
  EXPECT_NE(ErrorOf([&] { SaveLeague(*state); }), "");
  state.reset();
  const DirImage interrupted = ImageOf(dir.Path());

  auto opener = NewState();
  readOnly.FailEvery("rename", EROFS);
  opener->fileSystem = &readOnly;
  const std::string folder = dir.Path().substr(0, dir.Path().size() - 1);
  EXPECT_EQ(ErrorOf([&] { LoadLeague(*opener, dir.File("LEAGUE.FL5")); }),
            "Cannot open LEAGUE.FL5: an interrupted save of it cannot be completed, because the folder " +
                folder + " is read-only");
  EXPECT_FALSE(opener->LeagueOpen);
  EXPECT_EQ(ImageOf(dir.Path()), interrupted);

  opener->fileSystem = &DefaultFileSystem();
  LoadLeague(*opener, dir.File("LEAGUE.FL5"));
  EXPECT_EQ(opener->Doc.League.Commissioner.Str(), "After");
}

// Another user's lock file, which this user may not write, still locks
// through a read-only descriptor; where no lock file can be made at all, a
// save says so, naming the lock file.
TEST_F(LeagueFileNamesTest, ALockFileThatCannotBeWrittenStillLocks) {
  SaveFullLeague(dir.File("LEAGUE.FL5"), "Before");
  dir.Write("LEAGUE.FL5~lock", {});
  FaultyFileSystem othersLock;
  othersLock.FailFirst("open LEAGUE.FL5~lock", EACCES);
  auto state = std::make_unique<State>(host);
  state->ProgramDir = programDir.Path();
  state->fileSystem = &othersLock;
  LoadLeague(*state, dir.File("LEAGUE.FL5"));
  EXPECT_EQ(ErrorOf([&] { Open(dir.File("LEAGUE.FL5")); }), "LEAGUE.FL5 is in use by another program");
  state->Doc.League.Commissioner = "Saved";
  state->LeagueChanged = true;
  SaveLeague(*state);
  state.reset();
  EXPECT_EQ(Open(dir.File("LEAGUE.FL5"))->Doc.League.Commissioner.Str(), "Saved");

  FaultyFileSystem noLock;
  const std::string folder = dir.Path().substr(0, dir.Path().size() - 1);
  auto saver = NewState();
  noLock.FailFirst("open LEAGUE.FL5~lock", EACCES);
  saver->fileSystem = &noLock;
  EXPECT_EQ(ErrorOf([&] { SaveAs(*saver, dir.File("LEAGUE.FL5")); }),
            "LEAGUE.FL5 cannot be locked against other programs: its lock file LEAGUE.FL5~lock cannot be "
            "created, because there is no permission to write in the folder " +
                folder);
  EXPECT_EQ(Open(dir.File("LEAGUE.FL5"))->Doc.League.Commissioner.Str(), "Saved");
}

}  // namespace
}  // namespace vexa
