#include "ui/widgets/PieGauge.h"

#include <QPainter>
#include <algorithm>

namespace vexa::ui {

PieGauge::PieGauge(QWidget* parent) : QWidget(parent) {
  setMinimumSize(60, 60);
}

void PieGauge::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  progress_ = std::clamp(progress_, minimum_, maximum_);
  update();
}

void PieGauge::SetProgress(int progress) {
  if (progress < minimum_ || progress > maximum_) return;
  progress_ = progress;
  update();
}

void PieGauge::AddProgress(int delta) {
  progress_ = std::clamp(progress_ + delta, minimum_, maximum_);
  update();
}

void PieGauge::SetColors(const QColor& fill, const QColor& background) {
  fill_ = fill;
  back_ = background;
  update();
}

void PieGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int side = std::min(width(), height()) - 2;
  const QRect disc((width() - side) / 2, (height() - side) / 2, side, side);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(back_);
  painter.drawEllipse(disc);
  const int span = maximum_ - minimum_;
  if (span <= 0 || progress_ <= minimum_) return;
  // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
  const int sweep = -static_cast<int>(360LL * 16 * (progress_ - minimum_) / span);
  painter.setBrush(fill_);
  painter.drawPie(disc, 90 * 16, sweep);
}

}  // namespace vexa::ui
