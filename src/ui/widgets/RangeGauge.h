#pragma once
// What the draft board's gauges share: a progress within a range, and two
// colours, the one that shows the progress over the one behind it.

#include <QColor>
#include <QWidget>

namespace vexa::ui {

class RangeGauge : public QWidget {
 public:
  void SetRange(int minimum, int maximum);
  // A progress outside minimum..maximum is ignored.
  void SetProgress(int progress);
  void SetColors(const QColor& front, const QColor& back);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Progress() const { return progress_; }

 protected:
  using QWidget::QWidget;

  // Sets the progress kept within the range, and repaints.
  void ClampProgress(int progress);
  const QColor& Front() const { return front_; }
  const QColor& Back() const { return back_; }

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int progress_ = 0;
  QColor front_ = Qt::black;
  QColor back_ = Qt::white;
};

}  // namespace vexa::ui
