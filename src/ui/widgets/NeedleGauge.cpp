/*
 * Draws a half disc with a needle whose angle follows the progress held by RangeGauge. The base
 * class repaints on each change, and paintEvent works out all the geometry afresh from the
 * widget's size, so nothing is cached here.
 */
#include "ui/widgets/NeedleGauge.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace vexa::ui {

NeedleGauge::NeedleGauge(QWidget* parent) : RangeGauge(parent) {
  setMinimumSize(60, 34);
}

// With a range of 0 to 100, progress 25 gives 180 - 45 = 135 degrees. An empty range rests the
// needle at the left end instead of dividing by zero.
double NeedleGauge::NeedleAngle() const {
  const int span = Maximum() - Minimum();
  if (span <= 0) return 180.0;
  return 180.0 - 180.0 * (Progress() - Minimum()) / span;
}

void NeedleGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half disc: as wide as fits, standing on the bottom edge.
  const int radius = std::max(4, std::min(width() / 2, height()) - 2);
  // At 80 by 44 the radius is 38 and the centre (40, 41), so the half disc reaches from y = 3 to y
  // = 41.
  const QPointF centre(width() / 2.0, (height() + radius) / 2.0);
  const QRectF disc(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Back());
  // Qt counts these angles in sixteenths of a degree.
  painter.drawChord(disc, 0, 180 * 16);

  const double angle = qDegreesToRadians(NeedleAngle());
  const double length = radius * 0.9;
  // The sine is subtracted because y grows downwards on screen.
  const QPointF tip(centre.x() + length * std::cos(angle), centre.y() - length * std::sin(angle));
  painter.setPen(QPen(Front(), std::max(2, radius / 10), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre, tip);
}

}  // namespace vexa::ui
