// Player week points over a full week of 700 stat events with the
// head-to-head system loaded and a full player table: the player statistics
// report computes up to about 100 such weeks in a row.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/PlayerPoints.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"

namespace vexa {
namespace {

using enum StatEventKind;

void AddEvent(WeekStatRecord& w, int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0, int b7 = 0) {
  const int i = ++w.Count;
  w.Events[i] = {
      static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), kind,
      static_cast<std::uint8_t>(b5), static_cast<std::uint8_t>(b6),    static_cast<std::uint8_t>(b7)};
}

// 1500 players: the 60 team-defense and special-teams entries, then database
// players of the positions QB, RB, WR, TE and K in turn.
void FillPlayers(State& state) {
  int n = 0;
  for (int t = 1; t <= 30; ++t) {
    state.Players[++n].Id = static_cast<std::int16_t>(t);
    state.Players[n].Position = kPosD;
    state.Players[++n].Id = static_cast<std::int16_t>(100 + t);
    state.Players[n].Position = kPosST;
  }
  for (int id = 1000; n < kMaxPlayers; ++id) {
    state.Players[++n].Id = static_cast<std::int16_t>(id);
    state.Players[n].Position = static_cast<std::int8_t>(kPosQB + (id % 5));
  }
  state.PlayerCount = static_cast<std::int16_t>(n);
}

// A week of exactly 700 events in the shape of an NFL Sunday: every defense
// and special team, then the players' lines, each player's events together.
WeekStatRecord FullWeek() {
  WeekStatRecord w;
  for (int t = 1; t <= 30; ++t) {
    AddEvent(w, t, DefenseRushing, 90 + t, 1, 1, 3);
    AddEvent(w, t, DefensePassing, 180 + t, 17 + t % 7, t % 2, 20 + t % 9);
    AddEvent(w, 100 + t, SpecialTeams, 120 + t, 0, 0);
  }
  for (int id = 1000; w.Count < kMaxWeekStatEvents; ++id) {
    const int room = kMaxWeekStatEvents - w.Count;
    switch (kPosQB + id % 5) {  // the position FillPlayers gives the id
      case kPosQB:
        AddEvent(w, id, PassingTd, 20 + id % 40);
        if (room > 1) AddEvent(w, id, Passing, 150 + id % 200, 30, 18 + id % 5, id % 3);
        if (room > 2) AddEvent(w, id, Rushing, 10 + id % 20, 3);
        break;
      case kPosRB:
        AddEvent(w, id, Rushing, 40 + id % 90, 12 + id % 10);
        if (room > 1) AddEvent(w, id, Receiving, 15 + id % 30, 3);
        break;
      case kPosWR:
      case kPosTE:
        AddEvent(w, id, Receiving, 30 + id % 80, 2 + id % 6);
        if (room > 1 && id % 4 == 0) AddEvent(w, id, ReceivingTd, 10 + id % 50);
        break;
      default:
        AddEvent(w, id, FieldGoal, 20 + id % 35);
        if (room > 1) AddEvent(w, id, FieldGoal, -(30 + id % 25));
        if (room > 2) AddEvent(w, id, ExtraPoints, 0, 3, 0);
        break;
    }
  }
  return w;
}

std::unique_ptr<State> BenchState(Host& host) {
  auto state = std::make_unique<State>(host);
  FillPlayers(*state);
  SetHthScoring(*state, true);
  MiscScoringSettings& misc = state->Doc.MiscScoring;
  for (int g = kPosQB; g <= kPosTE; ++g)
    for (int k : {kYardsPassing, kYardsRushing, kYardsReceiving}) misc.SetCountsYardage(g, k, true);
  misc.MinCmpPct = 10;
  misc.MinRushAvg = 10;
  misc.MinFGAtt = 2;
  return state;
}

void BM_ScoreLoadedWeek(benchmark::State& bm) {
  SilentHost host;
  auto state = BenchState(host);
  state->WeekStats = FullWeek();
  for (auto _ : bm) benchmark::DoNotOptimize(ScoreWeekStats(*state));
  bm.SetItemsProcessed(bm.iterations() * kMaxWeekStatEvents);
}
BENCHMARK(BM_ScoreLoadedWeek)->Unit(benchmark::kMicrosecond);

// With the week read from a statistics file, as the reports call it.
void BM_ComputePlayerPoints(benchmark::State& bm) {
  SilentHost host;
  auto state = BenchState(host);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vexa-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    const auto bytes = EncodeRecord(FullWeek());
    std::ofstream out(dir / "STATS95.F95", std::ios::binary);
    for (int week = 1; week <= 17; ++week)
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  state->ProgramDir = dir.string() + "/";
  int week = 0;
  for (auto _ : bm) {
    ComputePlayerPoints(*state, 95, 1 + week++ % 17);
    benchmark::DoNotOptimize(state->PlayerPoints[1].Points);
  }
  bm.SetItemsProcessed(bm.iterations() * kMaxWeekStatEvents);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ComputePlayerPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
