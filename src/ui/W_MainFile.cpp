// The File menu of the main window.
#include "ui/W_Main.h"

namespace vexa::ui {

void TwMain::ConnectFileMenu() {
  Connect("mExit", &TwMain::mExitClick);
}

void TwMain::mExitClick() {
  close();
}

}  // namespace vexa::ui
