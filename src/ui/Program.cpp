#include "ui/Program.h"

#include <QApplication>
#include <QMainWindow>

namespace vexa::ui {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VEXA for Windows"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("VEXA for Windows"));
  window.resize(640, 400);
  window.show();
  return app.exec();
}

}  // namespace vexa::ui
