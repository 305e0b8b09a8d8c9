// The League menu of the main window.
#include "engine/State.h"
#include "ui/W_Main.h"

namespace vexa::ui {

void TwMain::ConnectLeagueMenu() {
  Connect("mNextWeek", &TwMain::mNextWeekClick, SpeedButton2_);
  Connect("mPrevWeek", &TwMain::mPrevWeekClick, SpeedButton1_);
}

// The week is saved with the league, so moving it counts as a change. The
// enabling does not depend on the week and is left as it is.
void TwMain::mNextWeekClick() {
  state_.LeagueChanged = true;
  SetCurrentWeek(state_, state_.CurrentWeek >= kMaxWeeks ? 1 : state_.CurrentWeek + 1);
  ShowWeek();
}

void TwMain::mPrevWeekClick() {
  state_.LeagueChanged = true;
  SetCurrentWeek(state_, state_.CurrentWeek <= 1 ? kMaxWeeks : state_.CurrentWeek - 1);
  ShowWeek();
}

}  // namespace vexa::ui
