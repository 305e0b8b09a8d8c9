/*
 * Edits the current week's starters and bench, one team at a time. BuildTeamRoster fills roster_,
 * whose starter marks BuildLineupLists splits into two id lists, and the list boxes draw their
 * rows from these. Start and bench presses change only the marks in roster_; the player records
 * are written when another team is chosen or the form closes. Copying last week's line-up is the
 * exception, as it writes the records directly. The shown team must be saved before roster_ and
 * the lists are replaced, or its pending moves are lost.
 */
#include "ui/players/LineUpEditorDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/NamePacking.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/FormSupport.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {

LineUpEditorDialog::LineUpEditorDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wPlayerStarters"));
  setWindowTitle(QStringLiteral("Select Starting Line-Ups"));
  BuildLayout();
  // Needs the widgets of BuildLayout, which it fills and enables.
  FormCreate();
}

void LineUpEditorDialog::BuildLayout() {
  sfTeamName_ = MakeTeamChooser("sfTeamName", state_, this);
  sfStarters_ = new VirtualListBox("sfStarters", this);
  sfBench_ = new VirtualListBox("sfBench", this);
  for (VirtualListBox* list : {sfStarters_, sfBench_}) FitListLines(*list, kRosterPlayerLineChars);
  sfStarters_->SetLineSource([this](int row) { return sfStartersGetItem(row); });
  sfBench_->SetLineSource([this](int row) { return sfBenchGetItem(row); });

  sfBenchPlayer_ = MakeButton("sfBenchPlayer", QStringLiteral("&Bench 'Em"), {}, this);
  sfStartPlayer_ = MakeButton("sfStartPlayer", QStringLiteral("&Start 'Em"), {}, this);
  const QString copyHint = QStringLiteral("Copy Starters from Last Week");
  sfCopyStarters_ =
      MakeButton("sfCopyStarters", QStringLiteral("Copy"), QStringLiteral("|") + copyHint, this);
  sfCopyStarters_->setToolTip(copyHint);

  ConnectCommand(sfStartPlayer_, &QPushButton::clicked, this, &LineUpEditorDialog::sfStartPlayerClick);
  ConnectCommand(sfBench_, &VirtualListBox::RowActivated, this, &LineUpEditorDialog::sfStartPlayerClick);
  ConnectCommand(sfBenchPlayer_, &QPushButton::clicked, this, &LineUpEditorDialog::sfBenchPlayerClick);
  ConnectCommand(sfStarters_, &VirtualListBox::RowActivated, this, &LineUpEditorDialog::sfBenchPlayerClick);
  ConnectCommand(sfCopyStarters_, &QPushButton::clicked, this, &LineUpEditorDialog::sfCopyStartersClick);

  auto* teamRow = new QHBoxLayout;
  teamRow->addWidget(MakeLabel("slTeam", QStringLiteral("Team:"), this));
  teamRow->addWidget(sfTeamName_, 1);

  auto* moves = new QVBoxLayout;
  moves->addStretch();
  moves->addWidget(sfBenchPlayer_);
  moves->addWidget(sfStartPlayer_);
  moves->addWidget(sfCopyStarters_);
  moves->addStretch();

  auto* lists = new QGridLayout;
  lists->addWidget(MakeLabel("Label2", QStringLiteral("Starters:"), this), 0, 0);
  lists->addWidget(sfStarters_, 1, 0);
  lists->addLayout(moves, 1, 1);
  lists->addWidget(MakeLabel("Label1", QStringLiteral("Bench:"), this), 0, 2);
  lists->addWidget(sfBench_, 1, 2);

  QHBoxLayout* buttons = OkCancelButtons(*this);
  // OkCancelButtons makes both buttons, so Cancel is hidden afterwards. It is found by object
  // name, which works only once that call has made it.
  findChild<QPushButton*>(QStringLiteral("CancelBtn"))->hide();
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("HelpBtn"));
  help->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(teamRow);
  layout->addLayout(lists);
  layout->addLayout(buttons);
}

void LineUpEditorDialog::FormCreate() {
  roster_ = BuildTeamRoster(state_, ChosenTeam());
  BuildLineupLists();
  // Copying reads the flags of the week before, and week 1 has none to offer.
  sfCopyStarters_->setEnabled(state_.CurrentWeek > 1);
  // Connected only now, so that filling the list writes nothing.
  ConnectCommand(sfTeamName_, &QComboBox::currentIndexChanged, this, &LineUpEditorDialog::sfTeamNameChange);
}

int LineUpEditorDialog::ChosenTeam() const {
  // Row 0 is team 1; with nothing chosen the index is -1 and the result 0.
  return sfTeamName_->currentIndex() + 1;
}

void LineUpEditorDialog::BuildLineupLists() {
  const RosterList& roster = roster_;
  lists_.StarterIdCount = 0;
  lists_.BenchIdCount = 0;
  // Walking the roster in order keeps that order in both lists. Marks 1, 0, 1, 1, 0 put players 1,
  // 3 and 4 among the starters and 2 and 5 on the bench. The counts are raised before each store
  // because the id arrays start at 1.
  for (int k = 1; k <= roster.Count; ++k) {
    if (roster[k].IsStarter != 0) {
      lists_.StarterIds[++lists_.StarterIdCount] = roster[k].PlayerId;
    } else {
      lists_.BenchIds[++lists_.BenchIdCount] = roster[k].PlayerId;
    }
  }
  // The counts are passed on after the ids are stored, since each row's line is looked up through
  // them.
  sfStarters_->SetItemCount(lists_.StarterIdCount);
  sfBench_->SetItemCount(lists_.BenchIdCount);
  sfStarters_->setEnabled(lists_.StarterIdCount > 0);
  sfBench_->setEnabled(lists_.BenchIdCount > 0);
}

std::string LineUpEditorDialog::sfStartersGetItem(int row) const {
  // Only the counts are reset on a rebuild, so ids behind the count may be left from an earlier
  // line-up; a row out there gets an empty line instead.
  if (row < 0 || row >= lists_.StarterIdCount) return {};
  return RosterPlayerLine(state_, lists_.StarterIds[row + 1]);
}

std::string LineUpEditorDialog::sfBenchGetItem(int row) const {
  if (row < 0 || row >= lists_.BenchIdCount) return {};
  const int id = lists_.BenchIds[row + 1];
  const PlayerRecord& player = state_.Players[FindPlayerIndex(state_, id)];
  return PositionAbbr(player.Position) + ' ' + UnpackStr(player.Name);
}

void LineUpEditorDialog::MarkStarter(std::int16_t playerId, std::uint8_t isStarter) {
  RosterList& roster = roster_;
  for (int k = 1; k <= roster.Count; ++k) {
    // Changes the working roster only. The player record keeps its old flag until sfTeamNameChange
    // writes it.
    if (roster[k].PlayerId == playerId) roster[k].IsStarter = isStarter;
  }
  BuildLineupLists();
}

// A move needs a chosen player; without one the button does nothing.
void LineUpEditorDialog::sfStartPlayerClick() {
  const int row = sfBench_->SelectedRow();
  if (row < 0 || row >= lists_.BenchIdCount) return;
  MarkStarter(lists_.BenchIds[row + 1], 1);
}

void LineUpEditorDialog::sfBenchPlayerClick() {
  const int row = sfStarters_->SelectedRow();
  if (row < 0 || row >= lists_.StarterIdCount) return;
  MarkStarter(lists_.StarterIds[row + 1], 0);
}

void LineUpEditorDialog::sfTeamNameChange() {
  const int week = state_.CurrentWeek;
  // The combo box already names the new team here, but the lists still hold the old one. Going
  // from team 2 to team 3 therefore saves team 2's line-up first.
  for (int k = 1; k <= lists_.StarterIdCount; ++k)
    state_.Players[FindPlayerIndex(state_, lists_.StarterIds[k])].StarterFlags[week] = 1;
  // Bench players are written too, so that a player moved to the bench loses a flag set for this
  // week earlier.
  for (int k = 1; k <= lists_.BenchIdCount; ++k)
    state_.Players[FindPlayerIndex(state_, lists_.BenchIds[k])].StarterFlags[week] = 0;
  state_.StartersChanged = true;
  // Only now may the chosen team's roster replace the one just saved.
  roster_ = BuildTeamRoster(state_, ChosenTeam());
  BuildLineupLists();
  sfStarters_->Repaint();
  sfBench_->Repaint();
}

// Moves not yet written for the shown team give way to last week's line-up.
void LineUpEditorDialog::sfCopyStartersClick() {
  const int week = state_.CurrentWeek;
  const RosterList& roster = roster_;
  for (int k = 1; k <= roster.Count; ++k) {
    PlayerRecord& player = state_.Players[FindPlayerIndex(state_, roster[k].PlayerId)];
    // In week 5 a player's week 4 flag becomes his week 5 flag, whether 1 or 0. Flags belong to
    // the player, not the team, so one who has joined since brings his own from last week. The
    // week must be above 1, which the disabled button ensures.
    player.StarterFlags[week] = player.StarterFlags[week - 1];
  }
  state_.StartersChanged = true;
  // The roster is built again from the records, dropping the marks that were pending on screen.
  roster_ = BuildTeamRoster(state_, ChosenTeam());
  BuildLineupLists();
}

// The form has no Cancel: the close box and Escape keep the shown team's
// moves as OK does, like those of the teams shown before.
void EditStartingLineups(LineUpEditorDialog& form, State& /*state*/) {
  form.exec();
  // Called for its write: the chosen team is still the shown one, so its line-up is saved and then
  // loaded again. StartersChanged is set even if no player was moved.
  form.sfTeamNameChange();
}

}  // namespace vexa::ui
