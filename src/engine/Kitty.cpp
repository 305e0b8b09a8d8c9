/*
 * Adds and deletes ledger entries so that 1..KittyCount stays without gaps, with the count in the
 * league record and the entries in the kitty table.
 */
#include "engine/Kitty.h"

#include <algorithm>
#include <string>

#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

bool AddKittyEntry(State& state, const KittyEntry& entry, bool seasonEntry) {
  LeagueRecord& league = state.Doc.League;
  CheckRange(static_cast<int>(league.KittyCount), 0, kKittyCapacity);
  if (league.KittyCount == kKittyCapacity) {
    state.host.Information("The kitty is full (" + std::to_string(kKittyCapacity) +
                           " entries): the entry was not added");
    return false;
  }
  ++league.KittyCount;
  KittyEntry& added = state.Doc.Kitty[league.KittyCount];
  added = entry;
  added.Week = seasonEntry ? 0 : state.CurrentWeek;
  state.KittyChanged = true;
  return true;
}

void DeleteKittyEntry(State& state, int n) {
  LeagueRecord& league = state.Doc.League;
  CheckRange(static_cast<int>(league.KittyCount), 0, kKittyCapacity);
  CheckRange(n, 1, static_cast<int>(league.KittyCount));
  auto& entries = state.Doc.Kitty.Entries;
  // Entries is indexed by entry number, slot 0 included: with KittyCount 5 and n 2, entries 3..5
  // move to 2..4. Deleting the last entry copies nothing; the old last slot keeps its content
  // beyond the count.
  std::copy(entries.begin() + n + 1, entries.begin() + league.KittyCount + 1, entries.begin() + n);
  --league.KittyCount;
}

}  // namespace vexa
