// A fantasy week over a full league: 20 teams of 50 players after a draft of
// 50 rounds, 3000 transactions (250 of them trades), 1500 players, a week of
// 700 stat events read from the statistics file, head-to-head scoring with
// category bonuses. Both score reports compute the week, and the player
// profile computes every week up to the current one. The whole week (compute,
// standings, every team's line-up) also runs on shorter logs, to show how its
// cost grows with the transactions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/LineUp.h"
#include "engine/RosterReplay.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "engine/WeekCompute.h"
#include "reports/LineUpReports.h"
#include "reports/PlayerScoresReport.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

using enum StatEventKind;

constexpr int kWeek = 17;

class FullLeague {
 public:
  explicit FullLeague(int transactions = kMaxTransactions) : transactions_(transactions) {
    State& s = *state;
    s.Doc.League.NumTeams = kMaxTeams;
    s.Doc.League.CompetitionType = CompetitionTypeCode::HeadToHead;
    FillPlayers();
    Draft();
    Season();
    SetCurrentWeek(s, kWeek);
    PickStarters();
    Schedule();
    SetHthScoring(s, true);
    for (int g = kPosQB; g <= kPosTE; ++g)
      for (int k : {kYardsPassing, kYardsRushing, kYardsReceiving})
        s.Doc.MiscScoring.SetCountsYardage(g, k, true);
    s.Doc.CategoryBonuses.TieMode = TieModeCode::HalfEach;
    for (int c : {0, 1, 4, 8, 9, 12, 13, 15, 16}) s.Doc.CategoryBonuses.CategoryBonus[c] = 2.0f;
    WriteStatistics();
    // The weeks before the computed one hold their scores, as in a season.
    for (int w = 1; w < kWeek; ++w) ComputeWeek(s, w);
  }
  ~FullLeague() { std::filesystem::remove_all(dir_); }
  FullLeague(const FullLeague&) = delete;
  FullLeague& operator=(const FullLeague&) = delete;

  SilentHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);

 private:
  // Team defenses and special teams, then database players of QB..K in turn,
  // with names in no particular order.
  void FillPlayers() {
    State& s = *state;
    int n = 0;
    auto add = [&](int id, int position) {
      PlayerRecord& p = s.Players[++n];
      p.Id = static_cast<std::int16_t>(id);
      p.Position = static_cast<std::int8_t>(position);
      p.Name.Raw()[0] = 15;
      for (int b = 1; b <= 15; ++b) p.Name.Raw()[b] = static_cast<std::uint8_t>(1 + rng_() % 63);
    };
    for (int t = 1; t <= 30; ++t) {
      add(t, kPosD);
      add(100 + t, kPosST);
    }
    for (int id = 1000; n < kMaxPlayers; ++id) add(id, kPosQB + id % 5);
    s.PlayerCount = static_cast<std::int16_t>(n);
    s.PlayerSort.ClearFlags();
  }

  void Draft() {
    State& s = *state;
    std::vector<std::int16_t> pool;
    for (int i = 1; i <= s.PlayerCount; ++i) pool.push_back(s.Players[i].Id);
    std::shuffle(pool.begin(), pool.end(), rng_);
    rosters_.assign(kMaxTeams + 1, {});
    std::size_t next = 0;
    s.Doc.League.NumRounds = kMaxDraftRounds;
    for (int r = 1; r <= kMaxDraftRounds; ++r) {
      DraftRound& round = s.Doc.League.DraftRounds[r];
      round.PickCount = kMaxPicksPerRound;
      for (int k = 1; k <= kMaxPicksPerRound; ++k) {
        round.Picks[k] = {};
        round.Picks[k].Team = static_cast<std::int8_t>(k);
        round.Picks[k].PlayerId = pool[next++];
        rosters_[static_cast<std::size_t>(k)].push_back(round.Picks[k].PlayerId);
      }
    }
    freeAgents_.assign(pool.begin() + static_cast<std::ptrdiff_t>(next), pool.end());
  }

  // Drops, pick-ups, status moves and trades through the weeks before the
  // computed one, keeping every roster at about 50.
  void Season() {
    State& s = *state;
    for (int i = 0; i < transactions_; ++i) {
      const int week = 1 + i * (kWeek - 1) / transactions_;
      if (i % 3 == 0) team_ = 1 + static_cast<int>(rng_() % kMaxTeams);
      auto& roster = rosters_[static_cast<std::size_t>(team_)];
      const std::size_t pick = rng_() % roster.size();
      if (i % 12 == 5 && s.Doc.League.TradeCount < kMaxTrades) {
        const int to = 1 + (team_ + static_cast<int>(rng_() % (kMaxTeams - 1))) % kMaxTeams;
        const std::int16_t id = roster[pick];
        roster.erase(roster.begin() + static_cast<std::ptrdiff_t>(pick));
        rosters_[static_cast<std::size_t>(to)].push_back(id);
        TradeRecord& t = s.Doc.League.Trades[++s.Doc.League.TradeCount];
        t.Week = static_cast<std::int8_t>(week);
        t.FromTeam = static_cast<std::int8_t>(team_);
        t.ToTeam = static_cast<std::int8_t>(to);
        t.PlayerId = id;
        Log(week, TransactionKind::Trade, id);
      } else if (i % 3 == 0) {
        const std::int16_t id = roster[pick];
        roster.erase(roster.begin() + static_cast<std::ptrdiff_t>(pick));
        freeAgents_.push_back(id);
        Log(week, TransactionKind::Dropped, id);
      } else if (i % 3 == 1) {
        const std::size_t f = rng_() % freeAgents_.size();
        roster.push_back(freeAgents_[f]);
        Log(week, TransactionKind::PickedUp, freeAgents_[f]);
        freeAgents_.erase(freeAgents_.begin() + static_cast<std::ptrdiff_t>(f));
      } else {
        Log(week, static_cast<TransactionKind>(static_cast<int>(TransactionKind::PutOnIR) + rng_() % 5),
            roster[pick]);
      }
    }
  }

  void Log(int week, TransactionKind kind, std::int16_t id) {
    TransactionRecord& t = state->Doc.League.Transactions[++state->Doc.League.TransCount];
    t.PlayerId = id;
    t.Week = static_cast<std::int8_t>(week);
    t.Team = static_cast<std::int8_t>(team_);
    t.Kind = kind;
  }

  // About a dozen starters a team, spread over its positions.
  void PickStarters() {
    State& s = *state;
    for (int team = 1; team <= kMaxTeams; ++team) {
      const RosterList roster = BuildTeamRoster(s, team);
      for (int k = 1; k <= roster.Count; k += 4) {
        const int id = roster[k].PlayerId;
        for (int w = 1; w <= kMaxWeeks; ++w) s.Players[FindIndex(id)].StarterFlags[w] = 1;
      }
    }
  }

  int FindIndex(int id) const {
    for (int i = 1; i <= state->PlayerCount; ++i)
      if (state->Players[i].Id == id) return i;
    return 0;
  }

  void Schedule() {
    for (int w = 1; w <= kMaxWeeks; ++w)
      for (int g = 1; g <= kMaxTeams / 2; ++g) {
        ScheduleGame& game = state->Doc.League.Schedule[w][g];
        game.HomeTeam = static_cast<std::int8_t>(1 + (g - 1 + w) % kMaxTeams);
        game.AwayTeam = static_cast<std::int8_t>(1 + (kMaxTeams - g + w) % kMaxTeams);
      }
  }

  // 700 events a week: every defense and special team, then the lines of
  // rostered players, each player's events together.
  void WriteStatistics() {
    WeekStatRecord week;
    auto add = [&week](int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0, int b7 = 0) {
      if (week.Count == kMaxWeekStatEvents) return;
      week.Events[++week.Count] = {
          static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), kind,
          static_cast<std::uint8_t>(b5), static_cast<std::uint8_t>(b6),    static_cast<std::uint8_t>(b7)};
    };
    for (int t = 1; t <= 30; ++t) {
      add(t, DefenseRushing, 90 + t, 1, 1, 3);
      add(t, DefensePassing, 180 + t, 17 + t % 7, t % 2, 20 + t % 9);
      add(100 + t, SpecialTeams, 120 + t);
    }
    for (std::size_t k = 0; week.Count < kMaxWeekStatEvents; ++k) {
      const int team = 1 + static_cast<int>(k % kMaxTeams);
      const auto& roster = rosters_[static_cast<std::size_t>(team)];
      const int id = roster[(k / kMaxTeams) % roster.size()];
      const int position = state->Players[FindIndex(id)].Position;
      switch (position) {
        case kPosQB:
          add(id, PassingTd, 20 + id % 40);
          add(id, Passing, 150 + id % 200, 30, 18 + id % 5, id % 3);
          add(id, Rushing, 10 + id % 20, 3);
          break;
        case kPosRB:
          add(id, Rushing, 40 + id % 90, 12 + id % 10);
          add(id, Receiving, 15 + id % 30, 3);
          break;
        case kPosWR:
        case kPosTE:
          add(id, Receiving, 30 + id % 80, 2 + id % 6);
          if (id % 4 == 0) add(id, ReceivingTd, 10 + id % 50);
          break;
        case kPosK:
          add(id, FieldGoal, 20 + id % 35);
          add(id, ExtraPoints, 0, 3, 0);
          break;
        default:
          break;
      }
    }
    std::filesystem::create_directories(dir_);
    const auto bytes = EncodeRecord(week);
    std::ofstream out(dir_ / "STATS95.F95", std::ios::binary);
    for (int w = 1; w <= kMaxWeeks; ++w)
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    state->ProgramDir = dir_.string() + "/";
  }

  int transactions_;
  std::mt19937 rng_{1995};
  std::vector<std::vector<std::int16_t>> rosters_;
  std::vector<std::int16_t> freeAgents_;
  int team_ = 1;
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("vexa-bench-week-" + std::to_string(::getpid()));
};

void BM_ComputeWeek(benchmark::State& bench) {
  FullLeague league;
  State& s = *league.state;
  for (auto _ : bench) {
    ComputeWeek(s, kWeek);
    benchmark::DoNotOptimize(s.Standings[1].PointsFor);
  }
  int starters = 0;
  for (int t = 1; t <= kMaxTeams; ++t) starters += BuildTeamRoster(s, t).StarterCount;
  bench.counters["starters"] = starters;
  bench.counters["team1"] = s.Doc.WeekScores.At(kWeek, 1).Points;
}
BENCHMARK(BM_ComputeWeek)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The individual player scores report analyzes every team's line-up after
// computing the week.
void BM_AnalyzeLineUpAllTeams(benchmark::State& bench) {
  FullLeague league;
  State& s = *league.state;
  ComputeWeek(s, kWeek);
  for (auto _ : bench) {
    for (int t = 1; t <= kMaxTeams; ++t) {
      const LineUpTable lineUp = AnalyzeLineUp(s, t, BuildTeamRoster(s, t));
      benchmark::DoNotOptimize(lineUp[1].Flags);
    }
  }
}
BENCHMARK(BM_AnalyzeLineUpAllTeams)->Unit(benchmark::kMicrosecond);

// The week as the commissioner computes it and looks at it: the scores, the
// ranked standings and every team's line-up analysis, as the individual
// scores report does it. Arg: transactions.
void BM_FullWeek(benchmark::State& bench) {
  FullLeague league(static_cast<int>(bench.range(0)));
  State& s = *league.state;
  for (auto _ : bench) {
    // One replay of the rosters serves the scores and the line-ups.
    const WeekRosters rosters = BuildWeekRosters(s);
    ComputeWeek(s, kWeek, rosters);
    OrderStandings(s);
    for (int t = 1; t <= kMaxTeams; ++t) {
      const LineUpTable lineUp = AnalyzeLineUp(s, t, rosters.Teams[t]);
      benchmark::DoNotOptimize(lineUp[1].Flags);
    }
  }
  bench.counters["transactions"] = s.Doc.League.TransCount;
}
BENCHMARK(BM_FullWeek)->Arg(0)->Arg(1000)->Arg(kMaxTransactions)->Unit(benchmark::kMicrosecond);

// Report 37 with statistics lines for starters and bench.
void BM_ReportIndividualScoresFullLeague(benchmark::State& bench) {
  FullLeague league;
  State& s = *league.state;
  s.Doc.League.BreakdownOptions.BreakdownSelect = 0;
  s.Doc.League.BreakdownOptions.BreakdownStatsDetail = true;
  for (auto _ : bench) {
    const WeekRosters rosters = BuildWeekRosters(s);
    ComputeWeek(s, s.CurrentWeek, rosters);
    Report out(s);
    ReportIndividualScores(s, out, rosters);
  }
}
BENCHMARK(BM_ReportIndividualScoresFullLeague)->Unit(benchmark::kMicrosecond);

// Report 33: a line for nearly every one of the 3000 transactions.
void BM_ReportTransactionsToDate(benchmark::State& bench) {
  FullLeague league;
  State& s = *league.state;
  for (auto _ : bench) {
    Report out(s);
    ReportTransactionsToDate(s, out);
  }
}
BENCHMARK(BM_ReportTransactionsToDate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
