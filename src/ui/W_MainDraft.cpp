// The main window's draft commands: the draft board, and the pick list for
// deleting keepers and picks.
#include <cstdint>
#include <memory>

#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_DEdit.h"
#include "ui/W_Draft.h"
#include "ui/W_Main.h"

namespace vexa::ui {

void TwMain::ConnectDraftDialogs() {
  Connect("mDraftEdit", &TwMain::mDraftEditClick);
  Connect("mDraftPlayers", &TwMain::mDraftPlayersClick, mSpeedDraft_);
}

// The board shows who is taken, so the rosters are replayed first, even when
// the week then refuses the draft.
void TwMain::mDraftPlayersClick() {
  RebuildRosterStatus(state_);
  if (state_.CurrentWeek != 1) {
    ShowInformation(QStringLiteral("You can only Draft Players during Fantasy Week #1"), this);
    return;
  }
  std::unique_ptr<TwDraft> form;
  {
    BusyCursor busy;
    form = std::make_unique<TwDraft>(state_, this);
  }
  RunDraft(*form, state_);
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
