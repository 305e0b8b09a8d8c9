#pragma once
// The schedule template file FFLINFO.F95: ten standard head-to-head
// schedules of 21 weeks, from which the schedule dialog fills a league's
// regular season.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/BinaryIO.h"

namespace vexa {

inline constexpr char kScheduleTemplateFileName[] = "FFLINFO.F95";
inline constexpr int kScheduleTemplateCount = 10;
inline constexpr int kScheduleTemplateWeeks = 21;
inline constexpr int kScheduleTemplateTeams = 20;

// One record of 4200 bytes. A byte above 0 at [t][w][j] means that team j
// plays at home in week w of template t against the team the byte names; 0
// or a negative byte means no home game of team j that week.
struct ScheduleTemplateFile {
  static constexpr std::size_t kSize = 4200;

  using Week = std::array<std::int8_t, kScheduleTemplateTeams>;
  using Template = std::array<Week, kScheduleTemplateWeeks>;
  std::array<Template, kScheduleTemplateCount> ScheduleTemplates{};

  // Template t 1..10, week w 1..21, team j 1..20; out of range is a range
  // check error.
  std::int8_t& At(int t, int w, int j);
  std::int8_t At(int t, int w, int j) const;
};

template <class Io>
void Transfer(Io& io, ScheduleTemplateFile& r) {
  io(r.ScheduleTemplates);
}

// Reads the file's first 4200 bytes; a longer file's rest is not read. A
// missing file is "File not found", a shorter one "Read beyond end of file".
ScheduleTemplateFile LoadScheduleTemplates(const std::string& path);

// The template that serves a league of `numTeams` teams: 1 for 3 and 4
// teams, 2 for 5 and 6, ... 7 for 15 and 16; 0 when no template fits (fewer
// than 3 or more than 16 teams).
int ScheduleTemplateForTeams(int numTeams);

}  // namespace vexa
