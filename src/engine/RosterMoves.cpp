#include "engine/RosterMoves.h"

#include "engine/LeagueRecord.h"
#include "engine/PlayerRecord.h"

namespace vexa {

bool EligibleForMove(int kind, int rosterStatus) {
  switch (kind) {
    case kTransDropped:
      return true;
    case kTransPutOnIR:
      return rosterStatus != kStatusInjuredReserve;
    case kTransReactivatedFromIR:
      return rosterStatus == kStatusInjuredReserve;
    case kTransPutInProtectedPool:
      return rosterStatus != kStatusProtected;
    case kTransReactivatedFromProtectedPool:
      return rosterStatus == kStatusProtected;
    default:
      return false;
  }
}

std::int8_t RosterStatusAfterMove(int kind) {
  switch (kind) {
    case kTransDropped:
      return kStatusAvailable;
    case kTransPutOnIR:
      return kStatusInjuredReserve;
    case kTransPutInProtectedPool:
      return kStatusProtected;
    default:  // reactivated from injured reserve or the protected pool
      return kStatusActive;
  }
}

}  // namespace vexa
