#pragma once
// A half-dial gauge whose needle sweeps from the left end of its arc (the
// minimum) over the top to the right end (the maximum), in the needle colour
// over the face colour. The draft board's round and pick gauges.

#include "ui/widgets/RangeGauge.h"

namespace vexa::ui {

class NeedleGauge : public RangeGauge {
  Q_OBJECT

 public:
  explicit NeedleGauge(QWidget* parent = nullptr);

  QColor NeedleColor() const { return Front(); }
  QColor FaceColor() const { return Back(); }
  // The needle's angle in degrees, counter-clockwise from three o'clock:
  // 180 at the minimum, 0 at the maximum.
  double NeedleAngle() const;

  QSize sizeHint() const override { return {80, 44}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace vexa::ui
