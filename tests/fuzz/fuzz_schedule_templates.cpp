// Fills a league's schedule from a schedule template file built from
// arbitrary bytes (the standard schedule of the schedule dialog). The first
// two bytes give the league's number of teams and season length; the third
// chooses between byte patches over a whole file and the rest of the bytes as
// the file itself. The fill must either succeed with every game's teams
// inside the team table, or fail with a run-time error leaving the schedule
// as it was.
// fuzz-runs: 5000

#include <cstdint>
#include <string>
#include <vector>

#include "engine/FantasySchedule.h"
#include "engine/LeagueRecord.h"
#include "engine/ScheduleTemplates.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string path = vexa::fuzz::FuzzDir() + vexa::kScheduleTemplateFileName;
  std::vector<std::uint8_t> file;
  if (data[2] % 4 == 0) {
    file.assign(data + 3, data + size);
  } else {
    file.assign(vexa::ScheduleTemplateFile::kSize, 0);
    for (std::size_t i = 3; i + 2 < size; i += 3)
      file[(data[i] * 256u + data[i + 1]) % file.size()] = data[i + 2];
  }
  vexa::fuzz::WriteFile(path, file);

  vexa::LeagueRecord league;
  league.NumTeams = static_cast<std::uint8_t>(data[0] % (vexa::kMaxTeams + 1));
  league.SeasonLength = data[1];
  league.Schedule[vexa::kMaxWeeks][1] = {1, 2};  // a playoff game the fill must leave alone
  const auto before = league.Schedule;
  try {
    const vexa::ScheduleTemplateFile templates = vexa::LoadScheduleTemplates(path);
    vexa::ApplyStandardSchedule(league, templates);
  } catch (const vexa::RunError&) {
    vexa::fuzz::Require(league.Schedule == before);
    return 0;
  }
  for (int w = 1; w <= vexa::kMaxWeeks; ++w) {
    for (const vexa::ScheduleGame& game : league.Schedule[w]) {
      vexa::fuzz::Require(game.HomeTeam >= 0 && game.HomeTeam <= vexa::kMaxTeams);
      vexa::fuzz::Require(game.AwayTeam >= 0 && game.AwayTeam <= vexa::kMaxTeams);
    }
  }
  if (league.SeasonLength < vexa::kMaxWeeks)
    vexa::fuzz::Require(league.Schedule[vexa::kMaxWeeks] == before[vexa::kMaxWeeks]);
  return 0;
}
