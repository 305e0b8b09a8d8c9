#pragma once

#include <memory>
#include <string>

namespace vexa {
struct State;
}

namespace vexa::ui {

class MainWindow;

// Runs the whole program and returns its exit status.
int RunProgram(int argc, char** argv);

// Start-up once the application and the splash exist: the state is
// initialised, the application named and the main window created (hidden).
// Nothing when start-up failed: its messages were shown and the run must end.
std::unique_ptr<MainWindow> StartProgram(State& state, const std::string& programFilePath);

}  // namespace vexa::ui
