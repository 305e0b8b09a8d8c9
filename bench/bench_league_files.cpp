// Open and Save of a full league: 20 teams, 3000 transactions, 1000 kitty
// entries, every scoring rule in use, an auction table and starters for
// every player.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/LeagueFiles.h"
#include "engine/NamePacking.h"
#include "engine/NflDataRecords.h"
#include "engine/State.h"

namespace vexa {
namespace {

// Writes a player file of a header and 1200 records with ids 1000 to 2199, and returns its
// directory with a trailing slash, so that callers append file names directly. Both benchmarks
// share this directory, and each call writes the player file anew.
std::string MakeDir() {
  const std::string dir = (std::filesystem::temp_directory_path() / "vexa-bench-league").string() + "/";
  std::filesystem::create_directories(dir);
  ByteWriter out;
  EncodeRecord(PlayerFileHeader{}, out);
  for (int i = 0; i < 1200; ++i) {
    PlayerFileRecord r;
    r.Id = static_cast<std::int16_t>(1000 + i);
    r.Name = PackStr("PLAYER " + std::to_string(i), kPackedNameBytes);
    r.Position = static_cast<std::uint8_t>(1 + i % 5);
    r.NflTeam = static_cast<std::uint8_t>(1 + i % 30);
    r.LastSeason = 95;
    EncodeRecord(r, out);
  }
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the path is returned.
  std::ofstream(dir + "PLAYERS.F95", std::ios::binary)
      .write(reinterpret_cast<const char*>(out.Bytes().data()), static_cast<std::streamsize>(out.Size()));
  return dir;
}

// Expects ProgramDir to be set already. The tables are filled from index 1.
void FillFullLeague(State& state) {
  CreateNewLeague(state);
  LeagueRecord& l = state.Doc.League;
  l.NumTeams = 20;
  l.AuctionDraft = true;
  l.TransCount = kMaxTransactions;
  for (int t = 1; t <= kMaxTransactions; ++t) {
    // The ids wrap within the range MakeDir writes: t = 1200 gives player 1000, then 4 and team 1.
    l.Transactions[t] = {static_cast<std::int16_t>(1000 + t % 1200), static_cast<std::int8_t>(1 + t % 21),
                         static_cast<std::int8_t>(1 + t % 20), TransactionKind::PickedUp};
  }
  l.KittyCount = kKittyCapacity;
  for (int n = 1; n <= kKittyCapacity; ++n) state.Doc.Kitty[n].Amount = static_cast<float>(n);
  for (auto& rule : state.Doc.ScoringRules.Rules) rule.Formula.MaxPts = 1;
  for (int r = 1; r <= kMaxDraftRounds; ++r) {
    for (int p = 1; p <= kMaxPicksPerRound; ++p) state.Doc.Auction.Amounts[r][p] = Real6::FromDouble(r + p);
  }
  // Spreads the starter flags over indexes 1 to 21, one for each player; with a PlayerCount of
  // zero none is set.
  for (int p = 1; p <= state.PlayerCount; ++p) state.Players[p].StarterFlags[1 + p % 21] = 1;
  state.KittyChanged = state.ScoringChanged = state.LeagueChanged = true;
}

void BM_SaveLeague(benchmark::State& bench) {
  const std::string dir = MakeDir();
  SilentHost host;
  auto state = std::make_unique<State>(host);
  state->ProgramDir = dir;
  FillFullLeague(*state);
  state->LeagueFileName = dir + "FULL.FL5";
  for (auto _ : bench) {
    // Raised before each save, so that every iteration starts with both flags set, whatever the
    // previous save did to them.
    state->KittyChanged = state->ScoringChanged = true;
    SaveLeague(*state);
  }
}
BENCHMARK(BM_SaveLeague)->Unit(benchmark::kMillisecond);

void BM_LoadLeague(benchmark::State& bench) {
  const std::string dir = MakeDir();
  SilentHost host;
  auto state = std::make_unique<State>(host);
  state->ProgramDir = dir;
  FillFullLeague(*state);
  state->LeagueFileName = dir + "FULL.FL5";
  // Writes the file that the loop reads, outside the timed part. Each load goes into the same
  // State, already filled.
  SaveLeague(*state);
  for (auto _ : bench) LoadLeague(*state, dir + "FULL.FL5");
}
BENCHMARK(BM_LoadLeague)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
