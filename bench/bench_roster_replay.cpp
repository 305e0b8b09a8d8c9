// The roster replays over a full league: 20 teams, 50 rounds of 20 picks,
// 3000 transactions of which 250 are trades, 1500 players.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/Host.h"
#include "engine/LeagueRecord.h"
#include "engine/RosterReplay.h"
#include "engine/State.h"

namespace vexa {
namespace {

// Builds its data in the constructor, so a benchmark only has to declare one. The local rosters
// track who owns whom, so each logged move fits the moves before it.
class FullLeague {
 public:
  FullLeague() {
    State& s = *state;
    s.PlayerCount = kMaxPlayers;
    for (int i = 1; i <= kMaxPlayers; ++i) {
      PlayerRecord& p = s.Players[i];
      p.Id = static_cast<std::int16_t>(999 + i);
      // Positions run from 1 to 12: i = 11 gives 12, i = 12 gives 1.
      p.Position = static_cast<std::int8_t>(1 + i % 12);
      p.Name.Raw()[0] = 15;
      for (int b = 1; b <= 15; ++b) p.Name.Raw()[b] = static_cast<std::uint8_t>(rng() & 0xFF);
      p.StarterFlags[kMaxWeeks] = static_cast<std::int8_t>(i % 3 == 0);
    }

    // The draft: every team takes one player a round.
    std::vector<std::vector<std::int16_t>> rosters(kMaxTeams + 1);
    // Carries on across the rounds and into the free agents: 50 rounds of 20 use up 1000 players,
    // and the other 500 stay unowned.
    int next = 1;
    s.Doc.League.NumRounds = kMaxDraftRounds;
    for (int r = 1; r <= kMaxDraftRounds; ++r) {
      DraftRound& round = s.Doc.League.DraftRounds[r];
      round.PickCount = kMaxPicksPerRound;
      for (int k = 1; k <= kMaxPicksPerRound; ++k) {
        round.Picks[k].Team = static_cast<std::int8_t>(k);
        round.Picks[k].PlayerId = s.Players[next++].Id;
        rosters[static_cast<std::size_t>(k)].push_back(round.Picks[k].PlayerId);
      }
    }
    std::vector<std::int16_t> freeAgents;
    for (; next <= kMaxPlayers; ++next) freeAgents.push_back(s.Players[next].Id);

    // The season: a drop and a pick-up by the same team, a status move or a
    // trade, over and over.
    int team = 1;
    for (int i = 0; i < kMaxTransactions; ++i) {
      // Spreads the log evenly in week order: i = 0 falls in week 1, the last i in week kMaxWeeks.
      const int week = 1 + i * kMaxWeeks / kMaxTransactions;
      // A new team is drawn for a drop or a trade only. The pick-up at i % 3 == 1 keeps the team
      // of the drop before it, so that pair leaves the roster size unchanged.
      if (i % 3 == 0 || i % 12 == 5) team = 1 + static_cast<int>(rng() % kMaxTeams);
      auto& roster = rosters[static_cast<std::size_t>(team)];
      const std::size_t pick = rng() % roster.size();
      // 5 % 3 is 2, so a trade takes the place of a status move, never of a drop or pick-up. With
      // the trade table full, the step falls through to a status move.
      if (i % 12 == 5 && s.Doc.League.TradeCount < kMaxTrades) {
        // Never the trading team itself: team 20 with a draw of 0 gives 1, with a draw of 18 gives
        // 19.
        const int to = 1 + (team + static_cast<int>(rng() % (kMaxTeams - 1))) % kMaxTeams;
        const std::int16_t id = roster[pick];
        roster.erase(roster.begin() + static_cast<std::ptrdiff_t>(pick));
        rosters[static_cast<std::size_t>(to)].push_back(id);
        TradeRecord& t = s.Doc.League.Trades[++s.Doc.League.TradeCount];
        t.Week = static_cast<std::int8_t>(week);
        t.FromTeam = static_cast<std::int8_t>(team);
        t.ToTeam = static_cast<std::int8_t>(to);
        t.PlayerId = id;
        Log(week, team, TransactionKind::Trade, id);
      } else if (i % 3 == 0) {
        const std::int16_t id = roster[pick];
        roster.erase(roster.begin() + static_cast<std::ptrdiff_t>(pick));
        freeAgents.push_back(id);
        Log(week, team, TransactionKind::Dropped, id);
      } else if (i % 3 == 1) {
        // The list cannot be empty here, as the step before has just added a dropped player.
        const std::size_t f = rng() % freeAgents.size();
        roster.push_back(freeAgents[f]);
        Log(week, team, TransactionKind::PickedUp, freeAgents[f]);
        // Erased last, because f would point at another player afterwards.
        freeAgents.erase(freeAgents.begin() + static_cast<std::ptrdiff_t>(f));
      } else {
        // One of five consecutive codes starting at PutOnIR; the roster itself does not change.
        Log(week, team, static_cast<TransactionKind>(static_cast<int>(TransactionKind::PutOnIR) + rng() % 5),
            roster[pick]);
      }
    }
    SetCurrentWeek(s, kMaxWeeks);
  }

  // Declared before state, whose initializer takes it, and so also destroyed after it.
  SilentHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);

 private:
  // Counts up before storing, so entries start at 1. Each pass of the season loop logs exactly
  // one, which fills the table to kMaxTransactions.
  void Log(int week, int team, TransactionKind kind, std::int16_t id) {
    TransactionRecord& t = state->Doc.League.Transactions[++state->Doc.League.TransCount];
    t.PlayerId = id;
    t.Week = static_cast<std::int8_t>(week);
    t.Team = static_cast<std::int8_t>(team);
    t.Kind = kind;
  }

  // The fixed seed gives the same league on every run, so timings can be compared.
  std::mt19937 rng{1995};
};

void BM_RebuildRosterStatus(benchmark::State& bench) {
  // Built outside the loop, so its cost is not timed.
  FullLeague league;
  for (auto _ : bench) {
    RebuildRosterStatus(*league.state);
    benchmark::DoNotOptimize(league.state->Players[1].FantasyTeam);
  }
}
BENCHMARK(BM_RebuildRosterStatus)->Unit(benchmark::kMicrosecond);

void BM_BuildTeamRosterAllTeams(benchmark::State& bench) {
  FullLeague league;
  int players = 0;
  for (auto _ : bench) {
    // Reset on each pass, so the counter reports one pass over the teams and not a running sum.
    players = 0;
    for (int team = 1; team <= kMaxTeams; ++team) {
      players += BuildTeamRoster(*league.state, team).Count;
    }
    benchmark::DoNotOptimize(players);
  }
  bench.counters["rostered"] = players;
}
BENCHMARK(BM_BuildTeamRosterAllTeams)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
