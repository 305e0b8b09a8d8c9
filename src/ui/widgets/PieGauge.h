#pragma once
// A round gauge that fills a slice of its disc in proportion to its progress
// between minimum and maximum, clockwise from twelve o'clock, in the fill
// colour over the background colour. The draft board's pick clock.

#include <QColor>
#include <QWidget>

namespace vexa::ui {

class PieGauge : public QWidget {
  Q_OBJECT

 public:
  explicit PieGauge(QWidget* parent = nullptr);

  void SetRange(int minimum, int maximum);
  // A progress outside minimum..maximum is ignored.
  void SetProgress(int progress);
  // Adds `delta` to the progress, kept within minimum..maximum.
  void AddProgress(int delta);
  void SetColors(const QColor& fill, const QColor& background);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Progress() const { return progress_; }
  QColor FillColor() const { return fill_; }
  QColor BackColor() const { return back_; }

  QSize sizeHint() const override { return {120, 120}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int progress_ = 0;
  QColor fill_ = Qt::black;
  QColor back_ = Qt::white;
};

}  // namespace vexa::ui
