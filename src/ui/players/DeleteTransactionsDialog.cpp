/*
 * Lists the transaction log behind its keepers and deletes the entry the user picks. The list box
 * holds no text of its own: it asks for a row's line, and the row is turned into a log entry
 * number from the current keeper count. A press of the button or an activated row deletes that
 * entry in the engine, then sets the row count again from the shortened log. ShowTransactions must
 * run before the dialog is shown, as the constructor leaves the row count unset.
 */
#include "ui/players/DeleteTransactionsDialog.h"

#include <QPushButton>
#include <algorithm>
#include <cstdio>

#include "engine/NamePacking.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "engine/Transactions.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {

namespace {

std::string RightAligned2(int value) {
  // Pads with a blank so that the week and team columns line up: 7 becomes " 7" and 12 stays "12".
  char text[16];
  std::snprintf(text, sizeof text, "%2d", value);
  return text;
}

// Keepers stand first in the log; the list starts behind them.
int FirstListedEntry(const State& state) {
  // Log entries count from 1. With 12 keepers the first row shows entry 13.
  return state.KeeperCount + 1;
}

int ListedCount(const State& state) {
  // With 30 entries and 12 keepers 18 rows are listed. A keeper count above the log's length gives
  // 0 instead of a negative row count.
  return std::max(0, static_cast<int>(state.Doc.League.TransCount) - state.KeeperCount);
}

}  // namespace

std::string TransactionKindText(TransactionKind kind) {
  switch (kind) {
    case TransactionKind::Keeper:
      return "Keeper";
    case TransactionKind::PickedUp:
      return "Picked Up";
    case TransactionKind::Dropped:
      return "Dropped";
    case TransactionKind::PutOnIR:
      return "Put on IR";
    case TransactionKind::IRReplacement:
      return "IR Replacement";
    case TransactionKind::ReactivatedFromIR:
      return "Reactivated from IR";
    case TransactionKind::PutInProtectedPool:
      return "Put in Protected Pool";
    case TransactionKind::ReactivatedFromProtectedPool:
      return "Reactivated from Protected Pool";
    case TransactionKind::Trade:
      return "Trade";
    default:
      return {};
  }
}

std::string ZapTransLine(const State& state, int n) {
  const LeagueRecord& league = state.Doc.League;
  const TransactionRecord& t = league.Transactions[n];
  // Index 0 stands for a player who is not in the table. The line then shows his id, while the NFL
  // team is still read from record 0.
  const int index = FindPlayerIndex(state, t.PlayerId);
  const PlayerRecord& player = state.Players[index];
  std::string line = RightAligned2(t.Week) + '-' + RightAligned2(t.Team) + ' ';
  line += index == 0 ? std::to_string(t.PlayerId) : UnpackStr(player.Name);
  line += " (" + NflNickname(player.NflTeam) + ") " + TransactionKindText(t.Kind);
  if (t.Kind == TransactionKind::Trade) {
    // The stored count is held within 0..kMaxTrades so that the loop cannot run past the trade
    // table.
    const int trades = std::clamp<int>(league.TradeCount, 0, kMaxTrades);
    for (int k = 1; k <= trades; ++k) {
      const TradeRecord& trade = league.Trades[k];
      // The log entry carries the giving team, so a trade belongs to it when week, giving team and
      // player all agree. A player going from team 3 to team 7 adds "3 > 7".
      if (trade.Week == t.Week && trade.FromTeam == t.Team && trade.PlayerId == t.PlayerId)
        line += std::to_string(trade.FromTeam) + " > " + std::to_string(trade.ToTeam);
    }
  }
  return line;
}

DeleteTransactionsDialog::DeleteTransactionsDialog(State& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wZapTrans"));
  setWindowTitle(QStringLiteral("Zap Player Transactions"));
  BuildLayout();
}

void DeleteTransactionsDialog::BuildLayout() {
  sfTransactions_ = new VirtualListBox("sfTransactions", this);
  sfTransactions_->setMinimumWidth(560);
  sfTransactions_->SetLineSource(
      [this](int row) { return ZapTransLine(state_, FirstListedEntry(state_) + row); });
  sfZapTrans_ = MakeButton("sfZapTrans", QStringLiteral("Zap It!"), {}, this);
  ConnectCommand(sfZapTrans_, &QPushButton::clicked, this, &DeleteTransactionsDialog::sfZapTransClick);
  ConnectCommand(sfTransactions_, &VirtualListBox::RowActivated, this,
                 &DeleteTransactionsDialog::sfZapTransClick);
  LayOutListDialog(*this, QStringLiteral("Select a Transaction to Delete:"),
                   QStringLiteral("Wk-Tm-Player               (NFL Team) Transaction Type"), *sfTransactions_,
                   {sfZapTrans_});
}

void DeleteTransactionsDialog::ShowTransactions() {
  sfTransactions_->SetItemCount(ListedCount(state_));
}

void DeleteTransactionsDialog::sfZapTransClick() {
  const int row = sfTransactions_->SelectedRow();
  // Checked against the current log, so a press with no valid row selected deletes nothing.
  if (row < 0 || row >= ListedCount(state_)) return;
  DeleteTransaction(state_, FirstListedEntry(state_) + row);
  ShowTransactions();
  // The row now holds the next entry: a second press must not delete it too.
  sfTransactions_->clearSelection();
}

void ExecuteZapTrans(DeleteTransactionsDialog& form) {
  form.ShowTransactions();
  form.exec();
}

}  // namespace vexa::ui
