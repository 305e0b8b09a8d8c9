/*
 * Describes how a team's points came about, either for a given score or freely drawn. PlanForScore
 * lists the combinations of scoring plays that add up to the score and draws one by weight, while
 * RandomPlan draws each part directly and lets the score follow. Both fill one conversion per
 * touchdown and share the small helpers for touchdown kinds and misses. The order of draws from
 * the generator is part of the result, so reordering them changes the sample data.
 */
#include "sampledata/Scoring.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace vexa::sampledata {
namespace {

// How often a game has 0, 1, 2, ... field goals, and 0, 1, 2 safeties.
constexpr std::array<std::uint64_t, 7> kFieldGoalWeight{20, 30, 25, 15, 7, 3, 1};
// Relative to none, one safety weighs 30 in 1000 and two weigh 1 in 1000.
constexpr std::array<std::uint64_t, 3> kSafetyWeight{1000, 30, 1};
// A missed kick or a two-point try is rare: each one makes a way of
// reaching the score this many times less likely.
constexpr std::uint64_t kUnusualConversion = 30;
// Ways with more misses and good two-point tries than this are dropped. It also sets the power of
// kUnusualConversion in the weights.
constexpr int kMostUnusual = 4;

// The weights add up to 100, so they read as percentages.
Touchdown RandomTouchdown(Random& random) {
  switch (random.Weighted({55, 36, 5, 2, 2})) {
    case 0:
      return Touchdown::Pass;
    case 1:
      return Touchdown::Rush;
    case 2:
      return Touchdown::Defense;
    case 3:
      return Touchdown::PuntReturn;
    default:
      return Touchdown::KickReturn;
  }
}

int ConversionPoints(Conversion c) {
  switch (c) {
    case Conversion::KickGood:
      return 1;
    case Conversion::PassGood:
    case Conversion::RushGood:
      return 2;
    default:
      return 0;
  }
}

Conversion GoodTwoPoint(Random& random) {
  return random.Percent(60) ? Conversion::PassGood : Conversion::RushGood;
}

// When two-point tries do not exist, the && stops before Percent, so no number is drawn and the
// result is a missed kick.
Conversion Miss(bool twoPointConversions, Random& random) {
  return twoPointConversions && random.Percent(40) ? Conversion::TwoPointFailed : Conversion::KickMissed;
}

int ExtraMissedFieldGoals(Random& random) {
  return static_cast<int>(random.Weighted({60, 30, 10}));
}

}  // namespace

int Points(const ScoringPlan& plan) {
  int points = 6 * static_cast<int>(plan.touchdowns.size()) + 3 * plan.fieldGoalsMade + 2 * plan.safeties;
  for (Conversion c : plan.conversions) points += ConversionPoints(c);
  return points;
}

// For 7 points there are two ways: a touchdown with a good kick, or a field goal with two
// safeties. Their weights stand at 20 * 1000 to 30 * 1, so the touchdown nearly always wins.
ScoringPlan PlanForScore(int score, bool twoPointConversions, Random& random) {
  struct Way {
    int touchdowns, fieldGoals, safeties, kicksGood, twoPointsGood;
  };
  std::vector<Way> ways;
  std::vector<std::uint64_t> weights;
  for (int s = 0; s < static_cast<int>(kSafetyWeight.size()); ++s) {
    for (int f = 0; f < static_cast<int>(kFieldGoalWeight.size()); ++f) {
      for (int t = 0; 6 * t + 3 * f + 2 * s <= score; ++t) {
        const int rest = score - 6 * t - 3 * f - 2 * s;  // points from conversions
        for (int two = 0; two <= (twoPointConversions ? t : 0); ++two) {
          const int kicks = rest - 2 * two;
          // Each good conversion needs a touchdown of its own, and the points left after the
          // two-point tries cannot be negative.
          if (kicks < 0 || kicks + two > t) continue;
          // Counts the missed conversions plus the good two-point tries.
          const int unusual = (t - kicks - two) + two;
          if (unusual > kMostUnusual) continue;
          std::uint64_t w =
              kFieldGoalWeight[static_cast<std::size_t>(f)] * kSafetyWeight[static_cast<std::size_t>(s)];
          // Multiplies once for each unusual conversion short of the limit, which keeps the
          // weights whole numbers. For 20 points from three touchdowns, two kicks and a miss get a
          // factor of 27000, but one two-point try and two misses get 30.
          for (int u = unusual; u < kMostUnusual; ++u) w *= kUnusualConversion;
          ways.push_back({t, f, s, kicks, two});
          weights.push_back(w);
        }
      }
    }
  }
  // A score of 1 ends up here, as does a negative one.
  if (ways.empty()) throw std::invalid_argument("no way to score " + std::to_string(score));
  const Way way = ways[random.Weighted(std::span<const std::uint64_t>(weights))];

  ScoringPlan plan;
  plan.fieldGoalsMade = way.fieldGoals;
  plan.fieldGoalsMissed = ExtraMissedFieldGoals(random);
  plan.safeties = way.safeties;
  for (int i = 0; i < way.touchdowns; ++i) plan.touchdowns.push_back(RandomTouchdown(random));
  for (int i = 0; i < way.kicksGood; ++i) plan.conversions.push_back(Conversion::KickGood);
  for (int i = 0; i < way.twoPointsGood; ++i) plan.conversions.push_back(GoodTwoPoint(random));
  // The touchdowns still without a conversion are the failed ones.
  while (plan.conversions.size() < plan.touchdowns.size())
    plan.conversions.push_back(Miss(twoPointConversions, random));
  // The list was filled by kind, good kicks first. Without the shuffle the misses would always
  // fall on the last touchdowns.
  random.Shuffle(plan.conversions);
  if (Points(plan) != score) throw std::logic_error("scoring plan does not add up");
  return plan;
}

ScoringPlan RandomPlan(bool twoPointConversions, Random& random) {
  ScoringPlan plan;
  const int touchdowns = static_cast<int>(random.Weighted({8, 18, 24, 22, 15, 8, 4, 1}));
  for (int i = 0; i < touchdowns; ++i) {
    plan.touchdowns.push_back(RandomTouchdown(random));
    if (twoPointConversions && random.Percent(4)) {
      plan.conversions.push_back(random.Percent(50) ? GoodTwoPoint(random) : Conversion::TwoPointFailed);
    } else {
      plan.conversions.push_back(random.Percent(97) ? Conversion::KickGood : Conversion::KickMissed);
    }
  }
  // Unlike kFieldGoalWeight, this list ends at five field goals.
  plan.fieldGoalsMade = static_cast<int>(random.Weighted({20, 30, 25, 15, 7, 3}));
  plan.fieldGoalsMissed = ExtraMissedFieldGoals(random);
  plan.safeties = random.Percent(3) ? 1 : 0;
  return plan;
}

}  // namespace vexa::sampledata
