// The Players menu of the main window: its dialog commands and Consolidate,
// still under construction.
#include <memory>

#include "engine/LeagueRecord.h"
#include "engine/State.h"
#include "ui/main/DialogCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/players/AddPlayerDialog.h"
#include "ui/players/DeleteTransactionsDialog.h"
#include "ui/players/DropPlayersDialog.h"
#include "ui/players/LineUpEditorDialog.h"
#include "ui/players/PickUpPlayersDialog.h"
#include "ui/players/PlayerBrowserDialog.h"
#include "ui/players/PlayerDatabaseDialog.h"
#include "ui/players/TradeDialog.h"

namespace vexa::ui {

DialogForm PickUpForm(TransactionKind kind) {
  return Form(
      [](State& s, MainWindow& w) {
        return std::make_unique<PickUpPlayersDialog>(s, w.PickUpSearchText(), &w);
      },
      [kind](PickUpPlayersDialog& f, State& s) { ShowPlayerPickUp(f, s, kind); });
}

DialogForm DropForm(TransactionKind kind) {
  return Form([](State& s, MainWindow& w) { return std::make_unique<DropPlayersDialog>(s, &w); },
              [kind](DropPlayersDialog& f, State& s) { ShowPlayerDrop(f, s, kind); });
}

// The roster moves replay the rosters first, so their dialogs list each team
// as it stands in the current week; the moves that add a transaction recompute
// the menus (Zap Trans follows the transaction count).
std::span<const DialogCommand> PlayerDialogCommands() {
  static const std::vector<DialogCommand> rows = {
      // The browser shows each player's fantasy team and status of the current
      // week.
      {"mPlayerBrowse", kHourglass | kRosterReplay,
       Form([](State& s,
               MainWindow& w) { return std::make_unique<PlayerBrowserDialog>(s, w.BrowseSearchText(), &w); },
            [](PlayerBrowserDialog& f, State& s) { BrowsePlayers(f, s); })},
      {"mPlayerDatabase", kHourglass,
       Form([](State& s, MainWindow& w) { return std::make_unique<PlayerDatabaseDialog>(s.Doc.League, &w); },
            [](PlayerDatabaseDialog& f, State& s) { EditPlayerDatabase(f, s); })},
      {"mAddPlayer", kNoSteps,
       Form([](State&, MainWindow& w) { return std::make_unique<AddPlayerDialog>(&w); },
            [](AddPlayerDialog& f, State& s) { AddManualPlayer(f, s); })},
      // The editor lists each team's roster as of the current week.
      {"mPlayerStarters", kHourglass | kRosterReplay,
       Form([](State& s, MainWindow& w) { return std::make_unique<LineUpEditorDialog>(s, &w); },
            [](LineUpEditorDialog& f, State& s) { EditStartingLineups(f, s); })},
      // A trade leaves the menus as they were: Zap Trans waits for the next
      // command that recomputes them.
      {"mPlayerTrade", kHourglass | kRosterReplay,
       Form([](State& s, MainWindow& w) { return std::make_unique<TradeDialog>(s, &w); },
            [](TradeDialog& f, State&) { ShowPlayerTrade(f); })},
      {"mPlayerDrop", kHourglass | kRosterReplay | kUpdateMenus, DropForm(TransactionKind::Dropped)},
      {"mPlayerPickUp", kHourglass | kRosterReplay | kUpdateMenus, PickUpForm(TransactionKind::PickedUp)},
      {"mPlayerIR", kHourglass | kRosterReplay | kUpdateMenus, DropForm(TransactionKind::PutOnIR)},
      {"mPlayerIRR", kHourglass | kRosterReplay | kUpdateMenus, PickUpForm(TransactionKind::IRReplacement)},
      {"mPlayerActivateIR", kHourglass | kRosterReplay | kUpdateMenus,
       DropForm(TransactionKind::ReactivatedFromIR)},
      {"mPlayerPProtect", kHourglass | kRosterReplay | kUpdateMenus,
       DropForm(TransactionKind::PutInProtectedPool)},
      {"mPlayerProtectActivate", kHourglass | kRosterReplay | kUpdateMenus,
       DropForm(TransactionKind::ReactivatedFromProtectedPool)},
      {"mPlayerZapTrans", kHourglass | kUpdateMenus,
       Form([](State& s, MainWindow& w) { return std::make_unique<DeleteTransactionsDialog>(s, &w); },
            [](DeleteTransactionsDialog& f, State&) { ExecuteZapTrans(f); })},
  };
  return rows;
}

void MainWindow::ConnectPlayersMenu() {
  Connect("N19", [this] { ShowUnderConstruction(); });
}

}  // namespace vexa::ui
