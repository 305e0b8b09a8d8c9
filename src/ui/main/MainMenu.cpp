/*
 * Holds the whole menu tree as one flat constant table and turns it into Qt menus in a single
 * pass. The nesting lives only in each row's level and in the row order, so BuildMainMenu
 * remembers the last submenu opened at each level and hangs the rows that follow below it.
 * Describe then puts name, hint and flags on the row's action, whether that is a plain item or a
 * submenu. The names set here are the keys by which the main window later finds the actions to
 * wire and enable them, so they have to be unique.
 */
#include "ui/main/MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <vector>

namespace vexa::ui {
namespace {

using F = MenuEntry::Flags;
// Marks a row that opens a menu of its own. A level 0 row needs it, because a plain item is added
// to the menu one level up and level 0 has none above it. A row followed by deeper rows needs it
// too, or those rows would land in whichever submenu was opened last at that level.
constexpr unsigned kSub = F::Submenu;
// Only keeps the item out of sight. Its action still exists and is found by name, so the enabling
// code goes on handling it, as it does for mImportASCII and mLeagueOptions.
constexpr unsigned kHidden = F::Hidden;
// Out of sight and disabled from the start. MainWindow::FormCreate reads the NoAction bit again
// and asks for the disabled state, so such a row stays off even if a command were connected to it
// before.
constexpr unsigned kInert = F::Hidden | F::NoAction;

// clang-format off
constexpr MenuEntry kEntries[] = {
  {0, "mFile", "&File", "", "Welcome", kSub},
  {1, "mFileNew", "&New", "", "Create a New VEXA League File", 0},
  {1, "mFileOpen", "&Open...", "Ctrl+O", "Open an Existing League File", 0},
  {1, "mFileSave", "&Save", "Ctrl+S", "Save the Current League File", 0},
  {1, "mFileSaveAs", "Save &As...", "", "Save the Current League File with a New Name", 0},
  {1, "mFileUpdate", "&Update Stats...", "", "Update Player Statistics for the Current Fantasy Week", 0},
  {1, "Print1", "&Print...", "", "", kInert},
  {1, "PrintSetup1", "P&rint Setup...", "", "", kInert},
  {1, "mImportASCII", "I&mport ASCII", "", "", kHidden},
  {1, "mExportASCII", "&Export ASCII", "", "", kHidden},
  {1, "mFileConvert1994", "&Convert 1994...", "", "Convert (import) a 1994 VEXA League File", 0},
  {1, "mFileDefaults", "&Defaults...", "", "Setup VEXA Program Defaults", kHidden},
  {1, "mExit", "E&xit", "", "Exit this Awesome Program and get back to your \"Real\" Job", 0},

  {0, "mLeague", "&League", "", "League Setup", kSub},
  {1, "mNextWeek", "&Next Week", "Ctrl+N", "Change to the Next Fantasy Week", 0},
  {1, "mPrevWeek", "&Previous Week", "Ctrl+P", "Change to the Previous Fantasy Week", 0},
  {1, "mManageKitty", "&Kitty Management", "", "Enter/Edit the Kitty Transactions", kSub},
  {2, "mKittyEntry", "Make &Kitty Entry", "", "Enter a Kitty Transaction", 0},
  {2, "mKittyPayment", "Make &Payment", "", "Record a Kitty Payment or Withdrawal", 0},
  {2, "mKittyEdit", "&Edit Kitty", "", "Edit or Delete Kitty Transactions", 0},
  {1, "mLeagueNotes", "&Commissioner Notes", "", "Enter/Edit League Notes", 0},
  {1, "mLeagueSetup", "Setup &League", "", "Setup your Fantasy League at the Beginning of the Season", kSub},
  {2, "mSetupBasicInfo", "&Basic Information", "", "Enter Basic Setup Information", 0},
  {2, "mSetupDivisions", "&Divisions", "", "Enter Division Names", 0},
  {2, "mSetupTeams", "&Teams", "", "Enter Team Names and Owner Information", 0},
  {2, "mSetupPositions", "&Positions", "", "Enter Position Information", 0},
  {2, "mSetupStarters", "&Starters", "", "Enter Starting Line-Up Information", 0},
  {2, "mSetupSchedule", "S&chedule", "", "Enter the Fantasy Schedule for Head to Head Leagues", 0},
  {1, "mLeagueDraft", "Setup/&Edit Draft", "", "Setup or Edit the League Draft Options", kSub},
  {2, "mDraftKeepPlayers", "&Keep Players", "", "Keep Players from the Previous Fantasy Season", 0},
  {2, "mDraftSetup", "&Setup Draft", "", "Setup the Number of Rounds and Allowable Positions in the Draft", 0},
  {2, "mDraftWorkSheet", "&Worksheet", "", "Print a Draft Worksheet", 0},
  {2, "mDraftOrder", "Draft &Order", "", "Setup the Picking Order of the Draft Rounds", 0},
  {2, "mDraftPreList", "&PreDraft List", "", "Print a List of the Picking Order for the Draft", 0},
  {2, "mDraftEdit", "&Edit Draft", "", "Edit (Delete) Keepers and Draft Picks", 0},
  {1, "mLeagueOptions", "&Options...", "", "Enter Default Options for the League", kHidden},
  {1, "mLeagueInfo", "&Information...", "", "Display League Information", 0},
  {1, "mDraftPlayers", "&Draft Players", "", "Start or Continue the Fantasy Draft", 0},

  {0, "mScoring", "&Scoring", "", "Scoring Setup", kSub},
  {1, "R3", "&Recalculate...", "", "Recalculate Scores", kHidden},
  {1, "mScoreManual", "&Manual Scores", "", "Enter a Manual Score for a Player or Team", kSub},
  {2, "mScoreManualPlayer", "&Player", "", "Enter a Manual Score for a Player for this Week", 0},
  {2, "mScoreManualTeam", "&Team", "", "Enter a Manual Score for a Team for this Week", 0},
  {2, "mScoreManualTieBreak", "Tie &Breaker", "", "Break a Tie for This Week", 0},
  {1, "I1", "Use &Standard", "", "Use one of the Standard Fantasy Scoring Systems", kSub},
  {2, "mScoringBasic", "B&asic", "", "Use Basic Scoring System", 0},
  {2, "mScoringBigPlay", "&Big Play", "", "Use Big Play Scoring System", 0},
  {2, "mScoringPerformance", "&Performance", "", "Use Performance Scoring System", 0},
  {2, "CompuserveHTH1", "&Compuserve HTH", "", "", 0},
  {1, "mScoringMisc", "Mis&cellaneous...", "", "Setup other Scoring Definition Information", 0},
  {1, "mScoringPlayers", "&Player Positions...", "", "Setup Scoring Definitions for all of the Player Positions", 0},
  {1, "mScoringTeams", "&Teams...", "", "Setup Team Scoring Definitions", 0},
  {1, "mScoringReset", "Reset", "", "Reset all Scoring Definitions", 0},
  {1, "mScoringStats", "&Enter Stats", "", "Enter or Edit Stats by Hand", kInert},

  {0, "mPlayers", "&Players", "", "Player Transactions", kSub},
  {1, "mPlayerBrowse", "&Browse", "", "Browse all of the NFL Players in the Database", 0},
  {1, "mPlayerMaintain", "&Maintain", "", "Add/Edit Manually Entered Players", kSub},
  {2, "mPlayerDatabase", "D&atabase", "", "Include or Exclude Players", 0},
  {2, "mAddPlayer", "&Add Player", "", "Add a Player to the League's Player Database", 0},
  {2, "N19", "&Consolidate", "", "Consolidate a Manually Entered Player", 0},
  {1, "mPlayerStarters", "&Starters...", "", "Select the Starting Line-Ups for the Week", 0},
  {1, "mPlayerTrade", "&Trade", "", "Make a Trade with Another Team", 0},
  {1, "mPlayerDrop", "&Drop", "", "Drop a Player (put them back into the availability pool)", 0},
  {1, "mPlayerPickUp", "Pick &Up", "", "Pick Up a Player from the availability pool", 0},
  {1, "mPlayerInjuries", "In&juries", "", "Manage Player Injuries", kSub},
  {2, "mPlayerIR", "Injured Reserve", "", "Put a Player on the Fantasy Injured Reserve", 0},
  {2, "mPlayerIRR", "IR Replacement", "", "Select a Replacement for a Player on Injured Reserve", 0},
  {2, "mPlayerActivateIR", "Activate IR", "", "Re-Activate a Player on Injured Reserve", 0},
  {1, "mPlayerProtect", "&Protect", "", "Manage the \"Protected Pool\" or \"Taxi Squad\"", kSub},
  {2, "mPlayerPProtect", "Protect", "", "Protect a Player", 0},
  {2, "mPlayerProtectActivate", "Activate", "", "Re-Activate a Protected Player", 0},
  {1, "mPlayerZapTrans", "&Zap Trans", "", "Delete Player Transactions that were Entered by Mistake", 0},

  {0, "mFantasy", "F&antasy", "", "Fantasy Reports", kSub},
  {1, "ScoresStandings1", "&Scores/Standings", "", "", kSub},
  {2, "mFFLWeeklyResults", "&Weekly Results", "", "", 0},
  {2, "mFFLBreakdown", "&Breakdown", "", "", 0},
  {1, "mFFLHistory", "&History", "", "", 0},
  {1, "mFFLAllStars", "&All Stars", "", "", 0},
  {1, "mFFLStartingLineups", "Starting &Lineups", "", "", 0},
  {1, "mFFLRosters", "Team &Rosters", "", "", 0},
  {1, "mFFLTransactions", "&Transactions", "", "", kSub},
  {2, "mFFLTrans1Week", "This &Week", "", "", 0},
  {2, "mFFLTransAllWeeks", "&All Weeks", "", "", 0},
  {2, "mFFLTransErrors", "Trans &Errors", "", "", kInert},
  {1, "mFFLTeamInfo", "Team &Information", "", "", 0},
  {1, "mFFLKitty", "&Kitty Summary", "", "", 0},
  {1, "mFFLDraftSummary", "&Draft Summary", "", "", 0},
  {1, "mFFLSchedule", "S&chedule", "", "", kSub},
  {2, "mFFLSchedTable", "&Table Format", "", "", 0},
  {2, "mFFLSchedFull", "&Full Format", "", "", 0},

  {0, "mNFL", "&NFL", "", "NFL Reports and Info", kSub},
  {1, "mNFLPlayerStats", "Player &Stats", "", "Cumulative Stats for NFL Players", 0},
  {1, "mNFLPlayerProfile", "&Player Profile", "", "Individual Player Stats", 0},
  {1, "mNFLRosters", "&Rosters", "", "List all Available NFL Players", kSub},
  {2, "mNFLRosterAlpha", "&Alphabetical", "", "List All Players Alphabetically", 0},
  {2, "mNFLRosterPosition", "By &Position", "", "List Player Alphabetically by Position", 0},
  {2, "mNFLRosterTeam", "By &Team", "", "List Players Alphabetically by Position and Team", 0},
  {2, "mNFLRosterRookies", "&Rookies", "", "List all 1995 Rookies by Position", 0},
  {1, "mNFLTransactions", "&Transactions", "", "", kInert},
  {1, "mNFLSchedScores", "S&ched/Scores", "", "NFL Schedules and Scores", kSub},
  {2, "mNFLSchedThisWeek", "This &Week", "", "NFL Schedule/Results for the Current Week", 0},
  {2, "mNFLSchedAllWeeks", "&All Weeks", "", "NFL Schedule/Scores for the Entire Season", 0},
  {2, "mNFLSchedTeam", "By &Team", "", "NFL Schedule/Scores by Team", 0},
  {2, "mNFLSchedPreseason", "&Preseason", "", "NFL Preseason Schedule", 0},

  {0, "mHelp", "&Help", "", "Help Information", kSub},
  {1, "mNotes", "&View VEXAW95A.DOC", "", "View the Latest Information Update File", 0},
  {1, "mNews", "&News", "", "", kHidden},
  {1, "mAbout", "&About", "", "About", 0},
};
// clang-format on

void Describe(QAction& action, const MenuEntry& e) {
  // MainWindow::MenuItem looks actions up by this name; renaming a row means renaming it in the
  // Connect calls and the enabling lists as well.
  action.setObjectName(QString::fromLatin1(e.name));
  // Qt sends this text as a StatusTip event when the item is highlighted, and the main window's
  // event filter writes it into its hint panel.
  action.setStatusTip(QString::fromLatin1(e.hint));
  // On a submenu's action this would hide the whole submenu. Later enabling changes only the
  // enabled state, so it does not bring a hidden item back.
  if (e.flags & F::Hidden) action.setVisible(false);
  if (e.flags & F::NoAction) action.setEnabled(false);
}

}  // namespace

std::span<const MenuEntry> MainMenuEntries() {
  // The span points straight at the constant array, which has static storage, so it stays valid
  // for the whole run and nothing is copied.
  return kEntries;
}

// Expects an empty bar, since it appends and does not look for menus already there. For example,
// mLeague at level 0 goes into open[0], mManageKitty at level 1 is added to that menu and goes
// into open[1], and mKittyEntry at level 2 is added to open[1]. The next row, mLeagueNotes, is
// level 1 again and so returns to open[0], the League menu.
void BuildMainMenu(QMenuBar& bar) {
  bar.setObjectName(QStringLiteral("MainMenu"));
  // The open menu of each level; an entry goes into the menu one level up.
  std::vector<QMenu*> open(3, nullptr);
  // The table order is both the order on screen and the parent relation. Moving a submenu row
  // without the deeper rows below it gives those rows to another menu.
  for (const MenuEntry& e : kEntries) {
    const QString caption = QString::fromLatin1(e.caption);
    QAction* action = nullptr;
    if (e.flags & F::Submenu) {
      // Only the chosen branch is evaluated, so open is not indexed with -1 for a top-level row.
      // The bar or the parent menu owns the new menu.
      QMenu* menu = e.level == 0 ? bar.addMenu(caption) : open[e.level - 1]->addMenu(caption);
      // The menu and its action get the same name. A lookup has to ask for the type it wants, as
      // MenuItem does with QAction.
      menu->setObjectName(QString::fromLatin1(e.name));
      // A hint of its own in the status line, never a tool tip.
      menu->setToolTipsVisible(false);
      // Replaces the previous submenu of this level. Deeper slots are not cleared: after a new
      // level 0 row, open[1] still points into the menu before it, so a level 2 row has to come
      // after a level 1 submenu row of its own menu.
      open[e.level] = menu;
      // The entry seen in the parent menu is this action. Naming, hiding or disabling the submenu
      // therefore goes through it, the same way as for a plain item.
      action = menu->menuAction();
    } else {
      // A plain item is not stored in open, so it cannot be the parent of later rows. Its level
      // has to be 1 or more for the index to be valid.
      action = open[e.level - 1]->addAction(caption);
      // Tests the first character, so an empty text means no key, while the pointer itself must
      // not be null. "Ctrl+O" is parsed into a key sequence that triggers the action without
      // opening the menu.
      if (*e.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
    }
    Describe(*action, e);
  }
}

}  // namespace vexa::ui
