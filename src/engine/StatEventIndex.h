#pragma once
// A week's stat events grouped by player, so that whoever needs the events of
// many players sorts them once instead of scanning the whole week for each.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/NflDataRecords.h"

namespace vexa {

class EventsByPlayer {
 public:
  // Events 1..Count of `stats`.
  explicit EventsByPlayer(const WeekStatRecord& stats);

  // The events of `playerId`, in the order of the week's record.
  std::span<const StatEvent> Of(std::int16_t playerId) const;

 private:
  std::vector<StatEvent> events_;
};

}  // namespace vexa
