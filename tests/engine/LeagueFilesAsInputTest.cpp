// The files a league is given are input, like a typed value: a commit record
// is carried out only for this user's record of this league's files, a link
// is one more name of the same league, only regular files are read, a file
// the user made read-only is not replaced, and every refusal names the file.
// Where a second user or program matters, a real second program (the league
// peer) does the work, as another user where the test runs as root.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/BinaryIO.h"
#include "engine/FileIO.h"
#include "engine/FileSetCommit.h"
#include "engine/LeagueFileSet.h"
#include "engine/LeagueFiles.h"
#include "engine/State.h"
#include "support/FaultyFileSystem.h"
#include "support/LeaguePeerProcess.h"
#include "support/LeagueSetFixture.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using test::DirImage;
using test::ErrorOf;
using test::FaultyFileSystem;
using test::HostEvent;
using test::ImageOf;
using test::Names;
using test::Peer;
using test::TempDir;

using Bytes = std::vector<std::uint8_t>;

Bytes B(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// Two users other than root, for the tests of a shared folder.
constexpr unsigned kUserA = 4242;
constexpr unsigned kUserB = 4243;

// The folder without its final '/', as messages name it.
std::string Folder(const TempDir& dir) {
  return dir.Path().substr(0, dir.Path().size() - 1);
}

// A commit record as a save writes it (checksum and all), for records that
// the program did not write: each step a rename of `temp` onto `target`, or
// a removal of `target` where `temp` is empty. Every name is a full path.
struct CraftedStep {
  std::string temp;
  std::string target;
  Bytes bytes;  // what the temporary file holds
};

void WriteRecord(const std::string& recordPath, const std::vector<CraftedStep>& steps) {
  ByteWriter out;
  const std::string magic = "VXCOMMIT";
  out.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(magic.data()), magic.size()));
  out.WriteU16LE(1);
  out.WriteU16LE(static_cast<std::uint16_t>(steps.size()));
  const auto path = [&](const std::string& p) {
    out.WriteU16LE(static_cast<std::uint16_t>(p.size()));
    out.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(p.data()), p.size()));
  };
  for (const CraftedStep& step : steps) {
    out.WriteU8(step.temp.empty() ? 2 : 1);
    out.WriteU32LE(static_cast<std::uint32_t>(step.bytes.size()));
    out.WriteU32LE(Crc32(step.bytes.data(), step.bytes.size()));
    path(step.temp);
    path(step.target);
  }
  const std::uint32_t crc = Crc32(out.Bytes().data(), out.Size());
  out.WriteU32LE(crc);
  const Bytes bytes = out.Take();
  std::FILE* f = std::fopen(recordPath.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

class LeagueFilesAsInputTest : public ::testing::Test, protected test::LeagueSetFixture {
 protected:
  LeagueFilesAsInputTest() {
    league = dir.File("LEAGUE.FL5");
    SaveFullLeague(league, "Before");
  }

  // Tests of other users: the peer switches to them, which needs root, and
  // they must reach the program folder and the league's.
  bool CanActAsOtherUsers() {
    if (::geteuid() != 0) return false;
    ::chmod(programDir.Path().c_str(), 0755);
    ::chmod(dir.Path().c_str(), 0777);
    return true;
  }

  // A save of the open league cut short once its commit record is durable:
  // every temporary file and the record are on disk, no file is replaced.
  void LeaveUnstartedSave(const char* commissioner) {
    auto state = Open(league);
    state->Doc.League.Commissioner = commissioner;
    MarkAllChanged(*state);
    FaultyFileSystem dying;
    dying.DieAtFirst("rename ");
    state->fileSystem = &dying;
    EXPECT_THROW(SaveLeague(*state), RunError);
    ASSERT_TRUE(fs::exists(dir.File("LEAGUE.FL5~commit")));
  }

  TempDir dir;
  TempDir other;  // another folder of the same user
  std::string league;
};

// A record left beside the league, with a valid checksum, that names files
// of another folder or of another league, or temporary files that are not
// this league's, is refused at Open and at Save with nothing changed in
// either folder; removed, it leaves the league as it was.
TEST_F(LeagueFilesAsInputTest, ACommitRecordNamingFilesThatAreNotTheLeaguesIsNotCarriedOut) {
  other.Write("notes.txt", B("private notes"));
  other.Write("report.txt", B("private report"));
  const struct {
    const char* name;
    std::vector<CraftedStep> steps;
  } cases[] = {
      {"a removal in another folder", {{"", other.File("notes.txt"), {}}}},
      {"a rename onto a file of another folder",
       {{dir.File("report.txt~0badf00d.tmp"), other.File("report.txt"), B("theirs")}}},
      {"a rename onto another league's file",
       {{dir.File("M.KM5~0badf00d.tmp"), dir.File("M.KM5"), B("theirs")}}},
      {"a temporary file not named after its target",
       {{dir.File("notes.tmp"), dir.File("LEAGUE.WR5"), B("theirs")}}},
      {"a temporary file in another folder",
       {{other.File("LEAGUE.WR5~0badf00d.tmp"), dir.File("LEAGUE.WR5"), B("theirs")}}},
      {"a temporary file that is a link",
       {{dir.File("LEAGUE.WR5~0badf00d.tmp"), dir.File("LEAGUE.WR5"), {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const CraftedStep& step : c.steps) {
      if (step.temp.empty()) continue;
      if (step.bytes.empty()) {
        fs::create_symlink(other.File("notes.txt"), step.temp);
      } else {
        std::FILE* f = std::fopen(step.temp.c_str(), "wb");
        std::fwrite(step.bytes.data(), 1, step.bytes.size(), f);
        std::fclose(f);
      }
    }
    WriteRecord(dir.File("LEAGUE.FL5~commit"), c.steps);
    const DirImage here = ImageOf(dir.Path());
    const DirImage there = ImageOf(other.Path());

    EXPECT_EQ(ErrorOf([&] { Open(league); }),
              "Cannot open LEAGUE.FL5: its commit record LEAGUE.FL5~commit names files that are not this "
              "league's; remove LEAGUE.FL5~commit to open the league as it is");
    auto saver = NewState();
    EXPECT_EQ(ErrorOf([&] { SaveAs(*saver, league); }),
              "Cannot save LEAGUE.FL5: its commit record LEAGUE.FL5~commit names files that are not this "
              "league's; remove LEAGUE.FL5~commit to save the league");
    saver.reset();
    EXPECT_EQ(ImageOf(dir.Path()), here) << Names(ImageOf(dir.Path()));
    EXPECT_EQ(ImageOf(other.Path()), there);

    for (const CraftedStep& step : c.steps) {
      if (!step.temp.empty()) fs::remove(step.temp);
    }
    fs::remove(dir.File("LEAGUE.FL5~commit"));
    const auto reopened = Open(league);
    EXPECT_EQ(reopened->Doc.League.Commissioner.Str(), "Before");
    EXPECT_EQ(reopened->Doc.League.KittyCount, 1);
  }
}

// Another user's record is that user's to complete: refused here, completed
// by that user's next Open, after which every user sees the completed save.
TEST_F(LeagueFilesAsInputTest, AnotherUsersCommitRecordIsLeftToThatUser) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << "needs root to act as another user";
  LeaveUnstartedSave("Saved by A");
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    ASSERT_EQ(::lchown(entry.path().c_str(), kUserA, kUserA), 0);
  const DirImage interrupted = ImageOf(dir.Path());

  EXPECT_EQ(
      ErrorOf([&] { Open(league); }),
      "Cannot open LEAGUE.FL5: its commit record LEAGUE.FL5~commit was left by another user's save, which "
      "that user's next Open of the league completes");
  EXPECT_EQ(ImageOf(dir.Path()), interrupted);

  Peer userA(programDir.Path(), kUserA);
  EXPECT_EQ(userA.Do("open " + league), "ok");
  EXPECT_EQ(userA.Do("show"), "commish=Saved by A kitty=10.000000, scoring=6.000000");
  userA.Quit();
  EXPECT_FALSE(fs::exists(dir.File("LEAGUE.FL5~commit")));
  EXPECT_EQ(Open(league)->Doc.League.Commissioner.Str(), "Saved by A");
}

// A record whose state is neither the old set nor the new one says which
// file was changed and what removing the record gives.
TEST_F(LeagueFilesAsInputTest, ARecordThatCannotBeCompletedNamesTheFileAndTheWayOut) {
  auto state = Open(league);
  state->Doc.League.Commissioner = "After";
  MarkAllChanged(*state);
  FaultyFileSystem renames;
  renames.FailEvery("rename", EIO, 1);  // the league file is replaced, then the disk refuses
  state->fileSystem = &renames;
  EXPECT_NE(ErrorOf([&] { SaveLeague(*state); }), "");
  state.reset();
  Bytes changed = dir.Read("LEAGUE.FL5");
  changed[100] ^= 1;
  dir.Write("LEAGUE.FL5", changed);
  const DirImage torn = ImageOf(dir.Path());

  EXPECT_EQ(
      ErrorOf([&] { Open(league); }),
      "Cannot open LEAGUE.FL5: its interrupted save cannot be completed, because LEAGUE.FL5 was changed "
      "since; removing LEAGUE.FL5~commit opens the files as they are, partly from that save and partly "
      "older");
  EXPECT_EQ(ImageOf(dir.Path()), torn);
  fs::remove(dir.File("LEAGUE.FL5~commit"));
  const auto reopened = Open(league);
  EXPECT_EQ(reopened->Doc.League.Commissioner.Str(), "After");
  EXPECT_EQ(reopened->Doc.League.KittyCount, 1);
}

// Renames refused from the first one on: the save replaced nothing, so it
// takes back its record and temporary files at once and is a plain failed
// save; the set stays whole and open to everyone.
TEST_F(LeagueFilesAsInputTest, ASaveThatReplacedNothingIsUndoneAtOnce) {
  const DirImage before = ImageOf(dir.Path());
  const struct {
    int error;
    std::string message;
  } cases[] = {
      {EACCES, "Cannot save LEAGUE.FL5: there is no permission to write in the folder " + Folder(dir)},
      {EIO, "Cannot save LEAGUE.FL5: the disk reported an error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    auto state = Open(league);
    state->Doc.League.Commissioner = "After";
    MarkAllChanged(*state);
    FaultyFileSystem refusing;
    refusing.FailEvery("rename", c.error);
    state->fileSystem = &refusing;
    EXPECT_EQ(ErrorOf([&] { SaveLeague(*state); }), c.message);
    EXPECT_EQ(ImageOf(dir.Path()), before) << Names(ImageOf(dir.Path()));
    EXPECT_TRUE(state->LeagueChanged);
    // The same program saves once the disk lets it.
    state->fileSystem = &DefaultFileSystem();
    state->Doc.League.Commissioner = "Before";
    SaveLeague(*state);
    state.reset();
    EXPECT_EQ(Open(league)->Doc.League.Commissioner.Str(), "Before");
  }
}

// A whole record of a save that replaced nothing, whose first rename this
// user may not do, does not keep the user from the old set: the Open says
// the save was discarded. Refused for another reason, the record stays and
// the Open is refused, until the disk lets the save be completed.
TEST_F(LeagueFilesAsInputTest, AnUnstartedSaveThisUserMayNotCompleteIsDiscardedAtOpen) {
  const DirImage before = ImageOf(dir.Path());
  LeaveUnstartedSave("After");
  const DirImage interrupted = ImageOf(dir.Path());

  auto opener = NewState();
  FaultyFileSystem refusing;
  refusing.FailEvery("rename", EIO);
  opener->fileSystem = &refusing;
  EXPECT_EQ(
      ErrorOf([&] { LoadLeague(*opener, league); }),
      "Cannot open LEAGUE.FL5: an interrupted save of it cannot be completed, because the disk reported an "
      "error");
  EXPECT_EQ(ImageOf(dir.Path()), interrupted);

  host.events.clear();
  refusing.FailEvery("rename", EPERM);
  LoadLeague(*opener, league);
  EXPECT_EQ(opener->Doc.League.Commissioner.Str(), "Before");
  const auto shown = std::find_if(host.events.begin(), host.events.end(),
                                  [](const HostEvent& e) { return e.kind == HostEvent::Information; });
  ASSERT_NE(shown, host.events.end());
  EXPECT_EQ(*shown, (HostEvent{HostEvent::Information,
                               "An unfinished save of LEAGUE.FL5 was discarded, because there is no "
                               "permission to write in the folder " +
                                   Folder(dir) + "; the league is as it was before that save."}));
  EXPECT_EQ(ImageOf(dir.Path()), before) << Names(ImageOf(dir.Path()));
  opener.reset();
  EXPECT_EQ(Open(league)->Doc.Kitty[1].Amount, 10);
}

// In a shared sticky folder a second user may open the first user's league
// but not replace its files, even where their permissions let everyone
// write them: the save fails plainly, and both users go on opening the
// league as the first one saved it.
TEST_F(LeagueFilesAsInputTest, ASecondUserInAStickyFolderCannotTearTheFirstUsersLeague) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << "needs root to act as other users";
  ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
  const std::string shared = dir.File("SHARED.FL5");
  {
    Peer userA(programDir.Path(), kUserA);
    EXPECT_EQ(userA.Do("new"), "ok");
    EXPECT_EQ(userA.Do("commish A"), "ok");
    EXPECT_EQ(userA.Do("kitty 5"), "ok");
    EXPECT_EQ(userA.Do("saveas " + shared), "ok");
  }
  const DirImage saved = ImageOf(dir.Path(), "SHARED");
  {
    Peer userB(programDir.Path(), kUserB);
    EXPECT_EQ(userB.Do("open " + shared), "ok");
    EXPECT_EQ(userB.Do("commish B"), "ok");
    // Files only their owner may write are read-only to this user.
    EXPECT_EQ(
        userB.Do("save"),
        "error: SHARED.FL5 is read-only, so the league was not saved; use Save As to save it under another "
        "name");
    for (const auto& [name, bytes] : saved) ASSERT_EQ(::chmod(dir.File(name).c_str(), 0666), 0);
    EXPECT_EQ(userB.Do("save"), "error: Cannot save SHARED.FL5: the folder " + Folder(dir) +
                                    " does not let this user replace another user's files");
  }
  EXPECT_EQ(ImageOf(dir.Path(), "SHARED"), saved) << Names(ImageOf(dir.Path(), "SHARED"));
  EXPECT_FALSE(fs::exists(dir.File("SHARED.FL5~commit")));
  for (unsigned user : {kUserA, kUserB}) {
    Peer opener(programDir.Path(), user);
    EXPECT_EQ(opener.Do("open " + shared), "ok");
    EXPECT_EQ(opener.Do("show"), "commish=A kitty=5.000000, scoring=0.000000");
  }
}

// A file of the set that another user's program cannot read: the Open says
// which and why.
TEST_F(LeagueFilesAsInputTest, AFileOfTheSetThatCannotBeReadIsNamed) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_EQ(::chmod(dir.File("LEAGUE.KM5").c_str(), 0600), 0);
  Peer userA(programDir.Path(), kUserA);
  EXPECT_EQ(userA.Do("open " + league),
            "error: Cannot open LEAGUE.FL5: there is no permission to read LEAGUE.KM5");
  EXPECT_EQ(userA.Do("show"), "commish= kitty= scoring=0.000000");
}

// A link to the league file, in its folder or another, is one more name of
// the same league: it opens the whole set, and a save through it writes the
// set beside the real file and nothing beside the link.
TEST_F(LeagueFilesAsInputTest, ALinkToTheLeagueFileOpensAndSavesTheRealLeague) {
  const struct {
    const char* name;
    std::string link;
    std::string target;
  } cases[] = {
      {"in the same folder", dir.File("S.FL5"), "LEAGUE.FL5"},
      {"in another folder", other.File("X.FL5"), fs::relative(league, other.Path()).string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_symlink(c.target, c.link);
    const DirImage linkFolder = ImageOf(DirectoryPrefix(c.link));

    auto state = Open(c.link);
    EXPECT_EQ(state->Doc.League.Commissioner.Str(), "Before");
    EXPECT_EQ(state->Doc.League.KittyCount, 1);
    EXPECT_EQ(state->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 6);
    EXPECT_EQ(state->Doc.WeekScores.At(1, 1).Points, 3);
    state->Doc.League.Commissioner = "Through the link";
    state->Doc.League.KittyCount = 2;
    state->Doc.Kitty[2].Amount = 7;
    state->Doc.WeekScores.At(2, 2).Points = 9;
    MarkAllChanged(*state);
    SaveLeague(*state);
    state.reset();

    EXPECT_EQ(ImageOf(DirectoryPrefix(c.link)).size(), linkFolder.size())
        << Names(ImageOf(DirectoryPrefix(c.link)));
    const auto reopened = Open(league);
    EXPECT_EQ(reopened->Doc.League.Commissioner.Str(), "Through the link");
    EXPECT_EQ(reopened->Doc.League.KittyCount, 2);
    EXPECT_EQ(reopened->Doc.WeekScores.At(2, 2).Points, 9);
    EXPECT_EQ(reopened->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 6);
    reopened->Doc.League.Commissioner = "Before";
    reopened->Doc.League.KittyCount = 1;
    reopened->Doc.WeekScores.At(2, 2).Points = 0;
    MarkAllChanged(*reopened);
    SaveLeague(*reopened);
    fs::remove(c.link);
  }
}

// A set that an earlier build saved through a link, with companions beside
// the link where the real file has none of their kind, is refused rather
// than opened without their data.
TEST_F(LeagueFilesAsInputTest, CompanionsBesideALinkAreNotSilentlyLeftOut) {
  fs::create_symlink(fs::relative(league, other.Path()), other.File("X.FL5"));
  fs::rename(dir.File("LEAGUE.KM5"), other.File("X.KM5"));
  const DirImage here = ImageOf(dir.Path());
  const std::string real = fs::canonical(dir.Path()).string() + "/";
  EXPECT_EQ(ErrorOf([&] { Open(other.File("X.FL5")); }),
            "X.KM5 lies beside the link X.FL5, but the league is " + real + "LEAGUE.FL5; move it to " + real +
                "LEAGUE.KM5 to open the league");
  EXPECT_EQ(ImageOf(dir.Path()), here);

  fs::rename(other.File("X.KM5"), dir.File("LEAGUE.KM5"));
  EXPECT_EQ(Open(other.File("X.FL5"))->Doc.League.KittyCount, 1);
}

// A companion that links into another league's set would mix the two: it
// is refused at Open and at Save, and the other league stays as it was.
TEST_F(LeagueFilesAsInputTest, ACompanionLinkedToAnotherLeaguesFileIsRefused) {
  SaveFullLeague(dir.File("M.FL5"), "Other league");
  const DirImage otherLeague = ImageOf(dir.Path(), "M.");
  fs::remove(dir.File("LEAGUE.KM5"));
  fs::create_symlink("M.KM5", dir.File("LEAGUE.KM5"));

  EXPECT_EQ(
      ErrorOf([&] { Open(league); }),
      "LEAGUE.KM5 is a link to M.KM5, which is not a file of this league; replace the link with a copy of "
      "the file to open the league");
  auto saver = NewState();
  saver->Doc.League.KittyCount = 1;
  saver->Doc.Kitty[1].Amount = 99;
  EXPECT_EQ(
      ErrorOf([&] { SaveAs(*saver, league); }),
      "LEAGUE.KM5 is a link to M.KM5, which is not a file of this league; replace the link with a copy of "
      "the file to save the league");
  saver.reset();
  EXPECT_EQ(ImageOf(dir.Path(), "M."), otherLeague);

  fs::remove(dir.File("LEAGUE.KM5"));
  fs::copy_file(dir.File("M.KM5"), dir.File("LEAGUE.KM5"));
  EXPECT_EQ(Open(league)->Doc.League.Commissioner.Str(), "Before");
  EXPECT_EQ(Open(dir.File("M.FL5"))->Doc.League.Commissioner.Str(), "Other league");
}

// A named pipe, a directory or anything else that is not a regular file,
// where a file of the set, its commit record or its lock file goes, is
// refused by name at once: a pipe planted in a shared folder must not
// freeze the program that opens a league there.
TEST_F(LeagueFilesAsInputTest, AnythingButARegularFileIsRefusedWithoutBlocking) {
  const std::string lockRefused =
      "error: LEAGUE.FL5 cannot be locked against other programs: its lock file LEAGUE.FL5~lock cannot be "
      "opened, because it is ";
  const struct {
    const char* name;
    bool pipe;  // else a directory
    const char* command;
    std::string answer;
  } cases[] = {
      {"LEAGUE.FL5", true, "open", "error: LEAGUE.FL5 is a named pipe, not a file"},
      {"LEAGUE.FL5~commit", true, "open", "error: LEAGUE.FL5~commit is a named pipe, not a file"},
      {"LEAGUE.WR5", true, "open", "error: LEAGUE.WR5 is a named pipe, not a file"},
      {"LEAGUE.WR5", false, "open", "error: LEAGUE.WR5 is a directory, not a file"},
      {"LEAGUE.FL5~lock", true, "open", lockRefused + "a named pipe, not a file"},
      {"LEAGUE.FL5~lock", false, "open", lockRefused + "a directory, not a file"},
      {"LEAGUE.SD5", true, "saveas", "error: LEAGUE.SD5 is a named pipe, not a file"},
      {"LEAGUE.FL5~lock", false, "saveas", lockRefused + "a directory, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.command);
    const Bytes kept = fs::exists(dir.File(c.name)) ? dir.Read(c.name) : Bytes{};
    fs::remove(dir.File(c.name));
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(dir.File(c.name).c_str(), 0644), 0);
    } else {
      fs::create_directory(dir.File(c.name));
    }
    const DirImage before = ImageOf(dir.Path());
    {
      Peer peer(programDir.Path());
      if (std::string(c.command) == "saveas") {
        EXPECT_EQ(peer.Do("new"), "ok");
      }
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(peer.Do(std::string(c.command) + " " + league, std::chrono::seconds(5)), c.answer);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    EXPECT_EQ(ImageOf(dir.Path()), before) << Names(ImageOf(dir.Path()));
    fs::remove(dir.File(c.name));
    if (!kept.empty()) dir.Write(c.name, kept);
    const auto reopened = Open(league);
    EXPECT_EQ(reopened->Doc.League.Commissioner.Str(), "Before");
    EXPECT_EQ(reopened->Doc.WeekScores.At(1, 1).Points, 3);
  }
}

// A file that this save would replace or remove and that the user made
// read-only stays as it is, for every user (root too): the save is refused
// before anything is written, and Save As under another name keeps the work.
TEST_F(LeagueFilesAsInputTest, AReadOnlyFileOfTheSetIsNotReplaced) {
  const struct {
    const char* file;
    bool emptyKitty;  // the kitty file would be removed rather than replaced
  } cases[] = {{"LEAGUE.FL5", false}, {"LEAGUE.WR5", false}, {"LEAGUE.KM5", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(::chmod(dir.File(c.file).c_str(), 0444), 0);
    const DirImage before = ImageOf(dir.Path());
    auto state = Open(league);  // opening it stays as it is
    state->Doc.League.Commissioner = "Mine";
    if (c.emptyKitty) state->Doc.League.KittyCount = 0;
    MarkAllChanged(*state);
    EXPECT_EQ(ErrorOf([&] { SaveLeague(*state); }),
              std::string(c.file) +
                  " is read-only, so the league was not saved; use Save As to save it under another name");
    EXPECT_EQ(ImageOf(dir.Path()), before);
    EXPECT_TRUE(state->LeagueChanged);

    SaveAs(*state, other.File("MINE.FL5"));
    state.reset();
    const auto mine = Open(other.File("MINE.FL5"));
    EXPECT_EQ(mine->Doc.League.Commissioner.Str(), "Mine");
    EXPECT_EQ(mine->Doc.League.KittyCount, c.emptyKitty ? 0 : 1);
    EXPECT_EQ(Open(league)->Doc.League.Commissioner.Str(), "Before");
    ASSERT_EQ(::chmod(dir.File(c.file).c_str(), 0644), 0);
  }
}

// Every Open error names the league, the file and what is wrong.
TEST_F(LeagueFilesAsInputTest, OpenErrorsNameTheFileAndSayWhy) {
  fs::create_symlink("LOOP.FL5", dir.File("LOOP.FL5"));
  const std::string longName(300, 'L');
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {dir.File("NONE.FL5"), "Cannot open NONE.FL5: the file does not exist"},
      {dir.File("gone/X.FL5"), "Cannot open X.FL5: the folder " + Folder(dir) + "/gone does not exist"},
      {dir.File("LOOP.FL5"), "Cannot open LOOP.FL5: LOOP.FL5 is a link that leads round in a loop"},
      {dir.File(longName + ".FL5"),
       "Cannot open " + longName + ".FL5: the name " + longName + ".FL5 is too long for the file system"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    auto state = NewState();
    EXPECT_EQ(ErrorOf([&] { LoadLeague(*state, c.file); }), c.message);
    EXPECT_FALSE(state->LeagueOpen);
  }
  // Save As to a name that fits the file system but not with the temporary
  // name's suffix.
  auto state = NewState();
  const std::string almost(246, 'S');
  EXPECT_EQ(
      ErrorOf([&] { SaveAs(*state, dir.File(almost + ".FL5")); }),
      "Cannot save " + almost + ".FL5: the file name is too long for the file system; choose a shorter name");
  EXPECT_EQ(Names(ImageOf(dir.Path(), "S")), "");
}

// The program knows its own lock by the lock file itself: after the folder
// of the open league is renamed, Open and Save As at the new path are this
// program's league, not another program's.
TEST_F(LeagueFilesAsInputTest, TheHeldLeagueIsKnownAfterItsFolderIsRenamed) {
  const std::string before = other.File("before");
  const std::string after = other.File("after");
  fs::create_directory(before);
  fs::rename(league, before + "/LEAGUE.FL5");
  for (const char* ext : {"KM5", "SD5", "WR5", "AA5"})
    fs::rename(dir.File(std::string("LEAGUE.") + ext), before + "/LEAGUE." + ext);
  auto state = Open(before + "/LEAGUE.FL5");
  fs::rename(before, after);
  const std::string moved = after + "/LEAGUE.FL5";

  const auto start = std::chrono::steady_clock::now();
  LoadLeague(*state, moved);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  Peer peer(programDir.Path());
  EXPECT_EQ(peer.Do("open " + moved), "error: LEAGUE.FL5 is in use by another program");

  state->Doc.League.Commissioner = "Moved";
  SaveAs(*state, moved);
  state.reset();
  EXPECT_EQ(peer.Do("open " + moved), "ok");
  EXPECT_EQ(peer.Do("show"), "commish=Moved kitty=10.000000, scoring=6.000000");
}

}  // namespace
}  // namespace vexa
