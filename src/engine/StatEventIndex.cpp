/*
 * Copies the used events of a week into one vector sorted by player id, then finds a player's run
 * of events by binary search. Later changes to the week's record do not show here.
 */
#include "engine/StatEventIndex.h"

#include <algorithm>

#include "engine/RunError.h"

namespace vexa {

namespace {

bool IdLess(const StatEvent& a, const StatEvent& b) {
  return a.PlayerId < b.PlayerId;
}

}  // namespace

EventsByPlayer::EventsByPlayer(const WeekStatRecord& stats) {
  CheckRange(static_cast<int>(stats.Count), 0, kMaxWeekStatEvents);
  events_.assign(stats.Events.Items().begin(), stats.Events.Items().begin() + stats.Count);
  // Stable, so that each player's events keep the record's order.
  std::stable_sort(events_.begin(), events_.end(), IdLess);
}

std::span<const StatEvent> EventsByPlayer::Of(std::int16_t playerId) const {
  // IdLess compares the id alone, so the key's other fields do not matter. An id without events
  // gives an empty span; a span is valid while this object lives.
  StatEvent key;
  key.PlayerId = playerId;
  const auto [first, last] = std::equal_range(events_.begin(), events_.end(), key, IdLess);
  return {first, last};
}

}  // namespace vexa
