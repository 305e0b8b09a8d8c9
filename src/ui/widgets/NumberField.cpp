/*
 * Shows a float rounded to a mask while keeping the exact value until the user types. The flag
 * edited_ decides which counts: value_ as it was set, or the number parsed from the text. A value
 * of 1.256 under two decimals shows 1.26 but reads back as 1.256.
 */
#include "ui/widgets/NumberField.h"

namespace vexa::ui {

// Only lengths are counted, not what the characters are. "###" with decimals 2 gives 3 places and
// 2 decimals.
NumberMask NumberMask::Parse(const QString& mask, int decimals) {
  NumberMask m;
  const qsizetype point = mask.indexOf(QLatin1Char('.'));
  m.places = static_cast<int>(point < 0 ? mask.size() : point);
  m.decimals = point < 0 ? 0 : static_cast<int>(mask.size() - point - 1);
  if (decimals >= 0) m.decimals = decimals;
  return m;
}

QString FormatMasked(float value, const NumberMask& mask) {
  QString text = QString::number(static_cast<double>(value), 'f', mask.decimals);
  // A value that rounds to zero shows without a sign.
  if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0) text.remove(0, 1);
  return text;
}

float ParseMasked(const QString& text) {
  bool ok = false;
  const float value = text.trimmed().toFloat(&ok);
  return ok ? value : 0.0f;
}

// Half-typed texts such as "", "-" or "5." under a mask with decimals are Acceptable too, and
// ParseMasked has to cope with them. The sign uses up a place: under three places "-12" fits and
// "-123" does not.
QValidator::State NumberMaskValidator::validate(QString& input, int&) const {
  const QString text = input.trimmed();
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? text : text.left(point);
  const QString fraction = point < 0 ? QString() : text.mid(point + 1);
  if (whole.size() > mask_.places) return Invalid;
  if (point >= 0 && (mask_.decimals == 0 || fraction.size() > mask_.decimals)) return Invalid;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    const QChar c = whole[i];
    const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
    if (!sign && !c.isDigit()) return Invalid;
  }
  for (QChar c : fraction) {
    if (!c.isDigit()) return Invalid;
  }
  return Acceptable;
}

NumberField::NumberField(QWidget* parent)
    : QLineEdit(parent), validator_(new NumberMaskValidator(mask_, this)) {
  setAlignment(Qt::AlignRight);
  setValidator(validator_);
  // textEdited fires for the user's typing but not for setText, so showing a value does not mark
  // the field as edited.
  connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
  setText(FormatMasked(value_, mask_));
}

void NumberField::SetMask(NumberMask mask) {
  const float value = Value();
  const bool edited = edited_;
  mask_ = mask;
  validator_->SetMask(mask);
  // Text the user has typed is left as it stands, even if the new mask would not allow it.
  if (!edited) {
    setText(FormatMasked(value, mask_));
  }
}

void NumberField::SetValue(float value) {
  value_ = value;
  edited_ = false;
  setText(FormatMasked(value_, mask_));
}

float NumberField::Value() const {
  return edited_ ? ParseMasked(text()) : value_;
}

}  // namespace vexa::ui
