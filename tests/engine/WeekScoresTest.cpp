/*
 * Pins the byte layout of the stored score table, so that a changed field size or order shows up.
 */
#include <gtest/gtest.h>

#include "engine/WeekScores.h"
#include "support/RecordTestSupport.h"

namespace vexa {
namespace {

TEST(WeekScoreTable, LayoutOfTheWeekScoresFile) {
  test::ExpectRoundTripsArbitraryBytes<WeekScoreTable>();
  WeekScoreTable table;
  table.At(3, 5) = {7, 1.0f, -2.0f};
  const auto bytes = EncodeRecord(table);
  ASSERT_EQ(bytes.size(), 3780u);
  // Cells take 9 bytes and weeks 20 cells, so week 3, team 5 starts at 396.
  const std::size_t at = 180 * 2 + 9 * 4;
  EXPECT_EQ(bytes[at], 7);
  EXPECT_EQ(bytes[at + 4], 0x3F);  // 1.0f = 0x3F800000, little-endian
  EXPECT_EQ(bytes[at + 8], 0xC0);  // -2.0f = 0xC0000000
  EXPECT_THROW(table.At(22, 1), RunError);
  EXPECT_THROW(table.At(1, 21), RunError);
}

}  // namespace
}  // namespace vexa
