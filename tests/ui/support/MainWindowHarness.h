#pragma once
// A main window on a fresh state of its own, with every box answered by a
// script.

#include <memory>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/Dialogs.h"

namespace vexa::test {

struct MainWindowHarness {
  // The state takes the generated sample data as its program directory, so
  // that New and Open load the player database.
  MainWindowHarness()
      : state(std::make_unique<State>(host)), window(std::make_unique<ui::MainWindow>(*state)) {
    state->ProgramDir = VEXA_PROGRAM_DIR;
  }

  // Triggers a menu item by its component name, as a click would.
  void Click(const char* item) { window->MenuItem(item)->trigger(); }

  ui::DialogScript script;
  RecordingHost host;
  std::unique_ptr<State> state;
  std::unique_ptr<ui::MainWindow> window;
};

}  // namespace vexa::test
