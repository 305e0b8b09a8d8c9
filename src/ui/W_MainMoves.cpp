// The main window's commands that record roster moves: keepers, pick-ups,
// drops, injured reserve and the protected pool. Each replays the rosters
// first, so the dialog lists every player's status as of the current week,
// and recomputes the menu enabling afterwards (the log may have grown).
#include <memory>

#include "engine/LeagueRecord.h"
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_Main.h"
#include "ui/W_PlDrop.h"
#include "ui/W_PlPick.h"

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

}  // namespace vexa::ui
