#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/Kitty.h"
#include "support/RecordTestSupport.h"

namespace vexa {
namespace {

// A fee of $12.50 charged to team 7 in week 3 for picking up player -9002,
// described "Pick Up X"; the unused description bytes hold leftovers that must
// survive a round trip.
std::vector<std::uint8_t> SampleImage() {
  std::vector<std::uint8_t> b(KittyEntry::kSize, 0);
  b[0] = 7;
  b[1] = 3;
  b[2] = 2;
  b[3] = 0xD6;  // -9002 = 0xDCD6
  b[4] = 0xDC;
  b[5] = 9;
  std::memcpy(&b[6], "Pick Up X", 9);
  b[20] = 0x5A;  // beyond the length: not significant, but kept
  b[35] = 0xA5;
  // 12.5f is 0x41480000
  b[36] = 0x00;
  b[37] = 0x00;
  b[38] = 0x48;
  b[39] = 0x41;
  b[40] = 0;
  return b;
}

TEST(KittyEntry, DecodesEveryFieldAtItsOffset) {
  const KittyEntry e = DecodeRecord<KittyEntry>(SampleImage());
  EXPECT_EQ(e.Team, 7);
  EXPECT_EQ(e.Week, 3);
  EXPECT_EQ(e.TransKind, TransactionKind::PickedUp);
  EXPECT_EQ(e.PlayerId, -9002);
  EXPECT_EQ(e.Description.Str(), "Pick Up X");
  EXPECT_EQ(e.Amount, 12.5f);
  EXPECT_EQ(e.Payment, 0);
}

TEST(KittyEntry, RoundTripsByteForByte) {
  const auto image = SampleImage();
  EXPECT_EQ(EncodeRecord(DecodeRecord<KittyEntry>(image)), image);

  KittyEntry payment;
  payment.Team = 20;
  payment.Week = 21;
  payment.Description = "Player Payment";
  payment.Amount = -0.01f;
  payment.Payment = 1;
  const auto bytes = EncodeRecord(payment);
  ASSERT_EQ(bytes.size(), 41u);
  EXPECT_EQ(bytes[40], 1);
  EXPECT_EQ(DecodeRecord<KittyEntry>(bytes), payment);
}

// Any byte in the transaction kind, a kind or not, comes back as it was.
TEST(KittyEntry, RoundTripsArbitraryBytes) {
  test::ExpectRoundTripsArbitraryBytes<KittyEntry>();
}

TEST(KittyEntry, ShortImageIsReadBeyondEndOfFile) {
  auto image = SampleImage();
  image.pop_back();
  EXPECT_THROW(DecodeRecord<KittyEntry>(image), RunError);
}

TEST(KittyTable, IsIndexedFromOneToItsCapacity) {
  KittyTable table;
  table[1].Team = 1;
  table[kKittyCapacity].Team = 2;
  EXPECT_EQ(table.Entries[1].Team, 1);
  EXPECT_EQ(table.Entries[kKittyCapacity].Team, 2);
  EXPECT_THROW(table[0], RunError);
  EXPECT_THROW(table[kKittyCapacity + 1], RunError);
}

}  // namespace
}  // namespace vexa
