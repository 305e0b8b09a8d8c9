/*
 * Scores one fantasy week and builds the standings through it, with State as the shared store.
 * ComputeWeek fixes the order of the steps: opponents, player points, team scores with their
 * bonuses, opponents' points, standings; later steps read what earlier ones stored. TeamTotals
 * keeps the starters' sums, while WeekScores keeps the Points that decide games, and bonuses go
 * only to the latter. BuildStandings leaves the rows in team order, so a caller that wants a
 * ranking calls OrderStandings afterwards.
 */
#include "engine/WeekCompute.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/PlayerLookup.h"
#include "engine/PlayerPoints.h"
#include "engine/RosterReplay.h"
#include "engine/RunError.h"
#include "engine/StatEventIndex.h"
#include "engine/StatEventKinds.h"
#include "engine/State.h"

namespace vexa {

namespace {

// Fantasy weeks are scored from the statistics of the 1995 season.
constexpr int kFantasySeason = 95;

// The team categories that the starters' statistics fill.
enum TeamCategory : int {
  // The values index TeamWeekRow::Cat and the list of category bonuses alike, so they cannot be
  // renumbered on their own. Numbers not listed, such as 2, get nothing added and stay 0.
  kCatPassingTD = 0,
  kCatPassingYards = 1,
  kCatPassAttempts = 3,
  kCatCompletions = 4,
  kCatInterceptions = 6,
  kCatRushingTD = 8,
  kCatRushingYards = 9,
  kCatRushes = 11,
  kCatReceivingTD = 12,
  kCatReceivingYards = 13,
  kCatReceptions = 15,
  kCatTotalYardage = 16,
};

// The count is checked before it bounds a loop over tables of kMaxTeams rows. 0 passes, and the
// loops over teams are then empty.
int CheckedNumTeams(const State& state) {
  CheckRange(static_cast<int>(state.Doc.League.NumTeams), 0, kMaxTeams);
  return state.Doc.League.NumTeams;
}

// Each player's week points by id, found by binary search instead of a pass
// over all rows of the points table per player. A player with several rows
// has the points of the first, as FindPlayerPointsIndex finds it.
class PointsById {
 public:
  explicit PointsById(const PlayerPointsTable& table) {
    rows_.reserve(kMaxWeekStatEvents);
    // Rows without a player are dropped, so a lookup of kNoPlayerId finds nothing and gives 0.
    for (const PlayerPointsRow& row : table)
      if (row.PlayerId != kNoPlayerId) rows_.push_back(row);
    // Stable, so that the first row of an id stays ahead of the others.
    std::stable_sort(rows_.begin(), rows_.end(), IdLess);
  }

  // lower_bound stops at the first id not below playerId, so the id has to be compared again. With
  // ids 3, 7, 7 a search for 5 stops at the first 7 and gives 0. The 0.0f of the search row is not
  // compared.
  float Of(std::int16_t playerId) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), PlayerPointsRow{playerId, 0.0f}, IdLess);
    return it != rows_.end() && it->PlayerId == playerId ? it->Points : 0.0f;
  }

 private:
  // The sort and the search must share this order, or lower_bound could miss rows.
  static bool IdLess(const PlayerPointsRow& a, const PlayerPointsRow& b) { return a.PlayerId < b.PlayerId; }
  // Copies of the table's rows: points computed after construction are not seen here.
  std::vector<PlayerPointsRow> rows_;
};

// Adds a starter's events to his team's category sums. `position` is 0..4;
// position 0 has no yardage flags, so its yardage never reaches the total.
void AddStarterCategories(TeamWeekRow& row, std::span<const StatEvent> events, int position,
                          const MiscScoringSettings& misc) {
  auto& cat = row.Cat;
  // The position test comes first, so CountsYardage is not asked about an unassigned position.
  auto yardageCounts = [&](int kind) {
    return position != kPosUnassigned && misc.CountsYardage(position, kind);
  };
  for (const StatEvent& e : events) {
    switch (e.Kind) {
      case StatEventKind::PassingTd:
        cat[kCatPassingTD] += 1.0f;
        break;
      case StatEventKind::Passing:
        cat[kCatPassAttempts] += e.B5;
        cat[kCatCompletions] += e.B6;
        cat[kCatInterceptions] += e.B7;
        cat[kCatPassingYards] += e.Value;
        // The yards count in their own category in any case; only the total depends on the
        // league's setting. 250 yards that do not count for this position add 250 to passing yards
        // and nothing to total yardage.
        if (yardageCounts(kYardsPassing)) cat[kCatTotalYardage] += e.Value;
        break;
      case StatEventKind::RushingTd:
        cat[kCatRushingTD] += 1.0f;
        break;
      case StatEventKind::Rushing:
        cat[kCatRushes] += e.B5;
        cat[kCatRushingYards] += e.Value;
        if (yardageCounts(kYardsRushing)) cat[kCatTotalYardage] += e.Value;
        break;
      case StatEventKind::ReceivingTd:
        cat[kCatReceivingTD] += 1.0f;
        break;
      case StatEventKind::Receiving:
        cat[kCatReceptions] += e.B5;
        cat[kCatReceivingYards] += e.Value;
        if (yardageCounts(kYardsReceiving)) cat[kCatTotalYardage] += e.Value;
        break;
      default:
        break;
    }
  }
}

// Each team's opponent of `week` from the schedule; a team listed in several
// games gets the opponent of the last of them.
void SetOpponents(State& state, int week, int numTeams) {
  const auto& games = state.Doc.League.Schedule[week];
  for (int t = 1; t <= numTeams; ++t) {
    std::int8_t opponent = 0;
    // Only slots 1..numTeams / 2 are read: 9 teams have 4 games, so at least one team keeps
    // opponent 0, a bye.
    for (int g = 1; g <= numTeams / 2; ++g) {
      const ScheduleGame& game = games[g];
      if (game.HomeTeam == t)
        opponent = game.AwayTeam;
      else if (game.AwayTeam == t)
        opponent = game.HomeTeam;
    }
    state.Doc.WeekScores.At(week, t).Opponent = opponent;
  }
}

// Must run once all Points of the week are final, bonuses included, or it would store scores from
// before the bonuses. The test for 0 also keeps At from being asked for team 0, which is out of
// its range.
void SetOpponentPoints(State& state, int week, int numTeams) {
  for (int t = 1; t <= numTeams; ++t) {
    WeekScore& s = state.Doc.WeekScores.At(week, t);
    s.OppPoints = s.Opponent == 0 ? 0.0f : state.Doc.WeekScores.At(week, s.Opponent).Points;
  }
}

// Rows in team order, from the week scores of weeks 1..week as stored.
void BuildStandings(State& state, int week, int numTeams) {
  // Cleared first because the loop only adds; computing a week again must not count its wins
  // twice.
  state.Standings.Fill(StandingsRow{});
  for (int t = 1; t <= numTeams; ++t) {
    StandingsRow& row = state.Standings[t];
    row.Team = static_cast<std::uint8_t>(t);
    // Earlier weeks are not recomputed. If the inputs of week 3 change, week 3 has to be computed
    // itself before its new score shows up here.
    for (int w = 1; w <= week; ++w) {
      const WeekScore& s = state.Doc.WeekScores.At(w, t);
      row.PointsFor += s.Points;
      if (s.Opponent == 0) continue;  // a bye counts toward the points only
      // Each team is judged from its own stored row. Winning 90 to 80 gives 2 StandPoints and a
      // WinMargin of 10; the loser gets its LossMargin in its own pass.
      if (s.Points > s.OppPoints) {
        ++row.Wins;
        row.StandPoints += 2;
        row.WinMargin += s.Points - s.OppPoints;
      } else if (s.Points < s.OppPoints) {
        ++row.Losses;
        row.LossMargin += s.OppPoints - s.Points;
      } else {
        ++row.Ties;
        row.StandPoints += 1;
      }
    }
  }
}

// True when row j has to move ahead of row i. The comparisons are strict, so two rows equal on
// both keys are not exchanged with each other. Head-to-head, 10 StandPoints with 800 points rank
// above 10 with 790 but below 12 with 700. Any other competition type keeps team order.
bool RanksAbove(CompetitionTypeCode competitionType, const StandingsRow& j, const StandingsRow& i) {
  switch (competitionType) {
    case CompetitionTypeCode::HeadToHead:
      return j.StandPoints > i.StandPoints || (j.StandPoints == i.StandPoints && j.PointsFor > i.PointsFor);
    case CompetitionTypeCode::TotalPoints:
      return j.PointsFor > i.PointsFor;
    case CompetitionTypeCode::TotalPointsPlusHeadToHead:
      return j.PointsFor > i.PointsFor || (j.PointsFor == i.PointsFor && j.StandPoints > i.StandPoints);
    default:
      return false;
  }
}

}  // namespace

void ComputeWeek(State& state, int week) {
  // Checked before the rosters are replayed, so that a bad week or team count stops here.
  CheckRange(week, 1, kMaxWeeks);
  CheckedNumTeams(state);
  ComputeWeek(state, week, BuildWeekRosters(state));
}

void ComputeWeek(State& state, int week, const WeekRosters& rosters) {
  CheckRange(week, 1, kMaxWeeks);
  const int numTeams = CheckedNumTeams(state);
  // Set before the first write, so the mark is there even if a later step stops with an error.
  state.WeekScoresChanged = true;
  SetOpponents(state, week, numTeams);
  ComputePlayerPoints(state, kFantasySeason, week);
  ComputeTeamScores(state, week, rosters);
  SetOpponentPoints(state, week, numTeams);
  BuildStandings(state, week, numTeams);
}

// Refreshes neither the opponents and player points it relies on nor the OppPoints and standings
// that depend on its result; ComputeWeek does both.
void ComputeTeamScores(State& state, int week) {
  CheckRange(week, 1, kMaxWeeks);
  CheckedNumTeams(state);
  ComputeTeamScores(state, week, BuildWeekRosters(state));
}

void ComputeTeamScores(State& state, int week, const WeekRosters& rosters) {
  CheckRange(week, 1, kMaxWeeks);
  const int numTeams = CheckedNumTeams(state);
  state.TeamTotals.Fill(TeamWeekRow{});
  const PointsById points(state.PlayerPoints);
  const EventsByPlayer events(state.WeekStats);

  for (int t = 1; t <= numTeams; ++t) {
    TeamWeekRow& row = state.TeamTotals[t];
    row.Team = static_cast<std::uint8_t>(t);
    const RosterList& roster = rosters.Teams[t];
    for (int k = 1; k <= roster.Count; ++k) {
      const RosterEntry& entry = roster[k];
      if (entry.IsStarter == 0) continue;  // the bench adds nothing
      row.Total += points.Of(entry.PlayerId);
      // Position codes are bytes: only 0..4 carry team categories.
      const int position =
          static_cast<std::uint8_t>(state.Players[FindPlayerIndex(state, entry.PlayerId)].Position);
      // Starters with higher codes still count in Total. Through the unsigned cast a code of -1
      // becomes 255 and fails this test too.
      if (position <= kPosTE)
        AddStarterCategories(row, events.Of(entry.PlayerId), position, state.Doc.MiscScoring);
    }
    WeekScore& score = state.Doc.WeekScores.At(week, t);
    if (state.Doc.League.CompetitionType == CompetitionTypeCode::HeadToHead && score.Opponent == 0)
      row.Total = 0.0f;
    // Assigned, not added: a repeated run thereby drops the bonuses of the run before.
    score.Points = row.Total;
  }

  // Has to follow the loop, since a bonus compares the sums of two teams and a later store of
  // Points would wipe it out.
  if (PlaysHeadToHead(state.Doc.League.CompetitionType)) ApplyCategoryBonuses(state, week);
}

// Adds to Points on every call, so it may run only once after Points are stored; a second call
// would pay the bonuses twice.
void ApplyCategoryBonuses(State& state, int week) {
  const int numTeams = CheckedNumTeams(state);
  const auto& games = state.Doc.League.Schedule[week];
  const auto& bonuses = state.Doc.CategoryBonuses.CategoryBonus;
  for (int g = 1; g <= numTeams / 2; ++g) {
    const ScheduleGame& game = games[g];
    if (game.HomeTeam == 0 || game.AwayTeam == 0) continue;
    const TeamWeekRow& home = state.TeamTotals[game.HomeTeam];
    const TeamWeekRow& away = state.TeamTotals[game.AwayTeam];
    // One index serves the bonuses and Cat, so both must be numbered alike and Cat must be at
    // least as long.
    for (std::size_t c = 0; c < bonuses.size(); ++c) {
      if (bonuses[c] == 0.0f) continue;
      AwardCategoryBonus(state, week, bonuses[c], game.HomeTeam, game.AwayTeam, home.Cat[c], away.Cat[c]);
    }
  }
}

// Equal sums include 0 against 0: with a bonus of 5 that tie is worth 5 to both teams, 2.5 to each
// or nothing, by tie mode.
void AwardCategoryBonus(State& state, int week, float bonus, int home, int away, float homeValue,
                        float awayValue) {
  if (homeValue > awayValue) {
    state.Doc.WeekScores.At(week, home).Points += bonus;
  } else if (homeValue < awayValue) {
    state.Doc.WeekScores.At(week, away).Points += bonus;
  } else {
    switch (state.Doc.CategoryBonuses.TieMode) {
      case TieModeCode::BothTeams:
        state.Doc.WeekScores.At(week, home).Points += bonus;
        state.Doc.WeekScores.At(week, away).Points += bonus;
        break;
      case TieModeCode::HalfEach:
        state.Doc.WeekScores.At(week, home).Points += bonus / 2.0f;
        state.Doc.WeekScores.At(week, away).Points += bonus / 2.0f;
        break;
      default:  // NeitherTeam, and any other mode: a tie earns nothing
        break;
    }
  }
}

// An exchange can carry a row past others it ties with. If teams 1, 2 and 3 have keys 5, 5 and 9,
// teams 1 and 3 change places and the order becomes 3, 2, 1. A stable sort would give 3, 1, 2, so
// it is no drop-in replacement.
void OrderStandings(State& state) {
  const int numTeams = CheckedNumTeams(state);
  const CompetitionTypeCode type = state.Doc.League.CompetitionType;
  auto& rows = state.Standings;
  for (int i = 1; i <= numTeams - 1; ++i)
    for (int j = i + 1; j <= numTeams; ++j)
      if (RanksAbove(type, rows[j], rows[i])) std::swap(rows[i], rows[j]);
}

}  // namespace vexa
