// Starts the program on an NFL information file built from arbitrary bytes
// and writes the NFL schedule reports from it. The first byte chooses the
// form: a whole file with byte patches (mostly over the schedule, which the
// reports read), or the rest of the bytes as the file itself (any length).
// Start-up must either succeed or end as a failed start; the reports must
// either write or fail with a run-time error.
// fuzz-runs: 600

#include <cstdint>
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/InitGlobals.h"
#include "engine/NflDataRecords.h"
#include "engine/State.h"
#include "fuzz/FuzzSupport.h"
#include "reports/NflScheduleReports.h"
#include "reports/ReportOutput.h"

namespace {

constexpr std::size_t kScheduleStart = 9900;
constexpr std::size_t kScheduleBytes = 22 * 15 * 6;

// Every NFL team once a week, Sunday at 1 pm: the file a season would ship with.
std::vector<std::uint8_t> PlausibleFile() {
  std::vector<std::uint8_t> bytes(vexa::NflInfoBlock::kSize, 0);
  for (std::size_t w = 0; w < 22; ++w) {
    for (std::size_t g = 0; g < 15; ++g) {
      std::uint8_t* game = &bytes[kScheduleStart + 90 * w + 6 * g];
      game[0] = static_cast<std::uint8_t>(2 * g + 1);
      game[2] = static_cast<std::uint8_t>(2 * g + 2);
      game[5] = 1;
    }
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string& dir = vexa::fuzz::FuzzDir();
  static const std::vector<std::uint8_t> plausible = [&dir] {
    vexa::fuzz::WriteFile(dir + vexa::kPlayersFileName, vexa::fuzz::SmallPlayerDatabase());
    return PlausibleFile();
  }();
  std::vector<std::uint8_t> file;
  if (data[0] % 4 == 0) {
    file.assign(data + 1, data + size);
  } else {
    file = plausible;
    for (std::size_t i = 1; i + 2 < size; i += 3) {
      const std::size_t at = data[i] * 256u + data[i + 1];
      const std::size_t offset = (data[0] & 1) != 0 ? kScheduleStart + at % kScheduleBytes : at % file.size();
      file[offset] = data[i + 2];
    }
  }
  vexa::fuzz::WriteFile(dir + vexa::kNflInfoFileName, file);

  vexa::SilentHost host;
  auto state = std::make_unique<vexa::State>(host);
  if (!vexa::InitGlobals(*state, dir + "vexawin")) {
    vexa::fuzz::Require(file.size() < vexa::NflInfoBlock::kSize);
    return 0;
  }
  for (int c = 1; c <= 255; ++c) vexa::fuzz::Require(state->NflInfo.Colleges[c].Str().size() <= 20);
  try {
    vexa::Report out(*state);
    if ((data[0] & 2) != 0) {
      vexa::ReportNflSeasonSchedule(*state, out);
    } else {
      vexa::ReportAllNflTeamSchedules(*state, out);
    }
  } catch (const vexa::RunError&) {
  }
  return 0;
}
