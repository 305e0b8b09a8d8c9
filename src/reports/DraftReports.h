#pragma once
// The draft worksheet and the two lists of the draft's picks.

namespace vexa {

class Report;
struct State;

// Report -2: a blank worksheet, writing lines per position in use.
void ReportDraftWorksheet(const State& state, Report& out);

// Report -1: the picking order, round by round, before the draft.
void ReportDraftOrder(const State& state, Report& out);

// Report 31: who took whom, with the price in an auction draft.
void ReportDraftPickSummary(const State& state, Report& out);

}  // namespace vexa
