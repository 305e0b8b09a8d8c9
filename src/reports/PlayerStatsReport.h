#pragma once
// The NFL statistics and fantasy points of every player summed over a span of
// weeks, possibly across seasons, as one ranked table per position group. The
// options (time frame, positions, sort keys, players per table, which players)
// are the league record's NflStatsOptions.

namespace vexa {

class Report;
class SeasonStatsTable;
struct State;

// A span of NFL weeks: seasons are two-digit years.
struct StatsSpan {
  int startSeason = 95, startWeek = 1;
  int endSeason = 95, endWeek = 1;
  friend bool operator==(const StatsSpan&, const StatsSpan&) = default;
};

// The span of the options' time frame as of the current week; a start before
// week 1 is carried back into the seasons before.
StatsSpan PlayerStatsSpan(const State& state);

// Report 15. Replays the rosters for the current week first, so that the
// selection by roster status sees the current rosters. The statistics table
// lives only while the report is written.
void ReportPlayerStats(State& state, Report& out);

// One position's (1..9) table of its first `numPlayers` qualifying rows into
// the open report, after sorting the whole table by the position's keys.
// Team offense (6) and head coach (7) have no table: an empty line only.
void WriteStatsGroup(const State& state, Report& out, SeasonStatsTable& table, int position, int numPlayers);

}  // namespace vexa
