#pragma once
// The individual player scores report: every rostered player's points of the
// current week, team by team, with who started and who should have, the
// starters' and bench totals, and on request each player's statistics line.

namespace vexa {

class Report;
struct State;
struct WeekRosters;

// Report 37 of the current week, which the caller has computed on `rosters`
// (ComputeWeek with BuildWeekRosters): every team's block as the league's
// breakdown options ask (starters and bench, or starters only; statistics
// lines or not).
void ReportIndividualScores(const State& state, Report& out, const WeekRosters& rosters);

// One team's block (team 1..20), into the open report. Reads the computed
// week's player points and stat events.
void WriteTeamPlayerScores(const State& state, Report& out, int team);

// The line of one player's statistics in the week's stat events, laid out for
// his position (0..13), into the open report; nothing when he has no event.
void WritePlayerStatDetail(const State& state, Report& out, int playerId, int position);

}  // namespace vexa
