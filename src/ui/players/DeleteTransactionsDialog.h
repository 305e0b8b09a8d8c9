#pragma once
// Deletes roster moves entered by mistake: the transaction log without its
// keepers (those go through the draft pick list), one line per move, and a
// button that deletes the selected move with the kitty fee and trade record
// that belong to it.

#include <QDialog>
#include <string>

#include "engine/LeagueRecord.h"

class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class VirtualListBox;

// The text of transaction kind 1..9 in the list; empty for any other kind.
std::string TransactionKindText(TransactionKind kind);

// The list's line for log entry n: week and team, the player's name (his id
// when he is not in the table), his NFL team and what the move was; a trade
// names the teams of its trade records.
std::string ZapTransLine(const State& state, int n);

class DeleteTransactionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DeleteTransactionsDialog(State& state, QWidget* parent = nullptr);

  // Lists the moves after the keepers.
  void ShowTransactions();
  // Deletes the selected move.
  void sfZapTransClick();

 private:
  void BuildLayout();

  State& state_;
  VirtualListBox* sfTransactions_ = nullptr;
  QPushButton* sfZapTrans_ = nullptr;
};

// Shows the dialog over the current log; every deletion is final at once.
void ExecuteZapTrans(DeleteTransactionsDialog& form);

}  // namespace vexa::ui
