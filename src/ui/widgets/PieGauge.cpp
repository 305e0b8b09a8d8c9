/*
 * Paints a disc and over it a slice as large as the share of the range that RangeGauge's progress
 * has covered. Changes of progress reach the screen through the base class, which asks for the
 * repaint.
 */
#include "ui/widgets/PieGauge.h"

#include <QPainter>
#include <algorithm>

namespace vexa::ui {

PieGauge::PieGauge(QWidget* parent) : RangeGauge(parent) {
  setMinimumSize(60, 60);
}

// Stops at the end of the range, where SetProgress would ignore the value.
void PieGauge::AddProgress(int delta) {
  ClampProgress(Progress() + delta);
}

void PieGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int side = std::min(width(), height()) - 2;
  const QRect disc((width() - side) / 2, (height() - side) / 2, side, side);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Back());
  painter.drawEllipse(disc);
  const int span = Maximum() - Minimum();
  if (span <= 0 || Progress() <= Minimum()) return;
  // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
  const int sweep = -static_cast<int>(360LL * 16 * (Progress() - Minimum()) / span);
  painter.setBrush(Front());
  // Starts at twelve o'clock, and the negative sweep runs clockwise: progress 15 of 0 to 60 gives
  // -1440 sixteenths, a quarter turn.
  painter.drawPie(disc, 90 * 16, sweep);
}

}  // namespace vexa::ui
