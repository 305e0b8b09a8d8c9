// The main window's commands that open the scoring dialogs. None of them
// changes what the menus depend on, so none recomputes the enabling.
#include <memory>

#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_Main.h"
#include "ui/W_ScoreP.h"

namespace vexa::ui {

void TwMain::ConnectScoringDialogs() {
  Connect("mScoringPlayers", &TwMain::mScoringPlayersClick);
}

void TwMain::mScoringPlayersClick() {
  std::unique_ptr<TwScoringPositions> form;
  {
    BusyCursor busy;
    form = std::make_unique<TwScoringPositions>(state_, this);
  }
  EditScoringRules(*form);
}

}  // namespace vexa::ui
