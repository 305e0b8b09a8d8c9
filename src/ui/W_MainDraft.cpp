// The main window's draft commands: the pick list for deleting keepers and
// picks.
#include <cstdint>

#include "engine/State.h"
#include "ui/W_DEdit.h"
#include "ui/W_Main.h"

namespace vexa::ui {

void TwMain::ConnectDraftDialogs() {
  Connect("mDraftEdit", &TwMain::mDraftEditClick);
}

// Deleting a keeper lowers the transaction count, yet the enabling waits for
// the next command that recomputes it.
void TwMain::mDraftEditClick() {
  TwDraftEdit form(this);
  std::uint8_t round = 0;
  std::uint8_t pick = 0;
  SelectDraftPick(form, state_, false, round, pick);
}

}  // namespace vexa::ui
