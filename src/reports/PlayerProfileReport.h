#pragma once
// One player's season week by week: his fantasy points of each week up to the
// current one under the league's rules, and the NFL statistics behind them.
// Every week is scored again (statistics read, points computed, rosters
// replayed for it), so the points table and the week's stat events hold the
// current week's data afterwards.

namespace vexa {

class Report;
struct State;

// Report 14: the title, the week blocks, and the roster replay for the
// current week once the file is closed.
void ReportPerformanceInfo(State& state, Report& out, int playerId);

// The blocks of weeks 1..CurrentWeek into the open report. Each week is made
// the current week while it is scored; CurrentWeek and the rosters of the
// current week are back in place afterwards, also when a week fails (a
// statistics file that ends before the current week).
void WritePlayerWeeklyPerformance(State& state, Report& out, int playerId);

}  // namespace vexa
