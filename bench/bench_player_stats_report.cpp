// The player statistics report over the longest span of the sample data,
// 1990 week 1 to 1995 week 17: every position's table with all its players,
// the statistics table built and sorted once per group, the report file
// written. Every player-database position is loaded, with the basic scoring
// system.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/InitGlobals.h"
#include "engine/NflDataFiles.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "reports/PlayerStatsReport.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

std::unique_ptr<State> SampleState(Host& host) {
  auto state = std::make_unique<State>(host);
  if (!InitGlobals(*state, std::string(VEXA_PROGRAM_DIR) + "vexawin"))
    throw std::runtime_error("the sample data files are missing from " VEXA_PROGRAM_DIR);
  LeagueRecord& league = state->Doc.League;
  league.LeagueName = "Benchmark League";
  for (int p = 0; p <= kMaxPositionCode; ++p) league.PlayerDbPositions[p] = true;
  league.UseTeamQB = true;
  league.UseTeamKicker = true;
  LoadPlayers(*state);
  SetBasicScoring(*state, true);
  SetCurrentWeek(*state, 17);

  NflStatsReportOptions& o = league.NflStatsOptions;
  o.TimeFrame = 3;
  o.StartYear = 0;
  o.StartWeek = 1;
  o.EndYear = 5;
  o.EndWeek = 17;
  for (int p = 1; p <= 9; ++p) o.IncludePosition[p] = true;
  for (int p = 1; p <= 9; ++p) {
    o.Sort1[p] = 1;  // fantasy points, then total yards, then NFL points
    o.Sort2[p] = 2;
    o.Sort3[p] = 0;
  }
  o.NumPlayers = 999;
  o.SelectPlayers = 2;
  return state;
}

// The report file goes to a directory of its own, not the program directory.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch directory");
    path_ = pattern + "/";
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void BM_PlayerStatsReportWholeSpan(benchmark::State& bm) {
  SilentHost host;
  auto state = SampleState(host);
  ScratchDir scratch;
  for (auto _ : bm) {
    Report out(scratch.Path(), host, false);
    ReportPlayerStats(*state, out);
  }
  bm.counters["players"] = state->PlayerCount;
  bm.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ReportFilePath(scratch.Path())));
}
BENCHMARK(BM_PlayerStatsReportWholeSpan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
