#pragma once
// Packed texts: characters stored as fixed-width codes, most significant bit
// first, running on across byte boundaries. Player names use the 6-bit pair
// PackStr / UnpackStr: 20 characters in 15 bytes, upper case, blank = 0, so
// that comparing packed names byte by byte orders them like their texts with
// the blank lowest.
//
// A packed string here is its content bytes: the string's length is the
// length byte of the stored String[n].

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/BinaryIO.h"

namespace vexa {

// A player name as stored: a String[15] holding 20 six-bit codes.
using PackedName = PString<15>;
inline constexpr std::uint8_t kPackedNameBytes = 15;
inline constexpr int kPackedNameChars = 20;

// Packs `text` into `n` bytes of 6-bit codes: "!".."_" are 1..63, lower-case
// letters take the code of their upper-case letter, everything else is 0.
// Characters beyond what n bytes hold are ignored; unused bytes are 0.
std::string PackStr(std::string_view text, std::uint8_t n);
// One character per complete 6-bit group of `packed`: code 0 is a blank, code
// c the character c + 32.
std::string UnpackStr(std::string_view packed);
template <std::size_t N>
std::string UnpackStr(const PString<N>& packed) {
  return UnpackStr(packed.Str());
}

// The same packing with other alphabets.
// 4 bits: "(" ")" "+" "-" "." and the digits, 1..15.
std::string PackDigits(std::string_view text, std::uint8_t n);
std::string UnpackDigits(std::string_view packed);
// 5 bits: letters of either case 1..26; unpacked in upper case.
std::string PackLetters(std::string_view text, std::uint8_t n);
std::string UnpackLetters(std::string_view packed);
// 6 bits, case kept: digits 1..10, "A".."Z" 11..36, "a".."z" 37..62.
std::string PackAlphaNum(std::string_view text, std::uint8_t n);
std::string UnpackAlphaNum(std::string_view packed);

// `n` bytes: the bitwise complement of each byte of `source` (cut to n),
// then bytes of 255.
std::string ComplementCopy(std::string_view source, std::uint8_t n);

}  // namespace vexa
