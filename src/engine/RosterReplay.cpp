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
  const LeagueRecord& league = state.League;
  CheckRange(static_cast<int>(state.PlayerCount), 0, kMaxPlayers);
  for (int i = 1; i <= state.PlayerCount; ++i) {
    state.Players[i].RosterStatus = kStatusAvailable;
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
      p->RosterStatus = kStatusActive;
      p->FantasyTeam = static_cast<std::uint8_t>(team);
    }
  };

  const int transCount = league.TransCount;
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (t.Kind == kTransKeeper) join(t.PlayerId, t.Team);
  }
  ForEachDraftPick(league, [&](const DraftPick& pick) { join(pick.PlayerId, pick.Team); });

  const TradeIndex trades(league);
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (!InReplayedWeeks(t, state.CurrentWeek)) continue;
    PlayerRecord* p = player(t.PlayerId);
    if (p == nullptr) continue;
    switch (t.Kind) {
      case kTransPickedUp:
        p->RosterStatus = kStatusActive;
        p->FantasyTeam = static_cast<std::uint8_t>(t.Team);
        break;
      case kTransDropped:
        p->RosterStatus = kStatusAvailable;
        p->FantasyTeam = 0;
        break;
      case kTransPutOnIR:
        p->RosterStatus = kStatusInjuredReserve;
        break;
      case kTransIRReplacement:
        p->RosterStatus = kStatusIRReplacement;
        p->FantasyTeam = static_cast<std::uint8_t>(t.Team);
        break;
      case kTransReactivatedFromIR:
      case kTransReactivatedFromProtectedPool:
        p->RosterStatus = kStatusActive;
        break;
      case kTransPutInProtectedPool:
        p->RosterStatus = kStatusProtected;
        break;
      case kTransTrade: {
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

void BuildTeamRoster(State& state, int team) {
  CheckRange(team, 0, kMaxTeams);
  const LeagueRecord& league = state.League;
  RosterList& roster = state.Roster;
  roster = RosterList{};

  // The roster is built in a list of its own, which may hold more than the
  // capacity for a while (players picked up before others are dropped).
  std::vector<RosterEntry> filled;
  filled.reserve(kRosterCapacity + 8);
  auto append = [&filled](std::int16_t id) { filled.push_back({id, 0}); };
  auto remove = [&](std::int16_t id) {
    const int k = FindRosterIndex(filled, id);
    if (k == 0) {
      state.host.Beep();
      return;
    }
    // Shift the rest down: the order decides which players a roster over
    // capacity keeps.
    filled.erase(filled.begin() + (k - 1));
  };

  const int transCount = league.TransCount;
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (t.Kind == kTransKeeper && t.Team == team) append(t.PlayerId);
  }
  ForEachDraftPick(league, [&](const DraftPick& pick) {
    if (pick.Team == team && pick.PlayerId != 0) append(pick.PlayerId);
  });

  const TradeIndex trades(league);
  for (int i = 1; i <= transCount; ++i) {
    const TransactionRecord& t = league.Transactions[i];
    if (!InReplayedWeeks(t, state.CurrentWeek)) continue;
    if (t.Team == team) {
      switch (t.Kind) {
        case kTransPickedUp:
        case kTransIRReplacement:
          append(t.PlayerId);
          break;
        case kTransDropped:
          remove(t.PlayerId);
          break;
        case kTransTrade:
          for (std::size_t m = trades.Matches(t).size(); m > 0; --m) remove(t.PlayerId);
          break;
        default:  // injured reserve and the protected pool keep the player on the roster
          break;
      }
    } else if (t.Kind == kTransTrade) {
      for (const auto& match : trades.Matches(t))
        if (match.toTeam == team) append(t.PlayerId);
    }
  }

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
  SortRosterList(state);
}

void SortRosterList(State& state) {
  RosterList& roster = state.Roster;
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
