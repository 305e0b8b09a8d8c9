#pragma once
// The three list orders of the player table, each kept until the table
// changes, so that a second report in the same order does not sort again.
// Order 1 reorders the player records themselves; orders 2 and 5 are index
// arrays over the table (State::PlayerSort).
//
// Whoever changes the player table (adds or removes a player, or changes a
// name, position, NFL team or NFL draft round or pick) clears the sort flags
// with state.PlayerSort.ClearFlags(), which also retires the id index.

#include <cstdint>

namespace vexa {

struct PlayerRecord;
struct State;

enum class PlayerSortOrder : std::int8_t {
  Name = 1,          // by packed name
  PositionName = 2,  // by position, then name
  DraftPick = 5,     // by NFL draft round, then NFL draft pick
};

// Brings the table (order 1) or the order's index (orders 2, 5) into that
// order unless its flag says it already is. Equal keys keep their previous
// relative order; an index starts from table order, so players with equal
// keys appear in name order whenever order 1 is valid.
void SortPlayers(State& state, PlayerSortOrder order);

// The player-table index of the k-th player (1..PlayerCount) in `order`, as
// the last SortPlayers of that order left it.
int SortedPlayerIndex(const State& state, PlayerSortOrder order, int k);

// The order of sort order 2: position, then packed name. Team rosters are
// listed in it too.
bool PositionNameBefore(const PlayerRecord& a, const PlayerRecord& b);

// Every player's current NFL team back to the stored one.
void RestoreNflTeams(State& state);

}  // namespace vexa
