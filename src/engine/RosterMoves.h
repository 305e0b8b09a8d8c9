#pragma once
// Which players a roster move of the pick-up and drop dialogs may take. The
// move itself (its transaction, fee and replay) is PerformRosterMove.

#include "engine/LeagueRecord.h"
#include "engine/PlayerRecord.h"

namespace vexa {

// Whether a player of `rosterStatus` can take a move of `kind`. A keeper,
// pick-up or IR replacement takes only an available player and a drop
// anybody; a move onto injured reserve or into the protected pool takes a
// player who is not there yet, a reactivation one who is. A trade or any
// other kind takes nobody.
bool EligibleForMove(TransactionKind kind, RosterStatusCode rosterStatus);

}  // namespace vexa
