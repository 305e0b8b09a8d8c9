#pragma once
// The transaction log and the trade records: appending a roster move, keeping
// the log ordered by week with the keepers first, and deleting a move together
// with the kitty fees and trade records that belong to it.

#include <cstdint>

#include "engine/LeagueRecord.h"

namespace vexa {

struct State;

// Appends `move` (its player, team and kind) as entry TransCount + 1: a keeper
// (kind 1) is stored with week 0 and counted in KeeperCount, any other move
// under the current week. Sets LeagueChanged. Neither sorts nor replays. A
// full log refuses the move with a message and changes nothing; the result
// says whether the move was recorded.
bool AddTransaction(State& state, const TransactionRecord& move);

// Appends a trade of `playerId` from team `fromTeam` to team `toTeam` in the
// current week: the trade record and its kind-9 transaction, which the replay
// matches by week, giving team and player. When either table is full the trade
// is refused with a message and neither is written.
bool AddTrade(State& state, int fromTeam, int toTeam, std::int16_t playerId);

// Stable sort of the log by week, so the keepers (week 0) stand first and the
// moves of one week keep the order they were entered in; then replays every
// player's roster status, also when there was nothing to sort.
void SortTransactionsByWeek(State& state);

// Deletes entry n (1..TransCount) of the log with its matching kitty fees
// and, for a trade, its matching trade records, announcing each removed entry.
// Does not replay the rosters.
void DeleteTransaction(State& state, int n);

// Removes trade record n (1..TradeCount); the records behind it move down.
void DeleteTrade(State& state, int n);

}  // namespace vexa
