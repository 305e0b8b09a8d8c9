/*
 * Edits one kitty entry through four controls and either writes it back in place or appends it as
 * a new one. EnterKittyTransaction drives the form: it calls Load for an existing entry or Preset
 * for a new one, runs the dialog, and calls Store after OK. Controls without a choice are passed
 * over in Store, so the entry handed to it must already hold usable values.
 */
#include "ui/kitty/KittyEntryDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Kitty.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "ui/platform/Cp1252.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {

KittyEntryDialog::KittyEntryDialog(const State& state, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wKittyEntry"));
  setWindowTitle(QStringLiteral("Enter Kitty Transaction or Payment"));
  BuildLayout(state);
}

void KittyEntryDialog::BuildLayout(const State& state) {
  sfTeamName_ = MakeTeamChooser("sfTeamName", state, this);
  sfDescription_ = MakeTextField("sfDescription", 30, this);
  sfKittyAmount_ = MakeKittyAmountField("sfKittyAmount", this);
  sfPayment_ = new RadioGroup(QStringLiteral("sfPayment"), QString(),
                              {QStringLiteral("Debit"), QStringLiteral("Payment")}, this, 2);

  auto* fields = new QGridLayout;
  fields->addWidget(MakeLabel("slTeam", QStringLiteral("Team:"), this), 0, 0);
  fields->addWidget(sfTeamName_, 0, 1);
  fields->addWidget(MakeLabel("Label1", QStringLiteral("Description:"), this), 1, 0);
  fields->addWidget(sfDescription_, 1, 1);
  fields->addWidget(MakeLabel("Label2", QStringLiteral("Amount:"), this), 2, 0);
  fields->addWidget(sfKittyAmount_, 2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(sfPayment_);
  layout->addLayout(OkCancelButtons(*this));
  AddHiddenHelpButton(*this);
}

void KittyEntryDialog::Load(const KittyEntry& entry) {
  // Teams count from 1 and list items from 0, so team 3 is item 2. A team that is not in the list
  // shows no choice, and Store then leaves its number alone.
  const int item = entry.Team - 1;
  sfTeamName_->setCurrentIndex(item >= 0 && item < sfTeamName_->count() ? item : -1);
  sfDescription_->setText(FromCp1252(entry.Description.Str()));
  // An amount the mask cannot take (a large team fee) stays as it is rather
  // than being cut to the field's limit when only the text is edited.
  const double amount = entry.Amount;
  // The range has to be widened before setValue, which limits the amount to the range in force.
  // With a maximum of 100 and an amount of 250 the maximum becomes 250; an amount already inside
  // changes nothing.
  sfKittyAmount_->setRange(std::min(sfKittyAmount_->minimum(), amount),
                           std::max(sfKittyAmount_->maximum(), amount));
  sfKittyAmount_->setValue(amount);
  sfPayment_->SetItemIndex(entry.Payment);
}

void KittyEntryDialog::Preset(int payment) {
  sfPayment_->SetItemIndex(payment);
  // A debit leaves the description as it is.
  if (payment == 1) sfDescription_->setText(QStringLiteral("Player Payment"));
}

void KittyEntryDialog::Store(KittyEntry& entry) const {
  if (sfTeamName_->currentIndex() >= 0)
    entry.Team = static_cast<std::uint8_t>(sfTeamName_->currentIndex() + 1);
  entry.Description = ToCp1252(sfDescription_->text());
  entry.Amount = static_cast<float>(sfKittyAmount_->value());
  if (sfPayment_->ItemIndex() >= 0) entry.Payment = static_cast<std::uint8_t>(sfPayment_->ItemIndex());
}

void EnterKittyTransaction(KittyEntryDialog& form, State& state, bool edit, int payment, int n) {
  if (edit) {
    // Entries count from 1. The check comes before n is used as an index, and a new entry skips it
    // because n has no meaning there.
    CheckRange(n, 1, static_cast<int>(state.Doc.League.KittyCount));
    form.Load(state.Doc.Kitty[n]);
  } else {
    form.Preset(payment);
  }
  if (form.exec() != QDialog::Accepted) return;
  state.KittyChanged = true;
  if (edit) {
    // Store writes straight into the ledger entry and touches just the four edited fields, so the
    // rest of the entry stays as it was.
    form.Store(state.Doc.Kitty[n]);
    return;
  }
  KittyEntry added;
  // Set before Store, which leaves the kind alone when neither radio button is chosen.
  added.Payment = static_cast<std::uint8_t>(payment);
  form.Store(added);
  // Store sets neither the player nor the transaction kind, so both are given here before the
  // entry is added.
  added.PlayerId = 0;
  added.TransKind = TransactionKind::None;
  AddKittyEntry(state, added, false);
}

}  // namespace vexa::ui
