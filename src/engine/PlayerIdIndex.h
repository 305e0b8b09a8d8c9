#pragma once
// The player-table index of every player id, so that finding a player is one
// array read instead of a scan of up to 1500 records. It is rebuilt on the
// first lookup after the table changed. Whoever adds, removes or moves player
// records says so with Invalidate() (clearing the player sort flags does it);
// a change of the player count and a record whose id no longer matches its
// entry are noticed by the lookup itself.

#include <cstdint>
#include <vector>

#include "engine/PlayerRecord.h"

namespace vexa {

class PlayerIdIndex {
 public:
  void Invalidate() { valid_ = false; }

  // The first index 1..count whose record has `id`, or 0 when there is none.
  int Find(const PlayerTable& players, int count, int id) const;

 private:
  void Rebuild(const PlayerTable& players, int count) const;

  // A lookup is logically const; the cache behind it is not.
  mutable bool valid_ = false;
  mutable int builtCount_ = 0;
  mutable std::vector<std::int16_t> slots_;  // by id + 32768: the index, 0 = none
  mutable std::vector<std::int16_t> keys_;   // the ids set in slots_, to reset them cheaply
};

}  // namespace vexa
