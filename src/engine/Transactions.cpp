/*
 * Keeps the transaction log, the trade records and the matching kitty fees in step. The tables are
 * fixed arrays with entries 1 to a count held in the league record, and that count is
 * range-checked before it is used to walk or extend a table. Additions test for room before they
 * write. AddTransaction, AddTrade and DeleteTransaction leave the roster statuses stale until
 * SortTransactionsByWeek replays them, while PerformRosterMove does that itself.
 */
#include "engine/Transactions.h"

#include <algorithm>
#include <string>

#include "engine/Kitty.h"
#include "engine/PlayerLookup.h"
#include "engine/RosterMoves.h"
#include "engine/RosterReplay.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

namespace {

// The counts come from the league file; one outside its table is a range
// error rather than a walk beyond the table.
int CheckedTransCount(const LeagueRecord& league) {
  CheckRange(static_cast<int>(league.TransCount), 0, kMaxTransactions);
  return league.TransCount;
}

int CheckedTradeCount(const LeagueRecord& league) {
  CheckRange(static_cast<int>(league.TradeCount), 0, kMaxTrades);
  return league.TradeCount;
}

int CheckedKittyCount(const LeagueRecord& league) {
  CheckRange(static_cast<int>(league.KittyCount), 0, kKittyCapacity);
  return league.KittyCount;
}

void RefuseFullLog(State& state) {
  state.host.Information("The transaction log is full (" + std::to_string(kMaxTransactions) +
                         " transactions): the move was not recorded");
}

// A fee is filed under the week it was entered in, and a keeper's fee under
// week 1 while the keeper itself carries week 0: keepers match on team, kind
// and player alone.
bool FeeMatches(const KittyEntry& fee, const TransactionRecord& t) {
  if (fee.Team != t.Team || fee.TransKind != t.Kind || fee.PlayerId != t.PlayerId) return false;
  return t.Kind == TransactionKind::Keeper || fee.Week == t.Week;
}

// The description holds 30 characters: a long name is cut, not the action.
KittyEntry MoveFeeEntry(const State& state, const TransactionRecord& move, const MoveFee& fee) {
  // The week is not set here; AddKittyEntry files the fee under the current week.
  KittyEntry entry;
  entry.Team = static_cast<std::uint8_t>(move.Team);
  entry.PlayerId = move.PlayerId;
  entry.TransKind = move.Kind;
  entry.Description = (fee.Action + ' ' + PlayerNameById(state, move.PlayerId)).substr(0, 30);
  entry.Amount = static_cast<float>(fee.Amount);
  entry.Payment = 0;
  return entry;
}

// The receiving team is not compared, since the transaction names just the giving one. If a team
// traded the same player twice in one week, both records match.
bool TradeMatches(const TradeRecord& trade, const TransactionRecord& t) {
  return trade.Week == t.Week && trade.FromTeam == t.Team && trade.PlayerId == t.PlayerId;
}

}  // namespace

bool AddTransaction(State& state, const TransactionRecord& move) {
  LeagueRecord& league = state.Doc.League;
  // Tested before KeeperCount or the log is touched, so a refusal leaves both as they were.
  if (CheckedTransCount(league) == kMaxTransactions) {
    RefuseFullLog(state);
    return false;
  }
  TransactionRecord stamped = move;
  if (stamped.Kind == TransactionKind::Keeper) {
    stamped.Week = 0;
    ++state.KeeperCount;
  } else {
    stamped.Week = static_cast<std::int8_t>(state.CurrentWeek);
  }
  // The count goes up first because entries start at 1: with 7 moves logged, the new one becomes
  // entry 8.
  ++league.TransCount;
  league.Transactions[league.TransCount] = stamped;
  state.LeagueChanged = true;
  return true;
}

RosterMoveResult PerformRosterMove(State& state, std::int16_t playerId, TransactionKind kind, int team,
                                   const MoveFee& fee) {
  const LeagueRecord& league = state.Doc.League;
  CheckRange(team, 1, kMaxTeams);
  // Both counts are checked before anything is written, so a bad kitty count cannot stop the move
  // halfway, with the log already extended.
  const int transCount = CheckedTransCount(league);
  const int kittyCount = CheckedKittyCount(league);
  // Entry 0 is the empty player, so a player missing from the table is
  // judged as available.
  const PlayerRecord& player = state.Players[FindPlayerIndex(state, playerId)];
  // Comes before the room checks, so an ineligible player is refused silently even when the log is
  // full.
  if (!EligibleForMove(kind, player.RosterStatus)) return RosterMoveResult::NotEligible;
  if (transCount == kMaxTransactions) {
    RefuseFullLog(state);
    return RosterMoveResult::NoRoom;
  }
  // Only an amount of exactly 0 is free; a move without a fee goes through even when the kitty is
  // full.
  const bool feeDue = fee.Amount != 0.0;
  if (feeDue && kittyCount == kKittyCapacity) {
    state.host.Information("The kitty is full (" + std::to_string(kKittyCapacity) +
                           " entries): the move and its fee were not recorded");
    return RosterMoveResult::NoRoom;
  }

  TransactionRecord move;
  move.PlayerId = playerId;
  move.Team = static_cast<std::int8_t>(team);
  move.Kind = kind;
  // The result can be ignored, as room in the log was established above.
  AddTransaction(state, move);
  if (feeDue) AddKittyEntry(state, MoveFeeEntry(state, move, fee), false);
  // Has to come last: the replay it runs must find the new move in the log.
  SortTransactionsByWeek(state);
  return RosterMoveResult::Made;
}

bool AddTrade(State& state, int fromTeam, int toTeam, std::int16_t playerId) {
  LeagueRecord& league = state.Doc.League;
  // Team 0 is accepted on either side here, whereas PerformRosterMove requires 1 or more.
  CheckRange(fromTeam, 0, kMaxTeams);
  CheckRange(toTeam, 0, kMaxTeams);
  if (CheckedTradeCount(league) == kMaxTrades) {
    state.host.Information("The trade table is full (" + std::to_string(kMaxTrades) +
                           " trade records): the trade was not recorded");
    return false;
  }
  // Checked before the trade record is written; otherwise a full log would leave a trade without
  // its transaction.
  if (CheckedTransCount(league) == kMaxTransactions) {
    RefuseFullLog(state);
    return false;
  }
  ++league.TradeCount;
  TradeRecord& trade = league.Trades[league.TradeCount];
  // DeleteTrade leaves old contents behind the last record, so the slot is cleared before it is
  // filled.
  trade = TradeRecord{};
  trade.Week = static_cast<std::int8_t>(state.CurrentWeek);
  trade.FromTeam = static_cast<std::int8_t>(fromTeam);
  trade.ToTeam = static_cast<std::int8_t>(toTeam);
  trade.PlayerId = playerId;

  TransactionRecord move;
  move.PlayerId = playerId;
  move.Team = static_cast<std::int8_t>(fromTeam);
  move.Kind = TransactionKind::Trade;
  // The move is appended at the end and not sorted in; statuses follow once SortTransactionsByWeek
  // is called.
  return AddTransaction(state, move);
}

void SortTransactionsByWeek(State& state) {
  LeagueRecord& league = state.Doc.League;
  auto& log = league.Transactions.Items();
  // Sorts the used entries alone, as the slots behind them may hold leftovers of deleted moves.
  std::stable_sort(log.begin(), log.begin() + CheckedTransCount(league),
                   [](const TransactionRecord& a, const TransactionRecord& b) { return a.Week < b.Week; });
  RebuildRosterStatus(state);
}

void DeleteTransaction(State& state, int n) {
  LeagueRecord& league = state.Doc.League;
  CheckRange(n, 1, CheckedTransCount(league));
  // A copy, not a reference: the shift further down overwrites slot n, and the kind is still
  // needed after it.
  const TransactionRecord t = league.Transactions[n];

  CheckedKittyCount(league);
  // The index stays put after a deletion so that the entry moving into slot k is examined as well.
  // This relies on DeleteKittyEntry closing the gap and lowering KittyCount. All matching fees go,
  // not just the first.
  for (int k = 1; k <= league.KittyCount;) {
    if (FeeMatches(state.Doc.Kitty[k], t)) {
      DeleteKittyEntry(state, k);
      state.host.Notice("A Matching Kitty Transaction was Deleted");
      state.KittyChanged = true;
    } else {
      ++k;
    }
  }

  // Only a trade owns trade records: a pick-up or drop of a player whom the
  // same team traded away that week leaves the trade's record alone.
  if (t.Kind == TransactionKind::Trade) {
    CheckedTradeCount(league);
    // Same pattern as for the fees: DeleteTrade moves the next record into slot k and lowers
    // TradeCount.
    for (int k = 1; k <= league.TradeCount;) {
      if (TradeMatches(league.Trades[k], t)) {
        DeleteTrade(state, k);
        state.host.Notice("A Matching Trade Record was Deleted");
      } else {
        ++k;
      }
    }
  }

  auto& log = league.Transactions.Items();
  // The underlying array counts from 0, so begin() + n is entry n + 1. Deleting entry 3 of 5 moves
  // entries 4 and 5 to 3 and 4; deleting the last entry moves nothing.
  std::copy(log.begin() + n, log.begin() + league.TransCount, log.begin() + n - 1);
  --league.TransCount;
  // Undoes the count made in AddTransaction, so KeeperCount keeps matching the keepers in the log.
  if (t.Kind == TransactionKind::Keeper) --state.KeeperCount;
  state.LeagueChanged = true;
}

// Removes the record alone: the matching transaction stays, and no change flag is set here.
// DeleteTransaction sets LeagueChanged itself after calling this.
void DeleteTrade(State& state, int n) {
  LeagueRecord& league = state.Doc.League;
  CheckRange(n, 1, CheckedTradeCount(league));
  auto& trades = league.Trades.Items();
  std::copy(trades.begin() + n, trades.begin() + league.TradeCount, trades.begin() + n - 1);
  --league.TradeCount;
}

}  // namespace vexa
