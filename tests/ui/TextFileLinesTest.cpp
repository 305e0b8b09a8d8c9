/*
 * Checks how text is split into lines and how a text file is copied line by line. The splitter is
 * tried on strings in memory; the copier works on real files in a temporary directory, and its
 * results are compared byte for byte. Refusals and failures are expected as a RunError of a
 * certain kind, so a call that returns normally is reported as a failure too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/RunError.h"
#include "support/TempDir.h"
#include "ui/TextFileLines.h"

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
  // The source mixes LF, CR LF, an empty line and a lone CR, and its last line has no end; the
  // copy must end each line with CR LF, the last one too.
  dir.Write("TEMP$REP.$$$", Bytes("first\nsecond\r\n\r\n" + wide + "\rlast \x93q\x94"));
  dir.Write("saved.txt", Bytes("an older, longer file that must go entirely"));
  CopyTextFileLines(source, target);
  EXPECT_EQ(dir.Read("saved.txt"), Bytes("first\r\nsecond\r\n\r\n" + wide + "\r\nlast \x93q\x94\r\n"));
}

TEST_F(CopyTextFile, RefusesTheShownFileItselfAndKeepsIt) {
  const auto original = Bytes("the report\r\n");
  dir.Write("TEMP$REP.$$$", original);
  // A link has a different path but leads to the same file, so comparing path text would not catch
  // it.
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
  // /dev/full is the Linux device on which a write fails for lack of space.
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

}  // namespace
}  // namespace vexa::ui
