#pragma once
// The moves the drop dialog makes on a team's roster: dropping a player,
// putting him on injured reserve or in the protected pool, and reactivating
// him from either. Which roster players a move may take, and the roster
// status it leaves them in until the next replay.

#include <cstdint>

namespace vexa {

// Whether a roster player of `rosterStatus` can take a move of `kind` (3, 4,
// 6, 7 or 8); any other kind takes nobody.
bool EligibleForMove(int kind, int rosterStatus);

// The roster status a move of `kind` leaves the player in.
std::int8_t RosterStatusAfterMove(int kind);

}  // namespace vexa
