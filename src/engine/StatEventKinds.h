#pragma once
// The kinds of stat event, as the statistics files number them.

namespace vexa {

enum : int {
  kPassingTd = 1,
  kPassing = 2,
  kRushingTd = 3,
  kRushing = 4,
  kReceivingTd = 5,
  kReceiving = 6,
  kDefenseRushing = 7,
  kDefensePassing = 8,
  kDefensiveTd = 9,
  kFieldGoal = 10,
  kExtraPoints = 11,
  kSpecialTeamsTd = 12,
  kSpecialTeams = 13,
  kPuntReturnTd = 14,
  kKickoffReturnTd = 15,
  kTwoPointConversions = 16,
};

}  // namespace vexa
