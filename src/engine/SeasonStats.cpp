/*
 * Sums weekly statistics into one row per player over a range of NFL weeks and sorts the rows.
 * BuildSeasonStats walks the weeks: ComputePlayerPoints puts a week's events and points into
 * State, then the events and after them the points are added to the table. Both steps reach their
 * rows through FindOrAdd, which keeps an index from player id to row number. Sorting moves the
 * rows and so ends by rebuilding that index; a row number or reference taken before a sort may
 * name another player afterwards.
 */
#include "engine/SeasonStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/PlayerLookup.h"
#include "engine/PlayerPoints.h"
#include "engine/RunError.h"
#include "engine/StatEventKinds.h"
#include "engine/State.h"

namespace vexa {

namespace {

// The season whose line-ups the league's starter flags hold.
constexpr int kLineUpSeason = 95;
// Shifts a signed 16-bit player id to an index from 0: id -32768 goes to slot 0 and 32767 to slot
// 65535.
constexpr int kIdOffset = 32768;

// Codes without a statistics group, such as kPosHC or kPosDL, give kStatsGroupNone; rows of such
// players collect only NFL and fantasy points.
std::uint8_t GroupOfPosition(int position) {
  if (position >= kPosUnassigned && position <= kPosTE) return kStatsGroupOffense;
  switch (position) {
    case kPosD:
      return kStatsGroupDefense;
    case kPosK:
      return kStatsGroupKicker;
    case kPosST:
      return kStatsGroupSpecialTeams;
    default:
      return kStatsGroupNone;
  }
}

// Real points on the scoreboard, independent of the league's scoring rules and of the player's
// group. A touchdown event stands for one touchdown, while the other scoring kinds carry counts in
// their bytes.
int NflPointsOf(const StatEvent& e) {
  switch (e.Kind) {
    case StatEventKind::PassingTd:
    case StatEventKind::RushingTd:
    case StatEventKind::ReceivingTd:
    case StatEventKind::DefensiveTd:
    case StatEventKind::SpecialTeamsTd:
    case StatEventKind::PuntReturnTd:
    case StatEventKind::KickoffReturnTd:
      return 6;
    case StatEventKind::DefensePassing:
      // B6 is the number of safeties, as AddDefense reads it, at 2 points each.
      return 2 * e.B6;
    case StatEventKind::FieldGoal:
      return e.Value > 0 ? 3 : 0;
    case StatEventKind::ExtraPoints:
      return e.B5;
    case StatEventKind::SpecialTeams:
      return 2 * e.B5;
    case StatEventKind::TwoPointConversions:
      return 2 * (e.B5 + e.B6 + e.B7);
    default:
      return 0;
  }
}

void AddOffense(SeasonStatsRow& r, const StatEvent& e) {
  switch (e.Kind) {
    case StatEventKind::Passing:
      r.PassAttempts += e.B5;
      r.PassCompletions += e.B6;
      r.PassYards += e.Value;
      r.PassInterceptions += e.B7;
      break;
    case StatEventKind::PassingTd:
      ++r.PassTDs;
      break;
    case StatEventKind::Rushing:
      r.Rushes += e.B5;
      r.RushYards += e.Value;
      break;
    case StatEventKind::RushingTd:
      ++r.RushTDs;
      break;
    case StatEventKind::Receiving:
      r.Receptions += e.B5;
      r.RecYards += e.Value;
      break;
    case StatEventKind::ReceivingTd:
      ++r.RecTDs;
      break;
    case StatEventKind::TwoPointConversions:
      r.TwoPtPass += e.B5;
      r.TwoPtRush += e.B6;
      r.TwoPtRec += e.B7;
      break;
    // Kinds that belong to another group end here without a counter, though their NFL points are
    // already in the row. Punt and kickoff return touchdowns have no counter in any group.
    default:
      break;
  }
}

void AddDefense(SeasonStatsRow& r, const StatEvent& e) {
  switch (e.Kind) {
    case StatEventKind::DefenseRushing:
      r.DefInterceptions += e.B5;
      r.FumbleRecoveries += e.B6;
      r.Sacks += e.B7;
      r.RushYardsAllowed += e.Value;
      break;
    case StatEventKind::DefensePassing:
      r.PointsAgainst += e.B5;
      r.Safeties += e.B6;
      r.PassYardsAllowed += e.Value;
      break;
    case StatEventKind::DefensiveTd:
      ++r.DefensiveTDs;
      break;
    default:
      break;
  }
}

void AddKicker(SeasonStatsRow& r, const StatEvent& e) {
  switch (e.Kind) {
    case StatEventKind::ExtraPoints:
      r.ExtraPointsMade += e.B5;
      r.ExtraPointsMissed += e.B6;
      break;
    case StatEventKind::FieldGoal: {
      // A made kick carries its distance, a missed one the distance negated
      // (0 counts as a miss from short range).
      const bool made = e.Value > 0;
      // From here on the distance is not negative, so makes and misses share the same bands: 52 is
      // a make of 50 or more, -41 a miss from 35 to 49.
      const int distance = made ? e.Value : -static_cast<int>(e.Value);
      if (made) {
        ++(distance < 35 ? r.FGMadeUnder35 : distance < 50 ? r.FGMade35To49 : r.FGMade50Plus);
        // The template argument is needed because the two operands differ in type, int64 and int.
        // Misses leave the longest kick alone.
        r.LongestFG = std::max<std::int64_t>(r.LongestFG, distance);
      } else {
        ++(distance < 35 ? r.FGMissedUnder35 : distance < 50 ? r.FGMissed35To49 : r.FGMissed50Plus);
      }
      break;
    }
    default:
      break;
  }
}

void AddSpecialTeams(SeasonStatsRow& r, const StatEvent& e) {
  switch (e.Kind) {
    case StatEventKind::SpecialTeams:
      r.ReturnYards += e.Value;
      r.TwoPtMade += e.B5;
      r.TwoPtMissed += e.B6;
      break;
    case StatEventKind::SpecialTeamsTd:
      ++r.STTDs;
      break;
    default:
      break;
  }
}

void AddWeekEvents(const State& state, SeasonStatsTable& table) {
  const WeekStatRecord& week = state.WeekStats;
  for (int i = 1; i <= week.Count; ++i) {
    const StatEvent& e = week.Events[i];
    // The reference holds only until the next new player is appended, which may move the rows;
    // nothing below adds one before the loop fetches the next row.
    SeasonStatsRow& row = table.FindOrAdd(e.PlayerId);
    row.NflPoints += NflPointsOf(e);
    // The group follows the position in the player table, not the kind of event. A kicker's
    // rushing touchdown thus adds 6 NFL points to his row but leaves RushTDs at 0.
    const std::uint8_t group = GroupOfPosition(state.Players[FindPlayerIndex(state, e.PlayerId)].Position);
    if (group == kStatsGroupNone) continue;
    row.Group = group;
    switch (group) {
      case kStatsGroupOffense:
        AddOffense(row, e);
        break;
      case kStatsGroupDefense:
        AddDefense(row, e);
        break;
      case kStatsGroupKicker:
        AddKicker(row, e);
        break;
      default:
        AddSpecialTeams(row, e);
        break;
    }
  }
}

// Every filled row of the points table counts, also when the week had more
// player runs than the player table has players.
void AddWeekPoints(const State& state, SeasonStatsTable& table, int season, int week) {
  for (const PlayerPointsRow& p : state.PlayerPoints) {
    // Unfilled rows are skipped, not treated as the end, so filled rows after a gap still count.
    if (p.PlayerId == kNoPlayerId) continue;
    // A player first met here gets a row whose Group stays none until one of his events sets it.
    SeasonStatsRow& row = table.FindOrAdd(p.PlayerId);
    row.FantasyPoints += p.Points;
    // The season test comes first so that the flags, which hold one season's line-ups, are not
    // applied to the same week number of another season.
    if (season == kLineUpSeason && state.Players[FindPlayerIndex(state, p.PlayerId)].StarterFlags[week] == 1)
      row.StarterPoints += p.Points;
  }
}

// Points that are not a number sort below every other value, so that the
// order stays a strict one.
double SortableValue(double v) {
  // The sort is descending, so such a row comes last for that key.
  return std::isnan(v) ? -std::numeric_limits<double>::infinity() : v;
}

}  // namespace

int NflWeeksInSeason(int season) {
  return season == 93 ? 18 : 17;
}

SeasonStatsRow& SeasonStatsTable::operator[](int i) {
  CheckRange(i, 1, Count());
  return rows_[static_cast<std::size_t>(i - 1)];
}

const SeasonStatsRow& SeasonStatsTable::operator[](int i) const {
  CheckRange(i, 1, Count());
  return rows_[static_cast<std::size_t>(i - 1)];
}

int SeasonStatsTable::Find(int playerId) const {
  // Before the first row the index has no elements, so the empty test has to precede the
  // subscript. An id outside 16 bits simply has no row here, whereas FindOrAdd raises a range
  // check for it.
  if (rowOfId_.empty() || playerId < -kIdOffset || playerId >= kIdOffset) return 0;
  return rowOfId_[static_cast<std::size_t>(playerId + kIdOffset)];
}

SeasonStatsRow& SeasonStatsTable::FindOrAdd(int playerId) {
  CheckRange(playerId, -kIdOffset, kIdOffset - 1);
  if (const int row = Find(playerId); row != 0) return rows_[static_cast<std::size_t>(row - 1)];
  // Tested before anything is changed, so a refused player leaves the table as it was. The limit
  // also keeps every row number within the 16-bit index entries.
  if (Count() >= kMaxSeasonStatsRows) {
    throw RunError(
        RunErrorKind::Other,
        "More than 1500 players have statistics in the chosen weeks, the most the statistics table "
        "holds: choose a shorter time frame");
  }
  // One slot for each possible 16-bit id, 65536 in all, allocated once; 0 can mean "no row"
  // because rows count from 1.
  if (rowOfId_.empty()) rowOfId_.assign(2 * kIdOffset, 0);
  rows_.emplace_back();
  rows_.back().PlayerId = static_cast<std::int16_t>(playerId);
  // Count() already includes the row just appended, so it is that row's 1-based number; this must
  // stay after the append.
  rowOfId_[static_cast<std::size_t>(playerId + kIdOffset)] = static_cast<std::int16_t>(Count());
  return rows_.back();
}

void SeasonStatsTable::RebuildIndex() {
  if (rowOfId_.empty()) return;
  // Rewriting the entries of the present players is enough: a sort neither adds nor drops a
  // player, so the zeros of all other ids remain right.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    rowOfId_[static_cast<std::size_t>(rows_[i].PlayerId + kIdOffset)] = static_cast<std::int16_t>(i + 1);
}

SeasonStatsTable BuildSeasonStats(State& state, int startSeason, int startWeek, int endSeason, int endWeek) {
  CheckRange(startSeason, kFirstStatsSeason, kLastStatsSeason);
  CheckRange(endSeason, kFirstStatsSeason, kLastStatsSeason);
  CheckRange(startWeek, 1, kMaxWeeks);
  CheckRange(endWeek, 1, kMaxWeeks);

  SeasonStatsTable table;
  int season = startSeason;
  int week = startWeek;
  do {
    // Must come first in each round, because both steps below read the week it leaves in State.
    ComputePlayerPoints(state, season, week);
    {
      BusyCursor busy(state.host);
      AddWeekEvents(state, table);
    }
    // Taking the events before the points also fixes the unsorted order: players follow the week's
    // events, and those with points only come after them.
    AddWeekPoints(state, table, season, week);
    // The length of the current season decides the step. From week 17 of 93 through week 1 of 94
    // the loop takes 93/17, 93/18 and 94/1, since 93 has 18 weeks; it then stops at 94/2.
    if (++week > NflWeeksInSeason(season)) {
      week = 1;
      ++season;
    }
  } while (season < endSeason || (season == endSeason && week <= endWeek));
  return table;
}

int FindStatsRow(const SeasonStatsTable& table, int playerId) {
  return table.Find(playerId);
}

double SeasonStatsKeyValue(const SeasonStatsRow& r, int key) {
  CheckRange(key, 1, kSeasonStatsKeyCount);
  // Every counter of another group is 0, so summing over the groups gives
  // each group's own total.
  switch (key) {
    case 1:
      return static_cast<double>(r.NflPoints);
    case 2:
      return r.FantasyPoints;
    case 3:
      // For a team defense this total is the yards it allowed, and for special teams the return
      // yards.
      return static_cast<double>(r.PassYards + r.RushYards + r.RecYards + r.RushYardsAllowed +
                                 r.PassYardsAllowed + r.ReturnYards);
    case 4:
      return static_cast<double>(r.PassYards);
    case 5:
      return static_cast<double>(r.RushYards);
    case 6:
      return static_cast<double>(r.RecYards);
    case 7:
      return static_cast<double>(r.PassTDs);
    case 8:
      return static_cast<double>(r.RushTDs);
    case 9:
      return static_cast<double>(r.RecTDs);
    case 10:
      return static_cast<double>(r.PassAttempts);
    case 11:
      return static_cast<double>(r.PassCompletions);
    case 12:
      return static_cast<double>(r.Rushes);
    case 13:
      return static_cast<double>(r.Receptions);
    case 14:
      return static_cast<double>(r.PassInterceptions);
    case 15:
      // Made field goals are kept by distance band only, so the total is formed here.
      return static_cast<double>(r.FGMadeUnder35 + r.FGMade35To49 + r.FGMade50Plus);
    case 16:
      return static_cast<double>(r.ExtraPointsMade);
    case 17:
      return static_cast<double>(r.PointsAgainst);
    case 18:
      return static_cast<double>(r.DefensiveTDs);
    case 19:
      return static_cast<double>(r.RushYardsAllowed + r.PassYardsAllowed);
    case 20:
      return static_cast<double>(r.PassYardsAllowed);
    case 21:
      return static_cast<double>(r.RushYardsAllowed);
    case 22:
      return static_cast<double>(r.DefInterceptions);
    case 23:
      return static_cast<double>(r.Sacks);
    case 24:
      return static_cast<double>(r.FumbleRecoveries);
    case 25:
      return static_cast<double>(r.Safeties);
    case 26:
      return static_cast<double>(r.ReturnYards);
    // Only key 27 gets here, as the range check above has refused everything beyond it.
    default:
      return static_cast<double>(r.STTDs);
  }
}

void SortSeasonStats(SeasonStatsTable& table, int key1, int key2, int key3) {
  // The keys are checked before the early return, so a bad key is an error even for an empty
  // table.
  CheckRange(key1, 1, kSeasonStatsKeyCount);
  CheckRange(key2, 1, kSeasonStatsKeyCount);
  CheckRange(key3, 1, kSeasonStatsKeyCount);
  if (table.Count() <= 1) return;
  const int keys[] = {key1, key2, key3};
  std::stable_sort(table.rows_.begin(), table.rows_.end(),
                   [&keys](const SeasonStatsRow& a, const SeasonStatsRow& b) {
                     for (const int key : keys) {
                       const double va = SortableValue(SeasonStatsKeyValue(a, key));
                       const double vb = SortableValue(SeasonStatsKeyValue(b, key));
                       // A tie moves on to the next key; repeating a key is harmless, as it ties
                       // again.
                       if (va != vb) return va > vb;
                     }
                     // Rows equal in all keys must compare as false both ways; the stable sort
                     // then keeps their earlier order.
                     return false;
                   });
  // Without this, Find would still return the row numbers from before the sort.
  table.RebuildIndex();
}

}  // namespace vexa
