/*
 * Checks the number formatting behind the reports and the Report class, which writes lines through
 * a buffer into one file in a given directory. A report goes through Open, writes and Close; Open
 * also turns the busy cursor on, and Close, the destructor or a failure turns it off. File errors
 * come out as RunError with the report closed. The tests bring about such errors with a missing
 * directory, a named pipe, a full device and a size limit. The last test tries out the golden
 * comparison itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/RunError.h"
#include "engine/State.h"
#include "reports/Golden.h"
#include "reports/ReportOutput.h"
#include "support/NamedPipe.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa::test {
namespace {

using Lines = std::vector<std::string>;

// The width is a minimum: a longer number such as 1234 in 3 columns is printed whole, and a minus
// sign takes one of the columns.
TEST(ReportNumberFormats, IntToStrW) {
  struct Case {
    long long value;
    int width;
    const char* want;
  } cases[] = {{5, 3, "  5"}, {1234, 3, "1234"}, {-7, 3, " -7"},
               {12, 0, "12"}, {0, 2, " 0"},      {-32768, 2, "-32768"}};
  for (const auto& c : cases) EXPECT_EQ(IntToStrW(c.value, c.width), c.want) << c.value << " in " << c.width;
}

// 2.5 and 3.5 are exact in binary and go to 3 and 4, while rounding to even would give 2 and 4. A
// negative value that rounds to zero loses its sign: -0.004 prints as 0.00.
TEST(ReportNumberFormats, RealToStrWRoundsHalvesAwayFromZero) {
  struct Case {
    double value;
    int width, decimals;
    const char* want;
  } cases[] = {
      {2.5, 1, 0, "3"},        {-2.5, 1, 0, "-3"},
      {3.5, 1, 0, "4"},        {0.125, 1, 2, "0.13"},
      {-0.125, 1, 2, "-0.13"}, {25, 8, 2, "   25.00"},
      {-15, 8, 2, "  -15.00"}, {1234567.5, 3, 1, "1234567.5"},
      {0.004, 1, 2, "0.00"},   {-0.004, 5, 2, " 0.00"},
      {7.25f, 1, 1, "7.3"},    {0.1f, 1, 2, "0.10"},
      {2.675, 1, 2, "2.67"},  // 2.675 is just below the half in binary
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RealToStrW(c.value, c.width, c.decimals), c.want)
        << c.value << " " << c.width << ":" << c.decimals;
  }
}

// Decimal scoring adds three columns, a point and two digits: width 3 becomes 6. PadRight grows by
// the same three, so text columns widen along with the scores.
TEST(ReportNumberFormats, ScoreToStrAndPadRightWidenWithDecimalScoring) {
  EXPECT_EQ(ScoreToStr(7, 3, false), "  7");
  EXPECT_EQ(ScoreToStr(7, 3, true), "  7.00");
  EXPECT_EQ(ScoreToStr(105, 2, false), "105");
  EXPECT_EQ(ScoreToStr(105, 2, true), "105.00");
  EXPECT_EQ(ScoreToStr(12.5, 3, false), " 13");  // a split bonus in a whole-point league
  EXPECT_EQ(ScoreToStr(-0.5, 3, false), " -1");
  EXPECT_EQ(PadRight("Tot", 4, false), "Tot ");
  EXPECT_EQ(PadRight("Tot", 4, true), "Tot    ");
  EXPECT_EQ(PadRight("Total", 4, false), "Total");
  EXPECT_EQ(PadToWidth("ab", 4), "ab  ");
  EXPECT_EQ(PadToWidth("abcde", 4), "abcde");

  RecordingHost host;
  EXPECT_EQ(Report("/", host, true).ScoreToStr(7, 3), "  7.00");
  EXPECT_EQ(Report("/", host, true).PadRight("Tot", 4), "Tot    ");
}

TEST(ReportNumberFormats, RepeatChar) {
  EXPECT_EQ(RepeatChar('=', 11), "===========");
  EXPECT_EQ(RepeatChar('-', 0), "");
}

// Numbers ending in 11 or 12 take th whatever stands before, as in 111th and 112th, while 101 and
// 1021 take st.
TEST(ReportNumberFormats, OrdinalStr) {
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},     {11, "11th"},    {12, "12th"},
      {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"},   {100, "100th"},  {101, "101st"},
      {111, "111th"}, {112, "112th"}, {0, "0th"},   {200, "200th"}, {1021, "1021st"}};
  for (const auto& [value, want] : cases) EXPECT_EQ(OrdinalStr(value, 0), want) << value;
  // The width applies to the number and the suffix follows it, so 3 gives five characters.
  EXPECT_EQ(OrdinalStr(2, 3), "  2nd");
}

class ReportFileTest : public ::testing::Test {
 protected:
  // Reads the file from disk, so the report must have been closed or destroyed before; lines still
  // in its buffer would be missed.
  Lines FileLines() {
    std::string error;
    Lines lines = ReadReportLines(dir.File(kReportFileName), &error);
    EXPECT_EQ(error, "");
    return lines;
  }
  TempDir dir;
  RecordingHost host;
};

TEST_F(ReportFileTest, TakesDirectoryHostAndScoringFromTheState) {
  auto state = std::make_unique<State>(host);
  state->ProgramDir = dir.Path();
  state->Doc.MiscScoring.DecimalScoring = true;
  Report out(*state);
  // The file name is added without a separator, so the directory has to end with a slash.
  EXPECT_EQ(out.Path(), dir.Path() + "TEMP$REP.$$$");
  EXPECT_EQ(out.ScoreToStr(7, 3), "  7.00");
  out.Open();
  EXPECT_EQ(host.events.back().kind, HostEvent::BusyOn);
}

TEST_F(ReportFileTest, UnderlineModes) {
  Report out(dir.Path(), host, false);
  out.Open();
  // The underline covers the leading blanks too: 2 + 5 characters give seven dashes.
  out.WriteLine("  Title", Underline::Dashes);
  out.WriteLine("Head", Underline::Equals);
  out.WriteLine("Three", static_cast<Underline>(3));
  out.WriteLine("Plain");
  out.WriteReportLine(Underline::Dashes);  // empty buffer: an empty line and an empty underline
  out.line = "a";
  out.line += 'b';
  out.line += "cd";
  out.WriteReportLine();
  out.Close();
  EXPECT_EQ(FileLines(), (Lines{"  Title", "-------", "Head", "====", "Three", "Plain", "", "", "abcd"}));
  EXPECT_TRUE(out.line.Empty());
}

TEST_F(ReportFileTest, BytesAreWrittenUnchangedWithCrLf) {
  Report out(dir.Path(), host, false);
  out.Open();
  out.WriteLine("Caf\xE9 \x80");
  out.WriteLine("");
  out.Close();
  // The raw bytes are compared because splitting into lines would hide the line ends.
  const auto bytes = dir.Read(kReportFileName);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Caf\xE9 \x80\r\n\r\n");
}

TEST_F(ReportFileTest, LineBufferKeepsAt255Characters) {
  Report out(dir.Path(), host, false);
  out.line = std::string(250, 'a');
  // Five of the seven characters still fit, as 250 + 5 = 255; the rest and the x after them are
  // dropped without an error.
  out.line += "bcdefgh";
  out.line += 'x';
  EXPECT_EQ(out.line.Text(), std::string(250, 'a') + "bcdef");
  out.line = std::string(300, 'z');
  EXPECT_EQ(out.line.Length(), 255u);
}

TEST_F(ReportFileTest, OpenEmptiesFileAndBufferAndSecondReportReplacesFirst) {
  {
    Report first(dir.Path(), host, false);
    first.Open();
    for (int i = 0; i < 5; ++i) first.WriteLine("first report line");
    first.Close();
  }
  Report second(dir.Path(), host, false);
  second.line = "left over";
  second.Open();
  second.WriteLine("second");
  second.Close();
  EXPECT_EQ(FileLines(), (Lines{"second"}));
}

TEST_F(ReportFileTest, CursorIsBusyWhileTheReportIsWritten) {
  Report out(dir.Path(), host, false);
  out.Open();
  out.WriteLine("x");
  out.Close();
  ASSERT_FALSE(host.events.empty());
  EXPECT_EQ(host.events.front().kind, HostEvent::BusyOn);
  EXPECT_EQ(host.events.back().kind, HostEvent::BusyOff);
  EXPECT_EQ(host.Count(HostEvent::BusyOff), 1);
}

TEST_F(ReportFileTest, AnAbandonedReportKeepsItsLinesAndRestoresTheCursor) {
  {
    Report out(dir.Path(), host, false);
    out.Open();
    out.WriteLine("before the error");
    // a writer that throws here leaves the Report to its destructor
  }
  EXPECT_EQ(FileLines(), (Lines{"before the error"}));
  EXPECT_EQ(host.events.back().kind, HostEvent::BusyOff);
}

TEST_F(ReportFileTest, MissingDirectoryIsFileNotFound) {
  Report out(dir.Path() + "missing/", host, false);
  try {
    out.Open();
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  EXPECT_FALSE(out.IsOpen());
  // A failed Open has to turn the cursor back itself, as no Close follows.
  EXPECT_EQ(host.events.back().kind, HostEvent::BusyOff);
}

// A named pipe in the report file's place is refused at once, whether or not
// a program reads it: the viewer could not show it. So is a directory.
TEST_F(ReportFileTest, ANamedPipeOrADirectoryInThePlaceOfTheReportFileIsRefused) {
  MakeNamedPipe(dir.File(kReportFileName));
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read ? "a program reads it" : "no program reads it");
    // O_NONBLOCK lets the reader open the pipe at once; a plain open would wait for a writer.
    const int reader = read ? ::open(dir.File(kReportFileName).c_str(), O_RDONLY | O_NONBLOCK) : -1;
    Report out(dir.Path(), host, false);
    PipeWatch watch(dir.File(kReportFileName));
    try {
      out.Open();
      ADD_FAILURE() << "opened";
    } catch (const RunError& e) {
      EXPECT_STREQ(e.what(), "TEMP$REP.$$$ is a named pipe, not a file");
      EXPECT_TRUE(e.IsFileError());
    }
    EXPECT_FALSE(watch.Blocked());
    EXPECT_FALSE(out.IsOpen());
    EXPECT_EQ(host.events.back().kind, HostEvent::BusyOff);
    if (reader >= 0) ::close(reader);
  }
  std::filesystem::remove(dir.File(kReportFileName));
  std::filesystem::create_directory(dir.File(kReportFileName));
  Report out(dir.Path(), host, false);
  try {
    out.Open();
    ADD_FAILURE() << "opened";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "TEMP$REP.$$$ is a directory, not a file");
  }
  EXPECT_FALSE(out.IsOpen());
}

TEST_F(ReportFileTest, FullDiskIsARunError) {
  // Every write to /dev/full fails for lack of space. The link puts it under the fixed report
  // name, and opening it still works.
  std::filesystem::create_symlink("/dev/full", dir.File(kReportFileName));
  Report out(dir.Path(), host, false);
  out.Open();
  try {
    out.WriteLine("no room");
    out.Close();  // the line reaches the file here at the latest
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "Disk full");
    EXPECT_TRUE(e.IsFileError());
  }
  EXPECT_FALSE(out.IsOpen());
  EXPECT_EQ(host.events.back().kind, HostEvent::BusyOff);
}

TEST_F(ReportFileTest, WriteFailureKeepsWhatWasWritten) {
  // A file size limit of 1000 bytes stands in for a disk that fills up after
  // ten lines of 100 bytes; the child process keeps the limit to itself. A
  // short report fails at its Close, a long one at the line that fills the
  // buffer; either way the file keeps the ten lines it took.
  for (const int lineCount : {20, 2000}) {
    SCOPED_TRACE(lineCount);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      // The limit takes effect in the child only. With SIGXFSZ ignored, a write past 1000 bytes
      // returns an error instead of ending the process.
      rlimit limit{1000, 1000};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      SilentHost silent;
      Report out(dir.Path(), silent, false);
      out.Open();
      int written = 0;
      try {
        // 98 letters plus CR and LF make 100 bytes; the changing letter tells neighbouring lines
        // apart.
        for (; written < lineCount; ++written)
          out.WriteLine(std::string(98, static_cast<char>('a' + written % 26)));
        out.Close();
      } catch (const RunError& e) {
        // Twenty lines are 2000 bytes and stay in the buffer, so the error must come after all 20
        // were taken, from Close. 2000 lines have to fail earlier. Exit code 0 means the expected
        // error, 2 a wrong one and 3 no error. _exit ends the child without the cleanup of the
        // test program it was copied from.
        const bool atTheRightPlace = lineCount == 20 ? written == 20 : written < lineCount;
        ::_exit(std::string(e.what()) == "Disk full" && atTheRightPlace && !out.IsOpen() ? 0 : 2);
      }
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit code has meaning only after a normal exit, not after a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const Lines lines = FileLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[9], std::string(98, 'j'));
  }
}

TEST_F(ReportFileTest, GoldenComparisonShowsADiff) {
  if (std::getenv("VEXA_UPDATE_GOLDEN")) GTEST_SKIP() << "compares on purpose with a wrong report";
  Report out(dir.Path(), host, false);
  out.Open();
  out.WriteLine("Golden helper");
  // The golden text ends in a blank here; the second report differs by that alone.
  out.WriteLine("expected line ");
  out.Close();
  EXPECT_TRUE(MatchesGolden(out.Path(), "golden_helper"));

  out.Open();
  out.WriteLine("Golden helper");
  out.WriteLine("expected line");
  out.Close();
  const auto result = MatchesGolden(out.Path(), "golden_helper");
  EXPECT_FALSE(result);
  // The minus line is the golden text and the plus line the report; the quotes make the missing
  // blank visible.
  EXPECT_NE(std::string(result.message()).find("- \"expected line \""), std::string::npos)
      << result.message();
  EXPECT_NE(std::string(result.message()).find("+ \"expected line\""), std::string::npos) << result.message();

  dir.Write(kReportFileName, {'a', '\n'});
  EXPECT_FALSE(MatchesGolden(out.Path(), "golden_helper"));
}

}  // namespace
}  // namespace vexa::test
