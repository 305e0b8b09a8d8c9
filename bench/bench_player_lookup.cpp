// Lookups of every player id and the three player orders over a full table
// of 1500 players.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/NamePacking.h"
#include "engine/PlayerLookup.h"
#include "engine/PlayerSort.h"
#include "engine/State.h"

namespace {

using namespace vexa;

// 1350 database players in no particular order and the 150 team entries.
void FillFullTable(State& state) {
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  int n = 0;
  for (int i = 0; i < 1350; ++i) {
    PlayerRecord p;
    p.Id = static_cast<std::int16_t>(1000 + static_cast<int>(next() % 20000));
    std::string name;
    for (int c = 0; c < 12; ++c) name += static_cast<char>('A' + next() % 26);
    p.Name = PackStr(name, kPackedNameBytes);
    p.Position = static_cast<std::int8_t>(1 + next() % 12);
    p.NflDraftRound = static_cast<std::int8_t>(next() % 8);
    p.NflDraftPick = static_cast<std::int16_t>(next() % 250);
    state.Players[++n] = p;
  }
  for (int base : {0, 100, 200, 300, 400}) {
    for (int t = 1; t <= 30; ++t) {
      PlayerRecord p;
      p.Id = static_cast<std::int16_t>(base + t);
      p.Name = PackStr("TEAM " + std::to_string(base + t), kPackedNameBytes);
      state.Players[++n] = p;
    }
  }
  state.PlayerCount = static_cast<std::int16_t>(n);
  state.PlayerSort.ClearFlags();
}

void BM_FindEveryPlayer(benchmark::State& bench) {
  SilentHost host;
  State state(host);
  FillFullTable(state);
  for (auto _ : bench) {
    for (int i = 1; i <= state.PlayerCount; ++i)
      benchmark::DoNotOptimize(FindPlayerIndex(state, state.Players[i].Id));
  }
  bench.SetItemsProcessed(bench.iterations() * state.PlayerCount);
}
BENCHMARK(BM_FindEveryPlayer);

// For comparison: the same lookups as a scan of the table.
void BM_ScanForEveryPlayer(benchmark::State& bench) {
  SilentHost host;
  State state(host);
  FillFullTable(state);
  for (auto _ : bench) {
    for (int i = 1; i <= state.PlayerCount; ++i) {
      const std::int16_t id = state.Players[i].Id;
      int found = 0;
      for (int j = 1; j <= state.PlayerCount && found == 0; ++j) {
        if (state.Players[j].Id == id) found = j;
      }
      benchmark::DoNotOptimize(found);
    }
  }
  bench.SetItemsProcessed(bench.iterations() * state.PlayerCount);
}
BENCHMARK(BM_ScanForEveryPlayer);

// The first lookup after a change of the table rebuilds the id index.
void BM_FindAfterTableChange(benchmark::State& bench) {
  SilentHost host;
  State state(host);
  FillFullTable(state);
  for (auto _ : bench) {
    state.PlayerSort.ClearFlags();
    benchmark::DoNotOptimize(FindPlayerIndex(state, 1001));
  }
}
BENCHMARK(BM_FindAfterTableChange);

void BM_Sort(benchmark::State& bench, PlayerSortOrder order) {
  SilentHost host;
  State state(host);
  FillFullTable(state);
  for (auto _ : bench) {
    bench.PauseTiming();
    FillFullTable(state);  // unsorted again, flags clear
    bench.ResumeTiming();
    SortPlayers(state, order);
  }
}
BENCHMARK_CAPTURE(BM_Sort, by_name, PlayerSortOrder::Name);
BENCHMARK_CAPTURE(BM_Sort, by_position_then_name, PlayerSortOrder::PositionName);
BENCHMARK_CAPTURE(BM_Sort, by_draft_round_and_pick, PlayerSortOrder::DraftPick);

// A second request of a valid order costs nothing.
void BM_SortCached(benchmark::State& bench) {
  SilentHost host;
  State state(host);
  FillFullTable(state);
  SortPlayers(state, PlayerSortOrder::PositionName);
  for (auto _ : bench) SortPlayers(state, PlayerSortOrder::PositionName);
}
BENCHMARK(BM_SortCached);

}  // namespace
