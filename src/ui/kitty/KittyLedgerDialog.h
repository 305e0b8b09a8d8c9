#pragma once
// The kitty ledger as a list: every entry on one line, with buttons that edit
// the selected entry in the entry dialog or delete it.

#include <QDialog>
#include <string>

namespace vexa {
struct State;
}

namespace vexa::ui {

class VirtualListBox;

// The list's line for kitty entry n: week and team, the amount with two
// decimals and the description. Debits and payments look alike.
std::string KittyEntryLine(const State& state, int n);

class KittyLedgerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit KittyLedgerDialog(State& state, QWidget* parent = nullptr);

  // Lists the entries as the kitty holds them now.
  void ShowEntries();
  // Edits the selected entry in the entry dialog; nothing without a selection.
  void sfEditKittyClick();
  // Deletes the selected entry at once, without a question.
  void sfDeleteKittyClick();

 private:
  void BuildLayout();

  State& state_;
  VirtualListBox* sfTransactions_ = nullptr;
};

// Shows the list over the kitty; edits and deletions are final at once, OK
// only closes it.
void EditKittyTransactions(KittyLedgerDialog& form);

}  // namespace vexa::ui
