#pragma once
// The league's starter limits: the least and most starters per position in
// use and in all.

#include <QDialog>

#include "engine/LeagueRecord.h"
#include "ui/setup/PositionLimits.h"

namespace vexa {
struct State;
}

namespace vexa::ui {

class StarterLimitsDialog : public QDialog {
  Q_OBJECT

 public:
  // The form opens filled from the league's starter limits, the fields of
  // the positions not in use disabled.
  explicit StarterLimitsDialog(const LeagueRecord& league, QWidget* parent = nullptr);

  // Stores every Min and Max field, those of positions not in use included.
  void Store(LeagueRecord& league) const;

 private:
  void BuildLayout();
  void FormCreate(const LeagueRecord& league);

  PositionLimitFields limits_;
};

// Shows the form; on OK sets LeagueChanged and stores it. Cancel changes
// nothing.
void EditStarterLimits(StarterLimitsDialog& form, State& state);

}  // namespace vexa::ui
