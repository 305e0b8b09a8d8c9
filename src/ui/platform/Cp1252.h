#pragma once
// Conversion between the single-byte Windows code page 1252 of the engine and
// the files, and Qt's Unicode strings. Qt has no converter for this code page;
// Latin-1 differs from it in 0x80..0x9F.

#include <QString>
#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::ui {

// The character of one byte. The five bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same value, so that every byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte of one character, or nothing when the code page has none for it.
std::optional<unsigned char> UnicodeToCp1252(char32_t ch);

QString FromCp1252(std::string_view bytes);

// A character without a byte becomes "?".
std::string ToCp1252(const QString& text);

// Whether every character of the text has a byte in the code page.
bool IsCp1252(const QString& text);

// Refuses input holding a character that the code page cannot store, so that
// an entry field never accepts text that would be replaced on saving.
class Cp1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace vexa::ui
