// A commit of a group of files lands whole or not at all, and RecoverFileSet
// turns whatever a commit cut short left behind into the old files or the new
// ones, or refuses when the files were changed since.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/FileIO.h"
#include "engine/FileSetCommit.h"
#include "engine/RunError.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileSystem;
using test::TempDir;

using Bytes = std::vector<std::uint8_t>;
using DirImage = std::map<std::string, Bytes>;

Bytes B(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// Two files rewritten (one grows, one shrinks), one made and one removed.
const DirImage kOld = {{"A.DAT", B("old A")}, {"B.DAT", B("old B, longer")}, {"C.DAT", B("old C")}};
const DirImage kNew = {{"A.DAT", B("new A, longer")}, {"B.DAT", B("new B")}, {"D.DAT", B("new D")}};

bool IsTemporary(const std::string& name) {
  return IsTemporaryNameOf(name, "A.DAT") || IsTemporaryNameOf(name, "B.DAT") ||
         IsTemporaryNameOf(name, "D.DAT");
}

// A directory that holds the old files of the group.
struct Group {
  Group() {
    for (const auto& [name, bytes] : kOld) dir.Write(name, bytes);
  }

  std::string Record() const { return dir.File("SET~commit"); }

  struct Outcome {
    bool failed;
    bool committed;
  };
  Outcome Commit(FileSystem& files) const {
    FileSetCommit commit(files, Record());
    for (const auto& [name, bytes] : kNew) commit.Write(dir.File(name), bytes);
    commit.Remove(dir.File("C.DAT"));
    try {
      commit.Commit();
      return {false, commit.Committed()};
    } catch (const RunError& e) {
      EXPECT_TRUE(e.IsFileError()) << e.what();
      return {true, commit.Committed()};
    }
  }

  RecoveryOutcome Recover() const { return RecoverFileSet(DefaultFileSystem(), Record()).outcome; }

  // Every entry of the directory with its bytes.
  DirImage Image() const {
    DirImage image;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      image[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    }
    return image;
  }
  DirImage ImageWithoutTemporaries() const {
    DirImage image = Image();
    std::erase_if(image, [](const auto& entry) { return IsTemporary(entry.first); });
    return image;
  }
  std::string TemporaryOf(const std::string& target) const {
    for (const auto& [name, bytes] : Image()) {
      if (IsTemporaryNameOf(name, target)) return name;
    }
    ADD_FAILURE() << "no temporary file of " << target;
    return "";
  }

  // What a commit that died at step k left.
  void CommitDyingAt(int k) const {
    FaultyFileSystem dying;
    dying.DieAt(k);
    EXPECT_TRUE(Commit(dying).failed);
  }

  TempDir dir;
};

// The steps of a whole commit, and where the record lies among them.
struct Steps {
  Steps() {
    Group group;
    FaultyFileSystem counting;
    EXPECT_FALSE(group.Commit(counting).failed);
    EXPECT_EQ(group.Image(), kNew);
    log = counting.Log();
    openRecord = StepOf("open SET~commit");
    writeRecord = StepOf("write SET~commit");
    unlinkRecord = StepOf("unlink SET~commit");
    const auto rename =
        std::find_if(log.begin(), log.end(), [](const auto& s) { return s.starts_with("rename "); });
    firstRename = static_cast<int>(rename - log.begin()) + 1;
    EXPECT_TRUE(log[firstRename - 1].ends_with(" A.DAT")) << log[firstRename - 1];
    EXPECT_LT(writeRecord, firstRename);
    EXPECT_LT(firstRename + 3, unlinkRecord);  // three renames and a removal between
  }
  int StepOf(const std::string& text) const {
    const auto it = std::find(log.begin(), log.end(), text);
    EXPECT_NE(it, log.end()) << text;
    return static_cast<int>(it - log.begin()) + 1;
  }
  int Count() const { return static_cast<int>(log.size()); }

  std::vector<std::string> log;
  int openRecord, writeRecord, firstRename, unlinkRecord;
};

// Before the record is durable, a failure takes back all that was written;
// after it, one failure is tried once more and the commit still lands.
TEST(FileSetCommitTest, AFailureAtAnyStepLeavesTheOldFilesOrTheNewOnes) {
  const Steps steps;
  for (int k = 1; k <= steps.Count(); ++k) {
    SCOPED_TRACE("failing step " + std::to_string(k) + ": " + steps.log[k - 1]);
    Group group;
    FaultyFileSystem faulty;
    faulty.FailOnce(k);
    const Group::Outcome outcome = group.Commit(faulty);
    const bool durable = k >= steps.firstRename;
    EXPECT_EQ(outcome.failed, !durable);
    EXPECT_EQ(outcome.committed, durable);
    EXPECT_EQ(group.Image(), durable ? kNew : kOld);  // no record and no temporary file either
    EXPECT_EQ(group.Recover(), RecoveryOutcome::NoRecord);
    EXPECT_EQ(group.Image(), durable ? kNew : kOld);
  }
}

// A process that dies at step k did steps 1..k-1 and nothing after. A whole
// record is rolled forward, among them every death part-way through the
// renames; before it, the old files stand and only temporary files are left.
TEST(FileSetCommitTest, AProcessThatDiesAtAnyStepLeavesTheOldFilesOrTheNewOnesAfterRecovery) {
  const Steps steps;
  for (int k = 1; k <= steps.Count(); ++k) {
    SCOPED_TRACE("dying at step " + std::to_string(k) + ": " + steps.log[k - 1]);
    Group group;
    FaultyFileSystem dying;
    dying.DieAt(k);
    const Group::Outcome outcome = group.Commit(dying);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.committed, k >= steps.firstRename);
    EXPECT_EQ(fs::exists(group.Record()), k > steps.openRecord && k <= steps.unlinkRecord);

    const RecoveryOutcome recovered = group.Recover();
    if (k <= steps.openRecord || k > steps.unlinkRecord) {
      EXPECT_EQ(recovered, RecoveryOutcome::NoRecord);
    } else {
      EXPECT_EQ(recovered,
                k == steps.writeRecord ? RecoveryOutcome::Discarded : RecoveryOutcome::RolledForward);
    }
    if (k > steps.writeRecord) {
      EXPECT_EQ(group.Image(), kNew);
    } else {
      EXPECT_EQ(group.ImageWithoutTemporaries(), kOld);  // the caller removes the temporary files
    }
  }
}

// The commit died with its record whole (some renames done, or none); the
// recovery dies at each of its own steps in turn; a third attempt finishes.
TEST(FileSetCommitTest, ARecoveryThatDiesAtAnyStepIsFinishedByTheNext) {
  const Steps steps;
  for (int k = steps.writeRecord + 1; k <= steps.unlinkRecord; ++k) {
    bool recoveryDied = true;
    for (int r = 1; recoveryDied; ++r) {
      ASSERT_LT(r, 100) << "the recovery never finishes";
      SCOPED_TRACE("commit dying at step " + std::to_string(k) + ": " + steps.log[k - 1] +
                   ", recovery dying at step " + std::to_string(r));
      Group group;
      group.CommitDyingAt(k);
      FaultyFileSystem dying;
      dying.DieAt(r);
      try {
        EXPECT_EQ(RecoverFileSet(dying, group.Record()).outcome, RecoveryOutcome::RolledForward);
        recoveryDied = false;  // step r was never reached
      } catch (const RunError& e) {
        EXPECT_TRUE(e.IsFileError()) << e.what();
        const bool recordStands = fs::exists(group.Record());
        EXPECT_EQ(group.Recover(), recordStands ? RecoveryOutcome::RolledForward : RecoveryOutcome::NoRecord);
      }
      EXPECT_EQ(group.Image(), kNew);
    }
  }
}

// A record cut short or damaged can only be one whose writing was cut short,
// before any rename: it is discarded and the old files stand. Its temporary
// files are left to the caller, since their names are not known: they are
// still whole, and the record as written still rolls forward.
TEST(FileSetCommitTest, ADamagedRecordIsDiscardedAndTheOldFilesStand) {
  const Steps steps;
  Group group;
  group.CommitDyingAt(steps.firstRename);
  const Bytes record = ReadWholeFile(group.Record());
  const DirImage left = group.Image();
  ASSERT_EQ(left.size(), kOld.size() + 4);  // the record and three temporary files
  DirImage withoutRecord = left;
  withoutRecord.erase("SET~commit");

  std::vector<Bytes> damaged;
  for (std::size_t size = 0; size < record.size(); ++size)
    damaged.emplace_back(record.begin(), record.begin() + size);
  for (std::size_t at = 0; at < record.size(); ++at) {
    damaged.push_back(record);
    damaged.back()[at] ^= 0x20;
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i < record.size() ? "cut to " + std::to_string(i) + " bytes"
                                   : "byte " + std::to_string(i - record.size()) + " changed");
    group.dir.Write("SET~commit", damaged[i]);
    EXPECT_EQ(group.Recover(), RecoveryOutcome::Discarded);
    EXPECT_EQ(group.Image(), withoutRecord);
  }

  group.dir.Write("SET~commit", record);
  EXPECT_EQ(group.Recover(), RecoveryOutcome::RolledForward);
  EXPECT_EQ(group.Image(), kNew);
}

// A record whose files were changed after the commit died: the group is
// neither its old files nor its new ones, and nothing is touched, so that no
// data goes. Before any rename the old files are whole, and a temporary file
// changed only makes the commit one that cannot land: it is discarded.
TEST(FileSetCommitTest, ARecordListingAFileChangedSinceIsRefusedWithNothingChanged) {
  const Steps steps;
  const struct {
    const char* name;
    int renamesDone;
    const char* changed;  // a target, or the temporary file of one ("~B.DAT")
    bool refused;
  } cases[] = {
      {"the only file renamed rewritten", 1, "A.DAT", true},
      {"the second file renamed rewritten", 2, "B.DAT", true},
      {"the first of two files renamed rewritten", 2, "A.DAT", true},
      {"every file renamed, the new one rewritten", 3, "D.DAT", true},
      {"a temporary file changed after a rename", 1, "~B.DAT", true},
      {"a temporary file changed before any rename", 0, "~A.DAT", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Group group;
    group.CommitDyingAt(steps.firstRename + c.renamesDone);
    const std::string changed(c.changed);
    group.dir.Write(changed.starts_with("~") ? group.TemporaryOf(changed.substr(1)) : changed, B("by hand"));
    const DirImage before = group.Image();

    if (c.refused) {
      try {
        group.Recover();
        ADD_FAILURE() << "recovered";
      } catch (const CommitRecordRefused& e) {
        EXPECT_EQ(e.Why(), CommitRecordRefused::Reason::CannotComplete);
        EXPECT_EQ(e.File(), group.dir.File(changed.starts_with("~") ? changed.substr(1) : changed));
        EXPECT_TRUE(e.IsFileError());
      }
      EXPECT_EQ(group.Image(), before);  // the record among them
    } else {
      EXPECT_EQ(group.Recover(), RecoveryOutcome::Discarded);
      EXPECT_EQ(group.Image(), kOld);  // the record and its temporary files gone
    }
  }
}

// Renames refused from the first one on, after the record is durable:
// nothing was replaced, so the commit takes itself back, its record first.
// Where the record cannot be removed, its files stay for it to roll forward;
// where its removal may not be durable, the temporary files stay too, and
// are leftovers once it is gone.
TEST(FileSetCommitTest, ACommitWhoseRenamesAreAllRefusedTakesItselfBack) {
  struct Refusing : FileSystem {
    bool recordStays = false;
    bool unsyncedRemoval = false;
    bool recordRemoved = false;
    int RenameFile(const std::string&, const std::string&) override {
      errno = EACCES;
      return -1;
    }
    int RemoveFile(const std::string& path) override {
      if (path.ends_with("~commit")) {
        if (recordStays) {
          errno = EACCES;
          return -1;
        }
        recordRemoved = true;
      }
      return FileSystem::RemoveFile(path);
    }
    int SyncDirectory(const std::string& dir) override {
      if (unsyncedRemoval && recordRemoved) {
        errno = EIO;
        return -1;
      }
      return FileSystem::SyncDirectory(dir);
    }
  };
  const struct {
    const char* name;
    bool recordStays, unsyncedRemoval;
    bool committed;  // the record is left to decide
    bool temporariesLeft;
  } cases[] = {
      {"the record removed", false, false, false, false},
      {"the record cannot be removed", true, false, true, true},
      {"the record's removal not made durable", false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Group group;
    Refusing refusing;
    refusing.recordStays = c.recordStays;
    refusing.unsyncedRemoval = c.unsyncedRemoval;
    const Group::Outcome outcome = group.Commit(refusing);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.committed, c.committed);
    EXPECT_EQ(fs::exists(group.Record()), c.recordStays);
    EXPECT_EQ(group.Image().size() != group.ImageWithoutTemporaries().size(), c.temporariesLeft);
    if (c.recordStays) {
      EXPECT_EQ(group.Recover(), RecoveryOutcome::RolledForward);
      EXPECT_EQ(group.Image(), kNew);
    } else {
      EXPECT_EQ(group.Recover(), RecoveryOutcome::NoRecord);
      EXPECT_EQ(group.ImageWithoutTemporaries(), kOld);
    }
  }
}

}  // namespace
}  // namespace vexa
