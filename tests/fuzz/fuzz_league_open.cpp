// Opens a league file set built from arbitrary bytes: the first byte chooses
// which file the rest goes into (an overlay on a valid league record, the
// starter tail, the kitty, scoring, week scores or auction file) and which
// report follows. Whatever the bytes, Open must either succeed or fail with a
// run-time error, and never read or write outside a table; a league that
// opens must then compute its week and write a report the same way.
// fuzz-runs: 1000

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/LeagueFiles.h"
#include "engine/NflDataRecords.h"
#include "engine/State.h"
#include "engine/WeekCompute.h"
#include "fuzz/FuzzSupport.h"
#include "reports/DraftReports.h"
#include "reports/FantasyScheduleReports.h"
#include "reports/LeagueReports.h"
#include "reports/LineUpReports.h"
#include "reports/PlayerStatsReport.h"
#include "reports/ReportOutput.h"
#include "reports/WeeklyResultsReport.h"

namespace {

using vexa::fuzz::FuzzDir;
using vexa::fuzz::WriteFile;

void RunReport(vexa::State& state, int which) {
  vexa::Report out(state);
  switch (which % 7) {
    case 0:
      vexa::ReportWeeklyResults(state, out);
      break;
    case 1:
      vexa::ReportPlayerStats(state, out);
      break;
    case 2:
      vexa::ReportStartingLineUps(state, out);
      break;
    case 3:
      vexa::ReportLeagueInfo(state, out);
      break;
    case 4:
      vexa::ReportDraftPickSummary(state, out);
      break;
    case 5:
      vexa::ReportKittyTransactions(state, out);
      break;
    default:
      vexa::ReportTeamSchedules(state, out);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool ready = [] {
    WriteFile(FuzzDir() + vexa::kPlayersFileName, vexa::fuzz::SmallPlayerDatabase());
    return true;
  }();
  (void)ready;
  const std::string& dir = FuzzDir();
  const std::string league = dir + "FUZZ.FL5";
  for (const char* ext : {"KM5", "SD5", "WR5", "AA5"}) std::filesystem::remove(dir + "FUZZ." + ext);

  static const std::vector<std::uint8_t> baseBytes = [] {
    vexa::LeagueRecord base;
    base.SavedWeek = 1;
    base.NumTeams = 4;
    base.SeasonLength = 13;
    base.AuctionDraft = true;
    for (vexa::Bool8& on : base.PlayerDbPositions) on = true;
    return vexa::EncodeRecord(base);
  }();
  std::vector<std::uint8_t> leagueBytes = baseBytes;
  const std::vector<std::uint8_t> payload(data + 1, data + size);
  switch (data[0] % 6) {
    case 0:  // triples of (offset high, offset low, byte) over the record
      for (std::size_t i = 0; i + 2 < payload.size(); i += 3) {
        leagueBytes[(payload[i] * 256u + payload[i + 1]) % leagueBytes.size()] = payload[i + 2];
      }
      break;
    case 1:
      leagueBytes.insert(leagueBytes.end(), payload.begin(), payload.end());
      break;
    case 2:
      WriteFile(dir + "FUZZ.KM5", payload);
      break;
    case 3:
      WriteFile(dir + "FUZZ.SD5", payload);
      break;
    case 4:
      WriteFile(dir + "FUZZ.WR5", payload);
      break;
    default:
      WriteFile(dir + "FUZZ.AA5", payload);
      break;
  }
  WriteFile(league, leagueBytes);

  vexa::SilentHost host;
  auto state = std::make_unique<vexa::State>(host);
  state->ProgramDir = dir;
  try {
    vexa::LoadLeague(*state, league);
  } catch (const vexa::RunError&) {
    return 0;
  }
  vexa::fuzz::Require(state->LeagueOpen && state->PlayerCount > 0);
  try {
    vexa::ComputeWeek(*state, state->CurrentWeek);
    RunReport(*state, data[0] / 6);
  } catch (const vexa::RunError&) {
  }
  return 0;
}
