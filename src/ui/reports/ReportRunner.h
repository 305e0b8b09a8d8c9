#pragma once
// Running a report: its options dialog where it has one, its writer into the
// report file, then the viewer on the result. The report numbers and what
// each runs are one table (ReportTable.cpp); a writer joins it with one line.

#include <QPointer>
#include <cstdint>
#include <span>
#include <string>

class QWidget;

namespace vexa {
class Report;
struct State;
}  // namespace vexa

namespace vexa::ui {

class StatsReportOptionsDialog;
class ReportViewer;
class BreakdownReportOptionsDialog;
class ScoresReportOptionsDialog;

// The four report forms that live for the whole run, so that each keeps its
// settings between reports (the viewer its font). Created at start-up, after
// the main window, in this order: the player statistics options, the viewer,
// the breakdown options, the results and standings options.
class ReportForms {
 public:
  explicit ReportForms(QWidget* parent = nullptr);
  ~ReportForms();
  ReportForms(const ReportForms&) = delete;
  ReportForms& operator=(const ReportForms&) = delete;

  StatsReportOptionsDialog& NflStatsOptions();
  ReportViewer& Viewer();
  BreakdownReportOptionsDialog& BreakdownOptions();
  ScoresReportOptionsDialog& ScoresStandingsOptions();
  // The type-ahead text of the NFL report options' player list, kept for the run.
  std::string& PlayerSearchText() { return playerSearch_; }

 private:
  // Guarded pointers: the parent window may delete the forms first.
  QPointer<StatsReportOptionsDialog> nflStats_;
  QPointer<ReportViewer> viewer_;
  QPointer<BreakdownReportOptionsDialog> breakdown_;
  QPointer<ScoresReportOptionsDialog> scoresStandings_;
  std::string playerSearch_;
};

// What the NFL report options chose, for the writers that use it.
struct NflReportChoice {
  std::uint8_t team = 0;            // 0 all teams, 1..30 an NFL team
  std::int8_t position = 0;         // 0 all positions, 1..12 a position code
  std::int16_t playerLine = 0;      // the chosen line of the player list
  std::int16_t playerId = 0;        // the id of player table entry playerLine + 1
  std::int8_t playersToSelect = 0;  // 0 active players, 1 free agents, 2 both
};

// The options dialog a report runs before its writer.
enum class ReportOptions : std::uint8_t {
  None,
  NflTeam,             // NFL report options with the team list
  NflPosition,         // NFL report options with the position list
  NflPlayer,           // NFL report options with the player list
  NflPlayersToSelect,  // NFL report options with the players-to-select group
  NflStats,            // StatsReportOptionsDialog
  ScoresStandings,     // ScoresReportOptionsDialog
  ScoringBreakdown,    // BreakdownReportOptionsDialog
};

using ReportWriter = void (*)(State& state, Report& out, const NflReportChoice& choice);

struct ReportEntry {
  std::int8_t number;
  ReportOptions options;
  // Writes the report file; null for a document shown as it is, and for a
  // report whose writer is not built yet (the viewer then shows the report
  // file as the last report left it).
  ReportWriter write;
  // The file of the program directory that the viewer shows; null for the
  // report file.
  const char* document = nullptr;
};

// Every report of the program.
std::span<const ReportEntry> ReportTable();

// Runs report `number` from its options dialog to the closing of the viewer.
// Cancel in the options dialog ends it with nothing written or shown; a
// failure shows the run-time error box and no viewer. A number outside the
// table runs no writer and shows the report file as it is.
void RunReport(State& state, ReportForms& forms, std::int8_t number, QWidget* parent = nullptr,
               std::span<const ReportEntry> table = ReportTable());

// Adapters from the writers' own signatures to ReportWriter.
template <auto Writer>
void Plain(State& state, Report& out, const NflReportChoice&) {
  Writer(state, out);
}
// Team 0 runs the all-teams writer, any other team the one-team writer.
template <auto AllTeams, auto OneTeam>
void ByTeam(State& state, Report& out, const NflReportChoice& choice) {
  if (choice.team == 0)
    AllTeams(state, out);
  else
    OneTeam(state, out, choice.team);
}
// Position 0 runs the all-positions writer, any other the one-position writer.
template <auto AllPositions, auto OnePosition>
void ByPosition(State& state, Report& out, const NflReportChoice& choice) {
  if (choice.position == 0)
    AllPositions(state, out);
  else
    OnePosition(state, out, choice.position);
}

}  // namespace vexa::ui
