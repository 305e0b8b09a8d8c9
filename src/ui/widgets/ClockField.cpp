/*
 * Turns a spin box holding seconds into a field that reads and writes minutes and seconds:
 * textFromValue formats the number, validate judges the text while it is typed, and valueFromText
 * turns it back into seconds.
 */
#include "ui/widgets/ClockField.h"

#include <QRegularExpression>
#include <algorithm>

namespace vexa::ui {
namespace {

const QRegularExpression& FullClock() {
  static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
  return re;
}

const QRegularExpression& PartialClock() {
  static const QRegularExpression re(QStringLiteral("^\\d{0,2}:?\\d{0,2}$"));
  return re;
}

}  // namespace

QString ClockText(int seconds) {
  const int s = std::clamp(seconds, 0, ClockField::kMaxSeconds);
  return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

ClockField::ClockField(QWidget* parent) : QSpinBox(parent) {
  setRange(0, kMaxSeconds);
  setSingleStep(1);
}

QString ClockField::textFromValue(int value) const {
  return ClockText(value);
}

int ClockField::valueFromText(const QString& text) const {
  const QRegularExpressionMatch m = FullClock().match(text.trimmed());
  if (!m.hasMatch()) return 0;
  // "12:34" gives 12 * 60 + 34 = 754.
  return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

QValidator::State ClockField::validate(QString& input, int&) const {
  const QString text = input.trimmed();
  const QRegularExpressionMatch m = FullClock().match(text);
  // "7:05" is accepted, "12:75" is refused because seconds stop at 59, and "12:7" counts as
  // unfinished, so typing can go on.
  if (m.hasMatch()) return m.captured(2).toInt() < 60 ? QValidator::Acceptable : QValidator::Invalid;
  return PartialClock().match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

}  // namespace vexa::ui
