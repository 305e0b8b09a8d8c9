/*
 * Checks the index of each access to the player table and makes entry 0 read as empty.
 */
#include "engine/PlayerRecord.h"

#include <algorithm>

#include "engine/RunError.h"

namespace vexa {

PlayerRecord& PlayerTable::operator[](int i) {
  CheckRange(i, 0, kCapacity);
  if (i == 0) records_[0] = PlayerRecord{};
  return records_[static_cast<std::size_t>(i)];
}

const PlayerRecord& PlayerTable::operator[](int i) const {
  // A const table cannot reset its own entry 0, so a shared empty record stands in.
  static const PlayerRecord kEmpty{};
  CheckRange(i, 0, kCapacity);
  if (i == 0) return kEmpty;
  return records_[static_cast<std::size_t>(i)];
}

void PlayerTable::Clear() {
  std::fill(records_.begin(), records_.end(), PlayerRecord{});
}

}  // namespace vexa
