// The main window's commands that record roster moves: keepers, pick-ups,
// drops, injured reserve, the protected pool and trades, and the deletion of
// moves entered by mistake. The move dialogs replay the rosters first, so
// they list every player's status as of the current week; all but the trade
// dialog recompute the menu enabling afterwards (the log may have changed).
#include <memory>

#include "engine/LeagueRecord.h"
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_Main.h"
#include "ui/W_PlDrop.h"
#include "ui/W_PlPick.h"
#include "ui/W_Trade.h"
#include "ui/W_ZapTra.h"

namespace vexa::ui {

void TwMain::ConnectRosterMoves() {
  Connect("mDraftKeepPlayers", &TwMain::mDraftKeepPlayersClick);
  Connect("mPlayerDrop", &TwMain::mPlayerDropClick);
  Connect("mPlayerPickUp", &TwMain::mPlayerPickUpClick);
  Connect("mPlayerIR", &TwMain::mPlayerIRClick);
  Connect("mPlayerIRR", &TwMain::mPlayerIRRClick);
  Connect("mPlayerActivateIR", &TwMain::mPlayerActivateIRClick);
  Connect("mPlayerPProtect", &TwMain::mPlayerPProtectClick);
  Connect("mPlayerProtectActivate", &TwMain::mPlayerProtectActivateClick);
  Connect("mPlayerTrade", &TwMain::mPlayerTradeClick);
  Connect("mPlayerZapTrans", &TwMain::mPlayerZapTransClick);
}

void TwMain::RunPickUp(int kind, bool hourglass) {
  std::unique_ptr<TwPlayerPickUp> form;
  {
    std::unique_ptr<BusyCursor> busy;
    if (hourglass) busy = std::make_unique<BusyCursor>();
    RebuildRosterStatus(state_);
    form = std::make_unique<TwPlayerPickUp>(state_, pickUpSearchText_, this);
  }
  ShowPlayerPickUp(*form, state_, kind);
  form.reset();
  UpdateMenus();
}

void TwMain::RunDrop(int kind) {
  std::unique_ptr<TwPlayerDrop> form;
  {
    BusyCursor busy;
    RebuildRosterStatus(state_);
    form = std::make_unique<TwPlayerDrop>(state_, this);
  }
  ShowPlayerDrop(*form, state_, kind);
  form.reset();
  UpdateMenus();
}

// Keepers come from last season, so they are chosen before the first week.
void TwMain::mDraftKeepPlayersClick() {
  if (state_.CurrentWeek != 1) {
    ShowInformation(QStringLiteral("You can only Select Keepers during Fantasy Week #1"), this);
    return;
  }
  RunPickUp(kTransKeeper, false);
}

void TwMain::mPlayerPickUpClick() {
  RunPickUp(kTransPickedUp, true);
}

void TwMain::mPlayerIRRClick() {
  RunPickUp(kTransIRReplacement, true);
}

void TwMain::mPlayerDropClick() {
  RunDrop(kTransDropped);
}

void TwMain::mPlayerIRClick() {
  RunDrop(kTransPutOnIR);
}

void TwMain::mPlayerActivateIRClick() {
  RunDrop(kTransReactivatedFromIR);
}

void TwMain::mPlayerPProtectClick() {
  RunDrop(kTransPutInProtectedPool);
}

void TwMain::mPlayerProtectActivateClick() {
  RunDrop(kTransReactivatedFromProtectedPool);
}

// A trade leaves the menus as they were: Zap Trans waits for the next
// command that recomputes them.
void TwMain::mPlayerTradeClick() {
  std::unique_ptr<TwPlayerTrade> form;
  {
    BusyCursor busy;
    RebuildRosterStatus(state_);
    form = std::make_unique<TwPlayerTrade>(state_, this);
  }
  ShowPlayerTrade(*form);
}

void TwMain::mPlayerZapTransClick() {
  std::unique_ptr<TwZapTrans> form;
  {
    BusyCursor busy;
    form = std::make_unique<TwZapTrans>(state_, this);
  }
  ExecuteZapTrans(*form);
  form.reset();
  UpdateMenus();
}

}  // namespace vexa::ui
