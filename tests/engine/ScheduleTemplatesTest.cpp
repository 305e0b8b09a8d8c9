/*
 * Tests the reading of a schedule template file and the choice of a template by league size. Bytes
 * are placed by offset in a temporary file, loaded, and looked up again by template, week and
 * team, so the layout is checked without help from the encoder. The encoder is then held to the
 * same bytes.
 */
#include <gtest/gtest.h>

#include "engine/RunError.h"
#include "engine/ScheduleTemplates.h"
#include "support/RecordTestSupport.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

TEST(ScheduleTemplates, ByteOfTemplateWeekAndTeamSitsAtItsOffset) {
  std::vector<std::uint8_t> bytes(4200 + 17, 0);  // a longer file's rest is not read
  // 420 bytes a template is 21 weeks of 20 teams; all three indices count from 1. Here 840 + 80 +
  // 6 = 926, and 0xFE reads as a signed byte.
  bytes[420 * 2 + 20 * 4 + 6] = 0xFE;             // template 3, week 5, team 7: -2
  // 3780 + 400 + 19 = 4199, the last byte of the ten templates.
  bytes[420 * 9 + 20 * 20 + 19] = 9;              // template 10, week 21, team 20
  bytes[0] = 4;                                   // template 1, week 1, team 1
  test::TempDir dir;
  dir.Write("FFLINFO.F95", bytes);

  const ScheduleTemplateFile file = LoadScheduleTemplates(dir.File("FFLINFO.F95"));
  EXPECT_EQ(file.At(3, 5, 7), -2);
  EXPECT_EQ(file.At(10, 21, 20), 9);
  EXPECT_EQ(file.At(1, 1, 1), 4);
  EXPECT_EQ(file.At(1, 1, 2), 0);
  bytes.resize(4200);
  EXPECT_EQ(EncodeRecord(file), bytes);
}

TEST(ScheduleTemplates, MissingOrShortFileFailsWithTheFileError) {
  test::TempDir dir;
  try {
    LoadScheduleTemplates(dir.File("FFLINFO.F95"));
    ADD_FAILURE() << "a missing file loaded";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::FileNotFound);
  }
  // One byte short of the 4200 needed.
  dir.Write("FFLINFO.F95", std::vector<std::uint8_t>(4199, 1));
  try {
    LoadScheduleTemplates(dir.File("FFLINFO.F95"));
    ADD_FAILURE() << "a short file loaded";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::ReadBeyondEndOfFile);
  }
}

TEST(ScheduleTemplates, IndexOutsideTheTemplatesIsARangeError) {
  ScheduleTemplateFile file;
  EXPECT_THROW(file.At(11, 1, 1), RunError);
  EXPECT_THROW(file.At(1, 22, 1), RunError);
  EXPECT_THROW(file.At(1, 1, 0), RunError);
}

TEST(ScheduleTemplates, LeagueSizeChoosesTheNextEvenTemplate) {
  // Odd sizes round up: 5 teams use template index 2, as 6 do. Past 16 the choice falls back to 0.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 0},  {3, 1},  {4, 1},  {5, 2},  {6, 2},
                                       {9, 4}, {10, 4}, {15, 7}, {16, 7}, {17, 0}, {20, 0}};
  for (auto [teams, expected] : cases)
    EXPECT_EQ(ScheduleTemplateForTeams(teams), expected) << teams << " teams";
}

}  // namespace
}  // namespace vexa
