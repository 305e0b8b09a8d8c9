/*
 * Pins the on-disk byte layout of the league record and its nested records from both directions.
 * The layout tests fill a record with marker values, encode it and look for those markers at
 * literal offsets, so a field that moves, changes width or swaps with a neighbour shows up as a
 * wrong byte. Other tests start from raw bytes, decode them and expect the same bytes back,
 * including values that have no name. The rest cover what surrounds the layout: too short an
 * image, array bounds, string cutting and the texts for codes. Each test builds its own records,
 * so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LeagueRecord.h"
#include "support/RecordTestSupport.h"

namespace vexa {
namespace {

using test::ExpectProbes;

// Decoding must not normalise what it reads: a flag byte other than 0 or 1, an unnamed code or a
// reserved byte has to come back as it was. The nested records are listed beside LeagueRecord
// because the check is instantiated per type, so a new record type needs a line of its own here.
TEST(LeagueRecord, EveryRecordRoundTripsArbitraryBytes) {
  test::ExpectRoundTripsArbitraryBytes<LeagueRecord>();
  test::ExpectRoundTripsArbitraryBytes<TeamRecord>();
  test::ExpectRoundTripsArbitraryBytes<ScheduleGame>();
  test::ExpectRoundTripsArbitraryBytes<DraftAlarm>();
  test::ExpectRoundTripsArbitraryBytes<DraftRound>();
  test::ExpectRoundTripsArbitraryBytes<DraftPick>();
  test::ExpectRoundTripsArbitraryBytes<ManualPlayer>();
  test::ExpectRoundTripsArbitraryBytes<TransactionRecord>();
  test::ExpectRoundTripsArbitraryBytes<TradeRecord>();
  test::ExpectRoundTripsArbitraryBytes<NflStatsReportOptions>();
  test::ExpectRoundTripsArbitraryBytes<ResultsReportOptions>();
  test::ExpectRoundTripsArbitraryBytes<BreakdownReportOptions>();
}

TEST(LeagueRecord, ShortImageIsReadBeyondEndOfFile) {
  // One byte less than a full record is the tightest case: 31798 bytes where 31799 are needed.
  // Everything but the final reserved byte is present, so the decoder may not treat missing
  // trailing filler as optional.
  const std::vector<std::uint8_t> bytes(LeagueRecord::kSize - 1, 0);
  try {
    DecodeRecord<LeagueRecord>(bytes);
    // Reached only if decoding returns normally. FAIL records the failure and leaves the test,
    // while an exception of a type other than RunError passes the handler below and is reported by
    // the test framework.
    FAIL() << "decoded a short image";
  } catch (const RunError& e) {
    // The kind is checked as well as the type, since RunError is also what an array index out of
    // range throws.
    EXPECT_EQ(e.Kind(), RunErrorKind::ReadBeyondEndOfFile);
  }
}

// Arrays are marked at or near both ends where possible, because the first element proves the
// start and the last proves stride and count. Example: teams start at 194 and take 330 bytes each,
// so Teams[20] starts at 194 + 330 * 19 = 6464 and its Division, 317 bytes in, lies at 6781.
// NumDivisions follows at 6794, just where twenty teams end.
TEST(LeagueRecord, TopLevelFieldsSitAtTheirOffsets) {
  LeagueRecord r;
  // The banner is indexed from 1, so element 1 is byte 0 of the file and element 50 is byte 49,
  // directly before FormatTag.
  r.LeagueBanner[1] = 0xB1;
  r.LeagueBanner[50] = 0xB2;
  r.FormatTag = 10;
  r.SavedWeek = 7;
  // Reserved blocks are named after their first offset and their bytes count from 0. Marking the
  // last byte, 52 + 9 = 61, proves the block's length as well as its place.
  r.Reserved52.bytes[9] = 0xC1;
  r.LeagueName = "League";
  r.Commissioner = "Bo";
  r.SeasonLength = 14;
  // A negative value without a name shows that the code is stored as one signed byte: -2 is
  // written as 0xFE.
  r.CompetitionType = CompetitionTypeCode{-2};
  // Real6 puts its exponent in the first of its six bytes, with 0x81 standing for 1.0. The later
  // amounts 2.0 and 0.5 therefore give 0x82 and 0x80, and one probe per amount is enough to find
  // its start.
  r.TeamFee = Real6::FromDouble(1.0);
  r.NumTeams = 12;
  r.Reserved193.bytes[0] = 0xC2;
  r.Teams[1].TeamCode = "T1";
  r.Teams[20].Division = 3;
  r.NumDivisions = 4;
  r.DivisionNames[1] = "D";
  r.DivisionNames[4] = "D4";
  // Raw values that differ from flag to flag are used instead of true, which would encode as 1
  // everywhere and hide two swapped flags. They also show that Bool8 keeps the byte it was given.
  r.TEequalWR = Bool8::FromRaw(0x11);
  r.TeamQBConcept = Bool8::FromRaw(0x12);
  r.STequalD = Bool8::FromRaw(0x13);
  r.ValidPositions[13] = Bool8::FromRaw(0x14);
  r.RosterMin[0] = 21;
  r.RosterMax[13] = 22;
  r.RosterTotalMin = 23;
  r.RosterTotalMax = 24;
  r.Reserved7086.bytes[0] = 0xC3;
  r.StarterMin[1] = 25;
  r.StarterMax[13] = 26;
  r.StarterTotalMin = 27;
  r.StarterTotalMax = 28;
  r.Reserved7117.bytes[0] = 0xC4;
  // A week holds ten games of two bytes, so it takes 20. Week 2, game 3 is at 7118 + 20 * 1 + 2 *
  // 2 = 7142, home team first. Week 21, game 10 ends at 7537, right before NumRounds.
  r.Schedule[2][3].HomeTeam = 5;
  r.Schedule[21][10].AwayTeam = 6;
  r.NumRounds = 50;
  r.ResumeRound = 31;
  r.ResumePick = 32;
  r.Reserved7541.bytes[2] = 0xC5;
  r.AuctionDraft = true;
  r.TeamSalary = Real6::FromDouble(2.0);
  r.MinimumBid = Real6::FromDouble(0.5);
  r.DraftAlarms[1].Seconds = 1;
  // Two different bytes expose the byte order: 0x34 must come first, at 7557 + 48, then 0x12. The
  // 48 is four alarms of 12 bytes each.
  r.DraftAlarms[5].Seconds = 0x1234;
  r.DraftAlarms[5].Beeps = 2;
  r.Reserved7617.bytes[29] = 0xC6;
  r.DraftRounds[1].PickSeconds = 300;
  r.DraftRounds[2].PickCount = 20;
  r.DraftRounds[2].Picks[1].Team = 9;
  r.DraftRounds[2].Picks[20].Team = 8;
  // Player ids are signed 16-bit values, low byte first: -9050 is 0xDCA6, stored as A6 DC. The
  // pick is the twentieth of its round, 3 + 3 * 19 = 60 bytes in, with the id following the
  // one-byte team.
  r.DraftRounds[2].Picks[20].PlayerId = -9050;
  r.DraftRounds[50].PickSeconds = 60;
  r.PlayerDbPositions[0] = Bool8::FromRaw(0x15);
  r.PlayerDbPositions[13] = Bool8::FromRaw(0x16);
  r.UseTeamQB = Bool8::FromRaw(0x17);
  r.UseTeamKicker = Bool8::FromRaw(0x18);
  r.Reserved10813.bytes[82] = 0xC7;
  r.ManualPlayerCount = 50;
  r.ManualPlayers[1].Name = "NAME";
  r.ManualPlayers[1].NflTeam = 30;
  r.ManualPlayers[50].Position = 12;
  // 3000 is the table's full capacity and needs two bytes, 0x0BB8. TradeCount below has only one
  // byte, which still holds its full 250.
  r.TransCount = 3000;
  r.Transactions[2].PlayerId = -9001;
  r.Transactions[2].Week = 4;
  r.Transactions[2].Team = 19;
  r.Transactions[3000].Kind = TransactionKind::Trade;
  r.TradeCount = 250;
  r.Trades[1].Week = 33;
  r.Trades[1].FromTeam = 34;
  r.Trades[1].ToTeam = 35;
  r.Trades[1].Reserved3.bytes[0] = 0xC8;
  r.Trades[250].PlayerId = 1234;
  r.KittyCount = 1000;
  r.KittyTransOn[9] = Bool8::FromRaw(0x19);
  // 1.0f is 00 00 80 3F in the file. Only the last two bytes are probed, as the first two are zero
  // and would mark nothing.
  r.KittyTransFee[9] = 1.0f;
  r.Reserved28352.bytes[446] = 0xC9;
  r.ResultsOptions.TeamLabel = 3;
  r.BreakdownOptions.BreakdownStatsDetail = Bool8::FromRaw(0x1A);
  r.Reserved28876.bytes[2922] = 0xCA;

  const auto bytes = EncodeRecord(r);
  // The size is a literal rather than kSize, so that a changed constant cannot agree with itself.
  // It is an ASSERT because the probes below reach up to offset 31798.
  ASSERT_EQ(bytes.size(), 31799u);
  ExpectProbes(bytes, {
                          {0, 0xB1, "LeagueBanner[1]"},
                          {49, 0xB2, "LeagueBanner[50]"},
                          {50, 10, "FormatTag"},
                          {51, 7, "SavedWeek"},
                          {61, 0xC1, "reserved 52..61"},
                          {62, 6, "LeagueName length"},
                          {63, 'L', "LeagueName"},
                          {123, 2, "Commissioner length"},
                          {124, 'B', "Commissioner"},
                          {184, 14, "SeasonLength"},
                          {185, 0xFE, "CompetitionType"},
                          {186, 0x81, "TeamFee exponent"},
                          {192, 12, "NumTeams"},
                          {193, 0xC2, "reserved 193"},
                          {194, 2, "Teams[1].TeamCode"},
                          {194 + 330 * 19 + 317, 3, "Teams[20].Division"},
                          {6794, 4, "NumDivisions"},
                          {6795, 1, "DivisionNames[1]"},
                          {6795 + 61 * 3, 2, "DivisionNames[4]"},
                          {7039, 0x11, "TEequalWR"},
                          {7040, 0x12, "TeamQBConcept"},
                          {7041, 0x13, "STequalD"},
                          {7042 + 13, 0x14, "ValidPositions[13]"},
                          {7056, 21, "RosterMin[0]"},
                          {7070 + 13, 22, "RosterMax[13]"},
                          {7084, 23, "RosterTotalMin"},
                          {7085, 24, "RosterTotalMax"},
                          {7086, 0xC3, "reserved 7086"},
                          {7087 + 1, 25, "StarterMin[1]"},
                          {7101 + 13, 26, "StarterMax[13]"},
                          {7115, 27, "StarterTotalMin"},
                          {7116, 28, "StarterTotalMax"},
                          {7117, 0xC4, "reserved 7117"},
                          {7118 + 20 * 1 + 2 * 2, 5, "Schedule[2][3].HomeTeam"},
                          {7118 + 20 * 20 + 2 * 9 + 1, 6, "Schedule[21][10].AwayTeam"},
                          {7538, 50, "NumRounds"},
                          {7539, 31, "ResumeRound"},
                          {7540, 32, "ResumePick"},
                          {7543, 0xC5, "reserved 7541..7543"},
                          {7544, 1, "AuctionDraft"},
                          {7545, 0x82, "TeamSalary exponent"},
                          {7551, 0x80, "MinimumBid exponent"},
                          {7557, 1, "DraftAlarms[1].Seconds"},
                          {7557 + 48, 0x34, "DraftAlarms[5].Seconds low"},
                          {7557 + 49, 0x12, "DraftAlarms[5].Seconds high"},
                          {7557 + 50, 2, "DraftAlarms[5].Beeps"},
                          {7646, 0xC6, "reserved 7617..7646"},
                          {7647 + 1, 44, "DraftRounds[1].PickSeconds low (300)"},
                          {7647 + 2, 1, "DraftRounds[1].PickSeconds high"},
                          {7647 + 63, 20, "DraftRounds[2].PickCount"},
                          {7647 + 63 + 3, 9, "DraftRounds[2].Picks[1].Team"},
                          {7647 + 63 + 3 + 57, 8, "DraftRounds[2].Picks[20].Team"},
                          {7647 + 63 + 3 + 58, 0xA6, "DraftRounds[2].Picks[20].PlayerId low (-9050)"},
                          {7647 + 63 + 3 + 59, 0xDC, "DraftRounds[2].Picks[20].PlayerId high"},
                          {7647 + 63 * 49 + 1, 60, "DraftRounds[50].PickSeconds"},
                          {10797, 0x15, "PlayerDbPositions[0]"},
                          {10797 + 13, 0x16, "PlayerDbPositions[13]"},
                          {10811, 0x17, "UseTeamQB"},
                          {10812, 0x18, "UseTeamKicker"},
                          {10895, 0xC7, "reserved 10813..10895"},
                          {10896, 50, "ManualPlayerCount"},
                          {10897, 4, "ManualPlayers[1].Name length"},
                          {10897 + 16, 30, "ManualPlayers[1].NflTeam"},
                          {10897 + 18 * 49 + 17, 12, "ManualPlayers[50].Position"},
                          {11797, 0xB8, "TransCount low (3000)"},
                          {11798, 0x0B, "TransCount high"},
                          {11799 + 5, 0xD7, "Transactions[2].PlayerId low (-9001)"},
                          {11799 + 6, 0xDC, "Transactions[2].PlayerId high"},
                          {11799 + 7, 4, "Transactions[2].Week"},
                          {11799 + 8, 19, "Transactions[2].Team"},
                          {11799 + 5 * 2999 + 4, 9, "Transactions[3000].Kind"},
                          {26799, 250, "TradeCount"},
                          {26800, 33, "Trades[1].Week"},
                          {26801, 34, "Trades[1].FromTeam"},
                          {26802, 35, "Trades[1].ToTeam"},
                          {26803, 0xC8, "Trades[1] reserved"},
                          {26800 + 6 * 249 + 4, 0xD2, "Trades[250].PlayerId low (1234)"},
                          {26800 + 6 * 249 + 5, 0x04, "Trades[250].PlayerId high"},
                          {28300, 0xE8, "KittyCount low (1000)"},
                          {28301, 0x03, "KittyCount high"},
                          {28302 + 9, 0x19, "KittyTransOn[9]"},
                          {28312 + 36 + 2, 0x80, "KittyTransFee[9] (1.0f)"},
                          {28312 + 36 + 3, 0x3F, "KittyTransFee[9] (1.0f)"},
                          {28798, 0xC9, "reserved 28352..28798"},
                          {28868 + 1, 3, "ResultsOptions.TeamLabel"},
                          {28874 + 1, 0x1A, "BreakdownOptions.BreakdownStatsDetail"},
                          {31798, 0xCA, "reserved 28876..31798"},
                      });
  // The probes see only the write side at chosen bytes. Comparing the decoded record with the
  // original also covers reading, and the fields that were left at their defaults.
  EXPECT_EQ(DecodeRecord<LeagueRecord>(bytes), r);
}

TEST(LeagueRecord, TeamFieldsSitAtTheirOffsets) {
  TeamRecord t;
  // Each string gets a length of its own, so its length byte marks its offset.
  t.TeamCode = std::string(1, 'a');
  t.CoachName = std::string(2, 'b');
  t.TeamName = std::string(3, 'c');
  t.HomePhone = std::string(4, 'd');
  t.WorkPhone = std::string(5, 'e');
  t.FaxPhone = std::string(6, 'f');
  t.Address1 = std::string(7, 'g');
  t.Address2 = std::string(8, 'h');
  t.Address3 = std::string(9, 'i');
  t.Comment1 = std::string(10, 'j');
  t.Comment2 = std::string(11, 'k');
  t.Division = 4;
  // The twelfth and last reserved byte, at 329, closes the 330-byte team record.
  t.Reserved318.bytes[11] = 0xEE;
  LeagueRecord r;
  r.Teams[3] = t;
  const auto bytes = EncodeRecord(r);
  // Team 3 is used, two whole records past the start, so the base is 194 + 660 = 854 and each
  // probe depends on the record stride too.
  const std::size_t base = 194 + 330 * 2;
  ExpectProbes(bytes, {
                          {base + 0, 1, "TeamCode"},
                          {base + 11, 2, "CoachName"},
                          {base + 42, 3, "TeamName"},
                          {base + 73, 4, "HomePhone"},
                          {base + 94, 5, "WorkPhone"},
                          {base + 115, 6, "FaxPhone"},
                          {base + 136, 7, "Address1"},
                          {base + 169, 8, "Address2"},
                          {base + 202, 9, "Address3"},
                          {base + 235, 10, "Comment1"},
                          {base + 276, 11, "Comment2"},
                          {base + 317, 4, "Division"},
                          {base + 329, 0xEE, "reserved 318..329"},
                      });
}

// These records are encoded on their own, so offsets count from 0. Inside the league record the
// results options start at 28868 and the breakdown options at 28874.
TEST(LeagueRecord, ReportOptionFieldsSitAtTheirOffsets) {
  NflStatsReportOptions n;
  n.TimeFrame = 1;
  n.PastWeekNum = 2;
  n.StartingWeekNum = 3;
  n.StartingYear = 4;
  n.StartYear = 5;
  n.StartWeek = 6;
  n.EndYear = 7;
  n.EndWeek = 8;
  // The position arrays run from 0 to 13, 14 bytes each. Index 13 here is byte 21, so Sort1 begins
  // at 22, Sort2 at 36 and Sort3 at 50.
  n.IncludePosition[13] = true;
  n.Sort1[0] = 10;
  n.Sort2[0] = 11;
  n.Sort3[13] = 12;
  n.IncludeTeamQB = Bool8::FromRaw(13);
  n.IncludeTeamK = Bool8::FromRaw(14);
  n.NumPlayers = 0x0F0E;
  n.SelectPlayers = 2;
  ExpectProbes(EncodeRecord(n), {
                                    {0, 1, "TimeFrame"},
                                    {1, 2, "PastWeekNum"},
                                    {2, 3, "StartingWeekNum"},
                                    {3, 4, "StartingYear"},
                                    {4, 5, "StartYear"},
                                    {5, 6, "StartWeek"},
                                    {6, 7, "EndYear"},
                                    {7, 8, "EndWeek"},
                                    {8 + 13, 1, "IncludePosition[13]"},
                                    {22, 10, "Sort1[0]"},
                                    {36, 11, "Sort2[0]"},
                                    {50 + 13, 12, "Sort3[13]"},
                                    {64, 13, "IncludeTeamQB"},
                                    {65, 14, "IncludeTeamK"},
                                    {66, 0x0E, "NumPlayers low"},
                                    {67, 0x0F, "NumPlayers high"},
                                    {68, 2, "SelectPlayers"},
                                });

  ResultsReportOptions o;
  o.PrintWeeklyScores = Bool8::FromRaw(1);
  o.TeamLabel = 2;
  o.PrintStandings = Bool8::FromRaw(3);
  o.ShowPointsFor = Bool8::FromRaw(4);
  o.ShowPointsAgainst = Bool8::FromRaw(5);
  o.PrintSchedule = Bool8::FromRaw(6);
  // Comparing the whole vector fixes the size at six bytes as well as the order, which separate
  // probes would not do.
  EXPECT_EQ(EncodeRecord(o), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));

  BreakdownReportOptions b;
  b.BreakdownSelect = 1;
  b.BreakdownStatsDetail = Bool8::FromRaw(7);
  EXPECT_EQ(EncodeRecord(b), (std::vector<std::uint8_t>{1, 7}));
}

// The bounds belong to the array types, and the access itself throws. Some tables start at 1 and
// others at 0: Teams accepts 1 to 20, while index 0 is a real entry in ValidPositions and
// KittyTransFee. A loop written for one kind cannot be copied to the other unchanged.
TEST(LeagueRecord, ArraysAreIndexedByTheirOwnRanges) {
  LeagueRecord r;
  EXPECT_THROW(r.Teams[0], RunError);
  EXPECT_THROW(r.Teams[21], RunError);
  EXPECT_THROW(r.ValidPositions[14], RunError);
  EXPECT_THROW(r.Schedule[1][11], RunError);
  EXPECT_THROW(r.Transactions[3001], RunError);
  EXPECT_NO_THROW(r.ValidPositions[0]);
  EXPECT_NO_THROW(r.KittyTransFee[0]);
}

// Assigning too long a text is no error: the front is kept and the rest dropped. Of 70 characters
// a division name keeps 60, and of 12 a team code keeps 10. With the length byte in front, these
// limits give the 61 and 11 bytes the fields take in the file.
TEST(LeagueRecord, StringsAreCutAtTheirDeclaredLength) {
  LeagueRecord r;
  r.DivisionNames[2] = std::string(70, 'x');
  r.Teams[1].TeamCode = "ABCDEFGHIJKL";
  EXPECT_EQ(r.DivisionNames[2].Str(), std::string(60, 'x'));
  EXPECT_EQ(r.Teams[1].TeamCode.Str(), "ABCDEFGHIJ");
}

TEST(LeagueRecord, CompetitionTypeAndTransactionKindTexts) {
  EXPECT_EQ(CompetitionTypeName(CompetitionTypeCode::HeadToHead), "Head to Head");
  EXPECT_EQ(CompetitionTypeName(CompetitionTypeCode::TotalPoints), "Total Points");
  EXPECT_EQ(CompetitionTypeName(CompetitionTypeCode::TotalPointsPlusHeadToHead),
            "Total Points plus Head to Head");
  // A code without a name, above or below the named ones, gives an empty text and does not throw,
  // since a file can hold any byte here.
  EXPECT_EQ(CompetitionTypeName(CompetitionTypeCode{3}), "");
  EXPECT_EQ(CompetitionTypeName(CompetitionTypeCode{-1}), "");

  // The order is that of the stored codes, which start at 1 while this array starts at 0. Code 1
  // is kinds[0], "Keeper", and code 9 is kinds[8], "Trade", the same 9 that the layout test finds
  // for a trade.
  const char* kinds[] = {"Keeper",
                         "Picked Up",
                         "Dropped",
                         "Put on IR",
                         "IR Replacement",
                         "Reactivated from IR",
                         "Put in Protected Pool",
                         "Reactivated from Protected Pool",
                         "Trade"};
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(TransactionKindName(static_cast<TransactionKind>(k)), kinds[k - 1]) << k;
  EXPECT_EQ(TransactionKindName(TransactionKind::None), "");
  EXPECT_EQ(TransactionKindName(static_cast<TransactionKind>(10)), "");
}

// The competition type is an on-file code: each byte reads as its own value,
// named or not, and is written back unchanged; only the named types that
// schedule games play head to head.
TEST(LeagueRecord, CompetitionTypeKeepsEveryByteAndNamesItsTypes) {
  struct Case {
    std::uint8_t byte;
    CompetitionTypeCode type;
    bool headToHead;
  };
  // The rows take the three named codes, the first value after them, and both sides of the sign
  // change: 0x7F reads as 127, 0x80 as -128, 0xFF as -1.
  const Case cases[] = {
      {0, CompetitionTypeCode::HeadToHead, true},
      {1, CompetitionTypeCode::TotalPoints, false},
      {2, CompetitionTypeCode::TotalPointsPlusHeadToHead, true},
      {3, CompetitionTypeCode{3}, false},
      {0x7F, CompetitionTypeCode{0x7F}, false},
      {0x80, CompetitionTypeCode{-0x80}, false},
      {0xFE, CompetitionTypeCode{-2}, false},
      {0xFF, CompetitionTypeCode{-1}, false},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> image(LeagueRecord::kSize, 0);
    // 185 is the offset of CompetitionType in the record. All other bytes stay zero, so the code
    // is the only thing that differs between rows.
    image[185] = c.byte;
    const LeagueRecord r = DecodeRecord<LeagueRecord>(image);
    // The byte is widened to int for the failure message, because a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(r.CompetitionType, c.type) << int{c.byte};
    EXPECT_EQ(PlaysHeadToHead(r.CompetitionType), c.headToHead) << int{c.byte};
    // The whole image is compared, so this also fails if the code is altered on writing or
    // disturbs a byte outside its own.
    EXPECT_EQ(EncodeRecord(r), image) << int{c.byte};
  }
}

}  // namespace
}  // namespace vexa
