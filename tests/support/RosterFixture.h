#pragma once
// A small league for the ledger and roster replay tests: players, keepers,
// draft picks, moves and trades written straight into the state, so that each
// test states only what it needs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/LeagueRecord.h"
#include "engine/NamePacking.h"
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "support/RecordingHost.h"

namespace vexa::test {

class RosterFixture {
 public:
  RecordingHost host;
  std::unique_ptr<State> owned = std::make_unique<State>(host);
  State& s = *owned;

  // Appends a player to the table; returns his index.
  int AddPlayer(std::int16_t id, std::int8_t position = kPosQB, const std::string& name = "",
                std::int8_t nflTeam = 0) {
    const int i = ++s.PlayerCount;
    PlayerRecord& p = s.Players[i];
    p.Id = id;
    p.Position = position;
    p.Name = PackStr(name.empty() ? "PLAYER " + std::to_string(id) : name, kPackedNameBytes);
    p.StoredNflTeam = nflTeam;
    return i;
  }

  void Log(int week, int team, TransactionKind kind, std::int16_t id) {
    TransactionRecord& t = s.Doc.League.Transactions[++s.Doc.League.TransCount];
    t.PlayerId = id;
    t.Week = static_cast<std::int8_t>(week);
    t.Team = static_cast<std::int8_t>(team);
    t.Kind = kind;
  }
  void Keeper(int team, std::int16_t id) {
    Log(0, team, TransactionKind::Keeper, id);
    ++s.KeeperCount;
  }
  // The next pick of `round` goes to `team`; NumRounds grows to cover it.
  void Pick(int round, int team, std::int16_t id) {
    DraftRound& r = s.Doc.League.DraftRounds[round];
    DraftPick& pick = r.Picks[++r.PickCount];
    pick.Team = static_cast<std::int8_t>(team);
    pick.PlayerId = id;
    if (s.Doc.League.NumRounds < round) s.Doc.League.NumRounds = static_cast<std::int8_t>(round);
  }
  // A trade record with its kind-9 transaction, as the trade dialog writes them.
  void Trade(int week, int from, int to, std::int16_t id) {
    TradeRecord& t = s.Doc.League.Trades[++s.Doc.League.TradeCount];
    t.Week = static_cast<std::int8_t>(week);
    t.FromTeam = static_cast<std::int8_t>(from);
    t.ToTeam = static_cast<std::int8_t>(to);
    t.PlayerId = id;
    Log(week, from, TransactionKind::Trade, id);
  }

  const PlayerRecord& Player(std::int16_t id) {
    for (int i = 1; i <= s.PlayerCount; ++i)
      if (s.Players[i].Id == id) return s.Players[i];
    throw std::logic_error("no player " + std::to_string(id));
  }

  // The roster of `team` at the current week, as player ids in list order.
  std::vector<std::int16_t> Roster(int team) {
    const RosterList roster = BuildTeamRoster(s, team);
    std::vector<std::int16_t> ids;
    for (int k = 1; k <= roster.Count; ++k) ids.push_back(roster[k].PlayerId);
    return ids;
  }
};

}  // namespace vexa::test
