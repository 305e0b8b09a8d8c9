// Builds the statistics table over several seasons from statistics files
// built from arbitrary bytes, then sorts it. Bytes 0..5: which of the six
// season files exist, the start season and week, the end season and week, and
// the scoring; byte 6 cuts the last file short when its top bit is set. Then
// groups of 11 bytes put one event into a week: season, week, event slot and
// the 8 event bytes. The build must either give rows of distinct players, each
// found where it lies, or fail with a run-time error.
// fuzz-runs: 1000

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/LeagueFiles.h"
#include "engine/NflDataFiles.h"
#include "engine/SeasonStats.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kSeasons = vexa::kLastStatsSeason - vexa::kFirstStatsSeason + 1;
constexpr std::size_t kHead = 7;
constexpr std::size_t kEventBytes = 11;
constexpr int kSlots = 24;  // events per week the input can reach

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHead) return 0;
  const std::string& dir = vexa::fuzz::FuzzDir();
  static vexa::SilentHost host;
  static const std::unique_ptr<vexa::State> state = [&dir] {
    vexa::fuzz::WriteFile(dir + vexa::kPlayersFileName, vexa::fuzz::SmallPlayerDatabase());
    auto s = std::make_unique<vexa::State>(host);
    s->ProgramDir = dir;
    vexa::CreateNewLeague(*s);
    return s;
  }();

  // The season files: every week's record, events placed by the input.
  std::vector<std::vector<std::uint8_t>> files(kSeasons);
  for (int s = 0; s < kSeasons; ++s) {
    const int weeks = vexa::NflWeeksInSeason(vexa::kFirstStatsSeason + s);
    files[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(weeks) * vexa::WeekStatRecord::kSize,
                                              0);
  }
  for (std::size_t i = kHead; i + kEventBytes <= size; i += kEventBytes) {
    const std::size_t s = data[i] % kSeasons;
    auto& file = files[s];
    const std::size_t weeks = file.size() / vexa::WeekStatRecord::kSize;
    const std::size_t record = (data[i + 1] % weeks) * vexa::WeekStatRecord::kSize;
    const int slot = data[i + 2] % kSlots;
    const std::size_t count = std::max<std::size_t>(file[record], static_cast<std::size_t>(slot + 1));
    file[record] = static_cast<std::uint8_t>(count);
    std::copy(data + i + 3, data + i + kEventBytes,
              file.begin() + static_cast<std::ptrdiff_t>(record + 2 + 8 * slot));
  }
  int last = -1;
  for (int s = 0; s < kSeasons; ++s) {
    const std::string path = vexa::WeekStatsFilePath(dir, vexa::kFirstStatsSeason + s);
    if ((data[0] >> s & 1) == 0) {
      std::filesystem::remove(path);
      continue;
    }
    last = s;
    vexa::fuzz::WriteFile(path, files[static_cast<std::size_t>(s)]);
  }
  if (last >= 0 && (data[6] & 0x80) != 0) {
    auto cut = files[static_cast<std::size_t>(last)];
    cut.resize(std::min<std::size_t>(cut.size(), (data[6] & 0x7F) * 997u));
    vexa::fuzz::WriteFile(vexa::WeekStatsFilePath(dir, vexa::kFirstStatsSeason + last), cut);
  }

  vexa::State& st = *state;
  st.Doc.ScoringRules.Clear();
  switch (data[5] % 3) {
    case 0:
      break;
    case 1:
      vexa::SetBasicScoring(st.Doc.ScoringRules, true);
      break;
    default:
      vexa::SetPerformanceScoring(st.Doc.ScoringRules, true);
      break;
  }
  const int startSeason = vexa::kFirstStatsSeason + data[1] % kSeasons;
  const int endSeason = vexa::kFirstStatsSeason + data[3] % kSeasons;
  try {
    vexa::SeasonStatsTable table =
        vexa::BuildSeasonStats(st, startSeason, 1 + data[2] % 18, endSeason, 1 + data[4] % 18);
    vexa::SortSeasonStats(table, 1 + data[1] % vexa::kSeasonStatsKeyCount,
                          1 + data[3] % vexa::kSeasonStatsKeyCount, 1 + data[5] % vexa::kSeasonStatsKeyCount);
    for (int r = 1; r <= table.Count(); ++r) {
      vexa::fuzz::Require(vexa::FindStatsRow(table, table[r].PlayerId) == r);
      for (int key = 1; key <= vexa::kSeasonStatsKeyCount; ++key) vexa::SeasonStatsKeyValue(table[r], key);
    }
  } catch (const vexa::RunError&) {
  }
  return 0;
}
