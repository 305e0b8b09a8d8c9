#pragma once
// Each fantasy team's name, owner, division, code, address, comments and
// phone numbers, one team at a time, paged in a circle with Prev and Next.
// Cancel undoes every team edited while the dialog was open.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class TeamsDialog : public QDialog {
  Q_OBJECT

 public:
  // The division list holds the names of the divisions in use as the league
  // has them now.
  explicit TeamsDialog(State& state, QWidget* parent = nullptr);

  // The team shown, 1..20.
  int Team() const { return team_; }
  // Moves team t between the league record and the fields.
  void ShowTeam(int t);
  void SaveTeam(int t);

  void sfNextTeamClick();
  void sfPrevTeamClick();

 private:
  void BuildLayout();
  void FormCreate();
  // The last team that paging reaches.
  int LastTeam() const;

  State& state_;
  int team_ = 1;

  QLabel* slTeamNumber_ = nullptr;
  QLineEdit* sfTeamName_ = nullptr;
  QLineEdit* sfCoachName_ = nullptr;
  QComboBox* sfDivision_ = nullptr;
  QLineEdit* sfTeamCode_ = nullptr;
  QLineEdit* sfAddress1_ = nullptr;
  QLineEdit* sfAddress2_ = nullptr;
  QLineEdit* sfAddress3_ = nullptr;
  QLineEdit* sfComment1_ = nullptr;
  QLineEdit* sfComment2_ = nullptr;
  QLineEdit* sfHomePhone_ = nullptr;
  QLineEdit* sfWorkPhone_ = nullptr;
  QLineEdit* sfFaxPhone_ = nullptr;
  QPushButton* sfPrevTeam_ = nullptr;
  QPushButton* sfNextTeam_ = nullptr;
};

// Shows team 1 first. The team shown is stored however the dialog closes;
// OK sets LeagueChanged, anything else restores the whole league record as
// it was when the dialog opened.
void EditTeams(TeamsDialog& form, State& state);

}  // namespace vexa::ui
