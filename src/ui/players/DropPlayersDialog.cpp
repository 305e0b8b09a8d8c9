/*
 * Makes one kind of roster move at a time for the players of a chosen team. SetKind selects the
 * kind, its captions and its fee, then loads the roster; choosing another team loads that team's.
 * The list draws its rows from roster_, and the button or an activated row sends the selected
 * player to PerformRosterMove. After a move that was made, the roster is built again from the
 * league state, so the list and the button follow the result.
 */
#include "ui/players/DropPlayersDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/PlayerLookup.h"
#include "engine/RosterMoves.h"
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "engine/Transactions.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Dialogs.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {

DropPlayersDialog::DropPlayersDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wPlayerDrop"));
  setWindowTitle(QStringLiteral("Drop Players"));
  BuildLayout();
}

void DropPlayersDialog::BuildLayout() {
  sfTeamName_ = MakeTeamChooser("sfTeamName", state_, this);
  slSelectPlayer_ = MakeLabel("slSelectPlayer", QString(), this);
  sfTeamPlayers_ = new VirtualListBox("sfTeamPlayers", this);
  sfTeamPlayers_->setMinimumWidth(480);
  sfButton_ = new QPushButton(this);
  sfButton_->setObjectName(QStringLiteral("sfButton"));
  fee_ = new KittyFeeGroup(this);

  // List rows count from 0 and roster entries from 1, hence row + 1: the first row reads
  // roster_[1].
  sfTeamPlayers_->SetLineSource([this](int row) {
    const PlayerRecord& p = state_.Players[FindPlayerIndex(state_, roster_[row + 1].PlayerId)];
    std::string line = PositionAbbr(p.Position) + ' ' + UnpackStr(p.Name) + ' ' + NflFullName(p.NflTeam);
    const int status = static_cast<int>(p.RosterStatus);
    // An active player gets no status text. The range test keeps a status outside 0..5 from being
    // used as an index into the names.
    if (p.RosterStatus != RosterStatusCode::Active && status >= 0 && status <= 5)
      line += ' ' + RosterStatusNames()[status].Str();
    return line;
  });
  // Players the current kind cannot act on stay in the list but are marked by colour.
  sfTeamPlayers_->SetStatusSource([this](int row) { return !Eligible(row); }, Qt::red, Qt::gray);

  ConnectCommand(sfTeamName_, &QComboBox::currentIndexChanged, this, &DropPlayersDialog::sfTeamNameChange);
  ConnectCommand(sfButton_, &QPushButton::clicked, this, &DropPlayersDialog::sfButtonClick);
  ConnectCommand(sfTeamPlayers_, &VirtualListBox::RowActivated, this, &DropPlayersDialog::sfButtonClick);

  auto* team = new QHBoxLayout;
  team->addWidget(MakeLabel("slTeam", QStringLiteral("Team:"), this));
  team->addWidget(sfTeamName_, 1);

  QHBoxLayout* buttons = CloseButtons(*this);
  buttons->insertWidget(0, sfButton_);
  buttons->insertWidget(1, fee_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(team);
  layout->addWidget(slSelectPlayer_);
  layout->addWidget(sfTeamPlayers_);
  layout->addLayout(buttons);
}

void DropPlayersDialog::SetKind(TransactionKind kind) {
  kind_ = kind;
  const MoveCaptions captions = CaptionsOfMove(kind);
  setWindowTitle(captions.caption);
  sfButton_->setText(captions.button);
  slSelectPlayer_->setText(captions.prompt);
  fee_->Load(state_, kind);
  // Comes after kind_ is set, because the eligibility of each row depends on it.
  sfTeamNameChange();
}

int DropPlayersDialog::SelectedTeam() const {
  // Team numbers count from 1: row 0 is team 1, and no selection (-1) gives 0.
  return sfTeamName_->currentIndex() + 1;
}

bool DropPlayersDialog::Eligible(int row) const {
  const PlayerRecord& p = state_.Players[FindPlayerIndex(state_, roster_[row + 1].PlayerId)];
  return EligibleForMove(kind_, p.RosterStatus);
}

void DropPlayersDialog::sfTeamNameChange() {
  roster_ = BuildTeamRoster(state_, SelectedTeam());
  const int count = roster_.Count;
  // The new roster must be in place before the count, since the list reads its lines and colours
  // from roster_.
  sfTeamPlayers_->SetItemCount(count);
  bool anyEligible = false;
  // One eligible player is enough to enable the button, so the loop stops at the first. An empty
  // roster leaves it disabled.
  for (int row = 0; row < count && !anyEligible; ++row) anyEligible = Eligible(row);
  sfButton_->setEnabled(anyEligible);
  sfTeamPlayers_->setEnabled(count > 0);
}

void DropPlayersDialog::sfButtonClick() {
  const int row = sfTeamPlayers_->SelectedRow();
  const int team = SelectedTeam();
  if (row < 0 || team < 1) return;
  const RosterMoveResult result =
      PerformRosterMove(state_, roster_[row + 1].PlayerId, kind_, team, fee_->FeeOf(sfButton_->text()));
  if (result == RosterMoveResult::NotEligible) Beep();
  if (result != RosterMoveResult::Made) return;
  sfTeamNameChange();
  // The row now holds the next player: a second press must not move him too.
  sfTeamPlayers_->clearSelection();
}

void ShowPlayerDrop(DropPlayersDialog& form, State& state, TransactionKind kind) {
  form.SetKind(kind);
  // Only the fee settings wait for OK. The moves were already made in the state, one per press.
  if (form.exec() == QDialog::Accepted) form.Fee().Store(state, kind);
}

}  // namespace vexa::ui
