// The League menu of the main window: the week commands, the dialog commands
// of the kitty, league setup and draft submenus, and Commissioner Notes.
#include <cstdint>
#include <memory>

#include "engine/LeagueRecord.h"
#include "engine/State.h"
#include "ui/draft/DraftBoardDialog.h"
#include "ui/draft/DraftOrderDialog.h"
#include "ui/draft/DraftPickListDialog.h"
#include "ui/draft/DraftSetupDialog.h"
#include "ui/kitty/KittyEntryDialog.h"
#include "ui/kitty/KittyLedgerDialog.h"
#include "ui/main/DialogCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/Dialogs.h"
#include "ui/setup/DivisionNamesDialog.h"
#include "ui/setup/LeagueInfoBox.h"
#include "ui/setup/LeagueInfoDialog.h"
#include "ui/setup/LeagueOptionsDialog.h"
#include "ui/setup/PositionsDialog.h"
#include "ui/setup/ScheduleDialog.h"
#include "ui/setup/StarterLimitsDialog.h"
#include "ui/setup/TeamsDialog.h"

namespace vexa::ui {

// Basic Information (the number of teams), Positions (the positions in use)
// and Setup Draft (the rounds) change what other items need, so they
// recompute the menus; the kitty and keeper commands change the counts that
// Edit Kitty and Zap Trans follow.
std::span<const DialogCommand> LeagueDialogCommands() {
  static const std::vector<DialogCommand> rows = {
      {"mKittyEntry", kUpdateMenus,
       Form([](State& s, MainWindow& w) { return std::make_unique<KittyEntryDialog>(s, &w); },
            [](KittyEntryDialog& f, State& s) { EnterKittyTransaction(f, s, false, 0, 0); })},
      {"mKittyPayment", kUpdateMenus,
       Form([](State& s, MainWindow& w) { return std::make_unique<KittyEntryDialog>(s, &w); },
            [](KittyEntryDialog& f, State& s) { EnterKittyTransaction(f, s, false, 1, 0); })},
      {"mKittyEdit", kHourglass | kUpdateMenus,
       Form([](State& s, MainWindow& w) { return std::make_unique<KittyLedgerDialog>(s, &w); },
            [](KittyLedgerDialog& f, State&) { EditKittyTransactions(f); })},
      {"mSetupBasicInfo", kHourglass | kUpdateMenus,
       Form([](State&, MainWindow& owner) { return std::make_unique<LeagueInfoDialog>(&owner); },
            [](LeagueInfoDialog& f, State& s) { EditLeagueInfo(f, s); })},
      {"mSetupDivisions", kHourglass,
       Form([](State&, MainWindow& owner) { return std::make_unique<DivisionNamesDialog>(&owner); },
            [](DivisionNamesDialog& f, State& s) { EditDivisions(f, s); })},
      {"mSetupTeams", kHourglass,
       Form([](State& s, MainWindow& owner) { return std::make_unique<TeamsDialog>(s, &owner); },
            [](TeamsDialog& f, State& s) { EditTeams(f, s); })},
      {"mSetupPositions", kHourglass | kUpdateMenus,
       Form([](State& s,
               MainWindow& owner) { return std::make_unique<PositionsDialog>(s.Doc.League, &owner); },
            [](PositionsDialog& f, State& s) { EditPositionRules(f, s); })},
      {"mSetupStarters", kHourglass,
       Form([](State& s,
               MainWindow& owner) { return std::make_unique<StarterLimitsDialog>(s.Doc.League, &owner); },
            [](StarterLimitsDialog& f, State& s) { EditStarterLimits(f, s); })},
      // The schedule decides none of the menus.
      {"mSetupSchedule", kHourglass,
       Form([](State& s, MainWindow& owner) { return std::make_unique<ScheduleDialog>(s, &owner); },
            [](ScheduleDialog& f, State& s) { EditSchedule(f, s); })},
      // Keepers come from last season, so they are chosen before the first week.
      {"mDraftKeepPlayers", kWeekOneOnly | kRosterReplay | kUpdateMenus, PickUpForm(TransactionKind::Keeper),
       "You can only Select Keepers during Fantasy Week #1"},
      {"mDraftSetup", kHourglass | kUpdateMenus,
       Form([](State& s, MainWindow& owner) { return std::make_unique<DraftSetupDialog>(s, &owner); },
            [](DraftSetupDialog& f, State& s) { EditDraftSetup(f, s); })},
      {"mDraftOrder", kHourglass,
       Form([](State& s, MainWindow& owner) { return std::make_unique<DraftOrderDialog>(s, &owner); },
            [](DraftOrderDialog& f, State& s) { EditDraftOrder(f, s); })},
      // Deleting a keeper lowers the transaction count, yet the enabling waits
      // for the next command that recomputes it.
      {"mDraftEdit", kNoSteps,
       Form([](State&, MainWindow& owner) { return std::make_unique<DraftPickListDialog>(&owner); },
            [](DraftPickListDialog& f, State& s) {
              std::uint8_t round = 0;
              std::uint8_t pick = 0;
              SelectDraftPick(f, s, false, round, pick);
            })},
      {"mLeagueOptions", kNoSteps,
       Form([](State&, MainWindow& owner) { return std::make_unique<LeagueOptionsDialog>(&owner); },
            [](LeagueOptionsDialog& f, State&) { ShowLeagueOptions(f); })},
      {"mLeagueInfo", kNoSteps,
       Form([](State&, MainWindow& owner) { return std::make_unique<LeagueInfoBox>(&owner); },
            [](LeagueInfoBox& f, State& s) { ShowLeagueInfoBox(f, s); })},
      // The rosters are replayed before the week test, so even a refused
      // draft leaves them up to date.
      {"mDraftPlayers", kRosterReplay | kReplayFirst | kWeekOneOnly | kHourglass,
       Form([](State& s, MainWindow& owner) { return std::make_unique<DraftBoardDialog>(s, &owner); },
            [](DraftBoardDialog& f, State& s) { RunDraft(f, s); }),
       "You can only Draft Players during Fantasy Week #1"},
  };
  return rows;
}

void MainWindow::ConnectLeagueMenu() {
  Connect("mNextWeek", &MainWindow::mNextWeekClick, SpeedButton2_);
  Connect("mPrevWeek", &MainWindow::mPrevWeekClick, SpeedButton1_);
  Connect("mLeagueNotes", [this] { ShowUnderConstruction(); });
}

// The week is saved with the league, so moving it counts as a change. The
// enabling does not depend on the week and is left as it is.
void MainWindow::mNextWeekClick() {
  state_.LeagueChanged = true;
  SetCurrentWeek(state_, state_.CurrentWeek >= kMaxWeeks ? 1 : state_.CurrentWeek + 1);
  ShowWeek();
}

void MainWindow::mPrevWeekClick() {
  state_.LeagueChanged = true;
  SetCurrentWeek(state_, state_.CurrentWeek <= 1 ? kMaxWeeks : state_.CurrentWeek - 1);
  ShowWeek();
}

}  // namespace vexa::ui
