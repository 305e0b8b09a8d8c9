/*
 * Brings the week 0 kitty entries of each team into line with the league's fee, updating those
 * that exist and adding one where a team has none.
 */
#include "engine/TeamFees.h"

#include <algorithm>

#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

int ApplyTeamFees(State& state, float fee, int numTeams) {
  // Written as a negation so that a NaN fee is turned away too.
  if (!(fee > 0.0f) || numTeams <= 0) return 0;
  const int teams = std::min(numTeams, kMaxTeams);
  CheckRange(static_cast<int>(state.Doc.League.KittyCount), 0, kKittyCapacity);
  int added = 0;
  bool full = false;
  for (int t = 1; t <= teams; ++t) {
    bool found = false;
    // Does not stop at the first match: a team with two entries of week 0 has both set to the fee.
    for (int n = 1; n <= state.Doc.League.KittyCount; ++n) {
      KittyEntry& entry = state.Doc.Kitty[n];
      if (entry.Team != t || entry.Week != 0) continue;
      entry.Amount = fee;
      state.KittyChanged = true;
      found = true;
    }
    // Once the kitty has refused an entry it refuses the rest too: one
    // message is enough.
    if (found || full) continue;
    KittyEntry staged;
    staged.Team = static_cast<std::uint8_t>(t);
    staged.TransKind = TransactionKind::None;
    staged.PlayerId = 0;
    staged.Description = "Team Fee";
    staged.Amount = fee;
    staged.Payment = 0;
    if (AddKittyEntry(state, staged, true)) {
      ++added;
    } else {
      // The loop goes on, because later teams may still have entries to update.
      full = true;
    }
  }
  return added;
}

}  // namespace vexa
