#pragma once
// The 30 NFL teams of the season, numbered 1..30 (0 = no team), with the
// names, abbreviations and divisions that reports and dialogs print, and the
// run's NFL team name style.

#include <cstdint>

#include "engine/BinaryIO.h"
#include "engine/IndexedArray.h"

namespace vexa {

inline constexpr int kNflTeamCount = 30;

struct NflTeamRecord {
  std::uint8_t Conference = 0;    // 0 AFC, 1 NFC
  std::uint8_t DivisionCode = 0;  // 0 East, 1 Central, 2 West
  PString<20> FullName;
  PString<3> Abbr;  // two-letter abbreviations end in a blank
  PString<10> Nickname;
  PString<13> City;
  PString<11> Division;  // as printed: "AFC EAST"

  friend bool operator==(const NflTeamRecord&, const NflTeamRecord&) = default;
};

using NflTeamTableArray = IndexedArray<NflTeamRecord, 0, kNflTeamCount>;

// The table built from the stored constants: team 0's fixed values, and for
// teams 1..30 the city, nickname, conference and division code derived from
// the full name and the division text.
NflTeamTableArray BuildNflTeamTable();

// The table, built once; it never changes during a run.
const NflTeamTableArray& NflTeamTable();

// NflTeamNameStyle values.
inline constexpr std::uint8_t kNflTeamNameNickname = 1;
inline constexpr std::uint8_t kNflTeamNameFull = 2;

}  // namespace vexa
