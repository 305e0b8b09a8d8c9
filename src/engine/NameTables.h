#pragma once
// The names of the position codes and the roster status codes.

#include "engine/BinaryIO.h"
#include "engine/IndexedArray.h"
#include "engine/LeagueRecord.h"

namespace vexa {

struct PositionNames {
  PString<17> Name;
  PString<2> Abbr;  // "K " and "D " end in a blank
};

// Position code 0..13: name and abbreviation; code 13 has empty texts.
using PositionTableArray = IndexedArray<PositionNames, 0, kMaxPositionCode>;
const PositionTableArray& PositionTable();

// Roster status 0..4 ("Available" ... "Protected"); entry 5 is empty.
using RosterStatusNameArray = IndexedArray<PString<20>, 0, 5>;
const RosterStatusNameArray& RosterStatusNames();

}  // namespace vexa
