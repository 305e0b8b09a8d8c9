// The two score reports over a full league on the sample data of the program
// directory: 20 teams in two divisions, each with 50 players of the player
// database (every position loaded) drafted in 50 rounds and ten starters, a head-to-head schedule,
// the standard head-to-head scoring, weeks 1..16 computed from STATS95.F95
// and week 17 current. Each report computes the week itself, as it does when
// the commissioner runs it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/FileIO.h"
#include "engine/NflDataFiles.h"
#include "engine/PlayerLookup.h"
#include "engine/RosterReplay.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "engine/WeekCompute.h"
#include "reports/PlayerScoresReport.h"
#include "reports/ReportOutput.h"
#include "reports/WeeklyResultsReport.h"

namespace vexa {
namespace {

constexpr int kWeek = 17;
constexpr int kRosterSize = 50;

class SampleLeague {
 public:
  SampleLeague() {
    State& s = *state;
    s.ProgramDir = VEXA_PROGRAM_DIR;
    if (!FileExists(s.ProgramDir + kPlayersFileName) || !FileExists(WeekStatsFilePath(s.ProgramDir, 95)))
      return;
    LeagueRecord& league = s.Doc.League;
    league.LeagueName = "Sample League";
    league.NumTeams = kMaxTeams;
    league.NumDivisions = 2;
    league.DivisionNames[1] = "East Division";
    league.DivisionNames[2] = "West Division";
    for (int t = 1; t <= kMaxTeams; ++t) {
      TeamRecord& team = league.Teams[t];
      team.TeamName = "Team Number " + std::to_string(t);
      team.CoachName = "Coach " + std::to_string(t);
      team.TeamCode = "T" + std::to_string(t);
      team.Division = static_cast<std::uint8_t>(1 + (t - 1) % 2);
    }
    for (int p = kPosQB; p <= kPosDB; ++p) league.PlayerDbPositions[p] = true;
    LoadPlayers(s);
    Draft();
    SetCurrentWeek(s, kWeek);
    PickStarters();
    Schedule();
    SetHthScoring(s, true);
    ResultsReportOptions& results = league.ResultsOptions;
    results.PrintWeeklyScores = results.PrintStandings = results.ShowPointsFor = results.ShowPointsAgainst =
        true;
    for (int w = 1; w < kWeek; ++w) {
      SetCurrentWeek(s, w);
      ComputeWeek(s, w);
    }
    SetCurrentWeek(s, kWeek);
    std::filesystem::create_directories(reportDir_);
    ready = true;
  }
  ~SampleLeague() { std::filesystem::remove_all(reportDir_); }
  SampleLeague(const SampleLeague&) = delete;
  SampleLeague& operator=(const SampleLeague&) = delete;

  Report NewReport() {
    return Report(reportDir_.string() + "/", host, state->Doc.MiscScoring.DecimalScoring);
  }

  SilentHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);
  bool ready = false;

 private:
  // The table in name order dealt out round by round, one player a team.
  void Draft() {
    State& s = *state;
    s.Doc.League.NumRounds = kMaxDraftRounds;
    int next = 1;
    for (int r = 1; r <= kMaxDraftRounds && next <= s.PlayerCount; ++r) {
      DraftRound& round = s.Doc.League.DraftRounds[r];
      for (int k = 1; k <= kMaxPicksPerRound && next <= s.PlayerCount; ++k) {
        round.PickCount = static_cast<std::int8_t>(k);
        round.Picks[k].Team = static_cast<std::int8_t>(k);
        round.Picks[k].PlayerId = s.Players[next++].Id;
      }
    }
  }

  // A quarterback, two running backs, three receivers, a tight end, a
  // kicker, a defense and special teams, where the roster has them.
  void PickStarters() {
    State& s = *state;
    for (int team = 1; team <= kMaxTeams; ++team) {
      std::array<int, kMaxPositionCode + 1> wanted{0, 1, 2, 3, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0};
      const RosterList roster = BuildTeamRoster(s, team);
      for (int k = 1; k <= roster.Count; ++k) {
        PlayerRecord& p = s.Players[FindPlayerIndex(s, roster[k].PlayerId)];
        if (wanted[static_cast<std::size_t>(p.Position)]-- <= 0) continue;
        for (int w = 1; w <= kMaxWeeks; ++w) p.StarterFlags[w] = 1;
      }
    }
  }

  void Schedule() {
    for (int w = 1; w <= kMaxWeeks; ++w)
      for (int g = 1; g <= kMaxTeams / 2; ++g) {
        ScheduleGame& game = state->Doc.League.Schedule[w][g];
        game.HomeTeam = static_cast<std::int8_t>(1 + (g - 1 + w) % kMaxTeams);
        game.AwayTeam = static_cast<std::int8_t>(1 + (kMaxTeams - g + w) % kMaxTeams);
      }
  }

  std::filesystem::path reportDir_ =
      std::filesystem::temp_directory_path() / ("vexa-bench-reports-" + std::to_string(::getpid()));
};

SampleLeague& League() {
  static SampleLeague league;
  return league;
}

// Arg: the competition type.
void BM_ReportWeeklyResults(benchmark::State& bench) {
  SampleLeague& league = League();
  if (!league.ready) {
    bench.SkipWithError("no sample data in the program directory");
    return;
  }
  State& s = *league.state;
  s.Doc.League.CompetitionType = static_cast<CompetitionTypeCode>(bench.range(0));
  for (auto _ : bench) {
    // The week as the report runner computes it before the writer.
    ComputeWeek(s, s.CurrentWeek);
    if (s.Doc.League.ResultsOptions.PrintStandings) OrderStandings(s);
    Report out = league.NewReport();
    ReportWeeklyResults(s, out);
  }
  bench.counters["players"] = s.PlayerCount;
}
BENCHMARK(BM_ReportWeeklyResults)
    ->Arg(static_cast<int>(CompetitionTypeCode::HeadToHead))
    ->Arg(static_cast<int>(CompetitionTypeCode::TotalPoints))
    ->Arg(static_cast<int>(CompetitionTypeCode::TotalPointsPlusHeadToHead));

// Arg 0: starters and bench with statistics lines; 1: starters only, without.
void BM_ReportIndividualScores(benchmark::State& bench) {
  SampleLeague& league = League();
  if (!league.ready) {
    bench.SkipWithError("no sample data in the program directory");
    return;
  }
  State& s = *league.state;
  s.Doc.League.CompetitionType = CompetitionTypeCode::HeadToHead;
  s.Doc.League.BreakdownOptions.BreakdownSelect = static_cast<std::int8_t>(bench.range(0));
  s.Doc.League.BreakdownOptions.BreakdownStatsDetail = bench.range(0) == 0;
  std::uintmax_t bytes = 0;
  for (auto _ : bench) {
    const WeekRosters rosters = BuildWeekRosters(s);
    ComputeWeek(s, s.CurrentWeek, rosters);
    Report out = league.NewReport();
    ReportIndividualScores(s, out, rosters);
    bytes = std::filesystem::file_size(out.Path());
  }
  bench.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportIndividualScores)->Arg(0)->Arg(1);

}  // namespace
}  // namespace vexa
