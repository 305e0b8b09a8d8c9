/*
 * Clicks the report and document items of the main menu and checks what each one brings up: a
 * viewer on a file in a temporary program directory, an error box naming the file, or a roster
 * replay ahead of the report. The fixture fills that directory and points the state at it before a
 * test runs. Viewers are modal, so a helper closes them from a timer and hands back the name of
 * the file shown. Boxes and beeps add up in the harness's script until a test clears them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "support/NamedPipe.h"
#include "support/TempDir.h"
#include "ui/reports/ReportRunner.h"
#include "ui/reports/ReportViewer.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

// The program directory of these tests is their own, so that the report
// file they write is theirs.
struct ReportItems : ::testing::Test {
  ReportItems() {
    // copy_file throws when a source is absent or a target already exists, so no test body runs on
    // a half-filled directory.
    for (const char* name : {"PLAYERS.F95", "PRESEAS.F95", "VEXAW95A.DOC"}) {
      std::filesystem::copy_file(std::string(VEXA_PROGRAM_DIR) + name, dir.File(name));
    }
    h.state->ProgramDir = dir.Path();
  }

  // Clicks the item and closes the modal window it opens; returns the file
  // the viewer showed, or "" when no viewer came up.
  QString ViewerFileAfterClick(const char* item) {
    // The click does not return while a modal viewer is open, so the timer is started first and
    // fires from the viewer's own event loop. It looks once: with no viewer as the active modal
    // window the cast gives null and nothing is touched. If no event loop runs during the click,
    // the timer dies with this function and the result stays a null string.
    QString shown;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* viewer = qobject_cast<ReportViewer*>(QApplication::activeModalWidget())) {
        shown = viewer->FileName();
        viewer->reject();
      }
    });
    closer.start(0);
    h.Click(item);
    return shown;
  }

  test::MainWindowHarness h;
  test::TempDir dir;
};

TEST_F(ReportItems, ReportsAndDocumentsOpenInTheViewer) {
  h.Click("mFileNew");
  EXPECT_EQ(ViewerFileAfterClick("mNFLSchedAllWeeks"), QString::fromStdString(dir.File("TEMP$REP.$$$")));
  // file_size throws for a file that is not there, so this also shows that the report file
  // outlives the viewer.
  EXPECT_TRUE(std::filesystem::file_size(dir.File("TEMP$REP.$$$")) > 0);
  EXPECT_EQ(ViewerFileAfterClick("mNFLSchedPreseason"), QString::fromStdString(dir.File("PRESEAS.F95")));
  EXPECT_EQ(ViewerFileAfterClick("mNotes"), QString::fromStdString(dir.File("VEXAW95A.DOC")));
  EXPECT_TRUE(h.script.boxes.empty());
}

TEST_F(ReportItems, MissingReleaseNotesAreReportedWithoutAViewer) {
  // Takes away the copy the fixture made; ProgramDir still points at the directory, so only the
  // file is absent.
  std::filesystem::remove(dir.File("VEXAW95A.DOC"));
  EXPECT_EQ(ViewerFileAfterClick("mNotes"), QString());
  EXPECT_EQ(h.script.beeps, 1);
  ASSERT_EQ(h.script.boxes.size(), 1u);
  EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(h.script.boxes[0].text,
            QStringLiteral("Cannot find \"VEXAW95A.DOC\" file in the VEXA directory"));
}

// A file the viewer would show that is no file is refused by name, at once,
// with no viewer: the documents, and the report file that a report writes.
TEST_F(ReportItems, FilesToShowThatAreNoFilesAreRefusedByNameWithoutAViewer) {
  h.Click("mFileNew");
  const struct {
    const char* item;
    const char* file;
  } shows[] = {
      {"mNotes", "VEXAW95A.DOC"},
      {"mNFLSchedPreseason", "PRESEAS.F95"},
      {"mNFLSchedAllWeeks", "TEMP$REP.$$$"},
  };
  for (const auto& kind : test::kNotAFileKinds) {
    for (const auto& s : shows) {
      SCOPED_TRACE(std::string(s.file) + " as " + kind.kind);
      // Frees the name for the next kind. For the report file there may be nothing to remove yet,
      // and remove then just returns false.
      std::filesystem::remove(dir.File(s.file));
      kind.make(dir.File(s.file));
      // The counts below are for a single click, so what the previous pass recorded has to go
      // first.
      h.script.boxes.clear();
      h.script.beeps = 0;
      {
        // Opening a named pipe for reading can wait for a writer, so a command that opened the
        // file before testing its kind could hang. The inner block ends the watch before the file
        // is removed.
        test::PipeWatch watch(dir.File(s.file));
        EXPECT_EQ(ViewerFileAfterClick(s.item), QString());
        EXPECT_FALSE(watch.Blocked());
      }
      EXPECT_EQ(h.script.beeps, 1);
      ASSERT_EQ(h.script.boxes.size(), 1u);
      EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Error);
      EXPECT_EQ(h.script.boxes[0].text, QStringLiteral("%1 is %2, not a file.").arg(s.file, kind.kind));
      std::filesystem::remove(dir.File(s.file));
    }
  }
}

TEST_F(ReportItems, AnItemIsEnabledExactlyWhenItsReportIsBuilt) {
  h.Click("mFileNew");
  // Teams and rounds are set and the menus recomputed first, so that the state of the league is
  // not what holds an item back.
  h.state->Doc.League.NumTeams = 4;
  h.state->Doc.League.NumRounds = 10;
  h.window->UpdateMenus();
  const std::pair<const char*, int> items[] = {
      {"mDraftWorkSheet", -2},   {"mDraftPreList", -1},       {"mFFLWeeklyResults", 35},
      {"mFFLBreakdown", 37},     {"mFFLStartingLineups", 43}, {"mFFLRosters", 32},
      {"mFFLTrans1Week", 34},    {"mFFLTransAllWeeks", 33},   {"mFFLTeamInfo", 40},
      {"mFFLKitty", 44},         {"mFFLDraftSummary", 31},    {"mFFLSchedTable", 41},
      {"mFFLSchedFull", 42},     {"mNFLPlayerStats", 15},     {"mNFLPlayerProfile", 14},
      {"mNFLRosterAlpha", 12},   {"mNFLRosterPosition", 13},  {"mNFLRosterTeam", 11},
      {"mNFLRosterRookies", 10}, {"mNFLSchedThisWeek", 1},    {"mNFLSchedAllWeeks", 2},
      {"mNFLSchedTeam", 3},      {"mNFLSchedPreseason", 0},   {"mNotes", -99}};
  for (auto [item, number] : items) {
    // A number with no entry in the table leaves this false, and the item must then be disabled.
    // An entry counts as built when it has either a writer or a document, so the expectation
    // follows the table by itself.
    bool built = false;
    for (const ReportEntry& e : ReportTable()) {
      if (e.number == number) built = e.write != nullptr || e.document != nullptr;
    }
    EXPECT_EQ(h.window->MenuItem(item)->isEnabled(), built) << item;
  }
}

// Only the team rosters and the alphabetical NFL roster replay the rosters
// before their report.
TEST_F(ReportItems, OnlyTheRosterReportsReplayTheRostersFirst) {
  h.Click("mFileNew");
  h.state->Doc.League.NumTeams = 4;
  h.window->UpdateMenus();
  test::ModalDriver modal;
  const std::pair<const char*, bool> items[] = {{"mFFLRosters", true},        {"mNFLRosterAlpha", true},
                                                {"mFFLTeamInfo", false},      {"mNFLRosterPosition", false},
                                                {"mFFLTransAllWeeks", false}, {"mNFLSchedThisWeek", false}};
  for (auto [item, replays] : items) {
    // Set again for each item, since a replay in the pass before may have cleared it.
    h.state->Players[1].FantasyTeam = 7;  // only a replay takes it away
    // Closes up to three modal windows for each item; the test does not check how many came up.
    for (int i = 0; i < 3; ++i) modal.Reject();
    h.Click(item);
    // For mFFLRosters the team must no longer be 7, while for mNFLSchedThisWeek it must still be
    // 7.
    EXPECT_EQ(h.state->Players[1].FantasyTeam != 7, replays) << item;
  }
}

}  // namespace
}  // namespace vexa::ui
