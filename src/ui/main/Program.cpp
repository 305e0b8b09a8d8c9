/*
 * Brings the program up in a fixed order: Qt application, splash, engine state on its host, then
 * the main window, whose event loop supplies the exit status. A start-up that yields no window
 * ends the run with status 1.
 */
#include "ui/main/Program.h"

#include <QApplication>
#include <QFile>

#include "engine/InitGlobals.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Splash.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/QtHost.h"

namespace vexa::ui {

std::unique_ptr<MainWindow> StartProgram(State& state, const std::string& programFilePath) {
  bool ready = false;
  try {
    ready = InitGlobals(state, programFilePath);
  } catch (const RunError& e) {
    SetBusyCursor(false);
    ShowRunError(e);
  }
  QApplication::setApplicationName(ApplicationTitle());
  if (!ready) {
    SetBusyCursor(false);
    return nullptr;
  }
  return std::make_unique<MainWindow>(state);
}

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);

  auto splash = std::make_unique<Splash>();
  splash->show();
  // No event loop runs yet, so the splash gets its chance to paint here, before initialisation
  // occupies the thread.
  QApplication::processEvents();

  QtHost host;
  auto state = std::make_unique<State>(host);
  std::unique_ptr<MainWindow> wMain =
      StartProgram(*state, QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
  if (!wMain) return 1;

  // The lambda refers to the local `splash`, which outlives the event loop below.
  QObject::connect(wMain.get(), &MainWindow::FirstShown, [&splash] { splash.reset(); });
  wMain->show();
  return app.exec();
}

}  // namespace vexa::ui
