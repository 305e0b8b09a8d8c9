// Any bytes, read as a week of a statistics file and as a player database,
// either decode into values inside their ranges or fail with a run-time
// error: never a read or write outside a record or a table.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/LeagueRecord.h"
#include "engine/NflDataFiles.h"
#include "engine/RunError.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void FuzzWeek(std::span<const std::uint8_t> bytes) {
  try {
    const vexa::WeekStatRecord week = vexa::DecodeWeekStats(bytes);
    Require(week.Count >= 0 && week.Count <= vexa::kMaxWeekStatEvents);
  } catch (const vexa::RunError&) {
  }
}

void FuzzDatabase(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  // The first byte chooses the league's switches, the rest is the file.
  static vexa::LeagueRecord league;
  const std::uint8_t switches = bytes[0];
  for (int p = 0; p <= vexa::kMaxPositionCode; ++p)
    league.PlayerDbPositions[p] = ((switches >> (p % 8)) & 1) != 0;
  league.UseTeamQB = (switches & 0x40) != 0;
  league.UseTeamKicker = (switches & 0x80) != 0;
  vexa::PlayerTableBuilder table;
  try {
    vexa::AddDatabasePlayers(table, bytes.subspan(1), league);
    vexa::BuildNflTeamEntries(table, league);
  } catch (const vexa::RunError&) {
  }
  Require(table.Count() >= 0 && table.Count() <= vexa::kMaxPlayers);
  for (int i = 1; i <= table.Count(); ++i) {
    const vexa::PlayerRecord& p = table.Players()[i];
    Require(p.Position >= 0 && p.Position <= vexa::kMaxPositionCode);
    Require(p.NflTeam >= 0 && p.NflTeam <= 30 && p.StoredNflTeam == p.NflTeam);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  FuzzWeek(bytes);
  FuzzDatabase(bytes);
  return 0;
}
