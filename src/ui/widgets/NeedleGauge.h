#pragma once
// A half-dial gauge whose needle sweeps from the left end of its arc (the
// minimum) over the top to the right end (the maximum), in the needle colour
// over the face colour. The draft board's round and pick gauges.

#include <QColor>
#include <QWidget>

namespace vexa::ui {

class NeedleGauge : public QWidget {
  Q_OBJECT

 public:
  explicit NeedleGauge(QWidget* parent = nullptr);

  void SetRange(int minimum, int maximum);
  // A progress outside minimum..maximum is ignored.
  void SetProgress(int progress);
  void SetColors(const QColor& needle, const QColor& face);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Progress() const { return progress_; }
  QColor NeedleColor() const { return needle_; }
  QColor FaceColor() const { return face_; }
  // The needle's angle in degrees, counter-clockwise from three o'clock:
  // 180 at the minimum, 0 at the maximum.
  double NeedleAngle() const;

  QSize sizeHint() const override { return {80, 44}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int progress_ = 0;
  QColor needle_ = Qt::black;
  QColor face_ = Qt::white;
};

}  // namespace vexa::ui
