/*
 * Moves players from the whole player table onto one chosen fantasy team, one per button press or
 * row activation. Both lists are given functions that build each line, from the player table or
 * from a roster that is rebuilt when the team changes or a move succeeds. Rows count from 0 while
 * table, roster and team numbers count from 1, so the code shifts by one wherever they meet. The
 * kind has to be set before the form runs, since that supplies the captions and the fee.
 */
#include "ui/players/PickUpPlayersDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/NamePacking.h"
#include "engine/PlayerLookup.h"
#include "engine/PlayerSort.h"
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "engine/Transactions.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {

namespace {

// Bounds the count to what the table can hold, so that no row leads outside it: a count of -1
// gives 0 rows, one above kCapacity gives kCapacity.
int TableCount(const State& state) {
  return std::clamp<int>(state.PlayerCount, 0, PlayerTable::kCapacity);
}

}  // namespace

std::string PickUpPlayerLine(const State& state, int entry) {
  const PlayerRecord& player = state.Players[entry];
  return UnpackStr(player.Name) + ' ' + PositionAbbr(player.Position) + ' ' + NflNickname(player.NflTeam);
}

PickUpPlayersDialog::PickUpPlayersDialog(State& state, std::string& searchText, QWidget* parent)
    : QDialog(parent), state_(state), searchText_(searchText) {
  setObjectName(QStringLiteral("wPlayerPickUp"));
  setWindowTitle(QStringLiteral("Pick Up a Player"));
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  BuildLayout();
  FormCreate();
}

void PickUpPlayersDialog::BuildLayout() {
  sfTeamName_ = MakeTeamChooser("sfTeamName", state_, this);
  sfTeamPlayers_ = new VirtualListBox("sfTeamPlayers", this);
  sfTeamPlayers_->setMinimumWidth(280);
  slSelectPlayer_ = MakeLabel("slSelectPlayer", QString(), this);
  sfAllPlayers_ = new VirtualListBox("sfAllPlayers", this);
  sfAllPlayers_->setMinimumWidth(360);
  slSearchString_ = MakeLabel("slSearchString", FromCp1252(searchText_), this);
  slSearchString_->setAutoFillBackground(true);
  slSearchString_->setStyleSheet(QStringLiteral("background-color: aqua;"));
  sfButton_ = new QPushButton(this);
  sfButton_->setObjectName(QStringLiteral("sfButton"));
  fee_ = new KittyFeeGroup(this);

  // The line sources read state_ and roster_ when called, so a move needs no text copied into the
  // lists, just a new count or a repaint.
  sfTeamPlayers_->SetLineSource(
      [this](int row) { return RosterPlayerLine(state_, roster_[row + 1].PlayerId); });
  sfAllPlayers_->SetLineSource([this](int row) { return PickUpPlayerLine(state_, row + 1); });
  // This test affects only how a row looks; whether a player may be moved is decided by
  // PerformRosterMove at the press.
  sfAllPlayers_->SetStatusSource(
      [this](int row) { return state_.Players[row + 1].RosterStatus != RosterStatusCode::Available; },
      Qt::gray, Qt::white);
  sfAllPlayers_->SetCharHandler([this](const QString& typed) { sfAllPlayersCharToItem(typed); });

  ConnectCommand(sfTeamName_, &QComboBox::currentIndexChanged, this, &PickUpPlayersDialog::sfTeamNameChange);
  ConnectCommand(sfButton_, &QPushButton::clicked, this, &PickUpPlayersDialog::sfButtonClick);
  ConnectCommand(sfAllPlayers_, &VirtualListBox::RowActivated, this, &PickUpPlayersDialog::sfButtonClick);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel("slTeam", QStringLiteral("Team:"), this), 0, 0);
  grid->addWidget(sfTeamName_, 0, 1);
  grid->addWidget(MakeLabel("slRoster", QStringLiteral("Current Roster:"), this), 1, 0, 1, 2);
  grid->addWidget(sfTeamPlayers_, 2, 0, 1, 2);
  grid->addWidget(slSelectPlayer_, 0, 2);
  grid->addWidget(slSearchString_, 0, 3);
  grid->addWidget(sfAllPlayers_, 1, 2, 2, 2);

  QHBoxLayout* buttons = CloseButtons(*this);
  buttons->insertWidget(0, sfButton_);
  buttons->insertWidget(1, fee_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void PickUpPlayersDialog::FormCreate() {
  // The list shows the table in name order.
  SortPlayers(state_, PlayerSortOrder::Name);
  // Row 0 is Players[1] and so on, so the table must already be in its final order when the rows
  // are set up.
  sfAllPlayers_->SetItemCount(TableCount(state_));
  // The chooser was made before its signal was connected, so the first roster is loaded by a
  // direct call.
  sfTeamNameChange();
}

void PickUpPlayersDialog::SetKind(TransactionKind kind) {
  kind_ = kind;
  const MoveCaptions captions = CaptionsOfMove(kind);
  setWindowTitle(captions.caption);
  sfButton_->setText(captions.button);
  slSelectPlayer_->setText(captions.prompt);
  fee_->Load(state_, kind);
}

// Qt gives index -1 when nothing is chosen, which becomes team 0; the third item, index 2, is team
// 3.
int PickUpPlayersDialog::SelectedTeam() const {
  return sfTeamName_->currentIndex() + 1;
}

void PickUpPlayersDialog::sfTeamNameChange() {
  roster_ = BuildTeamRoster(state_, SelectedTeam());
  sfTeamPlayers_->SetItemCount(roster_.Count);
}

void PickUpPlayersDialog::sfAllPlayersCharToItem(const QString& typed) {
  const std::string key = ToCp1252(typed);
  if (key.empty()) return;
  // The search is handed searchText_ to update, so the label is refreshed after it. Its result is
  // a table index, one above the list row: 5 selects row 4.
  sfAllPlayers_->SelectRow(TypeAheadPlayerSearch(state_, searchText_, key[0]) - 1);
  slSearchString_->setText(FromCp1252(searchText_));
}

void PickUpPlayersDialog::sfButtonClick() {
  const int row = sfAllPlayers_->SelectedRow();
  const int team = SelectedTeam();
  if (row < 0 || team < 1) return;
  // The player is passed by Id, not by table index. FeeOf takes the button's caption, which is
  // empty until SetKind has run.
  const RosterMoveResult result =
      PerformRosterMove(state_, state_.Players[row + 1].Id, kind_, team, fee_->FeeOf(sfButton_->text()));
  if (result == RosterMoveResult::NotEligible) Beep();
  if (result != RosterMoveResult::Made) return;
  // A move that was made changes the roster, which is rebuilt, and the player's status, for which
  // a repaint is enough because the table keeps its length.
  sfTeamNameChange();
  sfAllPlayers_->Repaint();
}

void ShowPlayerPickUp(PickUpPlayersDialog& form, State& state, TransactionKind kind) {
  form.SetKind(kind);
  if (form.exec() == QDialog::Accepted) form.Fee().Store(state, kind);
}

}  // namespace vexa::ui
