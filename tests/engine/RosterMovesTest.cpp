// Which roster players the drop dialog's moves may take, and the status each
// move leaves them in.
#include <gtest/gtest.h>

#include "engine/RosterMoves.h"

namespace vexa {
namespace {

using Kind = TransactionKind;
using Status = RosterStatusCode;

TEST(RosterMoves, EachMoveTakesThePlayersItCanChange) {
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
      // The moves of other dialogs take nobody here.
      {Kind::Keeper, {false, false, false, false, false}},
      {Kind::PickedUp, {false, false, false, false, false}},
      {Kind::IRReplacement, {false, false, false, false, false}},
      {Kind::Trade, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ(EligibleForMove(c.kind, statuses[s]), c.eligible[s])
          << "kind " << static_cast<int>(c.kind) << ", status " << s;
  }
}

TEST(RosterMoves, EachMoveLeavesItsStatus) {
  struct Case {
    Kind kind;
    Status status;
  };
  const Case cases[] = {
      {Kind::Dropped, Status::Available},
      {Kind::PutOnIR, Status::InjuredReserve},
      {Kind::ReactivatedFromIR, Status::Active},
      {Kind::PutInProtectedPool, Status::Protected},
      {Kind::ReactivatedFromProtectedPool, Status::Active},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RosterStatusAfterMove(c.kind), c.status) << "kind " << static_cast<int>(c.kind);
}

}  // namespace
}  // namespace vexa
