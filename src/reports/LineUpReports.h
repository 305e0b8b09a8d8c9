#pragma once
// The reports about the fantasy teams in the current week: the starting
// line-ups of each game, the transactions of one week or of every week so
// far, and every team's roster.

namespace vexa {

class Report;
struct State;

// Report 43: for every game of the current week, both teams' starters side
// by side in columns of 40. A game slot without a home team gets no block.
void ReportStartingLineUps(const State& state, Report& out);

// One game's block of the line-up report, into the open report: team A in
// characters 1..40, team B (0 for none) from character 41.
void WriteTeamLineUp(const State& state, Report& out, int teamA, int teamB);

// One week's pick-ups, drops and moves to and from injured reserve and the
// protected pool, into the open report. Keepers and trades are not listed.
void WriteWeekTransactions(const State& state, Report& out, int week);

// Report 34: the transactions of the current week.
void ReportTransactionsThisWeek(const State& state, Report& out);

// Report 33: the transactions of weeks 1 to the current week, week by week.
void ReportTransactionsToDate(const State& state, Report& out);

// Report 32: every team's roster at the current week, two teams side by side.
// Switches the run's NFL team names to nicknames for good.
void ReportRosters(State& state, Report& out);

// Two teams' rosters side by side, into the open report: team A in
// characters 1..41, team B from character 42. A team B above NumTeams is
// none, and team A then stands alone.
void WriteRosterPair(const State& state, Report& out, int teamA, int teamB);

}  // namespace vexa
