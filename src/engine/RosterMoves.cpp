/*
 * Answers from the move's kind and the player's present status alone, without reading or changing
 * any league data.
 */
#include "engine/RosterMoves.h"

namespace vexa {

bool EligibleForMove(TransactionKind kind, RosterStatusCode rosterStatus) {
  switch (kind) {
    case TransactionKind::Keeper:
    case TransactionKind::PickedUp:
    case TransactionKind::IRReplacement:
      return rosterStatus == RosterStatusCode::Available;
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
    // Kinds without a case above are refused, so a new kind of move takes no player until it gets
    // its own case.
    default:
      return false;
  }
}

}  // namespace vexa
