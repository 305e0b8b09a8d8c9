/*
 * Runs reports from the options dialog through the writer to the viewer. The first group of tests
 * uses a small table whose writers record their calls, the second the program's own table. A
 * writer and the viewer meet in one file, TEMP$REP.$$$ in the program directory, so its content
 * shows whether a writer ran. Dialogs are modal, so their answers are queued before the run, first
 * for the options and then for the viewer. Message boxes go to a script that the tests inspect
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <set>

#include "engine/InitGlobals.h"
#include "engine/LeagueFiles.h"
#include "engine/NamePacking.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "ui/platform/Dialogs.h"
#include "ui/reports/NflReportOptionsDialog.h"
#include "ui/reports/ReportRunner.h"
#include "ui/reports/ReportViewer.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/PdfText.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

// What the writers of the test table were asked to do.
struct WriterCalls {
  std::vector<std::string> calls;
  NflReportChoice choice;
};
// The writers are plain functions named in a constant table and cannot capture a fixture, so they
// report through this global. SetUp clears it, or calls from an earlier test would be counted.
WriterCalls written;

// Goes through the full life of a report: open, write, close. Opening replaces the previous report
// in the file.
void WriteOneLine(Report& out, const std::string& line) {
  out.Open();
  out.WriteLine(line);
  out.Close();
}
// Keeps a copy of the choice, as the tests look at it after the run has ended.
void ChoiceWriter(State&, Report& out, const NflReportChoice& choice) {
  written.choice = choice;
  written.calls.push_back("choice");
  WriteOneLine(out, "the new report");
}
// This and the next three are template arguments of ByTeam and ByPosition in the table. Those
// adapters call the "all" writer for the value 0 and otherwise pass the number to the other one.
void AllTeams(const State&, Report& out) {
  written.calls.push_back("all teams");
  WriteOneLine(out, "all teams");
}
void OneTeam(const State&, Report& out, int team) {
  written.calls.push_back("team " + std::to_string(team));
  WriteOneLine(out, "one team");
}
void AllPositions(const State&, Report& out) {
  written.calls.push_back("all positions");
  WriteOneLine(out, "all positions");
}
void OnePosition(const State&, Report& out, int position) {
  written.calls.push_back("position " + std::to_string(position));
  WriteOneLine(out, "one position");
}
// Throws between Open and Close, like a disk that fills up halfway, so the report is still open
// when the error leaves the writer.
void FailingWriter(State&, Report& out, const NflReportChoice&) {
  written.calls.push_back("failing");
  out.Open();
  out.WriteLine("half a report");
  throw RunError(RunErrorKind::DiskFull);
}

using enum ReportOptions;
// An entry holds the number, the options dialog to show, the writer and a document name. With a
// document and no writer the named file is shown as it is; with neither, the viewer shows whatever
// is in the report file.
const ReportEntry kTestTable[] = {
    {-99, None, nullptr, "VEXAW95A.DOC"},
    {0, None, nullptr, "PRESEAS.F95"},
    {3, NflTeam, ByTeam<AllTeams, OneTeam>},
    {11, NflTeam, ByTeam<AllTeams, OneTeam>},
    {12, NflPlayersToSelect, ChoiceWriter},
    {13, NflPosition, ByPosition<AllPositions, OnePosition>},
    {14, NflPlayer, ChoiceWriter},
    {15, NflStats, ChoiceWriter},
    {35, ScoresStandings, ChoiceWriter},
    {37, ScoringBreakdown, ChoiceWriter},
    {40, None, FailingWriter},
    {41, None, nullptr},  // a writer not built yet
};

// Each test gets its own program directory, three players and a report file left from "before".
// Message boxes and modal dialogs are answered by script and modal, so no test waits for a user.
class RunningReports : public ::testing::Test {
 protected:
  void SetUp() override {
    written = {};
    state.ProgramDir = dir.Path();
    for (const char* name : {"AIKMAN, TROY", "BROWN, TIM", "CARTER, CRIS"}) {
      PlayerRecord& p = state.Players[++state.PlayerCount];
      // The ids start at 2001, so a test can tell an id from a table index.
      p.Id = static_cast<std::int16_t>(2000 + state.PlayerCount);
      p.Name = PackStr(name, kPackedNameBytes);
    }
    // A known old text, so that an untouched report file can be told from a rewritten one.
    dir.Write("TEMP$REP.$$$", Bytes("the previous report\r\n"));
  }

  void Run(std::int8_t number) { RunReport(state, forms, number, &window, kTestTable); }
  // Queues closing the viewer, keeping what it showed.
  void CloseViewer() {
    modal.Next([this](QDialog& d) {
      // The cast to a reference throws if the dialog that came up is not the viewer. File name and
      // lines are copied before accept(), because the viewer drops its text when it closes.
      auto& viewer = dynamic_cast<ReportViewer&>(d);
      shownFile = viewer.FileName();
      shown = viewer.Lines();
      d.accept();
    });
  }
  std::vector<std::uint8_t> ReportFile() const { return dir.Read("TEMP$REP.$$$"); }

  test::TempDir dir;
  test::RecordingHost host;
  State state{host};
  QWidget window;
  // Declared after the window it belongs to, so it is destroyed before it.
  ReportForms forms{&window};
  DialogScript script;
  test::ModalDriver modal;
  QString shownFile;
  QStringList shown;
};

TEST_F(RunningReports, CancelInTheOptionsDialogWritesAndShowsNothing) {
  // Covers the reports of the test table that have an options dialog. Only one answer is queued
  // per run, so a viewer opening after the cancel would find none.
  for (std::int8_t number : {35, 37, 15, 3, 12, 13, 14}) {
    modal.Reject();
    Run(number);
    EXPECT_EQ(ReportFile(), Bytes("the previous report\r\n")) << int(number);
  }
  EXPECT_TRUE(written.calls.empty());
  // The names of all dialogs seen, in order. The last four reports share one form, and a viewer
  // that opened by mistake would appear here as an extra name.
  EXPECT_EQ(modal.seen, QStringList({"wScoresStandingsOptions", "wScoringBreakdownOptions",
                                     "wNFLStatsOptions", "wNFLReportOptions", "wNFLReportOptions",
                                     "wNFLReportOptions", "wNFLReportOptions"}));
  EXPECT_TRUE(script.boxes.empty());

  // Nor does a missing report file matter then.
  std::filesystem::remove(dir.File("TEMP$REP.$$$"));
  modal.Reject();
  Run(35);
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(RunningReports, OkRunsTheWriterAndShowsItsReport) {
  modal.Accept();
  CloseViewer();
  Run(35);
  EXPECT_EQ(written.calls, std::vector<std::string>{"choice"});
  EXPECT_EQ(shown, QStringList{"the new report"});
  EXPECT_EQ(shownFile, QString::fromStdString(dir.File("TEMP$REP.$$$")));
  // The viewer lets go of the text once it is closed.
  EXPECT_TRUE(forms.Viewer().Lines().isEmpty());
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(RunningReports, OnlyTheValueTheReportUsesShowsItsControl) {
  const struct {
    std::int8_t number;
    const char* shownControl;
  } cases[] = {
      {3, "sfNFLTeam"}, {11, "sfNFLTeam"}, {13, "sfPosition"}, {14, "sfPlayer"}, {12, "sfSelectPlayers"}};
  // The runs share one set of forms, so each must also hide the control that the run before it had
  // shown.
  for (const auto& c : cases) {
    modal.ThenAccept([&](QDialog& d) {
      // One comparison checks both directions: the control the report uses must be visible and the
      // other three hidden.
      for (const char* control : {"sfNFLTeam", "sfPosition", "sfPlayer", "sfSelectPlayers"})
        EXPECT_EQ(d.findChild<QWidget*>(control)->isHidden(), std::string(control) != c.shownControl)
            << int(c.number) << " " << control;
    });
    CloseViewer();
    Run(c.number);
  }
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(RunningReports, PlayerProfileGetsTheIdOfTheChosenLinesEntry) {
  modal.Accept();  // the first line is chosen at the start
  CloseViewer();
  Run(14);
  EXPECT_EQ(written.choice.playerId, state.Players[1].Id);

  modal.ThenAccept([](QDialog& d) {
    auto* list = d.findChild<QListView*>("sfPlayer");
    list->setCurrentIndex(list->model()->index(2, 0));
  });
  CloseViewer();
  Run(14);
  EXPECT_EQ(written.choice.playerLine, 2);
  EXPECT_EQ(written.choice.playerId, state.Players[3].Id);
}

TEST_F(RunningReports, TeamAndPositionZeroRunTheWritersOfAll) {
  modal.Accept();  // "(All Teams)"
  CloseViewer();
  Run(11);
  // Entry 0 of the list means all teams, so the index needs no conversion: choosing entry 7 runs
  // the writer for team 7.
  modal.ThenAccept([](QDialog& d) { d.findChild<QComboBox*>("sfNFLTeam")->setCurrentIndex(7); });
  CloseViewer();
  Run(11);
  modal.Accept();  // "(All Positions)"
  CloseViewer();
  Run(13);
  modal.ThenAccept([](QDialog& d) { d.findChild<QComboBox*>("sfPosition")->setCurrentIndex(5); });
  CloseViewer();
  Run(13);
  EXPECT_EQ(written.calls, (std::vector<std::string>{"all teams", "team 7", "all positions", "position 5"}));
}

TEST_F(RunningReports, AlphabeticalRosterPassesThePlayersToSelect) {
  modal.ThenAccept([](QDialog& d) {
    auto* group = d.findChild<RadioGroup*>("sfSelectPlayers");
    EXPECT_EQ(group->ItemIndex(), 2);  // "Both"
    group->Buttons().button(0)->click();
  });
  CloseViewer();
  Run(12);
  // 0 is a real choice here, the first button, and differs from the preset 2. The team and
  // position of a report that does not ask for them stay 0.
  EXPECT_EQ(written.choice.playersToSelect, 0);
  EXPECT_EQ(written.choice.team, 0);
  EXPECT_EQ(written.choice.position, 0);
}

TEST_F(RunningReports, DocumentsAreShownWithoutAWriterAndSaveTheirOwnText) {
  dir.Write("PRESEAS.F95", Bytes("1995 NFL Preseason\r\nWeek 1\r\n"));
  dir.Write("VEXAW95A.DOC", Bytes("Release notes\n"));
  modal.Next([&](QDialog& d) {
    // The file name is queued before the click, because the click opens the file dialog at once
    // and waits for its answer.
    script.QueueFileName(QString::fromStdString(dir.File("pre.txt")));
    d.findChild<QPushButton*>("sfSaveFile")->click();
    d.accept();
  });
  Run(0);
  // The saved file matches the document byte for byte, line ends included. Had the viewer saved
  // the report file, the old report would be here.
  EXPECT_EQ(dir.Read("pre.txt"), Bytes("1995 NFL Preseason\r\nWeek 1\r\n"));
  CloseViewer();
  Run(-99);
  EXPECT_EQ(shown, QStringList{"Release notes"});
  EXPECT_TRUE(written.calls.empty());
  // Showing a document leaves the report file alone, so the last real report is still there.
  EXPECT_EQ(ReportFile(), Bytes("the previous report\r\n"));
}

TEST_F(RunningReports, UnknownOrUnbuiltNumberShowsTheReportFileAsItIs) {
  // 41 is in the table without a writer or document, while 99 and -5 are not in it at all. All
  // three take the same path to the report file.
  for (std::int8_t number : {41, 99, -5}) {
    CloseViewer();
    Run(number);
    EXPECT_EQ(shown, QStringList{"the previous report"}) << int(number);
  }
  EXPECT_TRUE(written.calls.empty());
}

TEST_F(RunningReports, AFailingWriterShowsTheErrorBoxAndNoViewer) {
  // No answer is queued, since neither an options dialog nor a viewer may open in this run.
  Run(40);
  EXPECT_EQ(written.calls, std::vector<std::string>{"failing"});
  EXPECT_EQ(script.BoxTexts(), QStringList{"Disk full."});
  EXPECT_EQ(script.beeps, 1);
  EXPECT_TRUE(modal.seen.isEmpty());
  EXPECT_EQ(ReportFile(), Bytes("half a report\r\n"));  // what was written stays
  // The NFL report options form went with the report.
  EXPECT_TRUE(window.findChildren<NflReportOptionsDialog*>().isEmpty());
  // The busy cursor has to be taken back when an exception ends the run too, or it would stay on
  // after the error box.
  EXPECT_FALSE(IsBusyCursor());
}

TEST_F(RunningReports, AFileThatCannotBeShownIsAnErrorAndNoViewer) {
  Run(0);  // no PRESEAS.F95 in the program directory
  EXPECT_EQ(script.BoxTexts(), QStringList{"File not found."});
  EXPECT_TRUE(modal.seen.isEmpty());
  // Later reports are not affected.
  CloseViewer();
  // Uses the same forms as the failed run, so an error in opening one file must not leave the
  // viewer unusable.
  Run(41);
  EXPECT_EQ(shown, QStringList{"the previous report"});
}

TEST_F(RunningReports, AChosenFontLastsForTheNextReportAndItsPrinting) {
  // Starts from the viewer's current font and changes size and slant, so the choice is sure to
  // differ from what was set before.
  QFont chosen = forms.Viewer().ViewerFont().font;
  chosen.setPointSize(15);
  chosen.setItalic(true);
  modal.Next([&](QDialog& d) {
    script.QueueReportFont(ReportFont{chosen, Qt::darkRed});
    d.findChild<QPushButton*>("sfFont")->click();
    d.accept();
  });
  Run(41);
  const QString pdf = QString::fromStdString(dir.File("printed.pdf"));
  // The viewer's own printer is redirected to a PDF before the second run, so that the print
  // button writes to a file.
  forms.Viewer().Printer().setOutputFormat(QPrinter::PdfFormat);
  forms.Viewer().Printer().setOutputFileName(pdf);
  modal.Next([&](QDialog& d) {
    // The font was chosen in the first run and is checked in the second, after the viewer has been
    // closed and opened again.
    EXPECT_EQ(d.findChild<QPlainTextEdit*>("sfReportWindow")->font(), chosen);
    script.QueuePrint(PrintRange::All);
    d.findChild<QPushButton*>("sfPrintFile")->click();
    d.accept();
  });
  Run(41);
  EXPECT_TRUE(test::PdfText(pdf).contains("the previous report"));
  const QString fonts = test::PdfFontNames(pdf).join(' ');
  // Systems without the chosen font use a substitute, and its slanted face may be called either
  // name.
  EXPECT_TRUE(fonts.contains("Italic") || fonts.contains("Oblique")) << fonts.toStdString();
  EXPECT_EQ(forms.Viewer().ViewerFont().font, chosen);
  EXPECT_EQ(modal.unexpected, 0);
}

TEST(ReportTableOfTheProgram, HoldsEveryReportNumberOnce) {
  const std::set<int> expected = {-99, -2, -1, 0,  1,  2,  3,  10, 11, 12, 13, 14,
                                  15,  31, 32, 33, 34, 35, 37, 40, 41, 42, 43, 44};
  std::set<int> numbers;
  // A set would swallow a repeated number silently, so the result of each insert is checked. The
  // number is cast to int for the message because an 8-bit integer prints as a character.
  for (const ReportEntry& e : ReportTable()) EXPECT_TRUE(numbers.insert(e.number).second) << int(e.number);
  EXPECT_EQ(numbers, expected);
}

TEST(ReportTableOfTheProgram, RunsARealWriterIntoTheViewer) {
  test::TempDir dir;
  test::RecordingHost host;
  State state{host};
  state.ProgramDir = dir.Path();
  state.Doc.League.LeagueName = "Gridiron Greats";
  ReportForms forms;
  DialogScript script;
  test::ModalDriver modal;
  QStringList shown;
  modal.Next([&](QDialog& d) {
    shown = dynamic_cast<ReportViewer&>(d).Lines();
    d.accept();
  });
  // Called without a parent window and a table. Report 40 has no options dialog here, so the
  // viewer's answer is the only one queued.
  RunReport(state, forms, 40);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown[0].contains("Gridiron Greats"));
  EXPECT_TRUE(script.boxes.empty());
}

// The score reports' writers only read: the runner computes the week before
// them, and ranks the standings only for a report that shows them.
TEST(ReportTableOfTheProgram, ScoreReportsComputeTheWeekBeforeTheirWriters) {
  test::TempDir dir;
  test::RecordingHost host;
  State state{host};
  state.ProgramDir = dir.Path();
  state.Doc.League.NumTeams = 2;
  SetCurrentWeek(state, 2);
  // Week 1 as stored: team 2 won it, so it ranks first.
  state.Doc.WeekScores.At(1, 1) = {2, 0.0f, 6.0f};
  state.Doc.WeekScores.At(1, 2) = {1, 6.0f, 0.0f};
  ReportForms forms;
  DialogScript script;
  test::ModalDriver modal;
  // The order of the cases matters. The second leaves team 2 in first place, so the third shows
  // that report 37 puts the standings back in team order and does not rank them, even with the
  // option set.
  const struct {
    std::int8_t number;
    bool standings;
    int firstTeam;
  } cases[] = {{35, false, 1}, {35, true, 2}, {37, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.number) << (c.standings ? " with standings" : ""));
    // Cleared for each case, so that the flag found afterwards was set by this run.
    state.WeekScoresChanged = false;
    state.Doc.League.ResultsOptions.PrintStandings = c.standings;
    modal.Accept();  // the options
    modal.Accept();  // the viewer
    RunReport(state, forms, c.number);
    EXPECT_TRUE(state.WeekScoresChanged);
    EXPECT_EQ(state.Standings[1].Team, c.firstTeam);
  }
  EXPECT_EQ(modal.unexpected, 0);
  EXPECT_EQ(script.BoxTexts(), QStringList());
}

// Every report of the program on a new league with the sample NFL data: each
// runs its options dialog and writer and reaches the viewer without an error.
TEST(ReportTableOfTheProgram, EveryReportRunsOnANewLeagueWithTheSampleData) {
  test::TempDir dir;
  // The files are copied so that reports are written into the temporary directory and not next to
  // the sample data. The name is appended directly, so VEXA_PROGRAM_DIR has to end with a
  // separator.
  for (const char* file : {"NFLINFO.F95", "PLAYERS.F95", "STATS95.F95", "PRESEAS.F95", "VEXAW95A.DOC"})
    std::filesystem::copy_file(std::string(VEXA_PROGRAM_DIR) + file, dir.File(file));
  test::RecordingHost host;
  State state{host};
  ASSERT_TRUE(InitGlobals(state, dir.File("vexawin")));
  CreateNewLeague(state);
  // Needed for the player report: with an empty player table its OK button is disabled and the
  // queued accept could not go through.
  ASSERT_GT(state.PlayerCount, 0);

  ReportForms forms;
  DialogScript script;
  test::ModalDriver modal;
  // The number of answers depends on the entry: one for the options dialog if it has one, then one
  // for the viewer. A surplus answer would be taken by the next report's dialog.
  for (const ReportEntry& entry : ReportTable()) {
    if (entry.number == 35) {
      // A new league asks for neither section, which is an empty report.
      modal.ThenAccept([](QDialog& d) {
        d.findChild<QCheckBox*>("sfWeeklyScores")->setChecked(true);
        d.findChild<QCheckBox*>("sfStandings")->setChecked(true);
      });
    } else if (entry.options != ReportOptions::None) {
      modal.Accept();
    }
    QStringList shown;
    bool viewerShown = false;
    modal.Next([&](QDialog& d) {
      // The dialog is identified by name and not by a cast, so a wrong one is closed and reported
      // under its report number and the loop goes on.
      viewerShown = d.objectName() == "wReportText";
      shown = forms.Viewer().Lines();
      d.accept();
    });
    RunReport(state, forms, entry.number);
    EXPECT_TRUE(viewerShown) << int(entry.number);
    EXPECT_FALSE(shown.isEmpty()) << int(entry.number);
    EXPECT_EQ(script.BoxTexts(), QStringList()) << int(entry.number);
    // Emptied after the check, so that an error in one report is not counted again for those after
    // it.
    script.boxes.clear();
  }
  EXPECT_EQ(modal.unexpected, 0);
}

}  // namespace
}  // namespace vexa::ui
