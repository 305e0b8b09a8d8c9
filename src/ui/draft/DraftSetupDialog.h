#pragma once
// The draft's setup: the number of rounds, the time for each pick per round,
// the auction settings and the five alarms of the pick clock. Everything is
// read into the form when it is created and stored only on OK.

#include <QDialog>
#include <array>
#include <cstdint>

#include "engine/LeagueRecord.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QTableView;

namespace vexa {
struct State;
}

namespace vexa::ui {

class ClockField;
class RoundTimesModel;

class DraftSetupDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DraftSetupDialog(const State& state, QWidget* parent = nullptr);
  ~DraftSetupDialog() override;

  // Stores every field into the league (OK).
  void Store(State& state) const;

  // The salary and minimum bid are editable only in an auction draft.
  void sfAuctionDraftClick();
  // Selecting a round in either list selects it in the other.
  void sfRoundSelect(int row);
  void sfTimeSelect(int row);
  // Redraws the time list from the times held.
  void RefreshTimes();

 private:
  void BuildLayout();
  void FormCreate(const LeagueRecord& league);

  QSpinBox* sfNumRounds_ = nullptr;
  QTableView* sfRound_ = nullptr;
  QTableView* sfTime_ = nullptr;
  RoundTimesModel* roundTimes_ = nullptr;
  QCheckBox* sfAuctionDraft_ = nullptr;
  QDoubleSpinBox* sfTeamSalary_ = nullptr;
  QDoubleSpinBox* sfMinimumBid_ = nullptr;
  std::array<ClockField*, kNumDraftAlarms> alarmTime_{};
  std::array<QSpinBox*, kNumDraftAlarms> alarmBeeps_{};
};

// Shows the form modally; on OK stores it and sets LeagueChanged. Raising the
// number of rounds gives the new rounds the standard order.
void EditDraftSetup(DraftSetupDialog& form, State& state);

}  // namespace vexa::ui
