/*
 * Pins down the rules other code relies on when it handles player records: entry zero stands for
 * no player, valid indices run from 0 to kMaxPlayers, and ids from -9000 down belong to the
 * league. The last test checks the offsets that turn small stored numbers into years and pounds.
 */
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
  // Index 1500 is the last valid one; 1501 and -1 throw, while 0 does not.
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
  // Slot n has id -9000 - n for n from 1 to 50, so these two ids lie just outside and give 0.
  EXPECT_EQ(ManualPlayerSlot(-9000), 0);
  EXPECT_EQ(ManualPlayerSlot(-9051), 0);
  EXPECT_EQ(ManualPlayerSlot(1000), 0);
}

TEST(PlayerIds, LeagueDefinedIdsAreEveryIdFromTheManualBaseDown) {
  struct Case {
    int id;
    bool leagueDefined;
  };
  // The range is wider than the 50 slots: -9000 and -9051 have no slot but still count as
  // league-defined.
  for (const Case& c : {Case{-9001, true}, Case{-9050, true}, Case{-9000, true}, Case{-9051, true},
                        Case{-32768, true}, Case{-8999, false}, Case{-1, false}, Case{0, false},
                        Case{5, false}, Case{430, false}, Case{1000, false}, Case{32767, false}})
    EXPECT_EQ(IsLeagueDefinedPlayerId(c.id), c.leagueDefined) << c.id;
}

TEST(PlayerRecord, StoredYearsAndWeightReadWithTheirBases) {
  struct Case {
    std::int8_t draftYear;
    std::uint8_t birthYear, weight;
    int draftYearOf, birthYearOf, pounds;
  };
  // The draft year is signed, so -1 reads as 1899, while the unsigned birth year reaches 1900 +
  // 255 = 2155.
  const Case cases[] = {
      {95, 68, 120, 1995, 1968, 220},
      {0, 0, 0, 1900, 1900, 100},
      {127, 255, 255, 2027, 2155, 355},
      {-1, 1, 1, 1899, 1901, 101},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.NflDraftYear = c.draftYear;
    p.BirthYear = c.birthYear;
    p.Weight = c.weight;
    EXPECT_EQ(NflDraftYearOf(p), c.draftYearOf) << int{c.draftYear};
    EXPECT_EQ(BirthYearOf(p), c.birthYearOf) << int{c.birthYear};
    EXPECT_EQ(WeightInPounds(p), c.pounds) << int{c.weight};
  }
}

}  // namespace
}  // namespace vexa
