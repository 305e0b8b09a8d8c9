// A second copy of the program for the tests that need two: it works on a
// league as the commissioner would, one command a line on its input, and
// answers each with one line ("ok", "error: <the message>" or what it shows).
//   new | open PATH | save | saveas PATH | commish NAME | kitty AMOUNT |
//   scoring POINTS | show | quit
// Its arguments: the program directory, which holds the player database, and
// optionally a user id other than 0, whose user it then runs as.

#include <grp.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "engine/Host.h"
#include "engine/LeagueFiles.h"
#include "engine/PositionCodes.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace {

void Run(vexa::State& state, const std::string& command, const std::string& argument) {
  if (command == "new") {
    vexa::CreateNewLeague(state);
  } else if (command == "open") {
    vexa::LoadLeague(state, argument);
  } else if (command == "save") {
    vexa::SaveLeague(state);
  } else if (command == "saveas") {
    const std::string before = state.LeagueFileName;
    state.LeagueFileName = argument;
    state.LeagueChanged = state.StartersChanged = state.KittyChanged = state.ScoringChanged =
        state.WeekScoresChanged = true;
    try {
      vexa::SaveLeague(state);
    } catch (...) {
      state.LeagueFileName = before;
      throw;
    }
  } else if (command == "commish") {
    state.Doc.League.Commissioner = argument;
    state.LeagueChanged = true;
  } else if (command == "kitty") {
    const int n = ++state.Doc.League.KittyCount;
    state.Doc.Kitty[n].Team = 1;
    state.Doc.Kitty[n].Amount = std::stof(argument);
    state.KittyChanged = true;
  } else if (command == "scoring") {
    state.Doc.ScoringRules.At(vexa::kPosQB, 0).Formula.MaxPts = std::stof(argument);
    state.ScoringChanged = true;
  } else {
    throw vexa::RunError(vexa::RunErrorKind::Other, "unknown command " + command);
  }
}

std::string Shown(const vexa::State& state) {
  std::string kitty;
  for (int n = 1; n <= state.Doc.League.KittyCount; ++n)
    kitty += std::to_string(state.Doc.Kitty[n].Amount) + ",";
  return "commish=" + state.Doc.League.Commissioner.Str() + " kitty=" + kitty +
         " scoring=" + std::to_string(state.Doc.ScoringRules.At(vexa::kPosQB, 0).Formula.MaxPts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const unsigned uid = argc == 3 ? static_cast<unsigned>(std::stoul(argv[2])) : 0;
  if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)) return 3;
  vexa::SilentHost host;
  vexa::State state(host);
  state.ProgramDir = argv[1];
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (command == "quit") return 0;
    if (command == "show") {
      std::cout << Shown(state) << std::endl;
      continue;
    }
    try {
      Run(state, command, argument);
      std::cout << "ok" << std::endl;
    } catch (const std::exception& e) {
      std::cout << "error: " << e.what() << std::endl;
    }
  }
  return 0;
}
