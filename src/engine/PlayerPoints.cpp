#include "engine/PlayerPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/State.h"

namespace vexa {

namespace {

// Sorting key: NaN (only from a nonsensical rule) ranks below everything, so
// that the order stays well defined.
float SortKey(float points) {
  return std::isnan(points) ? -std::numeric_limits<float>::infinity() : points;
}

}  // namespace

void SortPlayerPoints(PlayerPointsTable& table, int n) {
  CheckRange(n, 0, kMaxPlayers);
  auto& rows = table.Items();
  std::stable_sort(rows.begin(), rows.begin() + n, [](const PlayerPointsRow& a, const PlayerPointsRow& b) {
    return SortKey(a.Points) > SortKey(b.Points);
  });
}

void SortPlayerPoints(State& state, int n) {
  SortPlayerPoints(state.PlayerPoints, n);
}

}  // namespace vexa
