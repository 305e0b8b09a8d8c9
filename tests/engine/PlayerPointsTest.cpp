#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/PlayerPoints.h"

namespace vexa {
namespace {

TEST(SortPlayerPoints, HighestFirstAndEqualRowsKeepTheirOrder) {
  PlayerPointsTable t;
  const float points[] = {5, 7, 5, -1, 7, 0};
  for (int i = 1; i <= 6; ++i) t[i] = {static_cast<std::int16_t>(1000 + i), points[i - 1]};
  t[7] = {9999, 50};  // beyond n: not part of the sort
  SortPlayerPoints(t, 6);
  const std::int16_t order[] = {1002, 1005, 1001, 1003, 1006, 1004};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(t[i].PlayerId, order[i - 1]) << "row " << i;
  EXPECT_EQ(t[7].PlayerId, 9999);
  EXPECT_THROW(SortPlayerPoints(t, 1501), RunError);
}

TEST(SortPlayerPoints, NonsensicalPointsStillSortCleanly) {
  PlayerPointsTable t;
  t[1] = {1, std::numeric_limits<float>::quiet_NaN()};
  t[2] = {2, -3};
  t[3] = {3, 4};
  SortPlayerPoints(t, 3);
  EXPECT_EQ(t[1].PlayerId, 3);
  EXPECT_EQ(t[2].PlayerId, 2);
  EXPECT_TRUE(std::isnan(t[3].Points));
}

}  // namespace
}  // namespace vexa
