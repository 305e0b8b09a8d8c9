// A save of the league file set lands whole or not at all: every failure of
// every step, and a process that dies at any step, leave the old set or the
// new one byte for byte once the league is next opened.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "engine/FileIO.h"
#include "engine/FileLock.h"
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
using test::ImageOf;
using test::Names;

// The two saves that each case goes between: the old set on disk, and the
// changes of the save under test.
struct SaveCase {
  const char* name;
  void (*makeOld)(State&);
  void (*makeNew)(State&);
};

void Base(State& s) {
  s.Doc.League.NumTeams = 4;
  s.Doc.League.Commissioner = "Old Commish";
  s.Doc.League.AuctionDraft = true;
  s.Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts = 6;
}

void WithKittyAndAuction(State& s) {
  Base(s);
  s.Doc.League.KittyCount = 2;
  s.Doc.Kitty[1].Amount = 10;
  s.Doc.Kitty[2].Amount = 20;
  s.Doc.Auction.Amounts[1][1] = Real6::FromDouble(12);
}

// Everything changes and every file is written.
void ChangeAll(State& s) {
  s.Doc.League.Commissioner = "New Commish";
  s.Doc.WeekScores.At(3, 2).Points = 77;
  s.Doc.ScoringRules.At(kPosQB, 1).Formula.MaxPts = 4;
  s.Doc.League.KittyCount = 1;
  s.Doc.Kitty[1].Amount = 99;
  s.Doc.Auction.Amounts[2][3] = Real6::FromDouble(5);
}

// The kitty is emptied and the auction amounts reset: both files go.
void EmptyKittyAndAuction(State& s) {
  s.Doc.League.Commissioner = "New Commish";
  s.Doc.WeekScores.At(1, 1).Points = 5;
  s.Doc.League.KittyCount = 0;
  s.Doc.Auction = AuctionTable{};
}

const SaveCase kCases[] = {
    {"three files become five", Base, ChangeAll},
    {"five files become three", WithKittyAndAuction, EmptyKittyAndAuction},
};

class LeagueSaveCommitTest : public ::testing::Test {
 protected:
  LeagueSaveCommitTest() {
    programDir.Write("PLAYERS.F95", test::DatabaseImage({test::MakeFileRecord(1001, "SMITH, BOB", 1, 3)}));
  }

  std::unique_ptr<State> NewState(const std::string& leagueFile) { return NewState(leagueFile, host); }
  std::unique_ptr<State> NewState(const std::string& leagueFile, Host& itsHost) {
    auto state = std::make_unique<State>(itsHost);
    state->ProgramDir = programDir.Path();
    state->fileSystem = &quiet;
    CreateNewLeague(*state);
    state->LeagueFileName = leagueFile;
    return state;
  }

  static void MarkAllChanged(State& s) {
    s.LeagueChanged = s.ScoringChanged = s.KittyChanged = s.WeekScoresChanged = s.StartersChanged = true;
  }

  // A directory holding the old set of the case; the state holds the new
  // league, not yet saved.
  std::unique_ptr<State> Prepare(const TempDir& dir, const SaveCase& c) {
    auto state = NewState(dir.File("LEAGUE.FL5"));
    c.makeOld(*state);
    MarkAllChanged(*state);
    SaveLeague(*state);
    c.makeNew(*state);
    MarkAllChanged(*state);
    return state;
  }

  // The league reopened by a program that has nothing to do with the save.
  std::unique_ptr<State> Reopen(const std::string& leagueFile) {
    auto state = std::make_unique<State>(host);
    state->ProgramDir = programDir.Path();
    LoadLeague(*state, leagueFile);
    return state;
  }

  struct Sets {
    DirImage oldSet, newSet;
    std::vector<std::string> steps;  // of the whole save, in order
  };
  Sets SetsOf(const SaveCase& c) {
    TempDir dir;
    auto state = Prepare(dir, c);
    Sets sets;
    sets.oldSet = ImageOf(dir.Path());
    FaultyFileSystem counting;
    state->fileSystem = &counting;
    SaveLeague(*state);
    sets.newSet = ImageOf(dir.Path());
    sets.steps = counting.Log();
    return sets;
  }

  static int StepOf(const std::vector<std::string>& steps, const std::string& text) {
    const auto it = std::find(steps.begin(), steps.end(), text);
    return it == steps.end() ? -1 : static_cast<int>(it - steps.begin()) + 1;
  }

  RecordingHost host;
  FaultyFileSystem quiet;  // fails nothing and does not sync, for speed
  TempDir programDir;
};

TEST_F(LeagueSaveCommitTest, AFailureAtAnyStepLeavesTheOldSetOrTheNewOne) {
  for (const SaveCase& c : kCases) {
    const Sets sets = SetsOf(c);
    ASSERT_NE(sets.oldSet, sets.newSet);
    for (int k = 1; k <= static_cast<int>(sets.steps.size()); ++k) {
      SCOPED_TRACE(std::string(c.name) + ", failing step " + std::to_string(k) + ": " + sets.steps[k - 1]);
      TempDir dir;
      auto state = Prepare(dir, c);
      FaultyFileSystem faulty;
      faulty.FailOnce(k);
      state->fileSystem = &faulty;
      bool failed = false;
      try {
        SaveLeague(*state);
      } catch (const RunError& e) {
        failed = true;
        EXPECT_TRUE(e.IsFileError()) << e.what();
      }
      // A failed save has taken back all it wrote and kept its changes to
      // save again; a save that got through the failure is whole.
      const DirImage after = ImageOf(dir.Path());
      EXPECT_EQ(after, failed ? sets.oldSet : sets.newSet) << Names(after);
      EXPECT_EQ(state->LeagueChanged, failed);

      host.events.clear();
      ReleaseLeagueFiles(*state);
      const auto reopened = Reopen(dir.File("LEAGUE.FL5"));
      EXPECT_EQ(ImageOf(dir.Path()), failed ? sets.oldSet : sets.newSet);
      EXPECT_EQ(reopened->Doc.League.Commissioner.Str(), failed ? "Old Commish" : "New Commish");
      EXPECT_EQ(host.Count(HostEvent::Information), 0);
    }
  }
}

// A process that dies at step k: it did steps 1..k-1 and nothing after. Once
// the commit record is whole the save rolls forward at the next Open (among
// them every death part-way through the renames); before, the old set stands.
TEST_F(LeagueSaveCommitTest, AProcessThatDiesAtAnyStepLeavesTheOldSetOrTheNewOneAtTheNextOpen) {
  for (const SaveCase& c : kCases) {
    const Sets sets = SetsOf(c);
    const int recordWritten = StepOf(sets.steps, "write LEAGUE.FL5~commit");
    const int recordRemoved = StepOf(sets.steps, "unlink LEAGUE.FL5~commit");
    ASSERT_GT(recordWritten, 0);
    ASSERT_GT(recordRemoved, recordWritten + 5);  // the renames and removals lie between
    for (int k = 1; k <= static_cast<int>(sets.steps.size()); ++k) {
      SCOPED_TRACE(std::string(c.name) + ", dying at step " + std::to_string(k) + ": " + sets.steps[k - 1]);
      TempDir dir;
      auto state = Prepare(dir, c);
      FaultyFileSystem dying;
      dying.DieAt(k);
      state->fileSystem = &dying;
      try {
        SaveLeague(*state);
      } catch (const RunError&) {
      }
      state.reset();

      host.events.clear();
      const bool committed = k > recordWritten;
      const auto reopened = Reopen(dir.File("LEAGUE.FL5"));
      EXPECT_EQ(ImageOf(dir.Path()), committed ? sets.newSet : sets.oldSet) << Names(ImageOf(dir.Path()));
      EXPECT_EQ(reopened->Doc.League.Commissioner.Str(), committed ? "New Commish" : "Old Commish");
      const bool rolledForward = committed && k <= recordRemoved;
      const std::vector<HostEvent> expected = {
          {HostEvent::Information, "An interrupted save of LEAGUE.FL5 was completed."}};
      std::vector<HostEvent> shown;
      for (const HostEvent& e : host.events) {
        if (e.kind == HostEvent::Information) shown.push_back(e);
      }
      EXPECT_EQ(shown, rolledForward ? expected : std::vector<HostEvent>{});
    }
  }
}

// Renames that keep failing after the commit record is durable: the save
// reports the error and keeps its record, and the next save of the program
// finishes that commit (and says so) before it writes its own.
TEST_F(LeagueSaveCommitTest, ACommitTheDiskRefusedPartWayIsFinishedByTheNextSave) {
  const Sets sets = SetsOf(kCases[1]);
  TempDir dir;
  auto state = Prepare(dir, kCases[1]);
  FaultyFileSystem refusing;
  refusing.DieAt(StepOf(sets.steps, "write LEAGUE.FL5~commit") + 5);  // the second rename on
  state->fileSystem = &refusing;
  EXPECT_THROW(SaveLeague(*state), RunError);
  EXPECT_TRUE(fs::exists(CommitRecordPath(dir.File("LEAGUE.FL5"))));
  EXPECT_TRUE(state->LeagueChanged);

  host.events.clear();
  state->fileSystem = &quiet;
  SaveLeague(*state);
  EXPECT_EQ(host.Count(HostEvent::Information), 1);
  EXPECT_EQ(ImageOf(dir.Path()), sets.newSet);
  state.reset();
  EXPECT_EQ(Reopen(dir.File("LEAGUE.FL5"))->Doc.League.Commissioner.Str(), "New Commish");
}

TEST_F(LeagueSaveCommitTest, ATargetTakenByADirectoryFailsTheSaveWithNothingChanged) {
  const struct {
    const char* name;  // made a directory
    const SaveCase& save;
    const char* message;
  } cases[] = {
      {"LEAGUE.SD5", kCases[0], "LEAGUE.SD5 is a directory, not a file"},
      {"LEAGUE.KM5", kCases[0], "LEAGUE.KM5 is a directory, not a file"},  // to be written
      {"LEAGUE.AA5", kCases[1], "LEAGUE.AA5 is a directory, not a file"},  // to be removed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto state = Prepare(dir, c.save);
    ReleaseLeagueFiles(*state);  // a program that did not see the set before
    fs::remove(dir.File(c.name));
    fs::create_directory(dir.File(c.name));
    const DirImage before = ImageOf(dir.Path());
    try {
      SaveLeague(*state);
      ADD_FAILURE() << "saved";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_TRUE(e.IsFileError());
    }
    EXPECT_EQ(ImageOf(dir.Path()), before);
    EXPECT_TRUE(state->LeagueChanged);
  }
}

TEST_F(LeagueSaveCommitTest, ALeagueLockedByAnotherProgramIsNeitherSavedNorTorn) {
  TempDir dir;
  auto state = Prepare(dir, kCases[0]);
  ReleaseLeagueFiles(*state);
  const DirImage before = ImageOf(dir.Path());
  {
    const FileLock other(DefaultFileSystem(), LockFilePath(dir.File("LEAGUE.FL5")), "LEAGUE.FL5",
                         FileLock::Need::Required, std::chrono::milliseconds(0));
    try {
      SaveLeague(*state);
      ADD_FAILURE() << "saved";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), "LEAGUE.FL5 is in use by another program");
      EXPECT_TRUE(e.IsFileError());
    }
    EXPECT_EQ(ImageOf(dir.Path()), before);
  }
  EXPECT_FALSE(fs::exists(dir.File("LEAGUE.FL5~lock")));  // the lock file goes with the lock
  SaveLeague(*state);
  EXPECT_TRUE(fs::exists(dir.File("LEAGUE.FL5~lock")));  // held while the league is open
  state.reset();
  EXPECT_FALSE(fs::exists(dir.File("LEAGUE.FL5~lock")));
  EXPECT_EQ(Reopen(dir.File("LEAGUE.FL5"))->Doc.League.Commissioner.Str(), "New Commish");
}

// Two programs take turns with one league, each saving it over and over
// while it has it, and a third opens it whenever it can: the league is with
// one program at a time, and every Open sees one whole set.
TEST_F(LeagueSaveCommitTest, ProgramsTakingTurnsWithOneLeagueNeverTearIt) {
  TempDir dir;
  const std::string league = dir.File("LEAGUE.FL5");
  struct Writer {
    RecordingHost host;  // one each: the threads share nothing
    std::unique_ptr<State> state;
    FaultyFileSystem files;  // one each: it counts its steps
    DirImage image;
    std::string error;
  };
  Writer writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w].state = NewState(league, writers[w].host);
    State& s = *writers[w].state;
    s.fileSystem = &writers[w].files;
    s.Doc.League.Commissioner = w == 0 ? "Writer A" : "Writer B";
    s.Doc.WeekScores.At(1, 1).Points = static_cast<float>(w + 1);
    s.Doc.League.KittyCount = static_cast<std::int16_t>(w);  // B alone has a kitty file
    s.Doc.Kitty[1].Amount = 3;
    MarkAllChanged(s);
    SaveLeague(s);
    writers[w].image = ImageOf(dir.Path());
    ReleaseLeagueFiles(s);
  }

  constexpr int kSaves = 40;
  auto saveMany = [&](Writer& writer) {
    for (int i = 0; i < kSaves; ++i) {
      MarkAllChanged(*writer.state);
      try {
        SaveLeague(*writer.state);  // the first waits for the league
      } catch (const RunError& e) {
        writer.error = e.what();
        return;
      }
    }
    ReleaseLeagueFiles(*writer.state);
  };
  std::thread a(saveMany, std::ref(writers[0]));
  std::thread b(saveMany, std::ref(writers[1]));
  for (int opens = 0; opens < 10; ++opens) {
    std::unique_ptr<State> seen;
    try {
      seen = Reopen(league);
    } catch (const RunError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    const bool isA = seen->Doc.League.Commissioner.Str() == "Writer A";
    EXPECT_TRUE(isA || seen->Doc.League.Commissioner.Str() == "Writer B");
    EXPECT_EQ(seen->Doc.WeekScores.At(1, 1).Points, isA ? 1.0f : 2.0f);
    EXPECT_EQ(seen->Doc.League.KittyCount, isA ? 0 : 1);
  }
  a.join();
  b.join();
  EXPECT_EQ(writers[0].error, "");
  EXPECT_EQ(writers[1].error, "");
  const DirImage last = ImageOf(dir.Path());
  EXPECT_TRUE(last == writers[0].image || last == writers[1].image) << Names(last);
}

// A program killed at random moments while it saves, over and over: each
// time, the next Open finds one whole set.
TEST_F(LeagueSaveCommitTest, AProgramKilledWhileItSavesLeavesAWholeSet) {
  TempDir dir;
  const std::string league = dir.File("LEAGUE.FL5");
  auto state = NewState(league);
  state->fileSystem = &DefaultFileSystem();  // real syncs: the timing of a real save
  DirImage images[2];
  for (int version = 0; version < 2; ++version) {
    state->Doc.League.Commissioner = version == 0 ? "Version A" : "Version B";
    state->Doc.League.KittyCount = static_cast<std::int16_t>(version);
    state->Doc.Auction.Amounts[1][1] = Real6::FromDouble(version);
    MarkAllChanged(*state);
    SaveLeague(*state);
    images[version] = ImageOf(dir.Path());
  }
  ASSERT_NE(images[0], images[1]);
  ReleaseLeagueFiles(*state);  // each child takes the league for itself

  std::mt19937 random(20);
  for (int kill = 0; kill < 30; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int version = 0;; version = 1 - version) {
        state->Doc.League.Commissioner = version == 0 ? "Version A" : "Version B";
        state->Doc.League.KittyCount = static_cast<std::int16_t>(version);
        state->Doc.Auction.Amounts[1][1] = Real6::FromDouble(version);
        MarkAllChanged(*state);
        try {
          SaveLeague(*state);
        } catch (...) {
          ::_exit(1);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving program failed";

    Reopen(league);
    const DirImage after = ImageOf(dir.Path());
    EXPECT_TRUE(after == images[0] || after == images[1]) << "kill " << kill << ": " << Names(after);
  }
}

TEST_F(LeagueSaveCommitTest, OpenRemovesWhatCutShortSavesLeftAndNothingElse) {
  TempDir dir;
  auto state = Prepare(dir, kCases[0]);
  ReleaseLeagueFiles(*state);
  const DirImage set = ImageOf(dir.Path());
  const std::vector<std::uint8_t> junk = {1, 2, 3};
  for (const char* leftover : {"LEAGUE.FL5~0badf00d.tmp", "LEAGUE.KM5~12345678.tmp", "LEAGUE.WR5.tmp~"})
    dir.Write(leftover, junk);
  // Another league's in another case among them: its save may still be
  // completed from its own commit record.
  const char* others[] = {"OTHER.FL5~0badf00d.tmp", "LEAGUE.TXT~0badf00d.tmp", "LEAGUE.FL5~notmine.tmp",
                          "LEAGUE.FL5.bak", "LEAGUE.km5~12345678.tmp"};
  for (const char* other : others) dir.Write(other, junk);

  Reopen(dir.File("LEAGUE.FL5"));
  DirImage expected = set;
  for (const char* other : others) expected[other] = junk;
  EXPECT_EQ(ImageOf(dir.Path()), expected) << Names(ImageOf(dir.Path()));
}

TEST_F(LeagueSaveCommitTest, ALowerCaseLeagueKeepsTheNamesItsFilesHave) {
  TempDir dir;
  auto state = NewState(dir.File("low.fl5"));
  WithKittyAndAuction(*state);
  MarkAllChanged(*state);
  SaveLeague(*state);
  // New companions take the case of the league file's extension.
  EXPECT_EQ(Names(ImageOf(dir.Path())), "low.aa5 low.fl5 low.km5 low.sd5 low.wr5 ");
  state.reset();

  // Found whatever the case of their extensions, and written back under the
  // names they were found with.
  fs::rename(dir.File("low.sd5"), dir.File("low.SD5"));
  fs::rename(dir.File("low.wr5"), dir.File("low.Wr5"));
  auto reopened = Reopen(dir.File("low.fl5"));
  EXPECT_EQ(reopened->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 6);
  EXPECT_EQ(reopened->Doc.League.KittyCount, 2);
  reopened->fileSystem = &quiet;
  reopened->Doc.League.KittyCount = 0;  // the kitty file goes
  reopened->Doc.WeekScores.At(2, 2).Points = 9;
  reopened->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts = 8;
  MarkAllChanged(*reopened);
  SaveLeague(*reopened);
  EXPECT_EQ(Names(ImageOf(dir.Path())), "low.SD5 low.Wr5 low.aa5 low.fl5 ");
  reopened.reset();

  const auto again = Reopen(dir.File("low.fl5"));
  EXPECT_EQ(again->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 8);
  EXPECT_EQ(again->Doc.WeekScores.At(2, 2).Points, 9);
  EXPECT_EQ(again->Doc.League.KittyCount, 0);
  EXPECT_EQ(again->Doc.Auction.Amounts[1][1].ToDouble(), 12);
}

TEST_F(LeagueSaveCommitTest, ALinkedLeagueFileKeepsItsLinkAndEveryFileItsPermissions) {
  TempDir dir;
  TempDir elsewhere;
  auto state = Prepare(dir, kCases[0]);
  ReleaseLeagueFiles(*state);
  // The league lives elsewhere, and this folder holds a relative link to it.
  for (const char* ext : {"FL5", "SD5", "WR5"})
    fs::rename(dir.File(std::string("LEAGUE.") + ext), elsewhere.File(std::string("REAL.") + ext));
  const std::string target = fs::relative(elsewhere.File("REAL.FL5"), dir.Path()).string();
  fs::create_symlink(target, dir.File("LEAGUE.FL5"));
  ASSERT_EQ(::chmod(elsewhere.File("REAL.FL5").c_str(), 0600), 0);
  ASSERT_EQ(::chmod(elsewhere.File("REAL.WR5").c_str(), 0640), 0);

  SaveLeague(*state);

  EXPECT_TRUE(fs::is_symlink(dir.File("LEAGUE.FL5")));
  EXPECT_EQ(fs::read_symlink(dir.File("LEAGUE.FL5")).string(), target);
  const auto mode = [](const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
  };
  EXPECT_EQ(mode(elsewhere.File("REAL.FL5")), 0600u);
  EXPECT_EQ(mode(elsewhere.File("REAL.WR5")), 0640u);
  // Every file of the set beside the file the link names, none beside the link.
  EXPECT_EQ(test::Names(ImageOf(elsewhere.Path())), "REAL.AA5 REAL.FL5 REAL.KM5 REAL.SD5 REAL.WR5 ");
  EXPECT_EQ(test::Names(ImageOf(dir.Path())), "LEAGUE.FL5 ");
  state.reset();
  const auto reopened = Reopen(dir.File("LEAGUE.FL5"));
  EXPECT_EQ(reopened->Doc.League.Commissioner.Str(), "New Commish");
  EXPECT_EQ(reopened->Doc.League.KittyCount, 1);
  EXPECT_EQ(reopened->Doc.WeekScores.At(3, 2).Points, 77);
  EXPECT_EQ(ReadWholeFile(elsewhere.File("REAL.FL5")), ReadWholeFile(dir.File("LEAGUE.FL5")));
}

// A league file linked to another name in its own directory: a save cut
// short while it writes leaves a temporary file of the linked name, which
// the next Open removes like any other.
TEST_F(LeagueSaveCommitTest, ASaveCutShortBehindALinkInTheSameDirectoryLeavesNothingAtTheNextOpen) {
  TempDir dir;
  auto state = Prepare(dir, kCases[0]);
  ReleaseLeagueFiles(*state);
  for (const char* ext : {"FL5", "SD5", "WR5"})
    fs::rename(dir.File(std::string("LEAGUE.") + ext), dir.File(std::string("REAL.") + ext));
  fs::create_symlink("REAL.FL5", dir.File("LEAGUE.FL5"));
  const DirImage before = ImageOf(dir.Path());
  FaultyFileSystem dying;
  dying.DieAt(4);
  state->fileSystem = &dying;
  EXPECT_THROW(SaveLeague(*state), RunError);
  ASSERT_TRUE(dying.Log()[3].starts_with("write REAL.FL5~")) << dying.Log()[3];
  state.reset();

  EXPECT_EQ(Reopen(dir.File("LEAGUE.FL5"))->Doc.League.Commissioner.Str(), "Old Commish");
  EXPECT_EQ(ImageOf(dir.Path()), before) << Names(ImageOf(dir.Path()));
}

}  // namespace
}  // namespace vexa
