#pragma once
// The league's own players: players missing from the player database that the
// league keeps in the slots of its record (at most 50), each with a player
// record in the player table while the table is loaded.

#include <string_view>

namespace vexa {

struct State;

// The first free slot 1..50 (a slot whose name is empty), or 0 when all are
// used.
int FreeManualPlayerSlot(const State& state);

// Fills slot `slot` with the name (packed, cut at 20 characters), NFL team and
// position, and appends his player record at the end of the table; every sort
// order is cleared, so the next sort by name places him. The league changes. A
// full player table is a range-check error before anything changes.
void AddManualPlayer(State& state, int slot, std::string_view name, int nflTeam, int position);

// Frees the slot of the league's own player at table index `index` and takes
// his record out of the table, the records after it moving down one place.
// Transactions, picks and trades naming him stay as they are. The league
// changes.
void DeleteManualPlayer(State& state, int index);

}  // namespace vexa
