#include "engine/RosterReplay.h"

#include <algorithm>
#include <vector>

#include "engine/PlayerLookup.h"
#include "engine/PlayerSort.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

namespace {

// The trade records by the key a trade transaction matches them on (week,
// giving team, player), so that each trade transaction finds its records
// without a pass over the whole trade table.
class TradeIndex {
 public:
  struct Row {
    std::uint32_t key;
    int position;  // in the trade table, which orders records of equal key
    std::int8_t toTeam;
  };

  explicit TradeIndex(const LeagueRecord& league) {
    CheckRange(static_cast<int>(league.TradeCount), 0, kMaxTrades);
    rows_.reserve(league.TradeCount);
    for (int k = 1; k <= league.TradeCount; ++k) {
      const TradeRecord& trade = league.Trades[k];
      rows_.push_back({Key(trade.Week, trade.FromTeam, trade.PlayerId), k, trade.ToTeam});
    }
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
      return a.key != b.key ? a.key < b.key : a.position < b.position;
    });
  }

  // The trade records with the transaction's week, its team as the giving
  // team and its player, in trade table order.
  std::span<const Row> Matches(const TransactionRecord& t) const {
    const std::uint32_t key = Key(t.Week, t.Team, t.PlayerId);
    const auto [first, last] = std::equal_range(rows_.begin(), rows_.end(), Row{key, 0, 0},
                                                [](const Row& a, const Row& b) { return a.key < b.key; });
    return {first, last};
  }

 private:
  static std::uint32_t Key(std::int8_t week, std::int8_t fromTeam, std::int16_t playerId) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(week)) << 24 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(fromTeam)) << 16 |
           static_cast<std::uint16_t>(playerId);
  }

  std::vector<Row> rows_;
};

// Calls f(pick) for every pick of rounds 1..NumRounds, picks 1..PickCount.
// (Counts beyond their tables are range errors of the indexed arrays.)
template <class F>
void ForEachDraftPick(const LeagueRecord& league, F f) {
  for (int r = 1; r <= league.NumRounds; ++r) {
    const DraftRound& round = league.DraftRounds[r];
    for (int k = 1; k <= round.PickCount; ++k) f(round.Picks[k]);
  }
}

bool InReplayedWeeks(const TransactionRecord& t, int currentWeek) {
  return t.Week >= 1 && t.Week <= currentWeek;
}

}  // namespace

RosterEntry& RosterList::operator[](int k) {
  CheckRange(k, 1, kRosterCapacity);
  return Entries[static_cast<std::size_t>(k)];
}

const RosterEntry& RosterList::operator[](int k) const {
  CheckRange(k, 1, kRosterCapacity);
  return Entries[static_cast<std::size_t>(k)];
}

void RebuildRosterStatus(State& state) {
  const LeagueRecord& league = state.Doc.League;
  CheckRange(static_cast<int>(state.PlayerCount), 0, kMaxPlayers);
  for (int i = 1; i <= state.PlayerCount; ++i) {
    state.Players[i].RosterStatus = RosterStatusCode::Available;
    state.Players[i].FantasyTeam = 0;
  }
  RestoreNflTeams(state);

  // Index 0 is the table's empty entry: a player who is not in the table
  // changes no record.
  auto player = [&state](int id) -> PlayerRecord* {
    const int i = FindPlayerIndex(state, id);
    return i == 0 ? nullptr : &state.Players[i];
  };
  auto join = [&](int id, int team) {
    if (PlayerRecord* p = player(id)) {
      p->RosterStatus = RosterStatusCode::Active;
      p->FantasyTeam = static_cast<std::uint8_t>(team);
    }
  };

  const int transCount = league.TransCount;
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (t.Kind == TransactionKind::Keeper) join(t.PlayerId, t.Team);
  }
  ForEachDraftPick(league, [&](const DraftPick& pick) { join(pick.PlayerId, pick.Team); });

  const TradeIndex trades(league);
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (!InReplayedWeeks(t, state.CurrentWeek)) continue;
    PlayerRecord* p = player(t.PlayerId);
    if (p == nullptr) continue;
    switch (t.Kind) {
      case TransactionKind::PickedUp:
        p->RosterStatus = RosterStatusCode::Active;
        p->FantasyTeam = static_cast<std::uint8_t>(t.Team);
        break;
      case TransactionKind::Dropped:
        p->RosterStatus = RosterStatusCode::Available;
        p->FantasyTeam = 0;
        break;
      case TransactionKind::PutOnIR:
        p->RosterStatus = RosterStatusCode::InjuredReserve;
        break;
      case TransactionKind::IRReplacement:
        p->RosterStatus = RosterStatusCode::IRReplacement;
        p->FantasyTeam = static_cast<std::uint8_t>(t.Team);
        break;
      case TransactionKind::ReactivatedFromIR:
      case TransactionKind::ReactivatedFromProtectedPool:
        p->RosterStatus = RosterStatusCode::Active;
        break;
      case TransactionKind::PutInProtectedPool:
        p->RosterStatus = RosterStatusCode::Protected;
        break;
      case TransactionKind::Trade: {
        const auto matches = trades.Matches(t);
        if (!matches.empty()) p->FantasyTeam = static_cast<std::uint8_t>(matches.back().toTeam);
        break;
      }
      default:  // a keeper dated in a week, or an unknown kind
        break;
    }
  }
}

int FindRosterIndex(std::span<const RosterEntry> entries, std::int16_t playerId) {
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (entries[k].PlayerId == playerId) return static_cast<int>(k + 1);
  return 0;
}

namespace {

// The replay of keepers, picks and log into the working lists of the teams
// that `wanted` selects, in one pass over each source. A list may hold more
// than the capacity for a while (players picked up before others are
// dropped). `missed` counts, per team, the removals of players not on its
// list.
template <class Wanted>
void ReplayRosters(const State& state, Wanted wanted,
                   std::array<std::vector<RosterEntry>, kMaxTeams + 1>& lists,
                   std::array<int, kMaxTeams + 1>& missed) {
  const LeagueRecord& league = state.Doc.League;
  auto listOf = [&](int team) -> std::vector<RosterEntry>* {
    return team >= 0 && team <= kMaxTeams && wanted(team) ? &lists[static_cast<std::size_t>(team)] : nullptr;
  };
  auto append = [&](int team, std::int16_t id) {
    if (auto* list = listOf(team)) list->push_back({id, 0});
  };
  auto remove = [&](int team, std::int16_t id) {
    auto* list = listOf(team);
    if (list == nullptr) return;
    const int k = FindRosterIndex(*list, id);
    if (k == 0) {
      ++missed[static_cast<std::size_t>(team)];
      return;
    }
    auto found = list->begin() + (k - 1);
    if (list->size() <= static_cast<std::size_t>(kRosterCapacity)) {
      // The last entry takes the place of the removed one; the final sort
      // restores the order, and players equal on its keys keep this one.
      *found = list->back();
    } else {
      // Over capacity the later arrivals move up instead, so that the
      // players the roster keeps are always its first arrivals.
      std::move(found + 1, list->end(), found);
    }
    list->pop_back();
  };

  const int transCount = league.TransCount;
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (t.Kind == TransactionKind::Keeper) append(t.Team, t.PlayerId);
  }
  ForEachDraftPick(league, [&](const DraftPick& pick) {
    if (pick.PlayerId != 0) append(pick.Team, pick.PlayerId);
  });

  const TradeIndex trades(league);
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (!InReplayedWeeks(t, state.CurrentWeek)) continue;
    switch (t.Kind) {
      case TransactionKind::PickedUp:
      case TransactionKind::IRReplacement:
        append(t.Team, t.PlayerId);
        break;
      case TransactionKind::Dropped:
        remove(t.Team, t.PlayerId);
        break;
      case TransactionKind::Trade: {
        const auto matches = trades.Matches(t);
        for (std::size_t m = matches.size(); m > 0; --m) remove(t.Team, t.PlayerId);
        // A trade record to the giving team itself only takes him away.
        for (const auto& match : matches)
          if (match.toTeam != t.Team) append(match.toTeam, t.PlayerId);
        break;
      }
      default:  // injured reserve and the protected pool keep the player on the roster
        break;
    }
  }
}

// The roster list of a replayed working list: its first kRosterCapacity
// entries with the starter marks of the current week, sorted.
RosterList FinishRoster(const State& state, const std::vector<RosterEntry>& filled) {
  RosterList roster;
  const int count = std::min<int>(static_cast<int>(filled.size()), kRosterCapacity);
  roster.Count = static_cast<std::uint8_t>(count);
  for (int k = 1; k <= count; ++k) {
    RosterEntry& entry = roster[k];
    entry.PlayerId = filled[static_cast<std::size_t>(k - 1)].PlayerId;
    if (state.Players[FindPlayerIndex(state, entry.PlayerId)].StarterFlags[state.CurrentWeek] == 1) {
      entry.IsStarter = 1;
      ++roster.StarterCount;
    }
  }
  SortRosterList(state, roster);
  return roster;
}

void BeepMisses(const State& state, int misses) {
  for (int m = 0; m < misses; ++m) state.host.Beep();
}

}  // namespace

RosterList BuildTeamRoster(const State& state, int team) {
  CheckRange(team, 0, kMaxTeams);
  std::array<std::vector<RosterEntry>, kMaxTeams + 1> lists;
  std::array<int, kMaxTeams + 1> missed{};
  lists[static_cast<std::size_t>(team)].reserve(kRosterCapacity + 8);
  ReplayRosters(
      state, [team](int t) { return t == team; }, lists, missed);
  BeepMisses(state, missed[static_cast<std::size_t>(team)]);
  return FinishRoster(state, lists[static_cast<std::size_t>(team)]);
}

WeekRosters BuildWeekRosters(const State& state) {
  CheckRange(static_cast<int>(state.Doc.League.NumTeams), 0, kMaxTeams);
  std::array<std::vector<RosterEntry>, kMaxTeams + 1> lists;
  std::array<int, kMaxTeams + 1> missed{};
  for (auto& list : lists) list.reserve(kRosterCapacity + 8);
  ReplayRosters(
      state, [](int) { return true; }, lists, missed);
  WeekRosters rosters;
  for (int t = 0; t <= kMaxTeams; ++t) {
    if (t >= 1 && t <= state.Doc.League.NumTeams) BeepMisses(state, missed[static_cast<std::size_t>(t)]);
    rosters.Teams[t] = FinishRoster(state, lists[static_cast<std::size_t>(t)]);
  }
  return rosters;
}

void SortRosterList(const State& state, RosterList& roster) {
  CheckRange(static_cast<int>(roster.Count), 0, kRosterCapacity);
  if (roster.Count < 2) return;
  struct Keyed {
    RosterEntry entry;
    const PlayerRecord* player;
  };
  std::array<Keyed, kRosterCapacity> keyed;
  for (int k = 1; k <= roster.Count; ++k)
    keyed[static_cast<std::size_t>(k - 1)] = {roster[k],
                                              &state.Players[FindPlayerIndex(state, roster[k].PlayerId)]};
  // Stable, as the exchange of neighbours only when the first is greater is.
  std::stable_sort(keyed.begin(), keyed.begin() + roster.Count,
                   [](const Keyed& a, const Keyed& b) { return PositionNameBefore(*a.player, *b.player); });
  for (int k = 1; k <= roster.Count; ++k) roster[k] = keyed[static_cast<std::size_t>(k - 1)].entry;
}

}  // namespace vexa
