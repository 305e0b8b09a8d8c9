/*
 * Turns the statistics of one week into a ranked table of fantasy points. Neighbouring events of
 * the same player form a run; a RunScorer takes them one by one, adds the rules that depend on run
 * totals, and the result becomes one row. The player's position selects the group of rules, so the
 * player table has to be loaded before scoring. Sorting comes last and covers just the filled
 * rows.
 */
#include "engine/PlayerPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/NflDataFiles.h"
#include "engine/PlayerLookup.h"
#include "engine/ScoringRules.h"
#include "engine/StatEventKinds.h"
#include "engine/State.h"

namespace vexa {

namespace {

// Averages and percentages of counts, rounded once to a single from the
// double result: two of three is then 66.666664, the single nearest to two
// thirds of 100. Single arithmetic throughout would round twice and give
// 66.66667, above two thirds, reaching a step the kicker did not earn.
float Ratio(int numerator, int denominator) {
  return static_cast<float>(static_cast<double>(numerator) / denominator);
}

float Percentage(int part, int whole) {
  return static_cast<float>(static_cast<double>(part) / whole * 100.0);
}

// The points of one run of events of one player.
class RunScorer {
 public:
  // Keeps references to the rules and settings, so both must outlive the scorer. Score() is called
  // for each event of the run, then Finish() once: it adds to the same points, so a second call
  // would count the end-of-run rules twice.
  RunScorer(const ScoringRuleBlock& rules, const MiscScoringSettings& misc, int group)
      : rules_(rules), misc_(misc), group_(group), decimal_(misc.DecimalScoring) {}

  void Score(const StatEvent& e) {
    switch (group_) {
      case kPosQB:
      case kPosRB:
      case kPosWR:
      case kPosTE:
        ScoreOffense(e);
        break;
      case kPosK:
        ScoreKicker(e);
        break;
      case kPosD:
        ScoreDefense(e);
        break;
      case kPosST:
        ScoreSpecialTeams(e);
        break;
      default:  // no position, or a group whose rules weekly scoring does not use
        break;
    }
  }

  // The end-of-run rules; the run's points.
  float Finish() {
    switch (group_) {
      case kPosQB:
      case kPosRB:
      case kPosWR:
      case kPosTE:
        Rule(16, static_cast<float>(yards_));  // Total Yardage
        // The test for more than 0 is needed besides the minimum, since a minimum of 0 would let a
        // run without touches divide by zero. The other averages and percentages here are guarded
        // in the same way.
        if (touches_ >= misc_.MinTouchAvg && touches_ > 0) Rule(17, Ratio(yards_, touches_));
        break;
      case kPosK: {
        Rule(20, static_cast<float>(yards_));  // Total Yardage
        const int attempts = made_ + missed_;
        // Field goals come one per event, so the percentage is known only at the end of the run: 3
        // made and 1 missed give 75.
        if (attempts >= misc_.MinFGAtt && attempts > 0) Rule(2, Percentage(made_, attempts));
        break;
      }
      case kPosD:
        Rule(2, static_cast<float>(yards_));  // Total Yards Against
        break;
      default:
        break;
    }
    return points_;
  }

 private:
  void Rule(int category, float quantity) {
    // Categories are numbered within a group, so the same number means different rules: 2 is an
    // average in the offense groups and a percentage for kickers.
    points_ += EvaluateScoringRule(rules_.At(group_, category), quantity, decimal_);
  }

  bool Counts(int kind) const { return misc_.CountsYardage(group_, kind); }

  void ScoreOffense(const StatEvent& e) {
    const int value = e.Value;
    switch (e.Kind) {
      case StatEventKind::PassingTd:
        Rule(0, static_cast<float>(value));
        break;
      case StatEventKind::Passing:
        // The league's settings decide whether passing counts towards the total yardage and
        // touches. The passing rules below apply either way.
        if (Counts(kYardsPassing)) {
          yards_ += value;
          touches_ += e.B6;
        }
        Rule(1, static_cast<float>(value));
        Rule(3, e.B5);
        Rule(4, e.B6);
        Rule(6, e.B7);
        // 250 yards with a B6 of 20 put 12.5 to the rule. The average is taken for each event, not
        // over the run.
        if (e.B6 >= misc_.MinCmpAvg && e.B6 > 0) Rule(2, Ratio(value, e.B6));
        if (e.B6 >= misc_.MinCmpPct && e.B5 > 0) Rule(5, Percentage(e.B6, e.B5));
        break;
      case StatEventKind::RushingTd:
        Rule(8, static_cast<float>(value));
        break;
      case StatEventKind::Rushing:
        if (Counts(kYardsRushing)) {
          yards_ += value;
          touches_ += e.B5;
        }
        Rule(9, static_cast<float>(value));
        Rule(11, e.B5);
        if (e.B5 >= misc_.MinRushAvg && e.B5 > 0) Rule(10, Ratio(value, e.B5));
        break;
      case StatEventKind::ReceivingTd:
        Rule(12, static_cast<float>(value));
        break;
      case StatEventKind::Receiving:
        if (Counts(kYardsReceiving)) {
          yards_ += value;
          touches_ += e.B5;
        }
        Rule(13, static_cast<float>(value));
        Rule(15, e.B5);
        if (e.B5 >= misc_.MinRecAvg && e.B5 > 0) Rule(14, Ratio(value, e.B5));
        break;
      case StatEventKind::PuntReturnTd:
        Rule(21, static_cast<float>(value));
        break;
      case StatEventKind::KickoffReturnTd:
        Rule(22, static_cast<float>(value));
        break;
      case StatEventKind::TwoPointConversions:
        Rule(18, e.B5);
        Rule(19, e.B6);
        Rule(20, e.B7);
        break;
      default:
        break;
    }
  }

  void ScoreKicker(const StatEvent& e) {
    const int value = e.Value;
    switch (e.Kind) {
      case StatEventKind::FieldGoal:
        // The sign tells a made kick from a missed one: 45 is made, -45 missed from 45. A value of
        // 0 is neither and does not count as an attempt.
        if (value > 0) {
          ++made_;
          // The setting affects the yardage alone; the kick has already been counted for the
          // percentage.
          if (Counts(kYardsFieldGoal)) yards_ += value;
          Rule(0, static_cast<float>(value));
        } else if (value < 0) {
          ++missed_;
          Rule(1, static_cast<float>(-value));  // the distance, as a positive number
        }
        break;
      case StatEventKind::ExtraPoints: {
        Rule(3, e.B5);
        Rule(4, e.B6);
        const int attempts = e.B5 + e.B6;
        if (attempts >= misc_.MinEPAtt && attempts > 0) Rule(5, Percentage(e.B5, attempts));
        break;
      }
      default:
        break;
    }
  }

  void ScoreDefense(const StatEvent& e) {
    const int value = e.Value;
    switch (e.Kind) {
      case StatEventKind::DefenseRushing:
        // Unlike the offense, defense yards are summed without asking Counts(), here and for
        // passing.
        yards_ += value;
        Rule(4, static_cast<float>(value));
        Rule(7, e.B5);
        Rule(9, e.B6);
        Rule(8, e.B7);
        break;
      case StatEventKind::DefensePassing:
        yards_ += value;
        Rule(3, static_cast<float>(value));
        // One category scores either of two bytes, depending on the league's setting, and never
        // both.
        Rule(1, misc_.DefPointsAgainst ? e.B5 : e.B7);
        Rule(10, e.B6);
        break;
      case StatEventKind::DefensiveTd:
        Rule(0, static_cast<float>(value));
        break;
      default:
        break;
    }
  }

  void ScoreSpecialTeams(const StatEvent& e) {
    switch (e.Kind) {
      case StatEventKind::SpecialTeamsTd:  // punt or kickoff return alike
        Rule(0, static_cast<float>(e.Value));
        break;
      case StatEventKind::SpecialTeams:
        Rule(2, static_cast<float>(e.Value));
        Rule(3, e.B5);
        Rule(4, e.B6);
        break;
      default:
        break;
    }
  }

  const ScoringRuleBlock& rules_;
  const MiscScoringSettings& misc_;
  int group_;
  bool decimal_;
  float points_ = 0.0f;
  // Wide enough for 700 events of any value, so they cannot overflow.
  int yards_ = 0;
  int touches_ = 0;
  int made_ = 0;
  int missed_ = 0;
};

// Sorting key: NaN (only from a nonsensical rule) ranks below everything, so
// that the order stays well defined.
float SortKey(float points) {
  // A NaN compares false with everything, which would break the strict ordering std::stable_sort
  // relies on.
  return std::isnan(points) ? -std::numeric_limits<float>::infinity() : points;
}

}  // namespace

int ScoreWeekStats(State& state) {
  BusyCursor busy(state.host);
  const WeekStatRecord& week = state.WeekStats;
  // The count is checked before it serves as a loop limit, because Events has no entry beyond 700.
  CheckRange(static_cast<int>(week.Count), 0, kMaxWeekStatEvents);
  PlayerPointsTable& table = state.PlayerPoints;
  // Clears the whole table first, so rows left from a longer week cannot show up behind the new
  // ones.
  table.Fill(PlayerPointsRow{});

  int n = 0;
  int i = 1;
  while (i <= week.Count) {
    // One run: the events of one player that follow one another.
    const std::int16_t id = week.Events[i].PlayerId;
    // An id that is not in the table yields entry 0, so its run is scored with position 0 and
    // still gets a row.
    const int position = state.Players[FindPlayerIndex(state, id)].Position;
    RunScorer run(state.Doc.ScoringRules, state.Doc.MiscScoring, position);
    // The limit is tested before the event is read, since i can reach 701. The first pass always
    // succeeds, so the outer loop moves on. Events of players 5, 5, 7, 5 make three runs and two
    // rows for player 5.
    for (; i <= week.Count && week.Events[i].PlayerId == id; ++i) run.Score(week.Events[i]);
    float points = run.Finish();
    // The floor applies to the finished run, not to single events: with a minimum of -2, a run of
    // -5 is stored as -2.
    if (state.Doc.MiscScoring.UsePlayerMinScore && points < state.Doc.MiscScoring.PlayerMinScore)
      points = state.Doc.MiscScoring.PlayerMinScore;
    // At most 700 events mean at most 700 runs, so n stays well inside the table's 1500 rows.
    table[++n] = {id, points};
  }
  SortPlayerPoints(table, n);
  return n;
}

void ComputePlayerPoints(State& state, int season, int week) {
  LoadWeekStats(state, season, week);
  ScoreWeekStats(state);
}

void SortPlayerPoints(PlayerPointsTable& table, int n) {
  // Keeps rows.begin() + n inside the table.
  CheckRange(n, 0, kMaxPlayers);
  auto& rows = table.Items();
  std::stable_sort(rows.begin(), rows.begin() + n, [](const PlayerPointsRow& a, const PlayerPointsRow& b) {
    return SortKey(a.Points) > SortKey(b.Points);
  });
}

void SortPlayerPoints(State& state, int n) {
  SortPlayerPoints(state.PlayerPoints, n);
}

}  // namespace vexa
