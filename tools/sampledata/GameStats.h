#pragma once
// The statistics of one NFL game: every player's line and the two team
// entries (defense and special teams) of both clubs, built so that each
// club's scoring events add up to its points.
//
// Conventions, so that the totals can be checked: a rushing touchdown is a
// kind-3 event of the rusher; a passing touchdown a kind-5 event of the
// receiver together with a kind-1 event of the passer; a defensive
// touchdown a kind-9 event of the defense; a return touchdown a kind-12 event
// of the special teams together with a kind-14 or 15 event of the returner;
// extra points and field goals kind-11 and kind-10 events of the kicker;
// two-point conversions the kind-13 event of the special teams (B5 made, B6
// failed) and, when made, kind-16 events of the players involved; a safety
// B6 of the kind-8 event of the defense that scored it.

#include <array>
#include <vector>

#include "engine/StatEventKinds.h"
#include "sampledata/Players.h"
#include "sampledata/Random.h"
#include "sampledata/Scoring.h"

namespace vexa::sampledata {

// One stat event as the statistics file stores it: team entries (kinds 7, 8,
// 9, 12, 13) carry the team number as their player id.
struct Event {
  int playerId = 0;
  int value = 0;
  StatEventKind kind{};
  int b5 = 0, b6 = 0, b7 = 0;
};

// A club's players of one season by position, best first.
struct DepthChart {
  int team = 0;
  std::array<std::vector<const Player*>, 13> byPosition;
  const std::vector<const Player*>& At(int position) const {
    return byPosition[static_cast<std::size_t>(position)];
  }
};

DepthChart BuildDepthChart(const PlayerDatabase& db, int team, int season);

struct GameSide {
  const DepthChart* club = nullptr;
  ScoringPlan plan;
};

// The events of one game, the away club's first: for each club its defense,
// then its players one after another, then its special teams.
std::vector<Event> PlayGame(const GameSide& away, const GameSide& home, Random& random);

}  // namespace vexa::sampledata
