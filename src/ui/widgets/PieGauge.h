#pragma once
// A round gauge that fills a slice of its disc in proportion to its progress
// between minimum and maximum, clockwise from twelve o'clock, in the fill
// colour over the background colour. The draft board's pick clock.

#include "ui/widgets/RangeGauge.h"

namespace vexa::ui {

class PieGauge : public RangeGauge {
  Q_OBJECT

 public:
  explicit PieGauge(QWidget* parent = nullptr);

  // Adds `delta` to the progress, kept within minimum..maximum.
  void AddProgress(int delta);

  QColor FillColor() const { return Front(); }
  QColor BackColor() const { return Back(); }

  QSize sizeHint() const override { return {120, 120}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace vexa::ui
