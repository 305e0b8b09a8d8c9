#include "ui/Program.h"

#include <QApplication>
#include <memory>

#include "ui/Dialogs.h"
#include "ui/Splash.h"
#include "ui/W_Main.h"

namespace vexa::ui {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);

  auto splash = std::make_unique<TSplashForm>();
  splash->show();
  QApplication::processEvents();

  QApplication::setApplicationName(ApplicationTitle());

  TwMain wMain;
  QObject::connect(&wMain, &TwMain::FirstShown, [&splash] { splash.reset(); });
  wMain.show();
  return app.exec();
}

}  // namespace vexa::ui
