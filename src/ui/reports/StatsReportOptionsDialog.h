#pragma once
// The player statistics report's options, kept in the league record. The form
// is created once at start-up and kept for the run.

#include <QDialog>
#include <array>

#include "engine/LeagueRecord.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace vexa {
struct State;
}

namespace vexa::ui {

class RadioGroup;

// The items of every sort-key list; a key is stored as its item index.
const QStringList& StatsSortKeyItems();
// The items of the year lists, index 0 for 1990.
const QStringList& StatsYearItems();

class StatsReportOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit StatsReportOptionsDialog(QWidget* parent = nullptr);

  void Load(const NflStatsReportOptions& options);
  void Store(NflStatsReportOptions& options) const;
  // Loads the options, shows the form modally and stores them back on OK
  // only; true for OK.
  bool Execute(NflStatsReportOptions& options);

  // Enables the fields of the chosen time frame only.
  void sfCurrentWeekClick();

  // The positions whose sort keys the form edits, in the order of its rows;
  // tight ends (4) take the wide receivers' keys.
  static constexpr std::array<int, 6> kSortedPositions = {1, 2, 3, 5, 8, 9};

 private:
  void BuildLayout();

  RadioGroup* sfSelectPlayers_ = nullptr;
  QSpinBox* sfNumPlayers_ = nullptr;
  QButtonGroup* timeFrame_ = nullptr;
  QRadioButton* sfCurrentWeek_ = nullptr;
  QRadioButton* sfPastWeek_ = nullptr;
  QRadioButton* sfStartingWeek_ = nullptr;
  QRadioButton* sfRange_ = nullptr;
  QSpinBox* sfPastWeekNum_ = nullptr;
  QComboBox* sfStartingYear_ = nullptr;
  QSpinBox* sfStartingWeekNum_ = nullptr;
  QComboBox* sfStartYear_ = nullptr;
  QSpinBox* sfStartWeek_ = nullptr;
  QComboBox* sfEndYear_ = nullptr;
  QSpinBox* sfEndWeek_ = nullptr;
  std::array<QCheckBox*, 13> includePosition_{};  // positions 1..12; entry 0 unused
  QCheckBox* sfTeamQB_ = nullptr;
  QCheckBox* sfTeamK_ = nullptr;
  // sortKeys_[row][k]: key k + 1 of position kSortedPositions[row].
  std::array<std::array<QComboBox*, 3>, 6> sortKeys_{};
};

// The options of the open league; sets no change flag. True after OK.
bool ShowNflStatsOptions(StatsReportOptionsDialog& form, State& state);

}  // namespace vexa::ui
