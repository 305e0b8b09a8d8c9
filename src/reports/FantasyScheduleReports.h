#pragma once
// The league's head-to-head schedule, all 21 weeks, in two layouts.

namespace vexa {

class Report;
struct State;

// Report 42: every week's games by team name.
void ReportWeeklySchedule(const State& state, Report& out);

// One week's block of the full format, into the open report.
void WriteWeekSchedule(const State& state, Report& out, int week);

// Report 41: a grid of opponents' team numbers, a row per week and a column
// per team.
void ReportTeamSchedules(const State& state, Report& out);

}  // namespace vexa
