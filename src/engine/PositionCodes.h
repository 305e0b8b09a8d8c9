#pragma once
// The position codes of the players, which are also the position groups of
// the scoring rules. They index the tables kept per position (0..13), so they
// are plain numbers. The numbers are a file format: never change them.

#include <cstdint>

namespace vexa {

// PlayerRecord::Position, ManualPlayer::Position, the per-position arrays and
// the scoring rules' groups.
inline constexpr std::int8_t kPosUnassigned = 0;
inline constexpr std::int8_t kPosQB = 1;
inline constexpr std::int8_t kPosRB = 2;
inline constexpr std::int8_t kPosWR = 3;
inline constexpr std::int8_t kPosTE = 4;
inline constexpr std::int8_t kPosK = 5;
inline constexpr std::int8_t kPosOL = 6;  // team offense
inline constexpr std::int8_t kPosHC = 7;
inline constexpr std::int8_t kPosST = 8;
inline constexpr std::int8_t kPosD = 9;  // team defense
inline constexpr std::int8_t kPosDL = 10;
inline constexpr std::int8_t kPosLB = 11;
inline constexpr std::int8_t kPosDB = 12;

}  // namespace vexa
