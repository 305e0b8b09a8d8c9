#pragma once
// A field for a clock value in minutes and seconds, shown and typed as
// "mm:ss" and held as a number of seconds.

#include <QSpinBox>

namespace vexa::ui {

// "mm:ss" with both parts as two digits; values outside 0..5999 are shown
// at the nearer end of that span.
QString ClockText(int seconds);

class ClockField : public QSpinBox {
  Q_OBJECT

 public:
  // The longest clock value that two digits of minutes hold: 99:59.
  static constexpr int kMaxSeconds = 99 * 60 + 59;

  explicit ClockField(QWidget* parent = nullptr);

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;
};

}  // namespace vexa::ui
