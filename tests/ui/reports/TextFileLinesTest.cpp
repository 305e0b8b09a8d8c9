/*
 * Checks how text is split into lines and how SaveTextLines writes lines to a file. Each save is
 * given the lines, the path of the file on view and the target; the second path matters because a
 * save onto that file is refused. Failures are expected as RunError, and a FaultyFileSystem passed
 * as the last argument counts the steps of a save or makes a chosen one fail. After a failure the
 * tests look at the old contents as well as the error.
 */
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
  // A line end closes a line and does not open a new one, so a lone CR LF is one empty line and
  // empty text has none. In the last case LF ends "a", CR ends an empty line and "b" is left over
  // without an end.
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

class SaveTextFile : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Only a path: the fixture creates no file here, and tests that need its contents write them.
  // Several saves therefore run with no such file on disk.
  std::string shown = dir.File("TEMP$REP.$$$");
  std::string target = dir.File("saved.txt");
  std::vector<std::string> lines = {"x"};
};

TEST_F(SaveTextFile, WritesLinesWholeWithCrLf) {
  const std::string wide(300, 'w');  // past the 255 characters of a report line
  dir.Write("saved.txt", Bytes("an older, longer file that must go entirely"));
  SaveTextLines({"first", "second", "", wide, "last \x93q\x94"}, shown, target);
  // The last line gets its CR LF too, the wide line is not cut or wrapped, and bytes above 127 go
  // out as they came in.
  EXPECT_EQ(dir.Read("saved.txt"), Bytes("first\r\nsecond\r\n\r\n" + wide + "\r\nlast \x93q\x94\r\n"));
  // No lines must give an empty file, without a single line end; anything left of the long text
  // saved just before would show.
  SaveTextLines({}, shown, target);
  EXPECT_EQ(dir.Read("saved.txt"), Bytes(""));
}

TEST_F(SaveTextFile, RefusesTheShownFileItselfAndKeepsIt) {
  const auto original = Bytes("the report\r\n");
  dir.Write("TEMP$REP.$$$", original);
  std::filesystem::create_symlink(shown, dir.File("link.txt"));
  // Three ways to name one file: the same path, a path with "./" in it and a symbolic link.
  // Comparing the names as text would catch just the first.
  for (const std::string& same : {shown, dir.Path() + "./TEMP$REP.$$$", dir.File("link.txt")}) {
    try {
      SaveTextLines({"another report"}, shown, same);
      ADD_FAILURE() << "copied onto " << same;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), RunErrorKind::FileAccessDenied) << same;
    }
    EXPECT_EQ(dir.Read("TEMP$REP.$$$"), original) << same;
  }
}

TEST_F(SaveTextFile, FailuresAreRunErrors) {
  const struct {
    std::string target;
    RunErrorKind kind;
  } cases[] = {
      {dir.File("no/such/dir/out.txt"), RunErrorKind::FileNotFound},
      {"/dev/full", RunErrorKind::DiskFull},
  };
  for (const auto& c : cases) {
    try {
      SaveTextLines(lines, shown, c.target);
      ADD_FAILURE() << c.target;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), c.kind) << c.target << ": " << e.what();
    }
  }
}

// A save that fails at any step (a disk that fills part-way) keeps the file
// it was to replace and leaves nothing else behind.
TEST_F(SaveTextFile, AFailedSaveKeepsTheOldFile) {
  const std::string report(28000, 'r');
  dir.Write("TEMP$REP.$$$", Bytes(report));
  lines = {report};
  const auto old = Bytes("the older saved report\r\n");
  // This first run has no fault set. It finds out how many steps a save takes and what each is
  // called, and its result is the good contents to compare with.
  test::FaultyFileSystem counting;
  dir.Write("saved.txt", old);
  SaveTextLines(lines, shown, target, counting);
  const auto saved = dir.Read("saved.txt");
  // Steps count from 1 but the log from 0, hence k - 1. Each round makes the next step fail, so
  // the test follows by itself when the number of steps changes.
  for (int k = 1; k <= counting.Steps(); ++k) {
    SCOPED_TRACE(counting.Log()[k - 1]);
    // Put back in each round, because a round that succeeds replaces it.
    dir.Write("saved.txt", old);
    test::FaultyFileSystem faulty;
    faulty.FailOnce(k, ENOSPC);
    bool failed = false;
    try {
      SaveTextLines(lines, shown, target, faulty);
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
    // A directory is listed in no fixed order. Sorted by bytes, capitals come before small
    // letters, so TEMP$REP.$$$ is first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"TEMP$REP.$$$", "saved.txt"}));
  }
}

TEST_F(SaveTextFile, AReplacedFileKeepsItsLinkAndItsPermissions) {
  // The real file lies in another folder than the link, so a save that replaced the link itself
  // would leave this file with its old text.
  test::TempDir elsewhere;
  elsewhere.Write("real.txt", Bytes("old\r\n"));
  ASSERT_EQ(::chmod(elsewhere.File("real.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink(elsewhere.File("real.txt"), target);
  SaveTextLines({"new"}, shown, target);
  EXPECT_TRUE(std::filesystem::is_symlink(target));
  EXPECT_EQ(elsewhere.Read("real.txt"), Bytes("new\r\n"));
  // status() follows the link, so these are the bits of the real file, still the 0600 set above.
  EXPECT_EQ(std::filesystem::status(target).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SaveTextFile, ADirectoryInThePlaceOfTheTargetIsRefused) {
  std::filesystem::create_directory(target);
  try {
    SaveTextLines(lines, shown, target);
    ADD_FAILURE() << "saved";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "saved.txt is a directory, not a file");
  }
  EXPECT_TRUE(std::filesystem::is_empty(target));
}

}  // namespace
}  // namespace vexa::ui
