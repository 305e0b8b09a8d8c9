#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/RunError.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "ui/reports/TextFileLines.h"

namespace vexa::ui {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

TEST(SplitTextLines, RecognisesEveryLineEnd) {
  using Lines = std::vector<std::string_view>;
  const struct {
    std::string_view text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"one\rtwo\r\n\r\nfour", {"one", "two", "", "four"}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends, not one
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

class CopyTextFile : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string source = dir.File("TEMP$REP.$$$");
  std::string target = dir.File("saved.txt");
};

TEST_F(CopyTextFile, CopiesLinesWholeWithCrLf) {
  const std::string wide(300, 'w');  // past the 255 characters of a report line
  dir.Write("TEMP$REP.$$$", Bytes("first\nsecond\r\n\r\n" + wide + "\rlast \x93q\x94"));
  dir.Write("saved.txt", Bytes("an older, longer file that must go entirely"));
  CopyTextFileLines(source, target);
  EXPECT_EQ(dir.Read("saved.txt"), Bytes("first\r\nsecond\r\n\r\n" + wide + "\r\nlast \x93q\x94\r\n"));
}

TEST_F(CopyTextFile, RefusesTheShownFileItselfAndKeepsIt) {
  const auto original = Bytes("the report\r\n");
  dir.Write("TEMP$REP.$$$", original);
  std::filesystem::create_symlink(source, dir.File("link.txt"));
  for (const std::string& same : {source, dir.Path() + "./TEMP$REP.$$$", dir.File("link.txt")}) {
    try {
      CopyTextFileLines(source, same);
      ADD_FAILURE() << "copied onto " << same;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), RunErrorKind::FileAccessDenied) << same;
    }
    EXPECT_EQ(dir.Read("TEMP$REP.$$$"), original) << same;
  }
}

TEST_F(CopyTextFile, FailuresAreRunErrors) {
  dir.Write("TEMP$REP.$$$", Bytes("x\r\n"));
  const struct {
    std::string source, target;
    RunErrorKind kind;
  } cases[] = {
      {dir.File("missing"), target, RunErrorKind::FileNotFound},
      {source, dir.File("no/such/dir/out.txt"), RunErrorKind::FileNotFound},
      {source, "/dev/full", RunErrorKind::DiskFull},
  };
  for (const auto& c : cases) {
    try {
      CopyTextFileLines(c.source, c.target);
      ADD_FAILURE() << c.target;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), c.kind) << c.target << ": " << e.what();
    }
  }
  EXPECT_FALSE(std::filesystem::exists(target));  // a missing source leaves no target behind
}

// A save that fails at any step (a disk that fills part-way) keeps the file
// it was to replace and leaves nothing else behind.
TEST_F(CopyTextFile, AFailedSaveKeepsTheOldFile) {
  const std::string report(28000, 'r');
  dir.Write("TEMP$REP.$$$", Bytes(report));
  const auto old = Bytes("the older saved report\r\n");
  test::FaultyFileSystem counting;
  dir.Write("saved.txt", old);
  CopyTextFileLines(source, target, counting);
  const auto saved = dir.Read("saved.txt");
  for (int k = 1; k <= counting.Steps(); ++k) {
    SCOPED_TRACE(counting.Log()[k - 1]);
    dir.Write("saved.txt", old);
    test::FaultyFileSystem faulty;
    faulty.FailOnce(k, ENOSPC);
    bool failed = false;
    try {
      CopyTextFileLines(source, target, faulty);
    } catch (const RunError& e) {
      failed = true;
      EXPECT_STREQ(e.what(), "Cannot save saved.txt: the disk is full");
    }
    // Only the directory's sync comes after the rename; it is tried again.
    EXPECT_EQ(failed, !counting.Log()[k - 1].starts_with("fsync dir"));
    EXPECT_EQ(dir.Read("saved.txt"), failed ? old : saved);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"TEMP$REP.$$$", "saved.txt"}));
  }
}

TEST_F(CopyTextFile, AReplacedFileKeepsItsLinkAndItsPermissions) {
  dir.Write("TEMP$REP.$$$", Bytes("new\r\n"));
  test::TempDir elsewhere;
  elsewhere.Write("real.txt", Bytes("old\r\n"));
  ASSERT_EQ(::chmod(elsewhere.File("real.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink(elsewhere.File("real.txt"), target);
  CopyTextFileLines(source, target);
  EXPECT_TRUE(std::filesystem::is_symlink(target));
  EXPECT_EQ(elsewhere.Read("real.txt"), Bytes("new\r\n"));
  EXPECT_EQ(std::filesystem::status(target).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(CopyTextFile, ADirectoryInThePlaceOfTheTargetIsRefused) {
  dir.Write("TEMP$REP.$$$", Bytes("x\r\n"));
  std::filesystem::create_directory(target);
  try {
    CopyTextFileLines(source, target);
    ADD_FAILURE() << "saved";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "saved.txt is a directory, not a file");
  }
  EXPECT_TRUE(std::filesystem::is_empty(target));
}

}  // namespace
}  // namespace vexa::ui
