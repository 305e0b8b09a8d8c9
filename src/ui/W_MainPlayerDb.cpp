// The Players menu's commands on the player table itself: the player browser,
// which positions of the player database the league loads, and the league's
// own players. None recomputes the menus.
#include <memory>

#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_Browse.h"
#include "ui/W_Main.h"
#include "ui/W_PlAdd.h"
#include "ui/W_PlData.h"

namespace vexa::ui {

void TwMain::ConnectPlayerDatabase() {
  Connect("mPlayerBrowse", &TwMain::mPlayerBrowseClick);
  Connect("mPlayerDatabase", &TwMain::mPlayerDatabaseClick);
  Connect("mAddPlayer", &TwMain::mAddPlayerClick);
}

// The rosters are replayed first, so the fantasy team and status shown are
// those of the current week.
void TwMain::mPlayerBrowseClick() {
  std::unique_ptr<TwBrowsePlayers> form;
  {
    BusyCursor busy;
    RebuildRosterStatus(state_);
    form = std::make_unique<TwBrowsePlayers>(state_, browseSearchText_, this);
  }
  BrowsePlayers(*form, state_);
}

void TwMain::mPlayerDatabaseClick() {
  std::unique_ptr<TwPlayerDatabase> form;
  {
    BusyCursor busy;
    form = std::make_unique<TwPlayerDatabase>(state_.League, this);
  }
  EditPlayerDatabase(*form, state_);
}

void TwMain::mAddPlayerClick() {
  TwPlayerAdd form(this);
  AddManualPlayer(form, state_);
}

}  // namespace vexa::ui
