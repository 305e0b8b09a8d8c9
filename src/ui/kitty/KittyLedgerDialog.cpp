/*
 * Lists the kitty entries and lets one be edited or deleted at a time, directly in the league
 * document. The list box holds a row count and asks for each line's text through a callback, so an
 * edit needs a repaint and a deletion a new count. Rows start at 0 and entries at 1, hence the row
 * + 1 in the calls.
 */
#include "ui/kitty/KittyLedgerDialog.h"

#include <QPushButton>
#include <algorithm>
#include <cstdio>

#include "engine/Kitty.h"
#include "engine/State.h"
#include "ui/kitty/KittyEntryDialog.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {
namespace {

int EntryCount(const State& state) {
  // Limits a stored count to the array's capacity, so no row leads outside the entries.
  return std::clamp<int>(state.Doc.League.KittyCount, 0, kKittyCapacity);
}

}  // namespace

std::string KittyEntryLine(const State& state, int n) {
  const KittyEntry& e = state.Doc.Kitty[n];
  char head[40];
  // Fixed widths keep the columns under the list's heading: week 3, team 12 and 25 dollars give "
  // 3-12 $   25.00 ".
  std::snprintf(head, sizeof head, "%2d-%2d $%8.2f ", e.Week, e.Team, static_cast<double>(e.Amount));
  return head + e.Description.Str();
}

KittyLedgerDialog::KittyLedgerDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wZapKitty"));
  setWindowTitle(QStringLiteral("Edit Kitty Transactions"));
  BuildLayout();
}

void KittyLedgerDialog::BuildLayout() {
  sfTransactions_ = new VirtualListBox("sfTransactions", this);
  sfTransactions_->setMinimumWidth(420);
  sfTransactions_->SetLineSource([this](int row) { return KittyEntryLine(state_, row + 1); });
  QPushButton* edit = MakeButton("sfEditKitty", QStringLiteral("Edit"), {}, this);
  QPushButton* remove = MakeButton("sfDeleteKitty", QStringLiteral("Delete"), {}, this);
  ConnectCommand(edit, &QPushButton::clicked, this, &KittyLedgerDialog::sfEditKittyClick);
  ConnectCommand(sfTransactions_, &VirtualListBox::RowActivated, this, &KittyLedgerDialog::sfEditKittyClick);
  ConnectCommand(remove, &QPushButton::clicked, this, &KittyLedgerDialog::sfDeleteKittyClick);
  LayOutListDialog(*this, QStringLiteral("Select a Kitty Transaction to Edit or Delete:"),
                   QStringLiteral("Wk-Tm $ Amount  Description"), *sfTransactions_, {edit, remove});
}

void KittyLedgerDialog::ShowEntries() {
  sfTransactions_->SetItemCount(EntryCount(state_));
}

void KittyLedgerDialog::sfEditKittyClick() {
  const int row = sfTransactions_->SelectedRow();
  // Covers both no selection and a row beyond the present count.
  if (row < 0 || row >= EntryCount(state_)) return;
  {
    // A fresh form for each edit means an amount range widened by Load does not carry over to the
    // next entry.
    KittyEntryDialog form(state_, this);
    EnterKittyTransaction(form, state_, true, 0, row + 1);
  }
  // The number of entries is unchanged, so redrawing is enough.
  sfTransactions_->Repaint();
}

void KittyLedgerDialog::sfDeleteKittyClick() {
  const int row = sfTransactions_->SelectedRow();
  if (row < 0 || row >= EntryCount(state_)) return;
  state_.KittyChanged = true;
  DeleteKittyEntry(state_, row + 1);
  // Must follow the deletion, since it reads the new, smaller count.
  ShowEntries();
  // The row now holds the next entry: a second press must not delete it too.
  sfTransactions_->clearSelection();
}

void EditKittyTransactions(KittyLedgerDialog& form) {
  // The constructor sets no row count, so the list has to be filled before the form runs.
  form.ShowEntries();
  form.exec();
}

}  // namespace vexa::ui
