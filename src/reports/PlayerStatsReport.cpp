/*
 * Turns the league's NflStatsOptions into a span of weeks, has one statistics table built for that
 * span, and prints a ranked table from it for each selected position. ReportPlayerStats runs the
 * sequence: span, roster status, statistics, then the open report. WriteStatsGroup is called once
 * per position and re-sorts the one shared table in place, so the order left by one group carries
 * into the next. The small helpers each give a piece of a row, and their widths have to add up to
 * the fixed heading strings.
 */
#include "reports/PlayerStatsReport.h"

#include <cmath>
#include <string>

#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/RosterReplay.h"
#include "engine/RunError.h"
#include "engine/SeasonStats.h"
#include "engine/State.h"
#include "reports/NflPlayerReports.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

constexpr int kLastStatsPosition = kPosD;  // 9

// Time frames of the options.
constexpr int kCurrentWeekOnly = 0;
constexpr int kPastWeeks = 1;
constexpr int kFromWeek = 2;
constexpr int kWeekRange = 3;

// The width is a minimum: a longer number is written whole and pushes the rest of the row to the
// right.
std::string W(long long value, int width) {
  return IntToStrW(value, width);
}

// "made/attempted" with the two widths.
std::string OfTries(long long made, int madeWidth, long long tries, int triesWidth) {
  return W(made, madeWidth) + "/" + W(tries, triesWidth);
}

// Both pointers are set or both are null; a null `group` tells WriteStatsGroup that the position
// has no table.
struct GroupLines {
  const char* group;
  const char* columns;
};

// The heading lines of positions 1..9; positions 6 and 7 have none.
GroupLines HeadingOf(int position) {
  // Shared by wide receivers and tight ends, whose rows also share one case in Columns.
  static constexpr const char* kReceivingFirst =
      "                           -Receiving-  --Rushing--  ---Passing--  ---Points--";
  switch (position) {
    case kPosQB:
      return {"                           ----------Passing---------  --Rushing--  ---Points--",
              "QUARTERBACKS               Att Comp   Pct Yrds TD Int  Car Yrds TD  NFL FFL FPP"};
    case kPosRB:
      return {"                           --Rushing--  -Receiving-  ---Passing--  ---Points--",
              "RUNNING BACKS              Car Yrds TD  Rec Yrds TD  Tries Yds TD  NFL FFL FPP"};
    case kPosWR:
      return {kReceivingFirst,
              "WIDE RECEIVERS             Rec Yrds TD  Car Yrds TD  Tries Yds TD  NFL FFL FPP"};
    case kPosTE:
      return {kReceivingFirst,
              "TIGHT ENDS                 Rec Yrds TD  Car Yrds TD  Tries Yds TD  NFL FFL FPP"};
    case kPosK:
      return {"                             ---------Field Goals---------  Extra  ---Points--",
              "KICKERS                      0-34  35-49   50+   Total Lng   Pts   NFL FFL FPP"};
    case kPosST:
      return {"                                 2 point         ---Points--",
              "SPECIAL TEAMS           Yards  Conversions  TDs  NFL FFL FPP"};
    case kPosD:
      return {"                                Fum         Pts   Yards Allowed   ---Points--",
              "TEAM DEFENSES           Int Sax Rec Saf TDs Alwd  Rush Pass Totl  NFL FFL FPP"};
    default:
      return {nullptr, nullptr};
  }
}

// The statistics group whose rows a position's table lists.
int GroupOf(int position) {
  switch (position) {
    case kPosK:
      return kStatsGroupKicker;
    case kPosST:
      return kStatsGroupSpecialTeams;
    case kPosD:
      return kStatsGroupDefense;
    default:
      return kStatsGroupOffense;
  }
}

std::string PassingTries(const SeasonStatsRow& r) {
  return OfTries(r.PassAttempts, 4, r.PassCompletions, 2) + W(r.PassYards, 4) + W(r.PassTDs, 3);
}

// Each case must follow the order and widths of the same position's strings in HeadingOf; a change
// to one needs the same change in the other.
std::string Columns(const SeasonStatsRow& r, int position) {
  switch (position) {
    case kPosQB: {
      // Without the test for zero attempts, 0/0 would give a NaN and print as text in the column.
      // 13 completions in 20 attempts give 65.0, written as "  65.0".
      const double pct = r.PassAttempts == 0 ? 0.0
                                             : static_cast<double>(r.PassCompletions) /
                                                   static_cast<double>(r.PassAttempts) * 100.0;
      return W(r.PassAttempts, 4) + W(r.PassCompletions, 5) + RealToStrW(pct, 6, 1) + W(r.PassYards, 5) +
             W(r.PassTDs, 3) + W(r.PassInterceptions, 4) + W(r.Rushes, 5) + W(r.RushYards, 5) +
             W(r.RushTDs, 3);
    }
    case kPosRB:
      return W(r.Rushes, 4) + W(r.RushYards, 5) + W(r.RushTDs, 3) + W(r.Receptions, 5) + W(r.RecYards, 5) +
             W(r.RecTDs, 3) + PassingTries(r);
    case kPosWR:
    case kPosTE:
      return W(r.Receptions, 4) + W(r.RecYards, 5) + W(r.RecTDs, 3) + W(r.Rushes, 5) + W(r.RushYards, 5) +
             W(r.RushTDs, 3) + PassingTries(r);
    case kPosK: {
      // The table holds made and missed kicks per distance, so attempts are their sum: 3 made and
      // 1 missed under 35 print as "   3/ 4". The Total column adds up the three distances in the
      // same way.
      const long long made = r.FGMadeUnder35 + r.FGMade35To49 + r.FGMade50Plus;
      const long long missed = r.FGMissedUnder35 + r.FGMissed35To49 + r.FGMissed50Plus;
      return OfTries(r.FGMadeUnder35, 4, r.FGMadeUnder35 + r.FGMissedUnder35, 2) +
             OfTries(r.FGMade35To49, 4, r.FGMade35To49 + r.FGMissed35To49, 2) +
             OfTries(r.FGMade50Plus, 4, r.FGMade50Plus + r.FGMissed50Plus, 2) +
             OfTries(made, 4, made + missed, 2) + W(r.LongestFG, 4) +
             OfTries(r.ExtraPointsMade, 4, r.ExtraPointsMade + r.ExtraPointsMissed, 2);
    }
    case kPosST:
      return W(r.ReturnYards, 6) + W(r.TwoPtMade, 5) + " /" + W(r.TwoPtMade + r.TwoPtMissed, 3) +
             W(r.STTDs, 8);
    case kPosD:
      return W(r.DefInterceptions, 4) + W(r.Sacks, 4) + W(r.FumbleRecoveries, 4) + W(r.Safeties, 4) +
             W(r.DefensiveTDs, 4) + W(r.PointsAgainst, 5) + W(r.RushYardsAllowed, 6) +
             W(r.PassYardsAllowed, 5) + W(r.RushYardsAllowed + r.PassYardsAllowed, 5);
    // Not reached from WriteStatsGroup, which returns before its row loop for a position without
    // headings.
    default:
      return "";
  }
}

// Name and team abbreviation for players (23 characters), the club's full
// name for its special teams and defense (20).
std::string NamePart(const State& state, const PlayerRecord& player, int position) {
  // Special teams and defense rows are 3 characters shorter here, and their heading strings start
  // the numbers 3 columns earlier to match. PadToWidth does not cut, so a club name over 20
  // characters shifts its row.
  const NflTeamRecord& team = NflTeamTable()[player.NflTeam];
  if (position == kPosST || position == kPosD) return PadToWidth(team.FullName.Str(), 20);
  return PlayerNameById(state, player.Id) + team.Abbr.Str();
}

}  // namespace

StatsSpan PlayerStatsSpan(const State& state) {
  const NflStatsReportOptions& o = state.Doc.League.NflStatsOptions;
  const int current = state.CurrentWeek;
  // Starts as the current week alone; the cases below overwrite just the ends that their time
  // frame moves.
  StatsSpan span{kLastStatsSeason, current, kLastStatsSeason, current};
  switch (o.TimeFrame) {
    case kCurrentWeekOnly:
      break;
    case kPastWeeks:
      span.startWeek = current - o.PastWeekNum;
      // Week 0 also belongs to the season before, hence the test against 1. In week 3 with
      // PastWeekNum 5 the start is -2; if the previous season has 17 weeks, that becomes its week
      // 15. The loop repeats when the count reaches back over more than one season.
      while (span.startWeek < 1) {
        --span.startSeason;
        span.startWeek += NflWeeksInSeason(span.startSeason);
      }
      break;
    case kFromWeek:
      // The year options are stored as offsets from kFirstStatsSeason, not as years. The end stays
      // at the current week in this case.
      span.startSeason = o.StartingYear + kFirstStatsSeason;
      span.startWeek = o.StartingWeekNum;
      break;
    case kWeekRange:
      span.startSeason = o.StartYear + kFirstStatsSeason;
      span.startWeek = o.StartWeek;
      span.endSeason = o.EndYear + kFirstStatsSeason;
      span.endWeek = o.EndWeek;
      break;
    default:
      throw RunError(RunErrorKind::RangeCheck);
  }
  return span;
}

void ReportPlayerStats(State& state, Report& out) {
  const NflStatsReportOptions& o = state.Doc.League.NflStatsOptions;
  // Worked out before out.Open(), so an unknown time frame throws while the previous report file
  // is still untouched.
  const StatsSpan span = PlayerStatsSpan(state);
  // The rows are chosen by roster status: bring it to the current week.
  RebuildRosterStatus(state);
  SeasonStatsTable table =
      BuildSeasonStats(state, span.startSeason, span.startWeek, span.endSeason, span.endWeek);

  out.Open();
  out.WriteLine(state.Doc.League.LeagueName.Str() + " Player Stats");
  // Seasons are two-digit years, so the literal "19" completes them: 95 prints as 1995.
  out.WriteLine(" from 19" + std::to_string(span.startSeason) + " Week #" + std::to_string(span.startWeek) +
                " through 19" + std::to_string(span.endSeason) + " Week #" + std::to_string(span.endWeek));
  // Explains the star that WriteStatsGroup puts on available players. The star itself depends on
  // roster status alone, whichever players are selected.
  if (o.SelectPlayers == kSelectBoth) out.WriteLine(" * indicates that the player is available");
  for (int position = 1; position <= kLastStatsPosition; ++position) {
    // A position left out is not sorted either, which can change how ties fall in the tables after
    // it.
    if (o.IncludePosition[position]) WriteStatsGroup(state, out, table, position, o.NumPlayers);
  }
  out.Close();
}

void WriteStatsGroup(const State& state, Report& out, SeasonStatsTable& table, int position, int numPlayers) {
  // Comes first because `position` indexes the sort key arrays below.
  CheckRange(position, 1, kLastStatsPosition);
  const NflStatsReportOptions& o = state.Doc.League.NflStatsOptions;
  out.WriteLine("");
  // The stored keys are list indexes from 0. Every group sorts, so that rows
  // equal in a later group's keys keep the order the earlier sorts left.
  SortSeasonStats(table, o.Sort1[position] + 1, o.Sort2[position] + 1, o.Sort3[position] + 1);
  const GroupLines heading = HeadingOf(position);
  // Stands after the sort on purpose of order: positions 6 and 7 print just the blank line, yet
  // their sort still affects ties in later groups.
  if (heading.group == nullptr) return;
  out.WriteLine(heading.group);
  out.WriteLine(heading.columns, Underline::Equals);

  const int group = GroupOf(position);
  int count = 0;
  // `count` advances only for rows that are printed, so skipped rows use up neither a rank nor a
  // place in numPlayers. With numPlayers 0 the headings appear alone.
  for (int i = 1; i <= table.Count() && count < numPlayers; ++i) {
    const SeasonStatsRow& row = table[i];
    const int index = FindPlayerIndex(state, row.PlayerId);
    if (index == 0) continue;  // no longer in the player table
    const PlayerRecord& player = state.Players[index];
    // The table mixes all positions and groups, so a row must match both the player's position and
    // the statistics group whose columns are about to be printed.
    if (!PassesSelection(player, o.SelectPlayers) || player.Position != position || row.Group != group)
      continue;
    ++count;
    // The rank keeps to two characters by dropping the hundreds: the 100th row shows " 0" and the
    // 101st " 1".
    out.line = W(count % 100, 2);
    out.line += player.RosterStatus == RosterStatusCode::Available ? '*' : ' ';
    out.line += NamePart(state, player, position);
    out.line += Columns(row, position);
    // Fantasy points are rounded to whole numbers even in a league with decimal scoring, because
    // the headings have fixed widths; 12.5 prints as "  13".
    out.line +=
        W(row.NflPoints, 5) + RealToStrW(row.FantasyPoints, 4, 0) + RealToStrW(row.StarterPoints, 4, 0);
    out.WriteReportLine();
  }
}

}  // namespace vexa
