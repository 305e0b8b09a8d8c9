/*
 * Runs the draft as a board around one current pick, current_. RunDraft calls Prepare, which
 * resumes at the saved position, runs the dialog and then stores the position it ended on. Moving
 * changes current_, while drafting and undoing change the league record; both ways end in
 * ShowDraftPick, which derives the team, roster, neighbouring picks and button states afresh. A
 * one-second timer counts ClockSeconds_ down beside this and sounds the alarms.
 */
#include "ui/draft/DraftBoardDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "ui/draft/DraftPickListDialog.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/players/AddPlayerDialog.h"
#include "ui/widgets/ClockField.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/FormSupport.h"
#include "ui/widgets/NeedleGauge.h"
#include "ui/widgets/PieGauge.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {

namespace {

constexpr double kMaxAmount = 99999999.99;  // "$99,999,999.99"

// The code indexes the league's ValidPositions and RosterMax as well as positionLabels_ and
// PositionCounts_, so one entry ties a label to its data.
struct PositionLabel {
  int code;
  const char* name;
  const char* prefix;
};
// The order here is the order on the panel, three to a row: the fifth entry has slot 4 and lands
// in row 1, column 1. One-letter prefixes carry a leading space to keep the fixed-pitch columns
// aligned.
constexpr PositionLabel kPositionLabels[] = {
    {kPosQB, "slNumQB", "QB:"}, {kPosRB, "slNumRB", "RB:"}, {kPosWR, "slNumWR", "WR:"},
    {kPosTE, "slNumTE", "TE:"}, {kPosK, "slNumK", " K:"},   {kPosOL, "slNumOL", "OL:"},
    {kPosHC, "slNumHC", "HC:"}, {kPosST, "slNumST", "ST:"}, {kPosD, "slNumD", " D:"},
    {kPosDL, "slNumDL", "DL:"}, {kPosLB, "slNumLB", "LB:"}, {kPosDB, "slNumDB", "DB:"},
};

// Pads to two places, so 7 becomes " 7" and 12 stays as it is; a longer number is not cut.
QString RightAligned(int value) {
  return QString::number(value).rightJustified(2, ' ');
}

QLineEdit* MakeReadOnlyField(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  return field;
}

void SetBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  widget->setPalette(palette);
  // Without this a label would not paint the window colour just set in its palette.
  widget->setAutoFillBackground(true);
}

NeedleGauge* MakeGauge(const char* name, const QColor& face, QWidget* parent) {
  auto* gauge = new NeedleGauge(parent);
  gauge->setObjectName(QString::fromLatin1(name));
  gauge->SetColors(Qt::white, face);
  return gauge;
}

QLabel* MakeNumberLabel(const char* name, QWidget* parent) {
  QLabel* label = MakeLabel(name, QString(), parent);
  label->setFont(FormFont(QStringLiteral("Arial"), 32, true));
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(60);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, Qt::darkBlue);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

// The range is checked before the Teams array is indexed; team 0, used for no team, reads "(none)"
// as in the drop-down list.
std::string TeamNameOrNone(const LeagueRecord& league, int team) {
  if (team < 1 || team > kMaxTeams) return "(none)";
  return league.Teams[team].TeamName.Str();
}

}  // namespace

// The widgets must exist before FormCreate fills them. No pick is loaded here: Prepare does that
// and has to run before the dialog is shown.
DraftBoardDialog::DraftBoardDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wDraft"));
  setWindowTitle(QStringLiteral("Fantasy Draft"));
  BuildLayout();
  FormCreate();
  FitDialog(*this);
}

DraftBoardDialog::~DraftBoardDialog() = default;

void DraftBoardDialog::BuildLayout() {
  // The panels are built in the order of the focus chain; the clock panel
  // stands on the left.
  auto* middle = new QVBoxLayout;
  middle->addLayout(BuildPickPanel());
  middle->addWidget(BuildPositionsPanel());
  middle->addLayout(BuildAuctionPanel());
  middle->addStretch();
  QLayout* left = BuildClockPanel();
  QLayout* right = BuildPlayersPanel();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(middle, 1);
  layout->addLayout(right, 2);

  DraftTimer_ = new QTimer(this);
  DraftTimer_->setObjectName(QStringLiteral("DraftTimer"));
  DraftTimer_->setInterval(1000);
  ConnectCommand(DraftTimer_, &QTimer::timeout, this, &DraftBoardDialog::DraftTimerTimer);
  // Ticks for as long as the board lives. Start and Stop merely flip TimerRunning_, so pending
  // beeps and the time label are served while the clock stands still.
  DraftTimer_->start();
}

// Every button runs its handler as one command: an error is shown and the
// board stays open.
void DraftBoardDialog::BindButton(QPushButton* button, void (DraftBoardDialog::*handler)()) {
  ConnectCommand(button, &QPushButton::clicked, this, handler);
}

// The pick on the clock: the team, the round and pick with their needles,
// the player selected, the team on deck and the last player taken.
QLayout* DraftBoardDialog::BuildPickPanel() {
  sfCurrentTeam_ = new QComboBox(this);
  sfCurrentTeam_->setObjectName(QStringLiteral("sfCurrentTeam"));
  sfCurrentTeam_->setMaxVisibleItems(20);
  // Every change the commissioner makes, by mouse or keys; the board's own
  // setting of the team is silenced and runs the change itself.
  ConnectCommand(sfCurrentTeam_, &QComboBox::currentIndexChanged, this,
                 &DraftBoardDialog::sfCurrentTeamChange);
  slRoundNum_ = MakeNumberLabel("slRoundNum", this);
  sfRoundGuage_ = MakeGauge("sfRoundGuage", Qt::red, this);
  slPickNum_ = MakeNumberLabel("slPickNum", this);
  sfPickGuage_ = MakeGauge("sfPickGuage", Qt::darkGreen, this);
  slPlayerSelected_ = MakeLabel("slPlayerSelected", QString(), this);
  sfNextTeam_ = MakeReadOnlyField("sfNextTeam", this);
  sfLastPick_ = MakeReadOnlyField("sfLastPick", this);

  auto* pickGrid = new QGridLayout;
  pickGrid->addWidget(MakeLabel("slCurrentTeam", QStringLiteral("Team:"), this), 0, 0);
  pickGrid->addWidget(sfCurrentTeam_, 0, 1, 1, 3);
  pickGrid->addWidget(MakeLabel("slRound", QStringLiteral("Round:"), this), 1, 0);
  pickGrid->addWidget(slRoundNum_, 1, 1);
  pickGrid->addWidget(sfRoundGuage_, 1, 2, 1, 2);
  pickGrid->addWidget(MakeLabel("slPick", QStringLiteral("Pick:"), this), 2, 0);
  pickGrid->addWidget(slPickNum_, 2, 1);
  pickGrid->addWidget(sfPickGuage_, 2, 2, 1, 2);
  pickGrid->addWidget(MakeLabel("Label3", QStringLiteral("selected:"), this), 3, 0);
  pickGrid->addWidget(slPlayerSelected_, 3, 1, 1, 3);
  pickGrid->addWidget(MakeLabel("slNextTeam", QStringLiteral("On Deck:"), this), 4, 0);
  pickGrid->addWidget(sfNextTeam_, 4, 1, 1, 3);
  pickGrid->addWidget(MakeLabel("Label4", QStringLiteral("Last Player Picked:"), this), 5, 0);
  pickGrid->addWidget(sfLastPick_, 5, 1, 1, 3);
  return pickGrid;
}

// The chosen team's count per position against the maximum.
QWidget* DraftBoardDialog::BuildPositionsPanel() {
  auto* positions = new QGroupBox(QStringLiteral("Positions"), this);
  positions->setObjectName(QStringLiteral("sfPositions"));
  auto* positionGrid = new QGridLayout(positions);
  const QFont countFont = FormFont(QStringLiteral("Courier New"), 13, true);
  int slot = 0;
  for (const PositionLabel& p : kPositionLabels) {
    QLabel* label = MakeLabel(p.name, QString(), positions);
    label->setFont(countFont);
    // Filed by position code and not by slot, since ShowPositionCounts and FormCreate look labels
    // up by code.
    positionLabels_[static_cast<std::size_t>(p.code)] = label;
    positionGrid->addWidget(label, slot / 3, slot % 3);
    ++slot;
  }
  return positions;
}

// The auction: the price of the pick and the money the team has left.
QLayout* DraftBoardDialog::BuildAuctionPanel() {
  slAmount_ = MakeLabel("slAmount", QStringLiteral("Amount:"), this);
  sfAmount_ = MakeCurrencyField("sfAmount", 0, kMaxAmount, this);
  slAvailable_ = MakeLabel("slAvailable", QStringLiteral("Available:"), this);
  // Spending past the salary shows as the debt it is.
  sfAvailable_ = MakeCurrencyField("sfAvailable", -kMaxAmount, kMaxAmount, this);
  sfAvailable_->setReadOnly(true);
  sfAvailable_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  auto* auction = new QGridLayout;
  auction->addWidget(slAmount_, 0, 0);
  auction->addWidget(sfAmount_, 0, 1);
  auction->addWidget(slAvailable_, 1, 0);
  auction->addWidget(sfAvailable_, 1, 1);
  return auction;
}

// The left panel: the clock or the chosen team's roster. The two views take
// turns in one stack, which is as large as the larger of them, so that the
// board keeps its size when they switch.
QLayout* DraftBoardDialog::BuildClockPanel() {
  clockOrRoster_ = new QStackedWidget(this);
  auto* clockView = new QWidget(clockOrRoster_);
  auto* rosterView = new QWidget(clockOrRoster_);
  sfClock_ = new PieGauge(clockView);
  sfClock_->setObjectName(QStringLiteral("sfClock"));
  // One full turn of the pie stands for a minute; ShowPie tells longer times apart by colour.
  sfClock_->SetRange(0, 60);
  // A child of the board and not of the clock view, so the time stays in sight while the roster is
  // shown.
  slTimer_ = MakeLabel("slTimer", QString(), this);
  slTimer_->setFont(FormFont(QStringLiteral("Times New Roman"), 75, false));
  slTimer_->setAlignment(Qt::AlignCenter);
  sfTimerToggle_ = MakeButton("sfTimerToggle", QStringLiteral("Roster"), {}, this, AutoDefault::Off);
  sfStartTimer_ = MakeButton("sfStartTimer", QStringLiteral("Start"), {}, clockView, AutoDefault::Off);
  sfResetTimer_ = MakeButton("sfResetTimer", QStringLiteral("Reset"), {}, clockView, AutoDefault::Off);
  BindButton(sfTimerToggle_, &DraftBoardDialog::sfTimerToggleClick);
  BindButton(sfStartTimer_, &DraftBoardDialog::sfStartTimerClick);
  BindButton(sfResetTimer_, &DraftBoardDialog::sfResetTimerClick);
  slTeamPlayers_ = MakeLabel("slTeamPlayers", QStringLiteral("Roster:"), rosterView);
  sfTeamPlayers_ = new VirtualListBox("sfTeamPlayers", rosterView);
  // Called with rows from 0, while roster_ counts from 1. It reads roster_ when a line is wanted,
  // so roster_ must be filled before the list is given its item count.
  sfTeamPlayers_->SetLineSource([this](int row) {
    const PlayerRecord& player = state_.Players[FindPlayerIndex(state_, roster_[row + 1].PlayerId)];
    // A position code outside the table is brought to its nearest end, so the lookup below stays
    // within bounds.
    const int position = std::clamp<int>(player.Position, 0, kMaxPositionCode);
    return PositionTable()[position].Abbr.Str() + " " + UnpackStr(player.Name);
  });
  auto* clockButtons = new QHBoxLayout;
  clockButtons->addWidget(sfStartTimer_);
  clockButtons->addWidget(sfResetTimer_);
  auto* clock = new QVBoxLayout(clockView);
  clock->setContentsMargins({});
  clock->addWidget(sfClock_, 1);
  clock->addLayout(clockButtons);
  auto* roster = new QVBoxLayout(rosterView);
  roster->setContentsMargins({});
  roster->addWidget(slTeamPlayers_);
  roster->addWidget(sfTeamPlayers_, 1);
  // sfTimerToggleClick picks the page by number, 0 for the clock and 1 for the roster, so these
  // two calls must keep their order.
  clockOrRoster_->addWidget(clockView);
  clockOrRoster_->addWidget(rosterView);
  auto* left = new QVBoxLayout;
  left->addWidget(clockOrRoster_, 1);
  left->addWidget(slTimer_);
  left->addWidget(sfTimerToggle_);
  return left;
}

// The right panel: every player to draft from, the type-ahead text and the
// moves.
QLayout* DraftBoardDialog::BuildPlayersPanel() {
  auto* header = new QLabel(QStringLiteral("Player              Pos  NFL Team"), this);
  header->setFont(FormFont(QStringLiteral("Courier New"), 13, false));
  sfAllPlayers_ = new VirtualListBox("sfAllPlayers", this);
  sfAllPlayers_->setMinimumSize(360, 360);
  // Row 0 is player 1: the list shows the player table in its own order, and code that turns a row
  // into a player index adds one.
  sfAllPlayers_->SetLineSource([this](int row) { return DraftPlayerLine(state_, row + 1); });
  // A taken player is drawn white on red.
  sfAllPlayers_->SetStatusSource(
      [this](int row) { return state_.Players[row + 1].RosterStatus != RosterStatusCode::Available; },
      Qt::red, Qt::white);
  // The board sees key presses before the list does, so typed letters reach the player search
  // instead of the list's own keyboard search.
  sfAllPlayers_->installEventFilter(this);
  // Activating a line drafts the player just as the button does. The handler is called directly,
  // so the button's enabled state has to be asked for here.
  ConnectCommand(sfAllPlayers_, &VirtualListBox::RowActivated, this, [this] {
    if (sfDraftPlayer_->isEnabled()) sfDraftPlayerClick();
  });
  sfSearchString_ = MakeLabel("sfSearchString", QString(), this);
  QFont searchFont = sfSearchString_->font();
  searchFont.setBold(true);
  sfSearchString_->setFont(searchFont);
  SetBackground(sfSearchString_, Qt::cyan);
  QLayout* moves = BuildMovesPanel();

  auto* right = new QVBoxLayout;
  right->addWidget(header);
  right->addWidget(sfAllPlayers_, 1);
  right->addWidget(sfSearchString_);
  right->addLayout(moves);
  return right;
}

// The moves through the draft under the player list, with auto advance.
QLayout* DraftBoardDialog::BuildMovesPanel() {
  sfPrevPick_ = MakeButton("sfPrevPick", QStringLiteral("Prev"), {}, this, AutoDefault::Off);
  sfNextPick_ = MakeButton("sfNextPick", QStringLiteral("Next"), {}, this, AutoDefault::Off);
  sfSkipPick_ = MakeButton("sfSkipPick", QStringLiteral("Skip"), {}, this, AutoDefault::Off);
  sfDraftPlayer_ = MakeButton("sfDraftPlayer", QStringLiteral("Draft"), {}, this, AutoDefault::Off);
  sfUndoPick_ = MakeButton("sfUndoPick", QStringLiteral("Undo"), {}, this, AutoDefault::Off);
  sfJump_ = MakeButton("sfJump", QStringLiteral("Jump"), {}, this, AutoDefault::Off);
  sfAddPlayer_ = MakeButton("sfAddPlayer", QStringLiteral("Add"), {}, this, AutoDefault::Off);
  BindButton(sfPrevPick_, &DraftBoardDialog::sfPrevPickClick);
  BindButton(sfNextPick_, &DraftBoardDialog::sfNextPickClick);
  BindButton(sfSkipPick_, &DraftBoardDialog::sfSkipPickClick);
  BindButton(sfDraftPlayer_, &DraftBoardDialog::sfDraftPlayerClick);
  BindButton(sfUndoPick_, &DraftBoardDialog::sfUndoPickClick);
  BindButton(sfJump_, &DraftBoardDialog::sfJumpClick);
  BindButton(sfAddPlayer_, &DraftBoardDialog::sfAddPlayerClick);
  sfAutoNextPick_ =
      MakeCheckBox("sfAutoNextPick", QStringLiteral("Auto Advance Round after Each Pick"), this);
  // Bound to clicked, which setChecked does not emit. The handler flips AutoAdvance_ without
  // reading the box, so when Prepare clears both, a toggled signal here could put them out of
  // step.
  ConnectCommand(sfAutoNextPick_, &QCheckBox::clicked, this, &DraftBoardDialog::sfAutoNextPickClick);
  auto* okButton = MakeButton("OKBtn", QStringLiteral("OK"), {}, this, AutoDefault::Off);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* moves = new QGridLayout;
  moves->addWidget(sfPrevPick_, 0, 0);
  moves->addWidget(sfNextPick_, 0, 1);
  moves->addWidget(sfSkipPick_, 0, 2);
  moves->addWidget(sfJump_, 0, 3);
  moves->addWidget(sfDraftPlayer_, 1, 0);
  moves->addWidget(sfUndoPick_, 1, 1);
  moves->addWidget(sfAddPlayer_, 1, 2);
  moves->addWidget(okButton, 1, 3);

  auto* panel = new QVBoxLayout;
  panel->addLayout(moves);
  panel->addWidget(sfAutoNextPick_);
  return panel;
}

void DraftBoardDialog::FormCreate() {
  const LeagueRecord& league = state_.Doc.League;
  sfRoundGuage_->SetRange(0, std::max<int>(league.NumRounds, 0));
  // Set to the opposite of what is wanted, so that the toggle handler brings view, flag and
  // caption into line: false turns true, the clock page shows and the button offers "Roster".
  ClockViewShown_ = false;
  sfTimerToggleClick();
  // The same way round: true turns false, so the board opens with the clock stopped and the button
  // reading "Start".
  TimerRunning_ = true;
  sfStartTimerClick();
  const bool auction = league.AuctionDraft;
  for (QWidget* w : {static_cast<QWidget*>(slAmount_), static_cast<QWidget*>(sfAmount_),
                     static_cast<QWidget*>(slAvailable_), static_cast<QWidget*>(sfAvailable_)})
    w->setVisible(auction);
  for (const PositionLabel& p : kPositionLabels)
    positionLabels_[static_cast<std::size_t>(p.code)]->setVisible(league.ValidPositions[p.code]);
  // The first item added moves the index from -1 to 0, and that signal would run
  // sfCurrentTeamChange before Prepare has set current_.
  const QSignalBlocker silent(sfCurrentTeam_);  // no pick to show yet
  sfCurrentTeam_->addItem(QStringLiteral("(none)"));
  // With "(none)" as item 0, the item index equals the team number; sfCurrentTeamChange and
  // sfDraftPlayerClick rely on this.
  for (int t = 1; t <= std::min<int>(league.NumTeams, kMaxTeams); ++t)
    sfCurrentTeam_->addItem(QString::number(t) + QStringLiteral(" - ") +
                            FromCp1252(league.Teams[t].TeamName.Str()));
}

// Clears what an earlier run of the same board may have left: beeps still due, the search text and
// auto advance. current_ has to be set before ShowDraftPick, which indexes the league's rounds and
// picks with it.
void DraftBoardDialog::Prepare() {
  BeepsPending_ = 0;
  SearchText_.clear();
  sfSearchString_->clear();
  current_ = DraftResumePick(state_.Doc.League);
  ShowDraftPick(true);
  ShowPlayerList();
  AutoAdvance_ = false;
  sfAutoNextPick_->setChecked(false);
}

// Emptied first, so that the list starts afresh: no line stays selected.
void DraftBoardDialog::ShowPlayerList() {
  sfAllPlayers_->SetItemCount(0);
  sfAllPlayers_->SetItemCount(state_.PlayerCount);
}

void DraftBoardDialog::FindPrevPick() {
  // The qualifier is needed because the member of the same name hides the engine's function. A
  // result whose Pick is 0 means that no such pick exists, here and in next_.
  prev_ = vexa::FindPrevPick(state_.Doc.League, current_);
}

void DraftBoardDialog::FindNextPick() {
  next_ = vexa::FindNextPick(state_.Doc.League, current_);
}

// Brings the whole board in line with current_ and the league record. Pass true when moving to a
// pick, which starts its clock afresh, and false after changing the pick in place, so that the
// running time goes on. The order matters: the team list is set before its roster is built from
// it, and prev_ and next_ are found before the buttons that depend on them.
void DraftBoardDialog::ShowDraftPick(bool resetClock) {
  const LeagueRecord& league = state_.Doc.League;
  const DraftRound& round = league.DraftRounds[current_.Round];
  const DraftPick& pick = round.Picks[current_.Pick];
  slRoundNum_->setText(QString::number(current_.Round));
  slPickNum_->setText(QString::number(current_.Pick));

  // A team with no item in the list (left from an earlier setup) shows as
  // none chosen: the commissioner picks the team before the draft.
  {
    const QSignalBlocker silent(sfCurrentTeam_);
    // In a league of 10 teams the list has 11 items, so a pick left with team 12 fails the test
    // and gets -1.
    sfCurrentTeam_->setCurrentIndex(pick.Team >= 0 && pick.Team < sfCurrentTeam_->count() ? pick.Team : -1);
  }
  // Called outright because the signal is blocked above, and because two picks in a row by one
  // team would not change the index, although the price shown belongs to the pick.
  sfCurrentTeamChange();

  FindPrevPick();
  FindNextPick();
  if (next_.Pick == 0)
    sfNextTeam_->setText(QStringLiteral("END OF DRAFT!"));
  else
    sfNextTeam_->setText(
        FromCp1252(TeamNameOrNone(league, league.DraftRounds[next_.Round].Picks[next_.Pick].Team)));
  if (prev_.Pick == 0)
    sfLastPick_->setText(QStringLiteral("(none)"));
  else
    sfLastPick_->setText(
        FromCp1252(PlayerNameById(state_, league.DraftRounds[prev_.Round].Picks[prev_.Pick].PlayerId)));

  const bool made = pick.PlayerId != 0;
  // Next wants a player on the current pick, while Skip is offered when Next is not. As long as a
  // later pick exists, one of the two is enabled, so Skip must be worked out after Next.
  sfNextPick_->setEnabled(next_.Pick != 0 && made);
  sfPrevPick_->setEnabled(prev_.Pick != 0);
  sfSkipPick_->setEnabled(!sfNextPick_->isEnabled() && next_.Pick != 0);
  // Only a pick of the draft can take a player (see DraftResumePick).
  sfDraftPlayer_->setEnabled(IsDraftPick(league, current_));
  sfUndoPick_->setEnabled(made);
  slPlayerSelected_->setText(made ? FromCp1252(PlayerNameById(state_, pick.PlayerId))
                                  : QStringLiteral("(nobody selected yet)"));

  // A gauge keeps its needle when given a value outside its range.
  sfRoundGuage_->SetProgress(current_.Round);
  // The new round's range comes before the value: moving from a round of 10 picks to pick 12 of a
  // round of 14 would otherwise leave the needle where it was.
  sfPickGuage_->SetRange(0, std::max<int>(round.PickCount, 0));
  sfPickGuage_->SetProgress(current_.Pick);

  if (resetClock) ClockSeconds_ = round.PickSeconds;
  slTimer_->setText(ClockText(ClockSeconds_));
  ShowPie();
}

// Shows the seconds within the current minute, with one pair of colours above a minute and another
// from 60 down. 150 seconds show as 30 in red and green, 45 as 45 in green and white. 120 would
// give a remainder of 0 and is shown as a full 60.
void DraftBoardDialog::ShowPie() {
  if (ClockSeconds_ > 60) {
    sfClock_->SetColors(Qt::red, Qt::green);
    const int part = ClockSeconds_ % 60;
    sfClock_->SetProgress(part == 0 ? 60 : part);
  } else {
    sfClock_->SetColors(Qt::green, Qt::white);
    sfClock_->SetProgress(ClockSeconds_);
  }
}

// Shows the chosen team's money, roster and position counts. It writes nothing to the league: the
// team goes on record when a player is drafted.
void DraftBoardDialog::sfCurrentTeamChange() {
  const LeagueRecord& league = state_.Doc.League;
  // With nothing chosen the index is -1, which counts as team 0 here.
  const int team = std::max(sfCurrentTeam_->currentIndex(), 0);
  if (league.AuctionDraft) {
    sfAmount_->setValue(state_.Doc.Auction.Amounts[current_.Round][current_.Pick].ToDouble());
    sfAvailable_->setValue(AuctionMoneyLeft(state_, team, current_));
  }
  // The roster is replaced before the list is refilled, since its lines are read from roster_. The
  // counts taken from it below also serve CheckDraftPick, so they must belong to the team shown.
  roster_ = BuildTeamRoster(state_, team);
  sfTeamPlayers_->SetItemCount(0);
  sfTeamPlayers_->SetItemCount(roster_.Count);
  PositionCounts_ = CountRosterPositions(state_, roster_, league.TEequalWR);
  ShowPositionCounts();
}

void DraftBoardDialog::ShowPositionCounts() {
  const LeagueRecord& league = state_.Doc.League;
  const QColor normal = QApplication::palette().color(QPalette::Button);
  for (const PositionLabel& p : kPositionLabels) {
    QLabel* label = positionLabels_[static_cast<std::size_t>(p.code)];
    const int count = PositionCounts_[static_cast<std::size_t>(p.code)];
    const int max = league.RosterMax[p.code];
    // Two of at most three quarterbacks reads "QB: 2/ 3".
    label->setText(QString::fromLatin1(p.prefix) + RightAligned(count) + QStringLiteral("/") +
                   RightAligned(max));
    // Red marks a position that is full or over, which includes a maximum of 0.
    SetBackground(label, count >= max ? QColor(Qt::red) : normal);
  }
}

bool DraftBoardDialog::eventFilter(QObject* watched, QEvent* e) {
  if (watched == sfAllPlayers_ && e->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(e);
    const QString text = key->text();
    // Arrow keys carry no text, and Enter and Backspace carry control characters, so these go on
    // to the list; so do combinations with Ctrl or Alt.
    const bool typed = !text.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                       std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (typed) {
      for (QChar c : text) {
        const auto byte = UnicodeToCp1252(c.unicode());
        // A character that the code page lacks is dropped, yet the key press still counts as
        // handled and does not reach the list.
        if (byte) sfAllPlayersCharToItem(static_cast<char>(*byte));
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

void DraftBoardDialog::sfAllPlayersCharToItem(char c) {
  // The search works on SearchText_ along with the new character and returns a player index from
  // 1, or 0 for no match, which leaves the selected line alone. The label is set afterwards to
  // show the text as the search left it.
  const int found = TypeAheadPlayerSearch(state_, SearchText_, c);
  if (found != 0) sfAllPlayers_->SelectRow(found - 1);
  sfSearchString_->setText(FromCp1252(SearchText_));
}

int DraftBoardDialog::SelectedPlayerLine() const {
  const QModelIndex current = sfAllPlayers_->currentIndex();
  // A list can keep a current line that is not selected, and such a line must not be taken for the
  // player to draft.
  if (!current.isValid() || !sfAllPlayers_->selectionModel()->isSelected(current)) return -1;
  return current.row();
}

// Checks the choice, records it and redraws the board. With no line selected, SelectedPlayerLine
// gives -1 and the index becomes 0; row 4 gives player 5. The team is the one in the list, which
// may differ from the team the pick had before.
void DraftBoardDialog::sfDraftPlayerClick() {
  const int index = SelectedPlayerLine() + 1;
  const int team = sfCurrentTeam_->currentIndex();
  const DraftRefusal refusal = CheckDraftPick(state_, index, team, PositionCounts_);
  if (refusal != DraftRefusal::None) {
    Beep();
    const QString text = FromCp1252(std::string(DraftRefusalText(refusal)));
    // Only a full position may be drafted past, on Ignore.
    if (refusal != DraftRefusal::PositionFull) {
      if (!text.isEmpty()) ShowInformation(text, this);
      return;
    }
    // Anything but Ignore leaves the pick and the board as they were.
    if (AskRetryIgnore(text, this) != Answer::Ignore) return;
  }
  RecordDraftPick(state_, current_, index, team, sfAmount_->value());
  // The pick is the same one, so its clock is not reset. This call also enables Next and refreshes
  // next_, which the auto advance below depends on; at the last pick Next stays disabled and the
  // board remains there.
  ShowDraftPick(false);
  if (AutoAdvance_ && sfNextPick_->isEnabled()) sfNextPickClick();
  // The player's status has changed, and with it the colour of the line.
  sfAllPlayers_->Repaint();
}

// Empties the current pick and stays on it, with the clock as it was, so that another player can
// be drafted at once.
void DraftBoardDialog::sfUndoPickClick() {
  ClearDraftPick(state_, current_);
  ShowDraftPick(false);
  sfAllPlayers_->Repaint();
}

void DraftBoardDialog::sfPrevPickClick() {
  // Relies on the last ShowDraftPick: it found prev_ and disables the button when there is none.
  // Next uses next_ in the same way.
  current_ = prev_;
  ShowDraftPick(true);
}

void DraftBoardDialog::sfNextPickClick() {
  current_ = next_;
  ShowDraftPick(true);
}

// The pick stays empty.
void DraftBoardDialog::sfSkipPickClick() {
  sfNextPickClick();
}

void DraftBoardDialog::sfJumpClick() {
  // The dialog works on copies, so cancelling it leaves current_ untouched.
  auto round = static_cast<std::uint8_t>(current_.Round);
  auto pick = static_cast<std::uint8_t>(current_.Pick);
  bool chosen = false;
  {
    DraftPickListDialog form(this);
    chosen = SelectDraftPick(form, state_, true, round, pick);
  }
  if (!chosen) return;
  current_ = {round, pick};
  ShowDraftPick(true);
}

// A new league-defined player shows, available, as the list's last line.
void DraftBoardDialog::sfAddPlayerClick() {
  {
    AddPlayerDialog form(this);
    AddManualPlayer(form, state_);
  }
  // Refilled even when the dialog was cancelled, which also drops the selected line.
  ShowPlayerList();
}

void DraftBoardDialog::sfAutoNextPickClick() {
  AutoAdvance_ = !AutoAdvance_;
}

void DraftBoardDialog::sfTimerToggleClick() {
  ClockViewShown_ = !ClockViewShown_;
  clockOrRoster_->setCurrentIndex(ClockViewShown_ ? 0 : 1);
  // The caption names the view that the next click brings, not the one shown.
  sfTimerToggle_->setText(ClockViewShown_ ? QStringLiteral("Roster") : QStringLiteral("Timer"));
}

void DraftBoardDialog::sfStartTimerClick() {
  TimerRunning_ = !TimerRunning_;
  sfStartTimer_->setText(TimerRunning_ ? QStringLiteral("Stop") : QStringLiteral("Start"));
}

// Running or stopped; the clock label follows at the next tick.
void DraftBoardDialog::sfResetTimerClick() {
  ClockSeconds_ = state_.Doc.League.DraftRounds[current_.Round].PickSeconds;
  ShowPie();
}

// Alarm beeps sound one a second, also once the clock is stopped or the pick
// has changed.
void DraftBoardDialog::DraftTimerTimer() {
  // Set before the count goes down: at 30 seconds this tick shows 30 and leaves 29 for the next.
  slTimer_->setText(ClockText(ClockSeconds_));
  if (ClockSeconds_ > 0 && TimerRunning_) {
    --ClockSeconds_;
    sfClock_->AddProgress(-1);
    if (ClockSeconds_ % 60 == 0) {
      sfClock_->SetProgress(60);
      if (ClockSeconds_ > 60)
        sfClock_->SetColors(Qt::red, Qt::green);
      else
        sfClock_->SetColors(Qt::green, Qt::white);
    }
    // Checked within the countdown, so an alarm adds its beeps when the clock arrives at its
    // second, not again while the clock stands there. Alarms set to the same second add up. An
    // alarm of 3 beeps sounds in this tick and the next two.
    for (int i = 1; i <= kNumDraftAlarms; ++i) {
      const DraftAlarm& alarm = state_.Doc.League.DraftAlarms[i];
      if (alarm.Seconds == ClockSeconds_) BeepsPending_ += alarm.Beeps;
    }
  }
  if (BeepsPending_ > 0) {
    --BeepsPending_;
    Beep();
  }
}

// The form must have been built on this same state, which its moves write to directly. The
// dialog's result is not asked for: picks are recorded as they are made, so however the board is
// closed, the league counts as changed and the draft resumes at the pick last shown.
void RunDraft(DraftBoardDialog& form, State& state) {
  form.Prepare();
  form.exec();
  state.LeagueChanged = true;
  state.Doc.League.ResumeRound = static_cast<std::uint8_t>(form.CurrentPick().Round);
  state.Doc.League.ResumePick = static_cast<std::uint8_t>(form.CurrentPick().Pick);
}

}  // namespace vexa::ui
