#pragma once
// The league's positions: which of the twelve fantasy positions it uses, how
// many players of each a team may have, the total per team and the special
// position rules.

#include <QDialog>
#include <array>

#include "engine/LeagueRecord.h"
#include "ui/setup/PositionLimits.h"

class QCheckBox;

namespace vexa {
struct State;
}

namespace vexa::ui {

class PositionsDialog : public QDialog {
  Q_OBJECT

 public:
  // The form opens filled from the league's position settings.
  explicit PositionsDialog(const LeagueRecord& league, QWidget* parent = nullptr);

  // Stores the rule boxes, the positions in use and every Min and Max field.
  void Store(LeagueRecord& league) const;

 private:
  void BuildLayout();
  void FormCreate(const LeagueRecord& league);
  // A position's fields are enabled exactly when its box is checked.
  void PositionClick(int code);
  void sfTEequalWRClick();

  PositionLimitFields limits_;
  std::array<QCheckBox*, kLastPosition + 1> positionBoxes_{};  // by code; 0 unused
  QCheckBox* sfTeamQB_ = nullptr;
  QCheckBox* sfTeamK_ = nullptr;  // opens unchecked; its state is ignored
  QCheckBox* sfSTequalD_ = nullptr;
  QCheckBox* sfTEequalWR_ = nullptr;
};

// Shows the form; on OK sets LeagueChanged and stores it. Cancel changes
// nothing.
void EditPositionRules(PositionsDialog& form, State& state);

}  // namespace vexa::ui
