// Which players each roster move may take.
#include <gtest/gtest.h>

#include "engine/RosterMoves.h"

namespace vexa {
namespace {

using Kind = TransactionKind;
using Status = RosterStatusCode;

// A kind that puts a player into a status refuses those who already have it: PutOnIR rejects only
// InjuredReserve, and PutInProtectedPool only Protected. The two reactivations are the reverse and
// accept just that one status. Keeper, PickedUp and IRReplacement need a player who is Available.
TEST(RosterMoves, EachMoveTakesThePlayersItCanChange) {
  // Must keep the order of the eligible columns below, because both arrays are read with the same
  // index s.
  const Status statuses[] = {Status::Available, Status::Active, Status::InjuredReserve, Status::IRReplacement,
                             Status::Protected};
  struct Case {
    Kind kind;
    bool eligible[5];  // by status 0..4
  };
  const Case cases[] = {
      {Kind::Dropped, {true, true, true, true, true}},
      {Kind::PutOnIR, {true, true, false, true, true}},
      {Kind::ReactivatedFromIR, {false, false, true, false, false}},
      {Kind::PutInProtectedPool, {true, true, true, true, false}},
      {Kind::ReactivatedFromProtectedPool, {false, false, false, false, true}},
      {Kind::Keeper, {true, false, false, false, false}},
      {Kind::PickedUp, {true, false, false, false, false}},
      {Kind::IRReplacement, {true, false, false, false, false}},
      // A trade is the trade dialog's, not a roster move.
      {Kind::Trade, {false, false, false, false, false}},
      {Kind::None, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ(EligibleForMove(c.kind, statuses[s]), c.eligible[s])
          << "kind " << static_cast<int>(c.kind) << ", status " << s;
  }
}

}  // namespace
}  // namespace vexa
