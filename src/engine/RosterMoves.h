#pragma once
// The moves the drop dialog makes on a team's roster: dropping a player,
// putting him on injured reserve or in the protected pool, and reactivating
// him from either. Which roster players a move may take, and the roster
// status it leaves them in until the next replay.

#include "engine/LeagueRecord.h"
#include "engine/PlayerRecord.h"

namespace vexa {

// Whether a roster player of `rosterStatus` can take a move of `kind`
// (dropped, put on IR, reactivated from IR, put in or reactivated from the
// protected pool); any other kind takes nobody.
bool EligibleForMove(TransactionKind kind, RosterStatusCode rosterStatus);

// The roster status a move of `kind` leaves the player in.
RosterStatusCode RosterStatusAfterMove(TransactionKind kind);

}  // namespace vexa
