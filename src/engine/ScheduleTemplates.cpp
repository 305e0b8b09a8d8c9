/*
 * Loads the schedule templates from disk and gives checked, 1-based access to their bytes: both At
 * overloads pass each subscript through Index, so a bad template, week or team raises a range
 * check instead of reading a neighbouring row.
 */
#include "engine/ScheduleTemplates.h"

#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/RunError.h"

namespace vexa {
namespace {

std::size_t Index(int value, int hi) {
  CheckRange(value, 1, hi);
  return static_cast<std::size_t>(value - 1);
}

}  // namespace

std::int8_t& ScheduleTemplateFile::At(int t, int w, int j) {
  return ScheduleTemplates[Index(t, kScheduleTemplateCount)][Index(w, kScheduleTemplateWeeks)]
                          [Index(j, kScheduleTemplateTeams)];
}

std::int8_t ScheduleTemplateFile::At(int t, int w, int j) const {
  return ScheduleTemplates[Index(t, kScheduleTemplateCount)][Index(w, kScheduleTemplateWeeks)]
                          [Index(j, kScheduleTemplateTeams)];
}

ScheduleTemplateFile LoadScheduleTemplates(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  CheckFileHolds(path, bytes.size(), ScheduleTemplateFile::kSize, "the schedule templates");
  return DecodeRecord<ScheduleTemplateFile>(bytes);
}

int ScheduleTemplateForTeams(int numTeams) {
  if (numTeams < 3 || numTeams > 16) return 0;
  // Integer division pairs each odd count with the even one above it: 5 gives 4 / 2 = 2 and 6
  // gives 5 / 2 = 2.
  return (numTeams - 1) / 2;
}

}  // namespace vexa
