// The viewer's Save onto targets that are no ordinary file to replace: a
// named pipe, with and without a program reading it, and a read-only file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/NamedPipe.h"
#include "support/TempDir.h"
#include "ui/platform/Dialogs.h"
#include "ui/reports/ReportViewer.h"

namespace vexa::ui {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

class ReportSaveTargets : public ::testing::Test {
 protected:
  void SetUp() override { Show("Weekly Results\r\n\r\nTeam 1  21\r\n"); }
  void Show(const std::string& text) {
    report = text;
    dir.Write("TEMP$REP.$$$", Bytes(report));
    viewer.LoadFile(QString::fromStdString(dir.File("TEMP$REP.$$$")));
  }
  void SaveTo(const std::string& target) {
    script.QueueFileName(QString::fromStdString(target));
    viewer.findChild<QPushButton*>("sfSaveFile")->click();
  }

  test::TempDir dir;
  std::string out = dir.File("OUT.TXT");
  std::string report;
  ReportViewer viewer;
  DialogScript script;
};

TEST_F(ReportSaveTargets, ANamedPipeThatNoProgramReadsIsRefusedAtOnce) {
  test::MakeNamedPipe(out);
  test::PipeWatch watch(out);
  SaveTo(out);
  EXPECT_FALSE(watch.Blocked());
  EXPECT_EQ(script.BoxTexts(), QStringList{"Cannot save OUT.TXT: no program is reading from the pipe."});
  EXPECT_EQ(script.beeps, 1);
}

// A pipe that a program reads still gets the report, all of it: more than a
// pipe holds at once, so the writes must wait for the reader.
TEST_F(ReportSaveTargets, ANamedPipeThatAProgramReadsGetsTheWholeReport) {
  std::string longReport;
  for (int line = 0; line < 3000; ++line)
    longReport += "line " + std::to_string(line) + std::string(60, '.') + "\r\n";
  Show(longReport);
  test::MakeNamedPipe(out);
  // Opened here, so that the pipe has its reader before Save opens it.
  const int reader = ::open(out.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string received;
  std::thread reading([&] {
    char buffer[4096];
    for (;;) {
      pollfd ready{reader, POLLIN, 0};
      if (::poll(&ready, 1, 5000) <= 0) return;
      const ssize_t n = ::read(reader, buffer, sizeof buffer);
      if (n == 0) return;  // the writer has closed it
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
    }
  });
  {
    test::PipeWatch watch(out);
    SaveTo(out);
    EXPECT_FALSE(watch.Blocked());
  }
  reading.join();
  ::close(reader);
  EXPECT_EQ(received.size(), report.size());
  EXPECT_TRUE(received == report);
  EXPECT_EQ(script.BoxTexts(), QStringList{QString::fromStdString(out) + " was saved."});
}

// A rename ignores the permissions of the file it replaces; the mode bits
// count, so that this holds for every user, root too. The file is kept, also
// when the name chosen is a link to it.
TEST_F(ReportSaveTargets, AReadOnlyFileIsKeptAndTheReportNotSaved) {
  const auto old = Bytes("the report saved last week\r\n");
  dir.Write("OLD.TXT", old);
  ASSERT_EQ(::chmod(dir.File("OLD.TXT").c_str(), 0444), 0);
  std::filesystem::create_symlink(dir.File("OLD.TXT"), dir.File("LINK.TXT"));
  for (const char* name : {"OLD.TXT", "LINK.TXT"}) {
    SCOPED_TRACE(name);
    script.boxes.clear();
    SaveTo(dir.File(name));
    EXPECT_EQ(script.BoxTexts(),
              QStringList{QStringLiteral("%1 is read-only, so the report was not saved; choose another name.")
                              .arg(QLatin1String(name))});
    EXPECT_EQ(dir.Read("OLD.TXT"), old);
    EXPECT_EQ(std::filesystem::status(dir.File("OLD.TXT")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"LINK.TXT", "OLD.TXT", "TEMP$REP.$$$"}));
}

}  // namespace
}  // namespace vexa::ui
