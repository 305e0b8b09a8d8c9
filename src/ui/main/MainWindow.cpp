/*
 * Builds the main window in code, connects its menu items and speed buttons to commands, and keeps
 * their enabled state in step with the league state. The constructor fixes the order: widgets and
 * menus first, then the connections, then the initial enabling, which depends on the set of wired
 * actions that the connections fill. Later, UpdateMenus takes a snapshot of the state, has
 * ComputeMenuEnabling judge it and applies the answers through SetItemEnabled. Status tips from
 * the whole application pass through an event filter into the hint panel.
 */
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/State.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MenuEnabling.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/reports/ReportRunner.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/FormSupport.h"

namespace vexa::ui {
namespace {

// A sunken panel at least `width` pixels wide and wide enough for `widest`
// in its font with a margin on both sides.
QLabel* MakeStatusPanel(QWidget* parent, const char* name, int width, const QString& widest,
                        const QFont& font) {
  // The font has to be set before the width is measured, because fontMetrics follows the panel's
  // font. The larger width wins: if the sample text takes 90 pixels and the frame 1, needed is 90
  // + 2 * (1 + 6) = 104, which beats a requested 88.
  auto* panel = new QLabel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setFont(font);
  panel->setMargin(2);
  const int needed = panel->fontMetrics().horizontalAdvance(widest) + 2 * (panel->frameWidth() + 6);
  panel->setMinimumWidth(std::max(width, needed));
  return panel;
}

}  // namespace

// Copies plain values out of the state, so the enabling rules work on a snapshot and need neither
// the window nor the State type. A new condition needs a field in MenuInputs, a line here and a
// rule in ComputeMenuEnabling.
MenuInputs ReadMenuInputs(const State& state) {
  const LeagueRecord& league = state.Doc.League;
  MenuInputs in;
  in.leagueOpen = state.LeagueOpen;
  in.newLeague = state.NewLeague;
  in.numTeams = league.NumTeams;
  in.competitionType = static_cast<signed char>(league.CompetitionType);
  in.seasonLength = league.SeasonLength;
  for (int p = 0; p < 14; ++p) in.validPositions[static_cast<std::size_t>(p)] = league.ValidPositions[p];
  in.numRounds = league.NumRounds;
  in.kittyCount = league.KittyCount;
  in.transCount = league.TransCount;
  in.playerCount = state.PlayerCount;
  return in;
}

MainWindow::MainWindow(State& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName(QStringLiteral("wMain"));
  // Creates the actions that ConnectCommands looks up by name. FormCreate has to come last of the
  // three: with wired_ still empty it would disable each plain item.
  BuildForm();
  ConnectCommands();
  FormCreate();
  // Installed on the application, the filter sees events of dialogs too, not just those of this
  // window and its children. Until the statement after this one has run, reports_ is null, so
  // nothing called earlier in the constructor may use Reports().
  qApp->installEventFilter(this);
  // The report forms come after the window and live as long as it does.
  reports_ = std::make_unique<ReportForms>(this);
}

// Defined here because the header only forward-declares ReportForms, and unique_ptr needs the
// complete type to delete it.
MainWindow::~MainWindow() = default;

void MainWindow::BuildForm() {
  setWindowTitle(QStringLiteral("Vexadesk"));
  // Set before the children are built, since the status panels measure their sample texts with the
  // window's font.
  setFont(FormFont(QStringLiteral("MS Sans Serif"), 13, true));
  resize(640, 480);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Runs after resize, because rect() must already have the final size. On a 1920 by 1040 area
    // at the origin this gives (959, 519) - (319, 239) = (640, 280). Without a primary screen the
    // position is left to the window system.
    move(screen->availableGeometry().center() - rect().center());
  }
  BuildMainMenu(*menuBar());

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildSpeedBar());
  // The stretch factor gives spare height to the labels, so the speed bar and the status bar keep
  // theirs.
  layout->addWidget(BuildLabels(), 1);
  layout->addWidget(BuildStatusBar());
  setCentralWidget(central);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(1000);
  ConnectCommand(Timer1_, &QTimer::timeout, this, &MainWindow::Timer1Timer);
  Timer1_->start();
}

QWidget* MainWindow::BuildSpeedBar() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 2, 4, 2);
  // Each call appends to the row, so the order of the calls below is the order on screen. The hint
  // holds a short text and a long one, divided by a bar.
  auto button = [&](const char* name, const char* caption, const char* hint) {
    auto* b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(caption));
    b->setAutoRaise(true);
    SetTwoPartHint(*b, QString::fromLatin1(hint));
    row->addWidget(b);
    return b;
  };
  SpeedButton4_ = button("SpeedButton4", "Open", "Open League|Open an Existing VEXA League File");
  SpeedButton3_ = button("SpeedButton3", "Save", "Save League|Save the Current League File to Disk");
  mSpeedDraft_ = button("mSpeedDraft", "Draft", "Draft Players|Start or Resume a Draft");
  SpeedButton1_ = button("SpeedButton1", "Prev", "Previous Week|Change to the Previous Fantasy Week");
  SpeedButton2_ = button("SpeedButton2", "Next", "Next Week|Change to the Next Fantasy Week");
  row->addStretch(1);
  return panel;
}

QWidget* MainWindow::BuildLabels() {
  auto* area = new QWidget(this);
  auto* column = new QVBoxLayout(area);
  // Together with the stretch at the end of the column this keeps the labels in the middle of the
  // spare height.
  column->addStretch(1);

  slLeagueName_ = MakeLabel("slLeagueName", QStringLiteral("League = None"), area);
  column->addWidget(slLeagueName_);
  slWeekNum_ = MakeLabel("slWeekNum", QString(), area);
  slWeekNum_->setFont(FormFont(QStringLiteral("Arial Rounded MT Bold"), 48, true));
  column->addWidget(slWeekNum_);

  auto* bevel = new QFrame(area);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
  auto* inside = new QVBoxLayout(bevel);
  QLabel* title = MakeLabel("Label1", QStringLiteral("VEXA for Windows"), bevel);
  title->setFont(FormFont(QStringLiteral("Times New Roman"), 24, false));
  // Changes a copy of the palette, so only this title turns navy.
  QPalette navy = title->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  title->setPalette(navy);
  inside->addWidget(title);
  inside->addWidget(MakeLabel("slVersion", QStringLiteral("1995 Edition, Version A"), bevel));
  auto* bevelRow = new QHBoxLayout;
  bevelRow->addStretch(1);
  bevelRow->addWidget(bevel);
  bevelRow->addStretch(1);
  column->addLayout(bevelRow);

  // The notes wrap rather than widen the window past its 640 pixels.
  for (auto [name, text] : {std::pair{"Label11",
                                      "The \"1995\" stats currently in the program are actually just "
                                      "duplicates of the 1994 NFL stats"},
                            std::pair{"Label8",
                                      "Please read the VEXAW95A.DOC file for the latest details about "
                                      "this version of VEXA."}}) {
    QLabel* note = MakeLabel(name, QString::fromLatin1(text), area);
    note->setWordWrap(true);
    column->addWidget(note);
  }
  column->addStretch(1);
  // Every line of the window's face stands centred.
  for (QLabel* label : area->findChildren<QLabel*>()) label->setAlignment(Qt::AlignCenter);
  return area;
}

QWidget* MainWindow::BuildStatusBar() {
  auto* bar = new QFrame(this);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setFixedHeight(25);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  // The hint panel takes the room the others leave, and at least what the
  // longest hints of the program need.
  HintPanel_ = MakeStatusPanel(bar, "HintPanel", 377, QString(60, QLatin1Char('n')),
                               FormFont(QStringLiteral("MS Sans Serif"), 11, true));
  // A hint never makes the window jump wider.
  HintPanel_->setSizePolicy(QSizePolicy::Ignored, HintPanel_->sizePolicy().verticalPolicy());
  sfStatusMemory_ = MakeStatusPanel(bar, "sfStatusMemory", 88, QStringLiteral("99999999K"), font());
  sfStatusDateTime_ =
      MakeStatusPanel(bar, "sfStatusDateTime", 155, QStringLiteral("12/31/95 12:59:59 PM"), font());
  // Equal minimum and maximum widths freeze both right-hand panels, leaving only the hint panel to
  // follow the window's width.
  sfStatusMemory_->setMaximumWidth(sfStatusMemory_->minimumWidth());
  sfStatusDateTime_->setMaximumWidth(sfStatusDateTime_->minimumWidth());
  row->addWidget(HintPanel_, 1);
  row->addWidget(sfStatusMemory_);
  row->addWidget(sfStatusDateTime_);
  return bar;
}

// Searches all levels below the menu bar. Asking for QAction skips the QMenu of the same name, and
// the length is passed because a string_view need not end in a null character.
QAction* MainWindow::MenuItem(std::string_view name) const {
  return menuBar()->findChild<QAction*>(
      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void MainWindow::Connect(std::string_view item, Handler handler, QToolButton* button) {
  Connect(
      item, [this, handler] { (this->*handler)(); }, button);
}

void MainWindow::Connect(std::string_view item, std::function<void()> command, QToolButton* button) {
  QAction* action = MenuItem(item);
  Q_ASSERT(action);
  // This entry is what later lets SetItemEnabled turn the item on. A command connected to the
  // action directly, without passing through here, would leave it disabled.
  wired_.insert(action);
  // The button takes a copy and the action takes the original by move, so the button has to be
  // connected first.
  if (button) ConnectCommand(button, &QToolButton::clicked, this, command);
  ConnectCommand(action, &QAction::triggered, this, std::move(command));
}

// A plain item comes on only if it is both wanted and wired; a submenu needs no command and
// follows the request alone. An unknown name is ignored.
void MainWindow::SetItemEnabled(std::string_view name, bool enabled) {
  QAction* action = MenuItem(name);
  if (!action) return;
  const bool isSubmenu = action->menu() != nullptr;
  action->setEnabled(enabled && (isSubmenu || wired_.count(action) > 0));
  // Reads the action's state back instead of using the argument, so the Draft button also stays
  // off when the item is not wired.
  if (name == "mDraftPlayers") mSpeedDraft_->setEnabled(action->isEnabled());
}

void MainWindow::FormCreate() {
  // Items that have no command yet are disabled for good; submenus open.
  for (const MenuEntry& e : MainMenuEntries()) {
    if (!(e.flags & MenuEntry::Submenu)) SetItemEnabled(e.name, !(e.flags & MenuEntry::NoAction));
  }
  // Has to follow the loop above, which has just enabled the wired items, including those that
  // need a league.
  for (std::string_view name : ItemsDisabledAtCreation()) SetItemEnabled(name, false);
  mSpeedDraft_->setEnabled(false);
  // The always-enabled buttons are off only while their command is not built.
  SpeedButton4_->setEnabled(wired_.count(MenuItem("mFileOpen")) > 0);
  SpeedButton3_->setEnabled(wired_.count(MenuItem("mFileSave")) > 0);
  SetCurrentWeek(state_, state_.CurrentWeek);
  ShowWeek();
}

void MainWindow::ShowWeek() {
  slWeekNum_->setText(QStringLiteral("Week #") + FromCp1252(state_.WeekText));
}

// Has to be called after a change to the state that the rules read, as nothing here watches the
// state. Items that the rules do not list keep what FormCreate gave them.
void MainWindow::UpdateMenus() {
  for (const ItemEnabling& item : ComputeMenuEnabling(ReadMenuInputs(state_))) {
    SetItemEnabled(item.name, item.enabled);
  }
  ShowWeek();
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!shown_) {
    // Show events come again whenever the window is hidden and shown. The flag is set before
    // FormShow so that a show event raised by a FirstShown slot does not run it twice.
    shown_ = true;
    FormShow();
  }
}

void MainWindow::FormShow() {
  // Directly connected slots finish before the busy cursor is taken away.
  emit FirstShown();
  SetBusyCursor(false);
}

// The hint panel is the status line of the whole program: the hints of the
// dialogs' controls show there too.
bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  // Only copies the text and does not consume the event, which goes on to its receiver. The cast
  // is valid because the type was checked first.
  if (e->type() == QEvent::StatusTip) DoShowHint(static_cast<QStatusTipEvent*>(e)->tip());
  return QMainWindow::eventFilter(watched, e);
}

bool MainWindow::event(QEvent* e) {
  // Returning true ends the event here, so the base class does not handle the tip a second time.
  if (e->type() == QEvent::StatusTip) return true;  // shown by the filter already
  return QMainWindow::event(e);
}

void MainWindow::DoShowHint(const QString& hint) {
  // An empty tip, which Qt sends when the pointer leaves an item, clears the panel.
  HintPanel_->setText(hint);
}

void MainWindow::ConnectCommands() {
  ConnectFileMenu();
  ConnectConversion();
  ConnectLeagueMenu();
  ConnectDialogCommands();
  ConnectScoringMenu();
  ConnectPlayersMenu();
  ConnectReports();
  ConnectHelpMenu();
}

// An item connected to this counts as wired, so it stays enabled and answers with the notice; N19
// in the Players menu is one.
void MainWindow::ShowUnderConstruction() {
  ShowNotice(QStringLiteral("Under Construction"), this);
}

}  // namespace vexa::ui
