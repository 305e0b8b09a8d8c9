/*
 * Answers id lookups from an array with one slot for each 16-bit id, filled from the player table
 * on demand. A hit is checked against its record, but an empty slot is believed as it is, so an id
 * changed in place may stay unfound until Invalidate() is called.
 */
#include "engine/PlayerIdIndex.h"

#include <cstddef>
#include <limits>

namespace vexa {

namespace {

constexpr int kIdOffset = -std::numeric_limits<std::int16_t>::min();
constexpr std::size_t kSlotCount = std::size_t{1} << 16;

std::size_t Slot(int id) {
  return static_cast<std::size_t>(id + kIdOffset);
}

}  // namespace

int PlayerIdIndex::Find(const PlayerTable& players, int count, int id) const {
  if (count <= 0) return 0;
  // A wider id would index outside slots_.
  if (id < std::numeric_limits<std::int16_t>::min() || id > std::numeric_limits<std::int16_t>::max())
    return 0;
  if (!valid_ || builtCount_ != count) Rebuild(players, count);
  int index = slots_[Slot(id)];
  if (index != 0 && players[index].Id != id) {
    // A record was replaced without notice: the whole index may be stale.
    Rebuild(players, count);
    index = slots_[Slot(id)];
  }
  return index;
}

void PlayerIdIndex::Rebuild(const PlayerTable& players, int count) const {
  if (slots_.empty()) slots_.assign(kSlotCount, 0);
  for (std::int16_t id : keys_) slots_[Slot(id)] = 0;
  keys_.clear();
  // Stays false until the loop is done, so a build cut short by a range error is repeated.
  valid_ = false;
  for (int i = 1; i <= count; ++i) {
    const std::int16_t id = players[i].Id;
    std::int16_t& slot = slots_[Slot(id)];
    if (slot == 0) {  // the first record of an id wins
      slot = static_cast<std::int16_t>(i);
      keys_.push_back(id);
    }
  }
  builtCount_ = count;
  valid_ = true;
}

}  // namespace vexa
