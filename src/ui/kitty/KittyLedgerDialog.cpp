#include "ui/kitty/KittyLedgerDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "engine/Kitty.h"
#include "engine/State.h"
#include "ui/platform/Dialogs.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/VirtualListBox.h"
#include "ui/kitty/KittyEntryDialog.h"

namespace vexa::ui {
namespace {

int EntryCount(const State& state) {
  return std::clamp<int>(state.League.KittyCount, 0, kKittyCapacity);
}

}  // namespace

std::string KittyEntryLine(const State& state, int n) {
  const KittyEntry& e = state.Kitty[n];
  char head[40];
  std::snprintf(head, sizeof head, "%2d-%2d $%8.2f ", e.Week, e.Team, static_cast<double>(e.Amount));
  return head + e.Description.Str();
}

TwZapKitty::TwZapKitty(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wZapKitty"));
  setWindowTitle(QStringLiteral("Edit Kitty Transactions"));
  BuildLayout();
}

void TwZapKitty::BuildLayout() {
  QFrame* bevel = MakePromptBevel(QStringLiteral("Select a Kitty Transaction to Edit or Delete:"), this);

  sfTransactions_ = new VirtualListBox("sfTransactions", this);
  sfTransactions_->setMinimumWidth(420);
  sfTransactions_->SetLineSource([this](int row) { return KittyEntryLine(state_, row + 1); });
  QLabel* header = MakeListHeader("sfTransactionsHeader", QStringLiteral("Wk-Tm $ Amount  Description"),
                                  *sfTransactions_, this);

  auto* edit = new QPushButton(QStringLiteral("Edit"), this);
  edit->setObjectName(QStringLiteral("sfEditKitty"));
  auto* remove = new QPushButton(QStringLiteral("Delete"), this);
  remove->setObjectName(QStringLiteral("sfDeleteKitty"));
  connect(edit, &QPushButton::clicked, this, [this] { RunCommand([this] { sfEditKittyClick(); }, this); });
  connect(sfTransactions_, &VirtualListBox::RowActivated, this,
          [this] { RunCommand([this] { sfEditKittyClick(); }, this); });
  connect(remove, &QPushButton::clicked, this,
          [this] { RunCommand([this] { sfDeleteKittyClick(); }, this); });

  QHBoxLayout* buttons = CloseButtons(*this);
  buttons->insertWidget(0, remove);
  buttons->insertWidget(0, edit);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->setSpacing(2);
  layout->addWidget(header);
  layout->addWidget(sfTransactions_);
  layout->addLayout(buttons);
}

void TwZapKitty::ShowEntries() {
  sfTransactions_->SetItemCount(EntryCount(state_));
}

void TwZapKitty::sfEditKittyClick() {
  const int row = sfTransactions_->SelectedRow();
  if (row < 0 || row >= EntryCount(state_)) return;
  {
    TwKittyEntry form(state_, this);
    EnterKittyTransaction(form, state_, true, 0, row + 1);
  }
  sfTransactions_->Repaint();
}

void TwZapKitty::sfDeleteKittyClick() {
  const int row = sfTransactions_->SelectedRow();
  if (row < 0 || row >= EntryCount(state_)) return;
  state_.KittyChanged = true;
  DeleteKittyEntry(state_, row + 1);
  ShowEntries();
  // The row now holds the next entry: a second press must not delete it too.
  sfTransactions_->clearSelection();
}

void EditKittyTransactions(TwZapKitty& form) {
  form.ShowEntries();
  form.exec();
}

}  // namespace vexa::ui
