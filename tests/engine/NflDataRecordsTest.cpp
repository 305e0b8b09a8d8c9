/*
 * Pins the byte layout of the NFL data records. One test sends arbitrary bytes through decoding
 * and encoding, others check single bytes or fields at fixed offsets, and the last reads the info
 * block from a temporary directory. The offsets are needed besides the round trips: two swapped
 * fields of the same size would still come back unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/NflDataRecords.h"
#include "support/RecordTestSupport.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using test::ExpectProbes;

TEST(NflDataRecords, EveryRecordRoundTripsArbitraryBytes) {
  test::ExpectRoundTripsArbitraryBytes<StatEvent>();
  test::ExpectRoundTripsArbitraryBytes<WeekStatRecord>();
  test::ExpectRoundTripsArbitraryBytes<PlayerFileHeader>();
  test::ExpectRoundTripsArbitraryBytes<PlayerFileRecord>();
  test::ExpectRoundTripsArbitraryBytes<NflGame>();
  test::ExpectRoundTripsArbitraryBytes<NflInfoBlock>();
}

TEST(NflDataRecords, StatEventsSitAtTheirOffsets) {
  WeekStatRecord w;
  w.Count = 700;
  // Numbers are stored low byte first: 1001 is 0x03E9 and -3 is 0xFFFD. An event takes 8 bytes
  // after the two-byte count, so the kind of event 700 is at 2 + 8 * 699 + 4 = 5598.
  w.Events[1] = {1001, -3, StatEventKind::FieldGoal, 5, 6, 7};
  w.Events[700].Kind = StatEventKind::TwoPointConversions;
  ExpectProbes(EncodeRecord(w), {
                                    {0, 0xBC, "Count low (700)"},
                                    {1, 0x02, "Count high"},
                                    {2, 0xE9, "Events[1].PlayerId low (1001)"},
                                    {3, 0x03, "Events[1].PlayerId high"},
                                    {4, 0xFD, "Events[1].Value low (-3)"},
                                    {5, 0xFF, "Events[1].Value high"},
                                    {6, 10, "Events[1].Kind"},
                                    {7, 5, "Events[1].B5"},
                                    {8, 6, "Events[1].B6"},
                                    {9, 7, "Events[1].B7"},
                                    {2 + 8 * 699 + 4, 16, "Events[700].Kind"},
                                });
}

TEST(NflDataRecords, PlayerFileFieldsSitAtTheirOffsets) {
  std::vector<std::uint8_t> image(PlayerFileRecord::kSize);
  // Byte i holds i + 1, so a value tells its place: Position 30 is byte 29, and the draft pick
  // 0x2221 joins bytes 32 and 33.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i + 1);
  const PlayerFileRecord r = DecodeRecord<PlayerFileRecord>(image);
  EXPECT_EQ(r.Id, 0x0201);
  EXPECT_EQ(r.PrevId, 0x0403);
  EXPECT_EQ(r.Name.Raw()[0], 7);  // byte 6
  EXPECT_EQ(r.Name.Raw()[18], 25);
  EXPECT_EQ(r.AltNflTeam1, 26);
  EXPECT_EQ(r.AltNflTeam2, 27);
  EXPECT_EQ(r.NflTeam, 28);
  EXPECT_EQ(r.Position, 30);
  EXPECT_EQ(r.NflDraftYear, 31);
  EXPECT_EQ(r.NflDraftRound, 32);
  EXPECT_EQ(r.NflDraftPick, 0x2221);
  EXPECT_EQ(r.NflDraftTeam, 35);
  EXPECT_EQ(r.College, 36);
  EXPECT_EQ(r.Jersey, 37);
  EXPECT_EQ(r.Height, 38);
  EXPECT_EQ(r.Weight, 39);
  EXPECT_EQ(r.BirthYear, 40);
  EXPECT_EQ(r.BirthMonth, 41);
  EXPECT_EQ(r.BirthDay, 42);
  EXPECT_EQ(r.LastSeason, 44);
  EXPECT_EQ(EncodeRecord(r), image);  // the bytes not read are kept
}

TEST(NflDataRecords, NflInfoScheduleAndCollegesSitAtTheirOffsets) {
  NflInfoBlock b;
  b.NflSchedule[1][1] = {1, 2, 3, 4, 9, 1};
  b.NflSchedule[22][15].KickoffHour = 8;
  b.Colleges[1] = "Notre Dame";
  b.Colleges[255] = "Zzz";
  // A game takes 6 bytes and 15 games take 90, so game [22][15] starts at 9900 + 1890 + 84 =
  // 11874. A college takes 21 bytes, a length and 20 characters; 255 of them from 22680 on end
  // with byte 28034.
  ExpectProbes(EncodeRecord(b), {
                                    {9900, 1, "NflSchedule[1][1].HomeTeam"},
                                    {9901, 2, "HomeScore"},
                                    {9902, 3, "AwayTeam"},
                                    {9903, 4, "AwayScore"},
                                    {9904, 9, "Day"},
                                    {9905, 1, "KickoffHour"},
                                    {9900 + 90 * 21 + 6 * 14 + 5, 8, "NflSchedule[22][15].KickoffHour"},
                                    {22680, 10, "Colleges[1] length"},
                                    {22681, 'N', "Colleges[1]"},
                                    {22680 + 21 * 254, 3, "Colleges[255] length"},
                                    {28034, 0, "last byte"},
                                });
}

TEST(NflDataRecords, ReadNflInfoFileReadsTheBlockOrFailsCleanly) {
  test::TempDir dir;
  // EXPECT_THROW checks only the type, so the inner catch checks the kind and throws the error on.
  EXPECT_THROW(
      {
        try {
          ReadNflInfoFile(dir.Path());
        } catch (const RunError& e) {
          EXPECT_EQ(e.Kind(), RunErrorKind::FileNotFound);
          throw;
        }
      },
      RunError);

  auto image = test::RandomBytes(NflInfoBlock::kSize, 7);
  dir.Write(kNflInfoFileName, image);
  EXPECT_EQ(EncodeRecord(ReadNflInfoFile(dir.Path())), image);

  // A single missing byte must be refused, not returned as a partly filled block.
  image.pop_back();
  dir.Write(kNflInfoFileName, image);
  try {
    ReadNflInfoFile(dir.Path());
    FAIL() << "read a short file";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::ReadBeyondEndOfFile);
  }
}

}  // namespace
}  // namespace vexa
