/*
 * Builds a new main window in each window test through MainWindowHarness and checks what it
 * presents: menu tree, speed buttons, labels, hint and status panels; the last test does the same
 * for the splash. Widgets are looked up by object name, through MenuItem or Child, so the names
 * are part of what is tested. Tests of enabling write to h.state first and then call UpdateMenus,
 * which carries that state into the actions. Tests of commands go the other way: they click, then
 * read the state, the labels and the boxes recorded in h.script.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>

#include "ui/main/DialogCommands.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MenuEnabling.h"
#include "ui/main/Splash.h"
#include "ui/support/MainWindowHarness.h"

namespace vexa::ui {
namespace {

// Searches the whole tree below parent, not just its direct children, and also checks the type: an
// object of the right name that is no T counts as missing. The check is an EXPECT because an
// ASSERT cannot be used in a function that returns a value, so a missing child is reported and
// null still goes back to the caller. Taking a QObject and a type parameter lets it find Timer1,
// which is not a widget.
template <class T = QWidget>
T* Child(QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

TEST(MainWindow, MenuTreeCarriesNamesCaptionsShortcutsHints) {
  test::MainWindowHarness h;
  MainWindow& w = *h.window;
  struct Case {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* hint;
    bool visible;
  };
  // An empty shortcut builds an empty key sequence, so "" asserts that the item has no shortcut at
  // all. Items with visible set to false must still be found by name. An action's visibility is
  // its own property, so the window need not be shown for this check.
  for (Case c : {
           Case{"mFile", "&File", "", "Welcome", true},
           Case{"mFileOpen", "&Open...", "Ctrl+O", "Open an Existing League File", true},
           Case{"mFileSave", "&Save", "Ctrl+S", "Save the Current League File", true},
           Case{"mNextWeek", "&Next Week", "Ctrl+N", "Change to the Next Fantasy Week", true},
           Case{"mPrevWeek", "&Previous Week", "Ctrl+P", "Change to the Previous Fantasy Week", true},
           Case{"mExit", "E&xit", "", "Exit this Awesome Program and get back to your \"Real\" Job", true},
           Case{"mImportASCII", "I&mport ASCII", "", "", false},
           Case{"mFileDefaults", "&Defaults...", "", "Setup VEXA Program Defaults", false},
           Case{"mPlayerProtect", "&Protect", "", "Manage the \"Protected Pool\" or \"Taxi Squad\"", true},
           Case{"CompuserveHTH1", "&Compuserve HTH", "", "", true},
           Case{"mFFLWeeklyResults", "&Weekly Results", "", "", true},
           Case{"mNews", "&News", "", "", false},
           Case{"R3", "&Recalculate...", "", "Recalculate Scores", false},
       }) {
    SCOPED_TRACE(c.name);
    QAction* a = w.MenuItem(c.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromLatin1(c.caption));
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
    EXPECT_EQ(a->statusTip(), QString::fromLatin1(c.hint));
    EXPECT_EQ(a->isVisible(), c.visible);
  }
}

TEST(MainWindow, EveryEntryIsInItsParentMenu) {
  test::MainWindowHarness h;
  MainWindow& w = *h.window;
  // parents[n] holds the name of the latest submenu met at level n. This relies on MainMenuEntries
  // listing a submenu before its contents: an entry at level 2 is looked up in parents[1],
  // whatever stood there last. Three slots allow submenus at levels 0 to 2.
  std::vector<QString> parents(3);
  int topLevel = 0;
  for (const MenuEntry& e : MainMenuEntries()) {
    QAction* a = w.MenuItem(e.name);
    ASSERT_NE(a, nullptr) << e.name;
    if (e.level == 0) {
      EXPECT_TRUE(w.menuBar()->actions().contains(a)) << e.name;
      ++topLevel;
    } else {
      auto* parent = w.menuBar()->findChild<QMenu*>(parents[e.level - 1]);
      ASSERT_NE(parent, nullptr);
      EXPECT_TRUE(parent->actions().contains(a)) << e.name << " in " << parents[e.level - 1].toStdString();
    }
    if (e.flags & MenuEntry::Submenu) {
      EXPECT_NE(a->menu(), nullptr) << e.name;
      parents[e.level] = QString::fromLatin1(e.name);
    }
  }
  EXPECT_EQ(topLevel, 7);
  // Submenu actions and unnamed ones are left out; among the rest an object name may occur once,
  // since a lookup by name could not tell two apart. insert() returns false in second for a
  // repeat.
  auto names = w.menuBar()->findChildren<QAction*>();
  std::set<QString> unique;
  for (QAction* a : names) {
    if (!a->objectName().isEmpty() && !a->menu()) {
      EXPECT_TRUE(unique.insert(a->objectName()).second) << a->objectName().toStdString();
    }
  }
}

TEST(MainWindow, CreationDisablesTheLeagueItems) {
  test::MainWindowHarness h;
  MainWindow& w = *h.window;
  for (std::string_view name : ItemsDisabledAtCreation()) {
    EXPECT_FALSE(w.MenuItem(name)->isEnabled()) << name;
  }
  EXPECT_FALSE(Child<QToolButton>(w, "mSpeedDraft")->isEnabled());
  for (const char* name : {"mFile", "mLeague", "mHelp"}) EXPECT_TRUE(w.MenuItem(name)->isEnabled()) << name;
  // Named outright, so they are checked whether or not ItemsDisabledAtCreation lists them.
  for (const char* name : {"Print1", "PrintSetup1", "mScoringStats"})
    EXPECT_FALSE(w.MenuItem(name)->isEnabled());
}

TEST(MainWindow, SpeedButtonsAndLabels) {
  test::MainWindowHarness h;
  MainWindow& w = *h.window;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Vexadesk"));
  struct Case {
    const char* name;
    const char* caption;
    const char* tip;
    const char* status;
  };
  for (Case c : {Case{"SpeedButton4", "Open", "Open League", "Open an Existing VEXA League File"},
                 Case{"SpeedButton3", "Save", "Save League", "Save the Current League File to Disk"},
                 Case{"mSpeedDraft", "Draft", "Draft Players", "Start or Resume a Draft"},
                 Case{"SpeedButton1", "Prev", "Previous Week", "Change to the Previous Fantasy Week"},
                 Case{"SpeedButton2", "Next", "Next Week", "Change to the Next Fantasy Week"}}) {
    auto* b = Child<QToolButton>(w, c.name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::fromLatin1(c.caption));
    EXPECT_EQ(b->toolTip(), QString::fromLatin1(c.tip));
    EXPECT_EQ(b->statusTip(), QString::fromLatin1(c.status));
  }
  EXPECT_EQ(Child<QLabel>(w, "slLeagueName")->text(), QStringLiteral("League = None"));
  EXPECT_EQ(Child<QLabel>(w, "slVersion")->text(), QStringLiteral("1995 Edition, Version A"));
  EXPECT_EQ(Child<QLabel>(w, "Label1")->text(), QStringLiteral("VEXA for Windows"));
  EXPECT_TRUE(Child<QLabel>(w, "Label11")->text().startsWith(QStringLiteral("The \"1995\" stats")));
}

TEST(MainWindow, HintsGoToTheHintPanel) {
  test::MainWindowHarness h;
  MainWindow& w = *h.window;
  auto* panel = Child<QLabel>(w, "HintPanel");
  QStatusTipEvent tip(QStringLiteral("Welcome"));
  // sendEvent delivers before it returns, so the panel can be read at once without running an
  // event loop.
  QApplication::sendEvent(&w, &tip);
  EXPECT_EQ(panel->text(), QStringLiteral("Welcome"));
  // Hovering an item of a menu sends its hint up to the window.
  QAction* open = w.MenuItem("mFileOpen");
  open->showStatusText(w.menuBar());  // a menu reports to the bar that opened it
  EXPECT_EQ(panel->text(), QStringLiteral("Open an Existing League File"));
  // This item has no hint. Showing it must empty the panel, or the text of the item hovered before
  // would linger.
  w.MenuItem("CompuserveHTH1")->showStatusText(w.menuBar());
  EXPECT_EQ(panel->text(), QString());
  // A dialog's controls have their hints shown there too.
  QDialog dialog(&w);
  // Declared after the dialog so that it is destroyed first; in the other order the dialog would
  // delete a child that lives on the stack. The event below goes to the button, not to the window,
  // and its text must still arrive in the panel.
  QPushButton button(&dialog);
  QStatusTipEvent buttonTip(QStringLiteral("Select a Font for the Report"));
  QApplication::sendEvent(&button, &buttonTip);
  EXPECT_EQ(panel->text(), QStringLiteral("Select a Font for the Report"));
}

TEST(MainWindow, StatusPanelsFillOnTheTick) {
  test::MainWindowHarness h;
  MainWindow& w = *h.window;
  auto* memory = Child<QLabel>(w, "sfStatusMemory");
  auto* clock = Child<QLabel>(w, "sfStatusDateTime");
  auto* timer = Child<QTimer>(w, "Timer1");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(memory->text().isEmpty());  // the first values come with the first tick
  // Called directly instead of waiting a second for the timer. The memory text must be digits
  // followed by K, such as 512K; for the clock only the two-digit date and the start of what
  // follows are fixed.
  w.Timer1Timer();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+K$")).match(memory->text()).hasMatch())
      << memory->text().toStdString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\S")).match(clock->text()).hasMatch())
      << clock->text().toStdString();
}

TEST(MainWindow, ExitClosesTheWindow) {
  test::MainWindowHarness h;
  MainWindow& w = *h.window;
  // Without this the final check would prove nothing, as a window that was never shown is already
  // invisible. The item must be enabled too, because trigger() does nothing on a disabled action.
  w.show();
  ASSERT_TRUE(w.MenuItem("mExit")->isEnabled());
  w.MenuItem("mExit")->trigger();
  EXPECT_FALSE(w.isVisible());
}

TEST(MainWindow, UpdateMenusAppliesTheEnablingButKeepsUnbuiltItemsOff) {
  test::MainWindowHarness h;
  // Each value opens a different group: two teams the team items, rounds plus a used position the
  // draft, one entry the kitty list. PlayerCount is left alone, which is why mNFL stays off below.
  h.state->LeagueOpen = true;
  h.state->Doc.League.NumTeams = 2;
  h.state->Doc.League.NumRounds = 3;
  h.state->Doc.League.ValidPositions[1] = true;
  h.state->Doc.League.KittyCount = 1;
  SetCurrentWeek(*h.state, 7);
  h.window->UpdateMenus();
  for (const char* name : {"mLeagueSetup", "mScoring", "mFantasy", "mManageKitty", "mLeagueDraft"}) {
    EXPECT_TRUE(h.window->MenuItem(name)->isEnabled()) << name;
  }
  EXPECT_FALSE(h.window->MenuItem("mNFL")->isEnabled());  // no players loaded
  // An item whose command is not built yet stays off whatever the enabling
  // says; a built one follows it.
  EXPECT_EQ(h.window->MenuItem("mKittyEdit")->isEnabled(),
            static_cast<bool>(FindDialogCommand("mKittyEdit")->form));
  EXPECT_TRUE(h.window->MenuItem("mPlayerStarters")->isEnabled());
  // The Draft button follows its menu item.
  EXPECT_TRUE(h.window->MenuItem("mDraftPlayers")->isEnabled());
  EXPECT_TRUE(Child<QToolButton>(*h.window, "mSpeedDraft")->isEnabled());
  // Changing the state alone moves nothing; the next UpdateMenus must switch off both the menu
  // item and the button, though position 1 is still in use.
  h.state->Doc.League.NumRounds = 0;
  h.window->UpdateMenus();
  EXPECT_FALSE(h.window->MenuItem("mDraftPlayers")->isEnabled());
  EXPECT_FALSE(Child<QToolButton>(*h.window, "mSpeedDraft")->isEnabled());
  EXPECT_EQ(Child<QLabel>(*h.window, "slWeekNum")->text(), QStringLiteral("Week # 7"));
}

TEST(MainWindow, WeeksWrapAndMarkTheLeagueChanged) {
  test::MainWindowHarness h;
  auto* label = Child<QLabel>(*h.window, "slWeekNum");
  EXPECT_EQ(label->text(), QStringLiteral("Week # 1"));
  // Weeks run from 1 to 21 in a ring: back from 1 gives 21, forward gives 1 again, nine more steps
  // give 10, and one back gives 9. Menu items and speed buttons take turns so that both routes are
  // covered. The number is padded to two characters, hence " 9".
  h.Click("mPrevWeek");
  EXPECT_EQ(h.state->CurrentWeek, 21);
  EXPECT_EQ(label->text(), QStringLiteral("Week #21"));
  EXPECT_TRUE(h.state->LeagueChanged);
  Child<QToolButton>(*h.window, "SpeedButton2")->click();
  EXPECT_EQ(h.state->CurrentWeek, 1);
  for (int i = 0; i < 9; ++i) h.Click("mNextWeek");
  EXPECT_EQ(label->text(), QStringLiteral("Week #10"));
  Child<QToolButton>(*h.window, "SpeedButton1")->click();
  EXPECT_EQ(h.state->WeekText, " 9");
  // No league: nothing is asked, and the enabling is left alone.
  EXPECT_TRUE(h.script.boxes.empty());
  EXPECT_FALSE(h.window->MenuItem("mFileSaveAs")->isEnabled());
}

TEST(MainWindow, UpdateStatsAndDefaultsOnlyShowTheirNotices) {
  test::MainWindowHarness h;
  h.state->LeagueOpen = true;
  // Needed for the click that follows: mFileUpdate is enabled only for an open league.
  h.window->UpdateMenus();
  h.Click("mFileUpdate");
  h.window->mFileDefaultsClick();  // a hidden item, reached through its handler
  // Stops the test here if a box is missing, since the lines below index both.
  ASSERT_EQ(h.script.boxes.size(), 2u);
  EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Notice);
  EXPECT_TRUE(h.script.boxes[0].text.startsWith(
      QStringLiteral("This function will allow you to import the stats each week.\nIt will be activated")));
  EXPECT_TRUE(h.script.boxes[0].text.endsWith(QStringLiteral("sample Preseason stats at that time...")));
  EXPECT_EQ(h.script.boxes[1].text, QStringLiteral("To be Developed"));
  EXPECT_FALSE(h.state->LeagueChanged);
}

TEST(Splash, BorderlessOnTopWithItsTexts) {
  Splash splash;
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(splash.size(), QSize(365, 165));
  QStringList texts;
  // Comparing the whole list fixes the number and order of the labels as well as their texts.
  for (auto* l : splash.findChildren<QLabel*>()) texts << l->text();
  EXPECT_EQ(texts, (QStringList{"Vexadesk", "for Windows", "Initializing..."}));
  auto* panel = Child<QWidget>(splash, "Panel1");
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 128, 64));
}

}  // namespace
}  // namespace vexa::ui
