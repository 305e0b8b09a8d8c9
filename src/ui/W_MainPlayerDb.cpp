// The Players menu's commands on the player table itself: which positions of
// the player database the league loads, and the league's own players. Neither
// recomputes the menus.
#include <memory>

#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_Main.h"
#include "ui/W_PlAdd.h"
#include "ui/W_PlData.h"

namespace vexa::ui {

void TwMain::ConnectPlayerDatabase() {
  Connect("mPlayerDatabase", &TwMain::mPlayerDatabaseClick);
  Connect("mAddPlayer", &TwMain::mAddPlayerClick);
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
