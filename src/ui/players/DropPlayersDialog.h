#pragma once
// Acts on the players of a fantasy team's roster, one per press of the action
// button: drops a player, puts him on injured reserve or in the protected
// pool, or reactivates him from either. Each move is written to the
// transaction log at once, with the kind's kitty fee when one is charged.

#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/PlayerRecord.h"
#include "engine/RosterReplay.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class KittyFeeGroup;
class VirtualListBox;

class DropPlayersDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DropPlayersDialog(State& state, QWidget* parent = nullptr);

  // The move the dialog makes (3, 4, 6, 7 or 8), with its captions and the
  // league's fee setting for it; shows the selected team's roster.
  void SetKind(TransactionKind kind);
  TransactionKind DropKind() const { return kind_; }
  KittyFeeGroup& Fee() { return *fee_; }

  // The selected team, 1..NumTeams (0 when there is none).
  int SelectedTeam() const;

  void sfTeamNameChange();
  // Makes the dialog's move for the selected roster player.
  void sfButtonClick();

 private:
  void BuildLayout();
  bool Eligible(int row) const;

  State& state_;
  TransactionKind kind_ = TransactionKind::Dropped;
  RosterList roster_;  // the selected team's, as its list shows it

  QComboBox* sfTeamName_ = nullptr;
  QLabel* slSelectPlayer_ = nullptr;
  VirtualListBox* sfTeamPlayers_ = nullptr;
  QPushButton* sfButton_ = nullptr;
  KittyFeeGroup* fee_ = nullptr;
};

// Runs the dialog for transaction kind 3, 4, 6, 7 or 8, showing the first
// team's roster. OK keeps the fee settings shown as the league's for the
// kind; closing it otherwise keeps the moves made but not the fee settings.
void ShowPlayerDrop(DropPlayersDialog& form, State& state, TransactionKind kind);

}  // namespace vexa::ui
