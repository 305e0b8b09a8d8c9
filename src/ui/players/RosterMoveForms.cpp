/*
 * Supplies the small pieces that roster-move dialogs are put together from. The text helpers turn
 * team, position and player codes into display strings, with bounds checks on the codes that index
 * the name tables. KittyFeeGroup edits the league's fee setting for one transaction kind: Load
 * fills the controls, Store writes them back, and FeeOf reads the fee straight from the controls,
 * whether or not it has been stored.
 */
#include "ui/players/RosterMoveForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <algorithm>

#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {

QStringList TeamChooserItems(const State& state) {
  QStringList items;
  // The cap keeps the loop inside the team table even when NumTeams is larger. A count of zero or
  // less gives an empty list.
  const int teams = std::min<int>(state.Doc.League.NumTeams, kMaxTeams);
  for (int t = 1; t <= teams; ++t)
    items.append(QString::number(t) + QStringLiteral(" - ") +
                 FromCp1252(state.Doc.League.Teams[t].TeamName.Str()));
  return items;
}

QComboBox* MakeTeamChooser(const char* name, const State& state, QWidget* parent) {
  QComboBox* box = MakeComboBox(name, TeamChooserItems(state), parent);
  box->setMaxVisibleItems(20);
  // With no teams the index is -1, which callers that add 1 to it read as team 0.
  box->setCurrentIndex(box->count() > 0 ? 0 : -1);
  return box;
}

MoveCaptions CaptionsOfMove(TransactionKind kind) {
  switch (kind) {
    case TransactionKind::Keeper:
      return {"Keep Players from Last Season", "Keep", "Select a Player to Keep"};
    case TransactionKind::PickedUp:
      return {"Pick Up a Player", "Pick Up", "Select a Player to Pick Up:"};
    case TransactionKind::IRReplacement:
      return {"Replace a Player on IR", "Replace IR", "Select an IR Replacement Player:"};
    case TransactionKind::Dropped:
      return {"Drop Players", "Drop", "Select a Player to Drop"};
    case TransactionKind::PutOnIR:
      return {"Put Players on Injured Reserve List", "IR", "Select a Player to Put on IR"};
    case TransactionKind::ReactivatedFromIR:
      return {"Activate Players from Injured Reserve", "Activate", "Select a Player to Activate from IR"};
    case TransactionKind::PutInProtectedPool:
      return {"Put Players in the Protected Pool", "Protect", "Select a Player to Protect"};
    case TransactionKind::ReactivatedFromProtectedPool:
      return {"Activate Player from Protected Pool", "Activate", "Select a Player to Activate"};
    // Any other kind gets three empty captions.
    default:
      return {};
  }
}

// The range goes below zero, so an amount can be negative, down to -999.99.
QDoubleSpinBox* MakeKittyAmountField(const char* name, QWidget* parent) {
  return MakeCurrencyField(name, -999.99, 9999.99, parent);
}

KittyFeeGroup::KittyFeeGroup(QWidget* parent) : QGroupBox(parent) {
  sfKittyTrans_ = MakeCheckBox("sfKittyTrans", QStringLiteral("Create a Kitty Transaction:"), this);
  sfKittyAmount_ = MakeKittyAmountField("sfKittyAmount", this);
  ConnectCommand(sfKittyTrans_, &QCheckBox::toggled, this, &KittyFeeGroup::sfKittyTransClick);
  auto* row = new QHBoxLayout(this);
  row->addWidget(sfKittyTrans_);
  row->addWidget(sfKittyAmount_);
  // toggled fires only on a change, so the amount field's first enabled state has to be set by
  // hand.
  sfKittyTransClick();
}

void KittyFeeGroup::Load(const State& state, TransactionKind kind) {
  sfKittyTrans_->setChecked(state.Doc.League.KittyTransOn[kind]);
  sfKittyAmount_->setValue(state.Doc.League.KittyTransFee[kind]);
  // Needed for the same reason: setChecked emits nothing when the box already had that state.
  sfKittyTransClick();
}

void KittyFeeGroup::Store(State& state, TransactionKind kind) const {
  state.Doc.League.KittyTransOn[kind] = sfKittyTrans_->isChecked();
  // The league keeps a float, whose precision of about seven digits covers the six of 9999.99.
  state.Doc.League.KittyTransFee[kind] = static_cast<float>(sfKittyAmount_->value());
}

// An unchecked box gives 0.0 even though the disabled field still holds an amount. The caption is
// converted to code page 1252.
MoveFee KittyFeeGroup::FeeOf(const QString& buttonCaption) const {
  return {sfKittyTrans_->isChecked() ? sfKittyAmount_->value() : 0.0, ToCp1252(buttonCaption)};
}

void KittyFeeGroup::sfKittyTransClick() {
  sfKittyAmount_->setEnabled(sfKittyTrans_->isChecked());
}

// The parts are joined by single blanks. A position or team code out of range adds an empty part,
// but its blank stays in the line.
std::string RosterPlayerLine(const State& state, std::int16_t playerId) {
  const PlayerRecord& p = state.Players[FindPlayerIndex(state, playerId)];
  return PositionAbbr(p.Position) + ' ' + UnpackStr(p.Name) + ' ' + NflNickname(p.NflTeam);
}

std::string PositionAbbr(int position) {
  // Both ends are valid codes: 0 and kMaxPositionCode each have a table entry.
  if (position < 0 || position > kMaxPositionCode) return {};
  return PositionTable()[position].Abbr.Str();
}

std::string NflNickname(int team) {
  if (team < 0 || team > kNflTeamCount) return {};
  return NflTeamTable()[team].Nickname.Str();
}

std::string NflFullName(int team) {
  if (team < 0 || team > kNflTeamCount) return {};
  return NflTeamTable()[team].FullName.Str();
}

}  // namespace vexa::ui
