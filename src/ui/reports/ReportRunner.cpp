/*
 * Takes a report number to a file shown in the viewer. ProduceReport finds the table entry,
 * RunOptions lets the user fill the NflReportChoice or change the state's own settings, the writer
 * runs, and the path goes back to RunReport, which loads and shows it. Cancelling travels up as
 * false and then as an empty optional, so neither writer nor viewer runs.
 */
#include "ui/reports/ReportRunner.h"

#include <QFile>
#include <algorithm>
#include <optional>

#include "engine/State.h"
#include "reports/ReportOutput.h"
#include "ui/platform/Dialogs.h"
#include "ui/reports/BreakdownReportOptionsDialog.h"
#include "ui/reports/NflReportOptionsDialog.h"
#include "ui/reports/ReportViewer.h"
#include "ui/reports/ScoresReportOptionsDialog.h"
#include "ui/reports/StatsReportOptionsDialog.h"

namespace vexa::ui {

// Members are initialised in the order the class declares them, so reordering the fields in the
// header would change the creation order.
ReportForms::ReportForms(QWidget* parent)
    : nflStats_(new StatsReportOptionsDialog(parent)),
      viewer_(new ReportViewer(parent)),
      breakdown_(new BreakdownReportOptionsDialog(parent)),
      scoresStandings_(new ScoresReportOptionsDialog(parent)) {}

// Deletes in reverse order of creation. A form that its parent has already deleted reads as null
// here, and deleting null does nothing.
ReportForms::~ReportForms() {
  delete scoresStandings_.data();
  delete breakdown_.data();
  delete viewer_.data();
  delete nflStats_.data();
}

// Like the other accessors, dereferences the guarded pointer unchecked: call it only while the
// forms' parent window still exists.
StatsReportOptionsDialog& ReportForms::NflStatsOptions() {
  return *nflStats_;
}
ReportViewer& ReportForms::Viewer() {
  return *viewer_;
}
BreakdownReportOptionsDialog& ReportForms::BreakdownOptions() {
  return *breakdown_;
}
ScoresReportOptionsDialog& ReportForms::ScoresStandingsOptions() {
  return *scoresStandings_;
}

namespace {

// The result points into the caller's table and is null when no entry has the number; with
// duplicates the first one wins.
const ReportEntry* FindReport(std::span<const ReportEntry> table, int number) {
  const auto it =
      std::find_if(table.begin(), table.end(), [number](const ReportEntry& e) { return e.number == number; });
  return it == table.end() ? nullptr : &*it;
}

// Runs the entry's options dialog; false when the user cancelled it.
bool RunOptions(const ReportEntry& entry, State& state, ReportForms& forms, NflReportChoice& choice,
                NflReportOptionsDialog& nflOptions) {
  // The cases that return have a dialog of their own or none; those that break preset one field of
  // the choice and share the NFL options call below.
  switch (entry.options) {
    case ReportOptions::None:
      return true;
    case ReportOptions::NflStats:
      return ShowNflStatsOptions(forms.NflStatsOptions(), state);
    case ReportOptions::ScoresStandings:
      return ExecuteScoresStandingsOptions(forms.ScoresStandingsOptions(), state);
    case ReportOptions::ScoringBreakdown:
      return ExecuteScoringBreakdownOptions(forms.BreakdownOptions(), state);
    case ReportOptions::NflTeam:
      choice.team = 1;
      break;
    case ReportOptions::NflPosition:
      choice.position = 1;
      break;
    case ReportOptions::NflPlayer:
      choice.playerLine = 1;
      break;
    case ReportOptions::NflPlayersToSelect:
      // Starts on 2, both groups; 0 is a valid choice too, but as a starting value it would keep
      // the control hidden.
      choice.playersToSelect = 2;
      break;
  }
  // Only the value the report uses is non-zero: it tells the dialog which
  // control to show.
  if (!ExecuteNFLReportOptions(nflOptions, choice.team, choice.position, choice.playerLine,
                               choice.playersToSelect))
    return false;
  if (entry.options == ReportOptions::NflPlayer) choice.playerId = state.Players[choice.playerLine + 1].Id;
  return true;
}

// Runs the options dialog and the writer; the file to show, or nothing when
// the report was cancelled.
std::optional<std::string> ProduceReport(State& state, ReportForms& forms, std::int8_t number,
                                         QWidget* parent, std::span<const ReportEntry> table) {
  // Created for every report, whatever it is, and released on every path.
  NflReportOptionsDialog nflOptions(state, forms.PlayerSearchText(), parent);
  NflReportChoice choice;
  const ReportEntry* entry = FindReport(table, number);
  if (!entry) return ReportFilePath(state.ProgramDir);
  if (!RunOptions(*entry, state, forms, choice, nflOptions)) return std::nullopt;
  if (entry->write) {
    // The Report lives only in this block, so it is destroyed before the path is returned and the
    // viewer reads the file.
    Report out(state);
    entry->write(state, out, choice);
  }
  // The document name is appended directly, with no separator added, so ProgramDir has to end in
  // one.
  return entry->document ? state.ProgramDir + entry->document : ReportFilePath(state.ProgramDir);
}

}  // namespace

void RunReport(State& state, ReportForms& forms, std::int8_t number, QWidget* parent,
               std::span<const ReportEntry> table) {
  RunCommand(
      [&] {
        const std::optional<std::string> file = ProduceReport(state, forms, number, parent, table);
        if (!file) return;
        ReportViewer& viewer = forms.Viewer();
        // The path is held as a byte string in the file system's encoding; decodeName makes the
        // QString that LoadFile encodes back. An exception here skips ShowModal.
        viewer.LoadFile(QFile::decodeName(QByteArray::fromStdString(*file)));
        viewer.ShowModal();
      },
      parent);
}

}  // namespace vexa::ui
