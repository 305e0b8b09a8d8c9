#pragma once
// One kitty entry typed in by hand: a debit or a payment of a team, new or an
// existing entry edited.

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace vexa {
struct KittyEntry;
struct State;
}  // namespace vexa

namespace vexa::ui {

class RadioGroup;

class KittyEntryDialog : public QDialog {
  Q_OBJECT

 public:
  // The team list holds the league's teams as they are now, the first chosen.
  explicit KittyEntryDialog(const State& state, QWidget* parent = nullptr);

  // Shows an entry's team, description, amount and kind.
  void Load(const KittyEntry& entry);
  // Presets a new entry: the kind chosen, and a payment's usual description.
  void Preset(int payment);
  // Puts the four edited fields into the entry; a team or kind that shows
  // no choice keeps the value it had.
  void Store(KittyEntry& entry) const;

 private:
  // The team list is filled here, the first team chosen.
  void BuildLayout(const State& state);

  QComboBox* sfTeamName_ = nullptr;
  QLineEdit* sfDescription_ = nullptr;
  QDoubleSpinBox* sfKittyAmount_ = nullptr;
  RadioGroup* sfPayment_ = nullptr;
};

// Runs the form for a new entry (edit false; payment 0 a debit, 1 a payment;
// n unused), appended under the current week on OK, or for changing entry n
// (edit true), which keeps its week, kind and player. OK sets KittyChanged;
// any other close changes nothing.
void EnterKittyTransaction(KittyEntryDialog& form, State& state, bool edit, int payment, int n);

}  // namespace vexa::ui
