// Any previous-season league file either converts or ends with a run-time
// error, and leaves the league's counts within its tables. The input patches
// a zero file (three bytes a patch: offset, low byte first, and value), so
// that every region of the 21736-byte record is reached with short inputs;
// its first byte chooses the two options.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Convert1994.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::unique_ptr<vexa::State> BaseState(vexa::Host& host) {
  auto state = std::make_unique<vexa::State>(host);
  for (int i = 1; i <= 40; ++i) {
    state->Players[i].Id = static_cast<std::int16_t>(1000 + i);
    state->Players[i].PrevId = static_cast<std::int16_t>(i % 8);
  }
  state->PlayerCount = 40;
  state->Doc.League.NumTeams = 10;
  state->Doc.League.NumRounds = 5;
  state->Doc.League.TransCount = 3;
  state->KeeperCount = 1;
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vexa::SilentHost host;
  static const auto base = BaseState(host);
  static const auto state = BaseState(host);
  if (size == 0) return 0;

  std::vector<std::uint8_t> file(vexa::kLeague1994FileSize, 0);
  for (std::size_t i = 1; i + 3 <= size; i += 3) {
    const std::size_t at = (data[i] | (data[i + 1] << 8u)) % vexa::kLeague1994FileSize;
    file[at] = data[i + 2];
  }
  // Two bytes left over after the patches make the file one byte short.
  if (size % 3 == 0) file.pop_back();

  state->Doc.League = base->Doc.League;
  state->Doc.ScoringRules = base->Doc.ScoringRules;
  state->Doc.MiscScoring = base->Doc.MiscScoring;
  state->KeeperCount = base->KeeperCount;
  const bool draftOrder = (data[0] & 1) != 0;
  const bool keepers = (data[0] & 2) != 0;
  try {
    vexa::ConvertLeague1994Bytes(*state, file, "FUZZ.FFL", draftOrder, keepers);
  } catch (const vexa::RunError&) {
  }
  const vexa::LeagueRecord& l = state->Doc.League;
  Require(l.NumTeams <= vexa::kMaxTeams && l.NumDivisions <= vexa::kMaxDivisions);
  Require(l.NumRounds >= 0 && l.NumRounds <= 30);
  Require(l.TransCount >= 0 && l.TransCount <= 1000 && state->KeeperCount <= l.TransCount);
  for (int r = 1; r <= vexa::kMaxDraftRounds; ++r)
    Require(l.DraftRounds[r].PickCount >= 0 && l.DraftRounds[r].PickCount <= vexa::kMaxPicksPerRound);
  return 0;
}
