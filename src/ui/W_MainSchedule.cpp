// The main window's command that opens the head-to-head schedule dialog. The
// form is built under the hourglass; the menus stay as they were, since the
// schedule decides none of them.
#include <memory>

#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_Main.h"
#include "ui/W_Sched.h"

namespace vexa::ui {

void TwMain::ConnectScheduleDialog() {
  Connect("mSetupSchedule", &TwMain::mSetupScheduleClick);
}

void TwMain::mSetupScheduleClick() {
  std::unique_ptr<TwSchedule> form;
  {
    BusyCursor busy;
    form = std::make_unique<TwSchedule>(state_, this);
  }
  EditSchedule(*form, state_);
}

}  // namespace vexa::ui
