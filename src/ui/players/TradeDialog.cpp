/*
 * Shows two team rosters side by side and moves one player per press from one to the other. Each
 * Side keeps its widgets together with a roster copy, and its list draws its lines from that copy
 * on demand, so the roster and the item count have to be replaced together, as TeamChange does.
 * Both buttons and both lists end in Trade, which checks the choice, has the trade recorded and
 * then rebuilds both sides from the state.
 */
#include "ui/players/TradeDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "engine/State.h"
#include "engine/Transactions.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Dialogs.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {

namespace {

const QString kSameTeam = QStringLiteral("You can't Make a Trade with the Same Team!");

QPushButton* MakeTradeButton(const char* name, QStyle::StandardPixmap arrow, QWidget* parent) {
  auto* button = new QPushButton(QStringLiteral("Trade 'Em"), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(arrow));
  return button;
}

}  // namespace

TradeDialog::TradeDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wPlayerTrade"));
  setWindowTitle(QStringLiteral("Trade Players"));
  BuildLayout();
  FormCreate();
}

void TradeDialog::BuildLayout() {
  a_.teamName = MakeTeamChooser("sfTeam1Name", state_, this);
  b_.teamName = MakeTeamChooser("sfTeam2Name", state_, this);
  a_.players = new VirtualListBox("sfTeam1Players", this);
  b_.players = new VirtualListBox("sfTeam2Players", this);
  // Team A gives to the team on its right, team B to the team on its left;
  // each arrow stands on the side it points to.
  a_.trade = MakeTradeButton("sfTradeA", QStyle::SP_ArrowRight, this);
  // Right-to-left layout puts the icon after the text, so this arrow stands at the button's right
  // edge.
  a_.trade->setLayoutDirection(Qt::RightToLeft);
  b_.trade = MakeTradeButton("sfTradeB", QStyle::SP_ArrowLeft, this);

  for (Side* side : {&a_, &b_}) {
    side->players->setMinimumWidth(300);
    // List rows count from 0 and roster entries from 1, so row 0 shows roster[1]. The captured
    // pointer refers to a member of this dialog, which is also the parent of the list.
    side->players->SetLineSource(
        [this, side](int row) { return RosterPlayerLine(state_, side->roster[row + 1].PlayerId); });
  }

  ConnectCommand(a_.teamName, &QComboBox::currentIndexChanged, this, &TradeDialog::sfTeam1NameChange);
  ConnectCommand(b_.teamName, &QComboBox::currentIndexChanged, this, &TradeDialog::sfTeam2NameChange);
  ConnectCommand(a_.trade, &QPushButton::clicked, this, &TradeDialog::sfTradeAClick);
  ConnectCommand(b_.trade, &QPushButton::clicked, this, &TradeDialog::sfTradeBClick);
  // Activating a row trades its player just as the button does.
  ConnectCommand(a_.players, &VirtualListBox::RowActivated, this, &TradeDialog::sfTradeAClick);
  ConnectCommand(b_.players, &VirtualListBox::RowActivated, this, &TradeDialog::sfTradeBClick);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel("slTeam1", QStringLiteral("Team A:"), this), 0, 0);
  grid->addWidget(a_.teamName, 1, 0);
  grid->addWidget(a_.players, 2, 0);
  grid->addWidget(a_.trade, 3, 0, Qt::AlignHCenter);
  grid->addWidget(MakeLabel("slTeam2", QStringLiteral("Team B:"), this), 0, 1);
  grid->addWidget(b_.teamName, 1, 1);
  grid->addWidget(b_.players, 2, 1);
  grid->addWidget(b_.trade, 3, 1, Qt::AlignHCenter);

  QHBoxLayout* buttons = CloseButtons(*this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void TradeDialog::FormCreate() {
  if (b_.teamName->count() > 1) {
    // Without the blocker the index change would build side B's roster here, and the call below
    // would build it again.
    const QSignalBlocker quiet(b_.teamName);
    b_.teamName->setCurrentIndex(1);
  }
  // Both rosters are filled explicitly, since the choosers may not have signalled any change. With
  // a single team both sides show it, and Trade refuses every press.
  sfTeam1NameChange();
  sfTeam2NameChange();
}

int TradeDialog::TeamA() const {
  return a_.teamName->currentIndex() + 1;
}

int TradeDialog::TeamB() const {
  return b_.teamName->currentIndex() + 1;
}

// The roster is replaced before the count is set, because the list's line source reads from it. An
// empty roster disables both the button and the list.
void TradeDialog::TeamChange(Side& side, int team) {
  side.roster = BuildTeamRoster(state_, team);
  side.players->SetItemCount(side.roster.Count);
  side.trade->setEnabled(side.roster.Count > 0);
  side.players->setEnabled(side.roster.Count > 0);
}

void TradeDialog::sfTeam1NameChange() {
  TeamChange(a_, TeamA());
}

void TradeDialog::sfTeam2NameChange() {
  TeamChange(b_, TeamB());
}

void TradeDialog::Trade(const Side& from, const Side& to, bool refuseWithErrorBox) {
  const int fromTeam = from.teamName->currentIndex() + 1;
  const int toTeam = to.teamName->currentIndex() + 1;
  // This test also catches a league without teams, where both numbers are 0.
  if (fromTeam == toTeam) {
    Beep();
    if (refuseWithErrorBox)
      ShowError(kSameTeam, false, this);
    else
      ShowNotice(kSameTeam, this);
    return;
  }
  const int row = from.players->SelectedRow();
  // A press with no row chosen ends here silently, as does a row beyond the roster.
  if (row < 0 || row >= from.roster.Count || fromTeam < 1 || toTeam < 1) return;
  // The replay follows the trade record, so both rebuilt rosters show the
  // player on his new team.
  if (!AddTrade(state_, fromTeam, toTeam, from.roster[row + 1].PlayerId)) return;
  sfTeam1NameChange();
  sfTeam2NameChange();
  // Each chosen row now holds another player (the other side's perhaps the
  // one just received): a second press must not trade him too.
  a_.players->clearSelection();
  b_.players->clearSelection();
}

void TradeDialog::sfTradeAClick() {
  Trade(a_, b_, false);
}

void TradeDialog::sfTradeBClick() {
  Trade(b_, a_, true);
}

void ShowPlayerTrade(TradeDialog& form) {
  form.exec();
}

}  // namespace vexa::ui
