#pragma once
// The NFL regular-season schedule and its results, from the NFL information
// file: one week, the whole season, and the season of one NFL team or of
// every team in turn.

namespace vexa {

class Report;
struct State;

// Weeks after the regular season: no schedule is printed for them.
inline constexpr int kLastNflRegularWeek = 17;

// One week's game lines into the open report: every slot of the week, a day
// heading at each change of day; a week above 17 gets the playoff line only.
// A kickoff hour above 11 or a team number outside 0..30 is a RunError.
void WriteNflWeekSchedule(const State& state, Report& out, int week);

// Report 1: the current week.
void ReportNflWeekSchedule(const State& state, Report& out);

// Report 2: weeks 1..21 in turn.
void ReportNflSeasonSchedule(const State& state, Report& out);

// One NFL team's (1..30) weeks 1..17 into the open report.
void WriteNflTeamSchedule(const State& state, Report& out, int team);

// Report 3 for one NFL team.
void ReportNflTeamSchedule(const State& state, Report& out, int team);

// Report 3 for "(All Teams)": the 30 teams' blocks, each followed by an empty
// line.
void ReportAllNflTeamSchedules(const State& state, Report& out);

}  // namespace vexa
