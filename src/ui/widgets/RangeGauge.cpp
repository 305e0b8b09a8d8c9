/*
 * Keeps the progress within minimum and maximum through every setter, so the gauges that draw it
 * need no range checks of their own beyond an empty range.
 */
#include "ui/widgets/RangeGauge.h"

#include <algorithm>

namespace vexa::ui {

void RangeGauge::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  // A maximum below the minimum is raised to it, as std::clamp needs ordered bounds.
  maximum_ = std::max(minimum, maximum);
  ClampProgress(progress_);
}

void RangeGauge::SetProgress(int progress) {
  if (progress < minimum_ || progress > maximum_) return;
  progress_ = progress;
  update();
}

void RangeGauge::SetColors(const QColor& front, const QColor& back) {
  front_ = front;
  back_ = back;
  update();
}

void RangeGauge::ClampProgress(int progress) {
  progress_ = std::clamp(progress, minimum_, maximum_);
  update();
}

}  // namespace vexa::ui
