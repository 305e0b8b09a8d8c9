#pragma once
// A right-justified entry field for a Single under a picture mask of '#'
// places, each a digit or a sign: "###" takes three places, "###.##" three
// places and two decimals. The field holds the value it was given exactly
// until the user edits the text, so that looking at a value never changes it,
// even one with more decimals than the mask shows.

#include <QLineEdit>
#include <QValidator>

namespace vexa::ui {

struct NumberMask {
  int places = 5;    // before the decimal point, a sign included
  int decimals = 0;  // after it

  // "###.##" gives 3 places and 2 decimals; `decimals` >= 0 replaces the
  // mask's own (a mask without a point but with decimal places set).
  static NumberMask Parse(const QString& mask, int decimals = -1);
  friend bool operator==(const NumberMask&, const NumberMask&) = default;
};

// The value as the mask shows it: `decimals` digits after the point.
QString FormatMasked(float value, const NumberMask& mask);
// The number a masked text stands for; 0 for an empty text or a lone sign.
float ParseMasked(const QString& text);

// Accepts what the mask allows while typing: an optional sign, at most
// `places` characters before the point, at most `decimals` after it.
class NumberMaskValidator : public QValidator {
 public:
  NumberMaskValidator(NumberMask mask, QObject* parent) : QValidator(parent), mask_(mask) {}
  void SetMask(NumberMask mask) { mask_ = mask; }
  State validate(QString& input, int& pos) const override;

 private:
  NumberMask mask_;
};

class NumberField : public QLineEdit {
  Q_OBJECT

 public:
  explicit NumberField(QWidget* parent = nullptr);

  // Shows the value held under the new mask; the value itself is kept.
  void SetMask(NumberMask mask);
  const NumberMask& Mask() const { return mask_; }

  void SetValue(float value);
  // The value last set while the text is as shown then; the number typed
  // once the user has edited it.
  float Value() const;
  bool Edited() const { return edited_; }

 private:
  NumberMask mask_;
  NumberMaskValidator* validator_;
  float value_ = 0.0f;
  bool edited_ = false;
};

}  // namespace vexa::ui
