#pragma once
// The transaction log and the trade records: appending a roster move (for the
// pick-up and drop dialogs together with its kitty fee), keeping the log
// ordered by week with the keepers first, and deleting a move together with
// the kitty fees and trade records that belong to it.

#include <cstdint>
#include <string>

#include "engine/LeagueRecord.h"

namespace vexa {

struct State;

// Appends `move` (its player, team and kind) as entry TransCount + 1: a keeper
// (kind 1) is stored with week 0 and counted in KeeperCount, any other move
// under the current week. Sets LeagueChanged. Neither sorts nor replays. A
// full log refuses the move with a message and changes nothing; the result
// says whether the move was recorded.
bool AddTransaction(State& state, const TransactionRecord& move);

// The kitty fee a roster move charges its team: a debit of `Amount` dollars
// described by `Action` (the move's button caption), a blank and the player's
// name. An amount of 0 charges nothing.
struct MoveFee {
  double Amount = 0.0;
  std::string Action;
};

enum class RosterMoveResult {
  Made,
  NotEligible,  // the player's roster status does not allow the kind; nothing is shown
  NoRoom,       // the log, or the kitty for a fee, is full; refused with a message
};

// A roster move of the pick-up and drop dialogs: `playerId` by `team`
// (1..20) with a move of `kind` (1..8) in the current week, charging `fee`.
// Every check comes before any write, so a refused move leaves the log, the
// kitty, the statuses and the change flags as they were. A player whose status
// does not allow the kind (EligibleForMove) is refused silently; a full log, or
// a full kitty when a fee is due, is refused with a message. A move that is
// made is appended to the log (AddTransaction), its fee to the kitty under the
// current week (AddKittyEntry), and the log is sorted, which replays every
// player's roster status.
RosterMoveResult PerformRosterMove(State& state, std::int16_t playerId, TransactionKind kind, int team,
                                   const MoveFee& fee);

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
