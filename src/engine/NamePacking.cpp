/*
 * Converts texts to and from fixed-width bit codes. Each alphabet is a pair of functions,
 * character to code and code to character, and the public functions pick a pair and a width for
 * the shared Pack and Unpack loops. Both loops must walk the bits in the same order, and the two
 * functions of a pair must agree, or stored names change their meaning. ComplementCopy stands
 * apart and works on whole bytes.
 */
#include "engine/NamePacking.h"

#include <algorithm>

namespace vexa {
namespace {

using CodeOf = std::uint8_t (*)(unsigned char);
using CharOf = char (*)(std::uint8_t);

// Appends each character's code of `width` bits, most significant bit first,
// until the n output bytes are full; the free bits and unwritten bytes stay 0.
std::string Pack(std::string_view text, std::uint8_t n, int width, CodeOf codeOf) {
  std::string out(n, '\0');
  const std::size_t totalBits = std::size_t{n} * 8;
  std::size_t bit = 0;
  for (const char c : text) {
    if (bit >= totalBits) break;
    const std::uint8_t code = codeOf(static_cast<unsigned char>(c));
    // The second bound cuts a code at the end of the buffer: 5-bit codes in 1 byte leave the top 3
    // bits of the second one, which Unpack drops as an incomplete group. With width 6, "AB" in 2
    // bytes is 100001 100010 and four 0 bits, so 0x86 0x20.
    for (int b = width - 1; b >= 0 && bit < totalBits; --b, ++bit) {
      if ((code >> b) & 1)
        out[bit / 8] = static_cast<char>(static_cast<unsigned char>(out[bit / 8]) | (0x80u >> (bit % 8)));
    }
  }
  return out;
}

// One character per complete group of `width` bits.
std::string Unpack(std::string_view packed, int width, CharOf charOf) {
  const std::size_t totalBits = packed.size() * 8;
  const std::size_t count = totalBits / static_cast<std::size_t>(width);
  std::string out;
  out.reserve(count);
  std::size_t bit = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t code = 0;
    for (int b = 0; b < width; ++b, ++bit) {
      const auto byte = static_cast<unsigned char>(packed[bit / 8]);
      code = static_cast<std::uint8_t>((code << 1) | ((byte >> (7 - bit % 8)) & 1));
    }
    out.push_back(charOf(code));
  }
  return out;
}

std::uint8_t NameCode(unsigned char c) {
  if (c >= 33 && c <= 95) return static_cast<std::uint8_t>(c - 32);
  // 'a' is 97 - 64 = 33, the same code as 'A', 65 - 32.
  if (c >= 97 && c <= 122) return static_cast<std::uint8_t>(c - 64);
  return 0;
}
char NameChar(std::uint8_t code) {
  return code == 0 ? ' ' : static_cast<char>(code + 32);
}

constexpr std::string_view kDigitSigns = " ()+-.0123456789";  // index = code
std::uint8_t DigitCode(unsigned char c) {
  // The search starts after the blank, so a blank and a sign not in the list both end as 0; '0' is
  // 6 and '9' is 15.
  const auto pos = kDigitSigns.find(static_cast<char>(c), 1);
  return pos == std::string_view::npos ? 0 : static_cast<std::uint8_t>(pos);
}
char DigitChar(std::uint8_t code) {
  return kDigitSigns[code & 0x0F];
}

std::uint8_t LetterCode(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 1);
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A' + 1);
  return 0;
}
char LetterChar(std::uint8_t code) {
  // LetterCode gives no code above 26; 27..31 would come out as the characters from [ to _.
  return code == 0 ? ' ' : static_cast<char>(code + 64);
}

std::uint8_t AlphaNumCode(unsigned char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0' + 1);
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A' + 11);
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 37);
  return 0;
}
char AlphaNumChar(std::uint8_t code) {
  if (code == 0) return ' ';
  if (code <= 10) return static_cast<char>('0' + code - 1);
  if (code <= 36) return static_cast<char>('A' + code - 11);
  if (code <= 62) return static_cast<char>('a' + code - 37);
  // Code 63 fits in 6 bits, but AlphaNumCode never makes it.
  return static_cast<char>(123);
}

}  // namespace

std::string PackStr(std::string_view text, std::uint8_t n) {
  return Pack(text, n, 6, NameCode);
}
std::string UnpackStr(std::string_view packed) {
  return Unpack(packed, 6, NameChar);
}

std::string PackDigits(std::string_view text, std::uint8_t n) {
  return Pack(text, n, 4, DigitCode);
}
std::string UnpackDigits(std::string_view packed) {
  return Unpack(packed, 4, DigitChar);
}

std::string PackLetters(std::string_view text, std::uint8_t n) {
  return Pack(text, n, 5, LetterCode);
}
std::string UnpackLetters(std::string_view packed) {
  return Unpack(packed, 5, LetterChar);
}

std::string PackAlphaNum(std::string_view text, std::uint8_t n) {
  return Pack(text, n, 6, AlphaNumCode);
}
std::string UnpackAlphaNum(std::string_view packed) {
  return Unpack(packed, 6, AlphaNumChar);
}

std::string ComplementCopy(std::string_view source, std::uint8_t n) {
  // 255 is the complement of 0, so a short source gives the same result as one filled up with zero
  // bytes.
  std::string out(n, static_cast<char>(0xFF));
  const std::size_t count = std::min<std::size_t>(source.size(), n);
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<char>(~static_cast<unsigned char>(source[i]));
  return out;
}

}  // namespace vexa
