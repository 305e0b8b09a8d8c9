// Which roster players the drop dialog's moves may take, and the status each
// move leaves them in.
#include <gtest/gtest.h>

#include "engine/LeagueRecord.h"
#include "engine/PlayerRecord.h"
#include "engine/RosterMoves.h"

namespace vexa {
namespace {

TEST(RosterMoves, EachMoveTakesThePlayersItCanChange) {
  const int statuses[] = {kStatusAvailable, kStatusActive, kStatusInjuredReserve, kStatusIRReplacement,
                          kStatusProtected};
  struct Case {
    int kind;
    bool eligible[5];  // by status 0..4
  };
  const Case cases[] = {
      {kTransDropped, {true, true, true, true, true}},
      {kTransPutOnIR, {true, true, false, true, true}},
      {kTransReactivatedFromIR, {false, false, true, false, false}},
      {kTransPutInProtectedPool, {true, true, true, true, false}},
      {kTransReactivatedFromProtectedPool, {false, false, false, false, true}},
      // The moves of other dialogs take nobody here.
      {kTransKeeper, {false, false, false, false, false}},
      {kTransPickedUp, {false, false, false, false, false}},
      {kTransIRReplacement, {false, false, false, false, false}},
      {kTransTrade, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ(EligibleForMove(c.kind, statuses[s]), c.eligible[s]) << "kind " << c.kind << ", status " << s;
  }
}

TEST(RosterMoves, EachMoveLeavesItsStatus) {
  struct Case {
    int kind;
    std::int8_t status;
  };
  const Case cases[] = {
      {kTransDropped, kStatusAvailable},
      {kTransPutOnIR, kStatusInjuredReserve},
      {kTransReactivatedFromIR, kStatusActive},
      {kTransPutInProtectedPool, kStatusProtected},
      {kTransReactivatedFromProtectedPool, kStatusActive},
  };
  for (const Case& c : cases) EXPECT_EQ(RosterStatusAfterMove(c.kind), c.status) << "kind " << c.kind;
}

}  // namespace
}  // namespace vexa
