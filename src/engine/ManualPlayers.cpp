/*
 * Keeps the league's own players in step in two places, their slot in the league record and their
 * record in the player table, tied together by an id derived from the slot number. Adding and
 * deleting update both places and both counts, mark the league changed and clear the sort orders.
 */
#include "engine/ManualPlayers.h"

#include "engine/NamePacking.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

int FreeManualPlayerSlot(const State& state) {
  for (int k = 1; k <= kMaxManualPlayers; ++k) {
    if (state.Doc.League.ManualPlayers[k].Name.Empty()) return k;
  }
  return 0;
}

void AddManualPlayer(State& state, int slot, std::string_view name, int nflTeam, int position) {
  // A slot filled without its record would keep the table full at every load.
  CheckRange(state.PlayerCount + 1, 1, kMaxPlayers);
  // The slot must be free, as found by FreeManualPlayerSlot, and not its 0: the count rises
  // whatever the slot held.
  ManualPlayer& m = state.Doc.League.ManualPlayers[slot];
  state.LeagueChanged = true;
  ++state.Doc.League.ManualPlayerCount;
  m.Name = PackStr(name, kPackedNameBytes);
  m.NflTeam = static_cast<std::int8_t>(nflTeam);
  m.Position = static_cast<std::int8_t>(position);

  const int i = state.PlayerCount + 1;
  PlayerRecord p;
  p.Id = static_cast<std::int16_t>(ManualPlayerId(slot));
  p.Name = m.Name;
  p.RosterStatus = RosterStatusCode::Available;
  p.StoredNflTeam = m.NflTeam;
  p.NflTeam = m.NflTeam;
  p.Position = m.Position;
  state.Players[i] = p;
  state.PlayerCount = static_cast<std::int16_t>(i);
  state.PlayerSort.ClearFlags();
}

void DeleteManualPlayer(State& state, int index) {
  CheckRange(index, 1, static_cast<int>(state.PlayerCount));
  // Ids run downwards from the base: base - 3 belongs to slot 3.
  const int slot = kManualPlayerIdBase - state.Players[index].Id;
  state.Doc.League.ManualPlayers[slot] = ManualPlayer{};
  --state.Doc.League.ManualPlayerCount;
  state.LeagueChanged = true;
  for (int i = index; i < state.PlayerCount; ++i) state.Players[i] = state.Players[i + 1];
  state.Players[state.PlayerCount] = PlayerRecord{};
  --state.PlayerCount;
  state.PlayerSort.ClearFlags();
}

}  // namespace vexa
