#pragma once
// Start-up: prepares the state before the main window exists.

#include <string>

#include "engine/State.h"

namespace vexa {

inline constexpr const char* kShortDateFormat = "mm/dd/yy";
inline constexpr const char* kFatalInitMessage = "Fatal Error during Initialization... Shutting Down";

// Sets the date format, shows the busy cursor (the main window restores it),
// sets week 1, clears the player sort flags, takes the program directory from
// `programFilePath`, checks the two NFL data files there, zero-fills the data
// blocks (the league record keeps its format tag) and reads the NFL
// information file.
//
// Each missing data file is reported with a beep and an error box, and so is
// each one that is anything but a file ("PLAYERS.F95 is a directory, not a
// file."); then the fatal notice is shown, the NFL information file is not
// read and the result is false: the program must end. A damaged NFL information file (too short)
// is reported the same way, with its error naming the file.
bool InitGlobals(State& state, const std::string& programFilePath);

}  // namespace vexa
