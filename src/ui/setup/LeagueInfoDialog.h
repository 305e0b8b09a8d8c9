#pragma once
// The league's basic information: name, commissioner, number of teams and
// divisions, season length, competition type and team fee. OK also makes or
// updates the team fees in the kitty.

#include <QDialog>

#include "engine/LeagueRecord.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace vexa {
struct State;
}

namespace vexa::ui {

class LeagueInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LeagueInfoDialog(QWidget* parent = nullptr);

  void Load(const LeagueRecord& league);
  void Store(LeagueRecord& league) const;
  // The fee and number of teams as the fields hold them.
  float TeamFee() const;
  int NumTeams() const;

 private:
  void BuildLayout();

  QLineEdit* sfLeagueName_ = nullptr;
  QLineEdit* sfCommissioner_ = nullptr;
  QSpinBox* sfNumTeams_ = nullptr;
  QSpinBox* sfNumDivisions_ = nullptr;
  QSpinBox* sfSeasonLength_ = nullptr;
  QComboBox* sfCompetitionType_ = nullptr;
  QDoubleSpinBox* sfTeamFee_ = nullptr;
  QCheckBox* sfKeepPlayers_ = nullptr;  // never visible, never read
};

// Shows the form filled from the league; on OK sets LeagueChanged, brings
// the team fees of the kitty in line with the new fee and number of teams
// (with a notice of how many entries were added), then stores the fields.
void EditLeagueInfo(LeagueInfoDialog& form, State& state);

}  // namespace vexa::ui
