// The season statistics table over the whole span of the sample data, 1990
// week 1 to 1995 week 17 (103 NFL weeks), with every player-database position
// loaded and the basic scoring system: what the player statistics report
// builds on its longest time frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "engine/InitGlobals.h"
#include "engine/NflDataFiles.h"
#include "engine/SeasonStats.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"

namespace vexa {
namespace {

std::unique_ptr<State> SampleState(Host& host) {
  auto state = std::make_unique<State>(host);
  if (!InitGlobals(*state, std::string(VEXA_PROGRAM_DIR) + "vexawin"))
    throw std::runtime_error("the sample data files are missing from " VEXA_PROGRAM_DIR);
  for (int p = 0; p <= kMaxPositionCode; ++p) state->Doc.League.PlayerDbPositions[p] = true;
  state->Doc.League.UseTeamQB = true;
  state->Doc.League.UseTeamKicker = true;
  LoadPlayers(*state);
  SetBasicScoring(*state, true);
  // Every other player starts in the odd weeks, so starter points are summed too.
  for (int i = 1; i <= state->PlayerCount; i += 2)
    for (int w = 1; w <= kMaxWeeks; w += 2) state->Players[i].StarterFlags[w] = 1;
  return state;
}

void BM_BuildSeasonStatsWholeSpan(benchmark::State& bm) {
  SilentHost host;
  auto state = SampleState(host);
  int rows = 0;
  for (auto _ : bm) {
    const SeasonStatsTable table = BuildSeasonStats(*state, 90, 1, 95, 17);
    rows = table.Count();
    benchmark::DoNotOptimize(rows);
  }
  bm.counters["rows"] = rows;
  bm.counters["players"] = state->PlayerCount;
}
BENCHMARK(BM_BuildSeasonStatsWholeSpan)->Unit(benchmark::kMillisecond);

// The table's own work without the scoring: the span built, then sorted by
// three keys as the report does for each of its groups.
void BM_SortSeasonStats(benchmark::State& bm) {
  SilentHost host;
  auto state = SampleState(host);
  const SeasonStatsTable built = BuildSeasonStats(*state, 90, 1, 95, 17);
  for (auto _ : bm) {
    SeasonStatsTable table = built;
    SortSeasonStats(table, 7, 4, 1);
    benchmark::DoNotOptimize(table[1].PlayerId);
  }
  bm.counters["rows"] = built.Count();
}
BENCHMARK(BM_SortSeasonStats)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa
