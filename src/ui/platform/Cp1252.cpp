/*
 * Converts both ways through one table of 32 entries, indexed in one direction and searched in the
 * other, so the two cannot disagree. The string functions and the validator are built on the
 * single-character conversions.
 */
#include "ui/platform/Cp1252.h"

#include <array>

namespace vexa::ui {
namespace {

// 0x80..0x9F; every other byte is the character of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

template <class Fn>
void ForEachCodePoint(const QString& text, Fn fn) {
  // Works on whole code points: a surrogate pair arrives as one character and so becomes one "?"
  // rather than two.
  for (char32_t ch : text.toUcs4()) fn(ch);
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  // U+20AC is found at index 0 and gives 0x80. U+0080 is not in the table, so it has no byte
  // although its value would fit in one.
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == ch) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

QString FromCp1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes)
    text.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
  return text;
}

std::string ToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  ForEachCodePoint(text, [&](char32_t ch) {
    auto byte = UnicodeToCp1252(ch);
    bytes.push_back(static_cast<char>(byte ? *byte : '?'));
  });
  return bytes;
}

bool IsCp1252(const QString& text) {
  bool ok = true;
  ForEachCodePoint(text, [&](char32_t ch) { ok = ok && UnicodeToCp1252(ch).has_value(); });
  return ok;
}

// Empty text is acceptable. Invalid, unlike Intermediate, makes the field reject the keystroke at
// once.
QValidator::State Cp1252Validator::validate(QString& input, int&) const {
  return IsCp1252(input) ? Acceptable : Invalid;
}

}  // namespace vexa::ui
