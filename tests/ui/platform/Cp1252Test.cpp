/*
 * Checks the conversion between Windows-1252 bytes and Unicode text in both directions, and the
 * validator built on the same rule of what can be stored.
 */
#include <gtest/gtest.h>

#include "ui/platform/Cp1252.h"

namespace vexa::ui {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  QString text = FromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(ToCp1252(text), all);
  EXPECT_TRUE(IsCp1252(text));
}

TEST(Cp1252, HighBytesDifferFromLatin1) {
  struct Case {
    unsigned char byte;
    char32_t ch;
  };
  // Most of these differ from Latin-1, where the byte equals the code point. 0x81 has no character
  // assigned in the code page and maps to itself, which lets every byte survive the round trip.
  for (Case c : {Case{0x80, U'\u20AC'}, Case{0x85, U'\u2026'}, Case{0x8A, U'\u0160'}, Case{0x93, U'\u201C'},
                 Case{0x96, U'\u2013'}, Case{0x9F, U'\u0178'}, Case{0x81, 0x81}, Case{0xA0, 0xA0},
                 Case{0xE9, U'\u00E9'}, Case{0x41, U'A'}}) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(Cp1252ToUnicode(c.byte), c.ch);
    EXPECT_EQ(UnicodeToCp1252(c.ch), c.byte);
  }
}

TEST(Cp1252, CharacterWithoutAByteBecomesQuestionMark) {
  // U+0080 is Latin-1's byte 0x80 but has no byte here; the emoji is one
  // character in two UTF-16 units and gives one "?".
  QString text =
      QStringLiteral("a\u0080b\u4E2Dc") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\u20AC");
  // U+0080, U+4E2D and the emoji each give one "?", while the euro sign becomes byte 0x80.
  EXPECT_EQ(ToCp1252(text), std::string("a?b?c?\x80"));
  EXPECT_FALSE(IsCp1252(text));
}

TEST(Cp1252, ValidatorRefusesUnstorableText) {
  Cp1252Validator validator;
  int pos = 0;
  QString good = QStringLiteral("Caf\u00E9 \u20AC5");
  QString bad = QStringLiteral("\u4E2D");
  EXPECT_EQ(validator.validate(good, pos), QValidator::Acceptable);
  EXPECT_EQ(validator.validate(bad, pos), QValidator::Invalid);
}

}  // namespace
}  // namespace vexa::ui
