#pragma once
// How a team's points in one game came about: its touchdowns with their
// conversions, its field goals and its safeties.

#include <vector>

#include "sampledata/Random.h"

namespace vexa::sampledata {

enum class Touchdown { Rush, Pass, Defense, PuntReturn, KickReturn };

enum class Conversion { KickGood, KickMissed, PassGood, RushGood, TwoPointFailed };

struct ScoringPlan {
  std::vector<Touchdown> touchdowns;
  std::vector<Conversion> conversions;  // one per touchdown, in the same order
  int fieldGoalsMade = 0;
  int fieldGoalsMissed = 0;
  int safeties = 0;
};

int Points(const ScoringPlan& plan);

// A likely way to score exactly `score` points. Two-point conversions exist
// from the 1994 season on.
ScoringPlan PlanForScore(int score, bool twoPointConversions, Random& random);

// A plausible game's scoring for the generated seasons.
ScoringPlan RandomPlan(bool twoPointConversions, Random& random);

}  // namespace vexa::sampledata
