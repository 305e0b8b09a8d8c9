#pragma once
// The weekly results and standings report: the current week's head-to-head
// scores and the standings through it, division by division.

namespace vexa {

class Report;
struct State;

// Report 35 of the current week, which the caller has computed (ComputeWeek)
// and, when the standings are printed, ranked (OrderStandings): the results
// and the standings as the league's results options ask. With neither asked
// for the report is empty.
void ReportWeeklyResults(const State& state, Report& out);

// The week's games with both teams' scores, into the open report; in a
// total-points league the title alone. Reads the computed week.
void WriteWeekResults(const State& state, Report& out);

// The standings through the current week, one block per division, into the
// open report; expects the standings already ordered. Teams whose division
// is none of the league's follow in a last block without a name.
void WriteStandings(const State& state, Report& out);

}  // namespace vexa
