// The reports by number: the options dialog each runs and its writer. A
// report whose writer is not built yet has a null writer: it still runs its
// options dialog, and the viewer shows the report file as it stands.
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "engine/WeekCompute.h"
#include "reports/DraftReports.h"
#include "reports/FantasyScheduleReports.h"
#include "reports/LeagueReports.h"
#include "reports/LineUpReports.h"
#include "reports/NflPlayerReports.h"
#include "reports/NflScheduleReports.h"
#include "reports/PlayerProfileReport.h"
#include "reports/PlayerScoresReport.h"
#include "reports/PlayerStatsReport.h"
#include "reports/ReportOutput.h"
#include "reports/WeeklyResultsReport.h"
#include "ui/reports/ReportRunner.h"

namespace vexa::ui {

namespace {

using enum ReportOptions;

void PlayersAlphabetical(State& state, Report& out, const NflReportChoice& choice) {
  ReportPlayersAlphabetical(state, out, choice.playersToSelect);
}

void PerformanceInfo(State& state, Report& out, const NflReportChoice& choice) {
  ReportPerformanceInfo(state, out, choice.playerId);
}

// The score reports write the current week as computed here, so that their
// writers only read.
void WeeklyResults(State& state, Report& out, const NflReportChoice&) {
  ComputeWeek(state, state.CurrentWeek);
  // Ranked only when the report shows them: the results alone leave the
  // standings in team order.
  if (state.Doc.League.ResultsOptions.PrintStandings) OrderStandings(state);
  ReportWeeklyResults(state, out);
}

void IndividualScores(State& state, Report& out, const NflReportChoice&) {
  // One replay of the rosters serves the week's scores and every team's block.
  const WeekRosters rosters = BuildWeekRosters(state);
  ComputeWeek(state, state.CurrentWeek, rosters);
  ReportIndividualScores(state, out, rosters);
}

const ReportEntry kReports[] = {
    {-99, None, nullptr, "VEXAW95A.DOC"},  // Help, View VEXAW95A.DOC
    {-2, None, Plain<ReportDraftWorksheet>},
    {-1, None, Plain<ReportDraftOrder>},
    {0, None, nullptr, "PRESEAS.F95"},  // NFL preseason schedule
    {1, None, Plain<ReportNflWeekSchedule>},
    {2, None, Plain<ReportNflSeasonSchedule>},
    {3, NflTeam, ByTeam<ReportAllNflTeamSchedules, ReportNflTeamSchedule>},
    {10, None, Plain<ReportRookieList>},
    {11, NflTeam, ByTeam<ReportAllNflTeamRosters, ReportNflTeamRoster>},
    {12, NflPlayersToSelect, PlayersAlphabetical},
    {13, NflPosition, ByPosition<ReportAllPositionPlayers, ReportPositionPlayers>},
    {14, NflPlayer, PerformanceInfo},
    {15, NflStats, Plain<ReportPlayerStats>},
    {31, None, Plain<ReportDraftPickSummary>},
    {32, None, Plain<ReportRosters>},
    {33, None, Plain<ReportTransactionsToDate>},
    {34, None, Plain<ReportTransactionsThisWeek>},
    {35, ScoresStandings, WeeklyResults},
    {37, ScoringBreakdown, IndividualScores},
    {40, None, Plain<ReportLeagueInfo>},
    {41, None, Plain<ReportTeamSchedules>},
    {42, None, Plain<ReportWeeklySchedule>},
    {43, None, Plain<ReportStartingLineUps>},
    {44, None, Plain<ReportKittyTransactions>},
};

}  // namespace

std::span<const ReportEntry> ReportTable() {
  return kReports;
}

}  // namespace vexa::ui
