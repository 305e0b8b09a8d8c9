#pragma once
// The window shown while the program starts.

#include <QWidget>

namespace vexa::ui {

class Splash : public QWidget {
  Q_OBJECT

 public:
  Splash();
};

}  // namespace vexa::ui
