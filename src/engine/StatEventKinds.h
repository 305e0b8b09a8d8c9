#pragma once
// The kinds of stat event, as the statistics files number them. The numbers
// are a file format: never change them.

#include <cstdint>

namespace vexa {

// StatEvent::Kind. A byte read from a damaged file may hold any other value;
// it is kept as it was and matches no kind.
enum class StatEventKind : std::uint8_t {
  PassingTd = 1,
  Passing = 2,
  RushingTd = 3,
  Rushing = 4,
  ReceivingTd = 5,
  Receiving = 6,
  DefenseRushing = 7,  // team defense, part 1
  DefensePassing = 8,  // team defense, part 2
  DefensiveTd = 9,
  FieldGoal = 10,
  ExtraPoints = 11,
  SpecialTeamsTd = 12,
  SpecialTeams = 13,
  PuntReturnTd = 14,
  KickoffReturnTd = 15,
  TwoPointConversions = 16,
};

}  // namespace vexa
