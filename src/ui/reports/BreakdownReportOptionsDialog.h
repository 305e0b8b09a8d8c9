#pragma once
// The scoring breakdown report's options, kept in the league record. The form
// is created once at start-up and kept for the run.

#include <QDialog>

#include "engine/LeagueRecord.h"

class QCheckBox;

namespace vexa {
struct State;
}

namespace vexa::ui {

class RadioGroup;

class BreakdownReportOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BreakdownReportOptionsDialog(QWidget* parent = nullptr);

  void Load(const BreakdownReportOptions& options);
  void Store(BreakdownReportOptions& options) const;
  // Loads the options, shows the form modally and stores them back on OK
  // only; true for OK.
  bool Execute(BreakdownReportOptions& options);

 private:
  RadioGroup* sfSelectPlayers_ = nullptr;
  QCheckBox* sfStatsDetail_ = nullptr;
};

// The options of the open league; sets no change flag. True after OK.
bool ExecuteScoringBreakdownOptions(BreakdownReportOptionsDialog& form, State& state);

}  // namespace vexa::ui
