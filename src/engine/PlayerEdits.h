#pragma once
// The commissioner's corrections of a player in the table: his name, position
// and NFL team. They reach the player database only when it is written back
// (UpdatePlayersFile); deleting a league-defined player is DeleteManualPlayer.

#include <string_view>

namespace vexa {

struct State;

// Stores the corrected name (packed, cut at 20 characters), position and NFL
// team into player `index`; the NFL team becomes his stored team as well. The
// record is marked changed for the next write of the player database, the
// players count as changed and every sort order of the table as unsorted.
void StorePlayerEdit(State& state, int index, std::string_view name, int position, int nflTeam);

}  // namespace vexa
