#pragma once
// Short names of the stat event kinds, as the statistics files number them,
// for building weeks of events in tests.

namespace vexa::test {

enum Kind : int {
  PassTd = 1,
  Pass = 2,
  RushTd = 3,
  Rush = 4,
  RecTd = 5,
  Rec = 6,
  DefRush = 7,
  DefPass = 8,
  DefTd = 9,
  FieldGoal = 10,
  ExtraPoints = 11,
  StTd = 12,
  St = 13,
  PuntRetTd = 14,
  KickRetTd = 15,
  TwoPoint = 16,
};

}  // namespace vexa::test
