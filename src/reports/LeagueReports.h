#pragma once
// The team information report and the kitty report: stored league data,
// printed as it stands.

namespace vexa {

class Report;
struct State;

// Report 40: league name, commissioner and every team's contact data, two
// teams side by side in columns of 40.
void ReportLeagueInfo(const State& state, Report& out);

// Report 44: every team's kitty entries with the running balance.
void ReportKittyTransactions(const State& state, Report& out);

// One team's block of the kitty report, into the open report.
void WriteTeamKitty(const State& state, Report& out, int team);

}  // namespace vexa
