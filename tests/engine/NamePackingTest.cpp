/*
 * Checks the text packings and the inverting copy. A packing takes a text and a size in bytes,
 * writes codes of a fixed bit width from the top bit down and fills up with blanks; its unpacker
 * sees only the bytes. Many tests therefore pack and unpack in one expression and expect the
 * padding too, while others pin the exact bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NamePacking.h"

namespace vexa {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

TEST(PackStr, NamesComeBackUpperCaseAndBlankPadded) {
  // 15 bytes are 120 bits, or 20 codes of six bits, so the 10 characters of this name come back
  // with 10 blanks.
  const std::string packed = PackStr("Smith, Bob", 15);
  ASSERT_EQ(packed.size(), 15u);
  EXPECT_EQ(UnpackStr(packed), "SMITH, BOB" + std::string(10, ' '));

  // Only the first 20 characters fit into 15 bytes.
  EXPECT_EQ(UnpackStr(PackStr("abcdefghijklmnopqrstuvwxy", 15)), "ABCDEFGHIJKLMNOPQRST");

  PackedName name;
  name = PackStr("Jones", kPackedNameBytes);
  // A PackedName keeps the length in front, so its first raw byte is 15.
  EXPECT_EQ(name.Raw()[0], 15);
  EXPECT_EQ(UnpackStr(name), "JONES" + std::string(15, ' '));
}

TEST(PackStr, CodesRunMostSignificantBitFirstAcrossBytes) {
  // "A" is code 33 = 100001, "B" 34 = 100010: 10000110 0010(0000).
  EXPECT_EQ(Bytes(PackStr("AB", 2)), (std::vector<std::uint8_t>{0x86, 0x20}));
  // "_" is the highest code, 63; unused bytes are zero.
  EXPECT_EQ(Bytes(PackStr("_", 3)), (std::vector<std::uint8_t>{0xFC, 0, 0}));
  // A code that does not fit whole leaves its top bits in the last byte.
  EXPECT_EQ(Bytes(PackStr("A_", 1)), (std::vector<std::uint8_t>{0x87}));
}

TEST(PackStr, CharactersOutsideTheSetBecomeBlanks) {
  for (const char c : {'\xE9', '`', '{', '\x01', ' ', '\x7F'}) {
    // Three bytes hold four codes: A, the replaced character, B and one padding blank.
    const std::string text = std::string("A") + c + "B";
    EXPECT_EQ(UnpackStr(PackStr(text, 3)), "A B ") << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST(UnpackStr, GivesOneCharacterPerWholeGroup) {
  EXPECT_EQ(UnpackStr(std::string(15, '\0')), std::string(20, ' '));
  EXPECT_EQ(UnpackStr(""), "");
  EXPECT_EQ(UnpackStr(std::string(1, '\x84')).size(), 1u);  // 8 bits: one character
  EXPECT_EQ(UnpackStr(std::string(2, '\0')).size(), 2u);    // 16 bits: two
  EXPECT_EQ(UnpackStr(std::string(3, '\0')).size(), 4u);
  // 0x84 is 10000100: the top six bits are code 33, and the two left over give no character.
  EXPECT_EQ(UnpackStr(std::string(1, '\x84')), "A");
}

TEST(PackStr, PackedNamesSortLikeTheirTextsWithTheBlankLowest) {
  const std::vector<std::string> ordered = {"A B",        "AB",         "ADAMS", "ADAMSON",
                                            "BAKER, JIM", "baker, tom", "ZZ"};
  for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
    // The packed bytes compare like the texts because std::string orders its bytes as unsigned and
    // earlier characters sit in higher bits.
    EXPECT_LT(PackStr(ordered[i], 15), PackStr(ordered[i + 1], 15)) << ordered[i] << " / " << ordered[i + 1];
  }
  EXPECT_EQ(PackStr("Smith", 15), PackStr("SMITH", 15));
}

TEST(FurtherPackings, RoundTripTheirAlphabets) {
  EXPECT_EQ(UnpackDigits(PackDigits("(555)-12.3+", 6)), "(555)-12.3+ ");
  EXPECT_EQ(UnpackDigits(PackDigits("1x2", 2)), "1 2 ");
  EXPECT_EQ(Bytes(PackDigits("(9", 1)), (std::vector<std::uint8_t>{0x1F}));

  EXPECT_EQ(UnpackLetters(PackLetters("abcXYZ", 5)), "ABCXYZ  ");
  // 16 bits hold three letters of five bits each, with one bit to spare.
  EXPECT_EQ(UnpackLetters(PackLetters("a1b", 2)), "A B");
  EXPECT_EQ(UnpackLetters(std::string(1, '\xF8')), "_");  // code 31 -> character 95

  EXPECT_EQ(UnpackAlphaNum(PackAlphaNum("Ab9z", 3)), "Ab9z");
  EXPECT_EQ(UnpackAlphaNum(PackAlphaNum("a-Z", 3)), "a Z ");
  EXPECT_EQ(UnpackAlphaNum(std::string(1, '\xFC')), "{");  // code 63
}

TEST(ComplementCopy, InvertsAndFillsWith255) {
  // 0x41 becomes 0xBE and 0x42 becomes 0xBD; places past the text read as inverted zeros.
  EXPECT_EQ(Bytes(ComplementCopy("AB", 4)), (std::vector<std::uint8_t>{0xBE, 0xBD, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(ComplementCopy("ABCDEF", 2)), (std::vector<std::uint8_t>{0xBE, 0xBD}));
  EXPECT_EQ(Bytes(ComplementCopy("", 2)), (std::vector<std::uint8_t>{0xFF, 0xFF}));
  EXPECT_EQ(ComplementCopy("A", 0), "");
}

}  // namespace
}  // namespace vexa
