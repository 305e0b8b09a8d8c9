/*
 * Writes a correction straight into the player table and sets the marks that go with it. Index 0
 * alters no player, yet still sets PlayersChanged.
 */
#include "engine/PlayerEdits.h"

#include <cstdint>

#include "engine/NamePacking.h"
#include "engine/State.h"

namespace vexa {

void StorePlayerEdit(State& state, int index, std::string_view name, int position, int nflTeam) {
  PlayerRecord& p = state.Players[index];
  state.PlayersChanged = true;
  p.Changed = true;
  p.Position = static_cast<std::int8_t>(position);
  p.NflTeam = static_cast<std::int8_t>(nflTeam);
  p.StoredNflTeam = static_cast<std::int8_t>(nflTeam);
  p.Name = PackStr(name, kPackedNameBytes);
  state.PlayerSort.ClearFlags();
}

}  // namespace vexa
