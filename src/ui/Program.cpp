/*
 * Shows a splash window, builds the league state over its host, opens the main window and drops
 * the splash once that window reports FirstShown.
 */
#include "ui/Program.h"

#include <QApplication>
#include <memory>

#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/QtHost.h"
#include "ui/Splash.h"
#include "ui/W_Main.h"

namespace vexa::ui {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);

  auto splash = std::make_unique<TSplashForm>();
  splash->show();
  // The event loop is not running yet, so the splash needs this call to be painted.
  QApplication::processEvents();

  QtHost host;
  auto state = std::make_unique<State>(host);

  QApplication::setApplicationName(ApplicationTitle());

  TwMain wMain(*state);
  QObject::connect(&wMain, &TwMain::FirstShown, [&splash] { splash.reset(); });
  wMain.show();
  return app.exec();
}

}  // namespace vexa::ui
