#pragma once
// What the tests of the league file set share: a picture of a directory, and
// programs (states) that create, open and save leagues over a one-player
// database.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileIO.h"
#include "engine/LeagueFiles.h"
#include "engine/PositionCodes.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa::test {

// Every entry of a directory: the regular files with their bytes, anything
// else (a directory, a link) marked as such. The lock file of the program
// that has the league open is not part of the set.
using DirImage = std::map<std::string, std::vector<std::uint8_t>>;

inline DirImage ImageOf(const std::string& dir, const std::string& prefix = "") {
  DirImage image;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("~lock") || !name.starts_with(prefix)) continue;
    image[name] = entry.is_regular_file() && !entry.is_symlink() ? ReadWholeFile(entry.path().string())
                                                                 : std::vector<std::uint8_t>{'?'};
  }
  return image;
}

inline std::string Names(const DirImage& image) {
  std::string names;
  for (const auto& [name, bytes] : image) names += name + " ";
  return names;
}

// The message of the run-time error that `command` throws; empty when it
// throws none.
inline std::string ErrorOf(const std::function<void()>& command) {
  try {
    command();
  } catch (const RunError& e) {
    return e.what();
  }
  return "";
}

class LeagueSetFixture {
 protected:
  LeagueSetFixture() {
    programDir.Write("PLAYERS.F95", DatabaseImage({MakeFileRecord(1001, "SMITH, BOB", 1, 3)}));
  }

  // A program that has created a new league.
  std::unique_ptr<State> NewState() { return NewState(host); }
  std::unique_ptr<State> NewState(Host& itsHost) {
    auto state = std::make_unique<State>(itsHost);
    state->ProgramDir = programDir.Path();
    CreateNewLeague(*state);
    return state;
  }
  // A program that has opened `file`.
  std::unique_ptr<State> Open(const std::string& file) {
    auto state = std::make_unique<State>(host);
    state->ProgramDir = programDir.Path();
    LoadLeague(*state, file);
    return state;
  }
  // Save As: every file of the set written under `file`.
  static void SaveAs(State& state, const std::string& file) {
    state.LeagueFileName = file;
    MarkAllChanged(state);
    SaveLeague(state);
  }
  // A league with something in every file of its set, saved as `file` by a
  // program that has ended since.
  void SaveFullLeague(const std::string& file, const char* commissioner) {
    auto state = NewState();
    state->Doc.League.Commissioner = commissioner;
    state->Doc.League.AuctionDraft = true;
    state->Doc.League.KittyCount = 1;
    state->Doc.Kitty[1].Amount = 10;
    state->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts = 6;
    state->Doc.WeekScores.At(1, 1).Points = 3;
    state->Doc.Auction.Amounts[1][1] = Real6::FromDouble(12);
    SaveAs(*state, file);
  }
  static void MarkAllChanged(State& s) {
    s.LeagueChanged = s.ScoringChanged = s.KittyChanged = s.WeekScoresChanged = s.StartersChanged = true;
  }

  RecordingHost host;
  TempDir programDir;
};

}  // namespace vexa::test
