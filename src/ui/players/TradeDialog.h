#pragma once
// Trades between two fantasy teams, one player per press: the two rosters
// side by side, and a button under each that moves its selected player to the
// other team. Each move is a trade record and its transaction, written at
// once; the dialog stores nothing when it closes.

#include <QDialog>

#include "engine/RosterReplay.h"

class QComboBox;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class VirtualListBox;

class TradeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TradeDialog(State& state, QWidget* parent = nullptr);

  // The teams chosen for sides A and B, 1..NumTeams (0 when there is none).
  int TeamA() const;
  int TeamB() const;

  void sfTeam1NameChange();
  void sfTeam2NameChange();
  // Moves the selected player of team A to team B, and the other way round.
  void sfTradeAClick();
  void sfTradeBClick();

 private:
  // One side of the dialog: its team chooser, its roster list and button,
  // and the roster the list shows.
  struct Side {
    QComboBox* teamName = nullptr;
    VirtualListBox* players = nullptr;
    QPushButton* trade = nullptr;
    RosterList roster;
  };

  void BuildLayout();
  void FormCreate();
  void TeamChange(Side& side, int team);
  // A trade from `from` to the team of `to`, after which neither list has a
  // row chosen. A team cannot trade with itself: the refusal is a beep and a
  // notice, or an error box when `refuseWithErrorBox`.
  void Trade(const Side& from, const Side& to, bool refuseWithErrorBox);

  State& state_;
  Side a_;
  Side b_;
};

// Shows the dialog; every trade was recorded when it was made.
void ShowPlayerTrade(TradeDialog& form);

}  // namespace vexa::ui
