#pragma once
// The weekly results and standings report's options, kept in the league
// record. The form is created once at start-up and kept for the run.

#include <QDialog>

#include "engine/LeagueRecord.h"

class QCheckBox;

namespace vexa {
struct State;
}

namespace vexa::ui {

class RadioGroup;

class ScoresReportOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ScoresReportOptionsDialog(QWidget* parent = nullptr);

  void Load(const ResultsReportOptions& options);
  void Store(ResultsReportOptions& options) const;
  // Loads the options, shows the form modally and stores them back on OK
  // only; true for OK.
  bool Execute(ResultsReportOptions& options);

 private:
  void BuildLayout();

  QCheckBox* sfWeeklyScores_ = nullptr;
  QCheckBox* sfStandings_ = nullptr;
  RadioGroup* sfTeamName_ = nullptr;
  QCheckBox* sfPointsFor_ = nullptr;
  QCheckBox* sfPointsAgainst_ = nullptr;  // never visible, still loaded and stored
  QCheckBox* sfSchedule_ = nullptr;       // never visible, still loaded and stored
};

// The options of the open league; sets no change flag (they reach the league
// file with the next save). True after OK.
bool ExecuteScoresStandingsOptions(ScoresReportOptionsDialog& form, State& state);

}  // namespace vexa::ui
