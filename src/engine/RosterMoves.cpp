#include "engine/RosterMoves.h"

namespace vexa {

bool EligibleForMove(TransactionKind kind, RosterStatusCode rosterStatus) {
  switch (kind) {
    case TransactionKind::Dropped:
      return true;
    case TransactionKind::PutOnIR:
      return rosterStatus != RosterStatusCode::InjuredReserve;
    case TransactionKind::ReactivatedFromIR:
      return rosterStatus == RosterStatusCode::InjuredReserve;
    case TransactionKind::PutInProtectedPool:
      return rosterStatus != RosterStatusCode::Protected;
    case TransactionKind::ReactivatedFromProtectedPool:
      return rosterStatus == RosterStatusCode::Protected;
    default:
      return false;
  }
}

RosterStatusCode RosterStatusAfterMove(TransactionKind kind) {
  switch (kind) {
    case TransactionKind::Dropped:
      return RosterStatusCode::Available;
    case TransactionKind::PutOnIR:
      return RosterStatusCode::InjuredReserve;
    case TransactionKind::PutInProtectedPool:
      return RosterStatusCode::Protected;
    default:  // reactivated from injured reserve or the protected pool
      return RosterStatusCode::Active;
  }
}

}  // namespace vexa
