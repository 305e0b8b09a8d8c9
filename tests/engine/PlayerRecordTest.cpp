#include <gtest/gtest.h>

#include "engine/PlayerRecord.h"

namespace vexa {
namespace {

TEST(PlayerTable, EntryZeroAlwaysReadsAsTheEmptyPlayer) {
  PlayerTable table;
  table[0].Id = 1234;  // a write through a failed lookup
  table[0].Name = "X";
  EXPECT_EQ(table[0], PlayerRecord{});
  table[0].StarterFlags[3] = 1;
  const PlayerTable& view = table;
  EXPECT_EQ(view[0], PlayerRecord{});
}

TEST(PlayerTable, HoldsFifteenHundredPlayers) {
  PlayerTable table;
  table[1].Id = 1000;
  table[kMaxPlayers].Id = 2000;
  EXPECT_EQ(table[kMaxPlayers].Id, 2000);
  EXPECT_THROW(table[kMaxPlayers + 1], RunError);
  EXPECT_THROW(table[-1], RunError);
  table.Clear();
  EXPECT_EQ(table[1], PlayerRecord{});
  EXPECT_EQ(table[kMaxPlayers], PlayerRecord{});
}

TEST(PlayerIds, ManualPlayerSlotsMapBothWays) {
  EXPECT_EQ(ManualPlayerId(1), -9001);
  EXPECT_EQ(ManualPlayerId(50), -9050);
  EXPECT_EQ(ManualPlayerSlot(-9001), 1);
  EXPECT_EQ(ManualPlayerSlot(-9050), 50);
  EXPECT_EQ(ManualPlayerSlot(-9000), 0);
  EXPECT_EQ(ManualPlayerSlot(-9051), 0);
  EXPECT_EQ(ManualPlayerSlot(1000), 0);
}

}  // namespace
}  // namespace vexa
