// The Kitty Management commands. Each changes what Edit Kitty depends on, so
// each recomputes the menu enabling afterwards.
#include "engine/State.h"
#include "ui/W_Kitty.h"
#include "ui/W_Main.h"

namespace vexa::ui {

void TwMain::ConnectKittyDialogs() {
  Connect("mKittyEntry", &TwMain::mKittyEntryClick);
  Connect("mKittyPayment", &TwMain::mKittyPaymentClick);
}

void TwMain::mKittyEntryClick() {
  {
    TwKittyEntry form(state_, this);
    EnterKittyTransaction(form, state_, false, 0, 0);
  }
  UpdateMenus();
}

void TwMain::mKittyPaymentClick() {
  {
    TwKittyEntry form(state_, this);
    EnterKittyTransaction(form, state_, false, 1, 0);
  }
  UpdateMenus();
}

}  // namespace vexa::ui
