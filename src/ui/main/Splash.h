#pragma once
// The window shown while the program starts.

#include <QWidget>

namespace vexa::ui {

class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  TSplashForm();
};

}  // namespace vexa::ui
