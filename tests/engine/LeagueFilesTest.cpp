/*
 * Tests creating, saving and opening a league, whose data is spread over an FL5 file and its SD5,
 * WR5, KM5 and AA5 companions. A test typically fills the document in a State, sets change flags
 * by hand, saves, then opens the result and compares it, or inspects the bytes on disk. Where a
 * second State opens the same league, the first must release its files beforehand. Damaged input
 * is made by overwriting files in the data folder, and a refused open must leave the league in
 * memory as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/FileIO.h"
#include "engine/LeagueFiles.h"
#include "engine/NflDataFiles.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "support/FaultyFileSystem.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using test::HostEvent;
using test::RecordingHost;
using test::TempDir;

// A program directory with a small player database, and a state on it.
class LeagueFilesTest : public ::testing::Test {
 protected:
  LeagueFilesTest() : state(host) {
    // Tests look these two players up by their numbers, 1001 and 1002, so changing the numbers
    // here breaks those lookups.
    programDir.Write("PLAYERS.F95", test::DatabaseImage({test::MakeFileRecord(1001, "SMITH, BOB", 1, 3),
                                                         test::MakeFileRecord(1002, "JONES, AL", 2, 7)}));
    state.ProgramDir = programDir.Path();
  }

  // Builds a path only and creates nothing: "GOOD" gives GOOD.FL5 in the data folder.
  std::string LeagueFile(const std::string& base = "LEAGUE") const { return dataDir.File(base + ".FL5"); }

  // New League, then Save As under `path`.
  void NewAndSaveAs(const std::string& path) {
    // CreateNewLeague must come first, as it resets the document. It raises the league and scoring
    // flags itself; the other flags are raised here so that the save has all five to clear.
    CreateNewLeague(state);
    state.LeagueFileName = path;
    state.LeagueChanged = state.ScoringChanged = state.KittyChanged = true;
    state.WeekScoresChanged = state.StartersChanged = true;
    SaveLeague(state);
  }

  // A missing file gives -1, which no real size equals, so a size check also proves that the file
  // exists.
  static off_t SizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
  }

  // Members are built in this order, so the host exists when the state is constructed on it, and
  // it is destroyed only after the state.
  RecordingHost host;
  State state;
  TempDir programDir;
  TempDir dataDir;
};

TEST_F(LeagueFilesTest, NewLeagueDefaults) {
  CreateNewLeague(state);
  const LeagueRecord& l = state.Doc.League;
  EXPECT_EQ(l.LeagueName.Str(), "1995 Fantasy Football League");
  EXPECT_EQ(l.FormatTag, 10);
  EXPECT_EQ(l.LeagueBanner[43], 26);
  EXPECT_EQ(l.LeagueBanner[44], 0);
  EXPECT_EQ(l.NumDivisions, 1);
  EXPECT_EQ(l.DivisionNames[1].Str(), "Division 1");
  EXPECT_EQ(l.Teams[20].Division, 1);
  EXPECT_EQ(l.DraftRounds[1].PickSeconds, 300);
  EXPECT_EQ(l.DraftRounds[4].PickSeconds, 120);
  EXPECT_EQ(l.DraftRounds[50].PickSeconds, 60);
  EXPECT_EQ(l.DraftAlarms[1].Seconds, 1);
  EXPECT_EQ(l.DraftAlarms[1].Beeps, 3);
  EXPECT_EQ(l.DraftAlarms[5].Seconds, 120);
  EXPECT_EQ(l.DraftAlarms[5].Beeps, 2);
  EXPECT_TRUE(l.PlayerDbPositions[0] && l.PlayerDbPositions[13] && l.UseTeamQB && l.UseTeamKicker);
  // A new league counts as new but not open, with changes pending; it becomes open once it is
  // saved.
  EXPECT_TRUE(state.NewLeague);
  EXPECT_FALSE(state.LeagueOpen);
  EXPECT_TRUE(state.LeagueChanged && state.ScoringChanged);
  EXPECT_GT(state.PlayerCount, 0);
  // Creating a league also loads the player database. Index 0 means "not found", so player indexes
  // start at 1.
  EXPECT_NE(FindPlayerIndex(state, 1001), 0);
}

TEST_F(LeagueFilesTest, NewLeagueSavedAsWritesExactlyThreeFiles) {
  NewAndSaveAs(LeagueFile());
  EXPECT_EQ(SizeOf(LeagueFile()), 31799);
  EXPECT_EQ(SizeOf(ChangeFileExt(LeagueFile(), "SD5")), 876);
  EXPECT_EQ(SizeOf(ChangeFileExt(LeagueFile(), "WR5")), 3780);
  // The kitty flag was raised before this save, yet no KM5 appears: a raised flag does not create
  // a file when there are no kitty entries.
  EXPECT_FALSE(FileExists(ChangeFileExt(LeagueFile(), "KM5")));
  EXPECT_FALSE(FileExists(ChangeFileExt(LeagueFile(), "AA5")));
  const auto wr5 = ReadWholeFile(ChangeFileExt(LeagueFile(), "WR5"));
  EXPECT_TRUE(std::all_of(wr5.begin(), wr5.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(state.LeagueOpen);
  EXPECT_FALSE(state.LeagueChanged || state.ScoringChanged || state.KittyChanged || state.WeekScoresChanged ||
               state.StartersChanged);
}

TEST_F(LeagueFilesTest, EverythingSurvivesSaveAndOpen) {
  CreateNewLeague(state);
  LeagueRecord& l = state.Doc.League;
  l.NumTeams = 4;
  l.Commissioner = "Pat Commish";
  l.Teams[3].TeamName = "Bruisers";
  l.Reserved28876.bytes[100] = 0x5A;  // reserved bytes are carried through
  l.AuctionDraft = true;
  l.Schedule[2][1].HomeTeam = 1;
  l.Schedule[2][1].AwayTeam = 2;
  l.TransCount = 2;
  l.Transactions[1] = {1001, 0, 1, TransactionKind::Keeper};
  l.Transactions[2] = {1002, 3, 2, TransactionKind::PickedUp};
  // A league-defined player who starts in week 2.
  l.ManualPlayerCount = 1;
  l.ManualPlayers[1].Name = PackStr("DOE, JOHN", kPackedNameBytes);
  l.ManualPlayers[1].Position = kPosK;
  l.ManualPlayers[1].NflTeam = 5;
  // CreateNewLeague loaded the players before the league-defined one existed, so they are loaded
  // again. Entry 1 of ManualPlayers then appears under the number -9001. Indexes are looked up
  // after this load because it rebuilds the table.
  LoadPlayers(state);
  const int manual = FindPlayerIndex(state, -9001);
  ASSERT_NE(manual, 0);
  state.Players[manual].StarterFlags[2] = 1;
  // The flag index is the week, and 21 is the last week a league accepts. Together with week 2
  // above this makes two starter entries in the file.
  state.Players[FindPlayerIndex(state, 1001)].StarterFlags[21] = 1;

  l.KittyCount = 2;
  state.Doc.Kitty[1].Team = 1;
  state.Doc.Kitty[1].Description = "Entry fee";
  state.Doc.Kitty[1].Amount = 25.5f;
  state.Doc.Kitty[2].Team = 2;
  state.Doc.Kitty[2].Payment = 1;
  state.Doc.Kitty[2].Amount = 10;
  state.Doc.ScoringRules.At(kPosQB, 0).Steps[0] = {1, 6};
  state.Doc.ScoringRules.At(kPosDB, 6).Formula.MaxPts = 3;
  state.Doc.MiscScoring.DecimalScoring = true;
  state.Doc.MiscScoring.PlayerMinScore = -2;
  state.Doc.CategoryBonuses.TieMode = TieModeCode::HalfEach;
  state.Doc.CategoryBonuses.CategoryBonus[9] = 1.5f;
  state.Doc.WeekScores.At(2, 1) = {2, 31.5f, 17};
  // These amounts come back on opening only because AuctionDraft was set above; without it the
  // auction file is ignored.
  state.Doc.Auction.Amounts[3][7] = Real6::FromDouble(42);
  SetCurrentWeek(state, 5);
  state.LeagueFileName = LeagueFile();
  // The week score and starter flags stay unset although both kinds of data were changed; the
  // checks below still expect both in the saved files.
  state.LeagueChanged = state.ScoringChanged = state.KittyChanged = true;
  SaveLeague(state);

  // The tail holds the two starters, the league-defined one as bytes 220, 215.
  const auto bytes = ReadWholeFile(LeagueFile());
  // The part before the starters is 31799 bytes and each starter adds 23, so two give 31845. This
  // check is fatal because the loop below indexes by these sizes.
  ASSERT_EQ(bytes.size(), 31799u + 2 * 23);
  bool sawManual = false;
  // Entries start at 31799 and 31822. As an unsigned 16-bit value -9001 is 56535, which is 220 *
  // 256 + 215, so the player number is stored high byte first. Either entry may be the
  // league-defined player.
  for (std::size_t at = 31799; at < bytes.size(); at += 23)
    sawManual |= bytes[at] == 220 && bytes[at + 1] == 215;
  EXPECT_TRUE(sawManual);

  ReleaseLeagueFiles(state);  // the program ends before the next one opens the league
  RecordingHost otherHost;
  State reopened(otherHost);
  // Must be set before LoadLeague, which reads the player database from this folder.
  reopened.ProgramDir = programDir.Path();
  LoadLeague(reopened, LeagueFile());
  EXPECT_TRUE(reopened.Doc.League == state.Doc.League);
  EXPECT_EQ(reopened.Doc.League.KittyCount, 2);
  EXPECT_TRUE(reopened.Doc.Kitty[1] == state.Doc.Kitty[1]);
  EXPECT_TRUE(reopened.Doc.Kitty[2] == state.Doc.Kitty[2]);
  EXPECT_TRUE(reopened.Doc.ScoringRules == state.Doc.ScoringRules);
  EXPECT_TRUE(reopened.Doc.MiscScoring == state.Doc.MiscScoring);
  EXPECT_TRUE(reopened.Doc.CategoryBonuses == state.Doc.CategoryBonuses);
  EXPECT_TRUE(reopened.Doc.WeekScores == state.Doc.WeekScores);
  EXPECT_TRUE(reopened.Doc.Auction == state.Doc.Auction);
  EXPECT_EQ(reopened.Players[FindPlayerIndex(reopened, -9001)].StarterFlags[2], 1);
  EXPECT_EQ(reopened.Players[FindPlayerIndex(reopened, 1001)].StarterFlags[21], 1);
  // Player 1002 was never a starter, so this catches flags restored to the wrong player.
  EXPECT_EQ(reopened.Players[FindPlayerIndex(reopened, 1002)].StarterFlags[21], 0);
  EXPECT_EQ(reopened.CurrentWeek, 5);
  // The week text is padded to two characters, so week 5 has a leading space.
  EXPECT_EQ(reopened.WeekText, " 5");
  // The test never sets this count; it matches the one Keeper among the two transactions.
  EXPECT_EQ(reopened.KeeperCount, 1);
  EXPECT_TRUE(reopened.LeagueOpen);
  EXPECT_FALSE(reopened.LeagueChanged || reopened.ScoringChanged || reopened.KittyChanged ||
               reopened.WeekScoresChanged || reopened.StartersChanged);

  // Saving again without changes writes the same bytes.
  const auto before = ReadWholeFile(LeagueFile());
  SaveLeague(reopened);
  EXPECT_EQ(ReadWholeFile(LeagueFile()), before);
}

// Codes that name nothing this program knows come back from a save as they
// were written, in the league file and in the scoring file alike.
TEST_F(LeagueFilesTest, UnnamedCodesSurviveSaveAndOpen) {
  CreateNewLeague(state);
  state.Doc.League.CompetitionType = CompetitionTypeCode{7};
  // The two codes differ in sign handling: 200 read as a signed byte would come back as -56, and
  // -3 below read as an unsigned one as 253.
  state.Doc.MiscScoring.TieBreaker = TieBreakerCode{200};
  state.Doc.CategoryBonuses.TieMode = TieModeCode{-3};
  state.LeagueFileName = LeagueFile();
  state.LeagueChanged = state.ScoringChanged = true;
  SaveLeague(state);
  ReleaseLeagueFiles(state);  // the program ends before the next one opens the league

  RecordingHost otherHost;
  State reopened(otherHost);
  reopened.ProgramDir = programDir.Path();
  LoadLeague(reopened, LeagueFile());
  EXPECT_EQ(static_cast<int>(reopened.Doc.League.CompetitionType), 7);
  EXPECT_EQ(static_cast<int>(reopened.Doc.MiscScoring.TieBreaker), 200);
  EXPECT_EQ(static_cast<int>(reopened.Doc.CategoryBonuses.TieMode), -3);
  // The code sits in the league file as the plain byte 7 at offset 185.
  EXPECT_EQ(ReadWholeFile(LeagueFile())[185], 7);
}

TEST_F(LeagueFilesTest, EmptiedKittyAndAuctionLeaveNoFiles) {
  CreateNewLeague(state);
  state.Doc.League.AuctionDraft = true;
  state.Doc.League.KittyCount = 1;
  state.Doc.Kitty[1].Amount = 5;
  state.Doc.Auction.Amounts[1][1] = Real6::FromDouble(3);
  state.LeagueFileName = LeagueFile();
  state.KittyChanged = true;
  SaveLeague(state);
  ASSERT_TRUE(FileExists(ChangeFileExt(LeagueFile(), "KM5")));
  ASSERT_TRUE(FileExists(ChangeFileExt(LeagueFile(), "AA5")));

  // The count alone decides for the kitty: the amount of 5 is still in entry 1, yet KM5 has to go.
  // AA5 goes because its amounts are all zero again, although AuctionDraft is still on.
  state.Doc.League.KittyCount = 0;
  state.KittyChanged = true;
  state.Doc.Auction = AuctionTable{};
  SaveLeague(state);
  EXPECT_FALSE(FileExists(ChangeFileExt(LeagueFile(), "KM5")));
  EXPECT_FALSE(FileExists(ChangeFileExt(LeagueFile(), "AA5")));
  // The same State reopens the league it already holds, so no release is needed first.
  LoadLeague(state, LeagueFile());
  EXPECT_EQ(state.Doc.League.KittyCount, 0);
}

TEST_F(LeagueFilesTest, AuctionFileIgnoredWithoutAuctionDraft) {
  CreateNewLeague(state);
  state.Doc.Auction.Amounts[2][2] = Real6::FromDouble(7);
  state.LeagueFileName = LeagueFile();
  SaveLeague(state);
  ASSERT_TRUE(FileExists(ChangeFileExt(LeagueFile(), "AA5")));  // written whatever AuctionDraft says
  LoadLeague(state, LeagueFile());
  // The state still held the amount 7 when the open began, so the open must clear the table as
  // well as ignore the file.
  EXPECT_TRUE(state.Doc.Auction.AllZero());
}

// A file with no position chosen and both team options off is taken for an older one, and opening
// it switches them on. A league saved with all of them off therefore does not reopen that way.
TEST_F(LeagueFilesTest, OlderFileGetsAllPlayerDatabasePositions) {
  NewAndSaveAs(LeagueFile());
  state.Doc.League.PlayerDbPositions.Fill(false);
  state.Doc.League.UseTeamQB = false;
  state.Doc.League.UseTeamKicker = false;
  state.LeagueChanged = true;
  SaveLeague(state);
  LoadLeague(state, LeagueFile());
  EXPECT_TRUE(state.Doc.League.PlayerDbPositions[1] && state.Doc.League.PlayerDbPositions[12]);
  EXPECT_TRUE(state.Doc.League.UseTeamQB && state.Doc.League.UseTeamKicker);
  // The options were filled in only in memory; the raised flag marks that the file on disk still
  // differs.
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_FALSE(state.ScoringChanged);
}

TEST_F(LeagueFilesTest, PreviewScoringFileIsAnnouncedAndNotRead) {
  NewAndSaveAs(LeagueFile());
  // The file is recognised by its size, so the filler bytes carry no meaning.
  dataDir.Write("LEAGUE.SD5", std::vector<std::uint8_t>(kPreviewScoringFileSize, 0x11));
  // A rule is put in memory first, so that the comparison below shows the old rules being reset
  // and not merely left empty.
  state.Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts = 9;
  LoadLeague(state, LeagueFile());
  EXPECT_TRUE(state.Doc.ScoringRules == ScoringRuleBlock{});
  const HostEvent notice{HostEvent::Information,
                         "Scoring Definition File is From VEXA Preview #1\nIt will be Reset."};
  EXPECT_NE(std::find(host.events.begin(), host.events.end(), notice), host.events.end());
  // The busy state must be ended after the notice, as the last thing the host is told.
  EXPECT_EQ(host.events.back().kind, HostEvent::BusyOff);
}

TEST_F(LeagueFilesTest, FailedOpenKeepsTheLeagueInMemory) {
  NewAndSaveAs(LeagueFile("GOOD"));
  // Edited after the save, so a failed open cannot pass by rereading GOOD.FL5: the value exists
  // only in memory.
  state.Doc.League.Commissioner = "Unsaved";
  state.KittyChanged = true;

  auto truncated = ReadWholeFile(LeagueFile("GOOD"));
  // 30000 bytes is less than the 31799 that a league file without starters takes, so the file ends
  // inside its fixed part.
  truncated.resize(30000);
  dataDir.Write("SHORT.FL5", truncated);
  EXPECT_THROW(LoadLeague(state, LeagueFile("SHORT")), RunError);
  EXPECT_EQ(state.LeagueFileName, LeagueFile("GOOD"));
  EXPECT_EQ(state.Doc.League.Commissioner.Str(), "Unsaved");
  EXPECT_TRUE(state.KittyChanged);

  // A player database that fails to load part-way through Open also puts everything back.
  dataDir.Write("OTHER.FL5", ReadWholeFile(LeagueFile("GOOD")));
  // The league file is a valid copy this time; the failure comes from the three-byte player
  // database instead.
  programDir.Write("PLAYERS.F95", {1, 2, 3});
  EXPECT_THROW(LoadLeague(state, LeagueFile("OTHER")), RunError);
  EXPECT_EQ(state.LeagueFileName, LeagueFile("GOOD"));
  EXPECT_EQ(state.Doc.League.Commissioner.Str(), "Unsaved");
  // The database on disk is unusable by now, so the player can only be found if the earlier table
  // was kept.
  EXPECT_NE(FindPlayerIndex(state, 1001), 0);
}

// One damaged spot in an otherwise valid league file: the bytes to put at an offset, and a label
// for failure messages.
struct BadStoredValue {
  const char* what;
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
};

TEST_F(LeagueFilesTest, StoredCountsOutsideTheirTablesAreRefused) {
  NewAndSaveAs(LeagueFile());
  const auto good = ReadWholeFile(LeagueFile());
  // Each value lies just outside its range: SavedWeek 0 and 22 bracket weeks 1 to 21. Two-byte
  // counts are stored low byte first, so B9 0B is 0x0BB9, or 3001, and FF FF is -1. Rounds lie 63
  // bytes apart, which puts the count of round 2 at 7710.
  const BadStoredValue cases[] = {
      {"NumTeams 21", 192, {21}},
      {"SavedWeek 0", 51, {0}},
      {"SavedWeek 22", 51, {22}},
      {"NumRounds 51", 7538, {51}},
      {"PickCount 21 of round 2", 7647 + 63, {21}},
      {"ManualPlayerCount 51", 10896, {51}},
      {"TransCount 3001", 11797, {0xB9, 0x0B}},
      {"TransCount -1", 11797, {0xFF, 0xFF}},
      {"TradeCount 251", 26799, {251}},
  };
  for (const auto& c : cases) {
    // Starts again from the good bytes, so each case holds a single bad value.
    auto bytes = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
    dataDir.Write("BAD.FL5", bytes);
    try {
      LoadLeague(state, LeagueFile("BAD"));
      // Reached only if the open did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), RunErrorKind::RangeCheck) << c.what;
      EXPECT_NE(std::string(e.what()).find("BAD.FL5"), std::string::npos) << e.what();
    }
    EXPECT_EQ(state.LeagueFileName, LeagueFile()) << c.what;
  }
}

TEST_F(LeagueFilesTest, BadCompanionFilesAreRefused) {
  NewAndSaveAs(LeagueFile());
  // A rule whose category lies outside its group (the head coach has one).
  ScoringRule rule;
  rule.Formula.MaxPts = 1;
  ByteWriter out;
  // Layout of the scoring file as built here: the miscellaneous record twice, the category
  // bonuses, then the rules. Each rule is a byte, the encoded rule, its group and a signed
  // category.
  EncodeRecord(state.Doc.MiscScoring, out);
  EncodeRecord(state.Doc.MiscScoring, out);
  EncodeRecord(state.Doc.CategoryBonuses, out);
  out.WriteU8(0);
  EncodeRecord(rule, out);
  out.WriteU8(kPosHC);
  // The head coach's single category is 0, so 1 is the first one outside the group.
  out.WriteI8(1);
  dataDir.Write("LEAGUE.SD5", out.Bytes());
  EXPECT_THROW(LoadLeague(state, LeagueFile()), RunError);

  // The bad rule is removed first, so it cannot be what causes the refusals below.
  dataDir.Write("LEAGUE.SD5", {});
  // 1001 * 41 is a whole number of 41-byte entries, so the count is what is wrong here. The 40
  // bytes further down are one short of a single entry.
  dataDir.Write("LEAGUE.KM5", std::vector<std::uint8_t>(1001 * 41, 0));
  EXPECT_THROW(LoadLeague(state, LeagueFile()), RunError);
  dataDir.Write("LEAGUE.KM5", std::vector<std::uint8_t>(40, 0));
  EXPECT_THROW(LoadLeague(state, LeagueFile()), RunError);
}

TEST_F(LeagueFilesTest, ScoringRecordsOfUnknownGroupsAreSkipped) {
  NewAndSaveAs(LeagueFile());
  ScoringRule rule;
  rule.Formula.MaxPts = 4;
  ByteWriter out;
  EncodeRecord(state.Doc.MiscScoring, out);
  EncodeRecord(state.Doc.MiscScoring, out);
  EncodeRecord(state.Doc.CategoryBonuses, out);
  // The unknown group 13 comes first on purpose: the kicker rule after it is read correctly only
  // if the reader steps over exactly one whole record.
  for (std::uint8_t kind : {std::uint8_t{13}, std::uint8_t{kPosK}}) {
    out.WriteU8(0);
    EncodeRecord(rule, out);
    out.WriteU8(kind);
    out.WriteI8(22);
  }
  dataDir.Write("LEAGUE.SD5", out.Bytes());
  LoadLeague(state, LeagueFile());
  EXPECT_EQ(state.Doc.ScoringRules.At(kPosK, 22).Formula.MaxPts, 4);
}

TEST_F(LeagueFilesTest, FailedSaveKeepsTheOldFilesAndTheFlags) {
  NewAndSaveAs(LeagueFile());
  const auto leagueBefore = ReadWholeFile(LeagueFile());
  const auto scoresBefore = ReadWholeFile(ChangeFileExt(LeagueFile(), "WR5"));
  state.Doc.League.Commissioner = "Changed";
  state.Doc.WeekScores.At(1, 1).Points = 12;
  state.LeagueChanged = state.KittyChanged = true;
  // The week scores file cannot be written (a read-only directory would not
  // stop root).
  test::FaultyFileSystem faulty;
  // Matches the temporary file that is written before LEAGUE.WR5 is replaced. The week score flag
  // is not raised, yet this save writes that file too.
  faulty.FailFirst("write LEAGUE.WR5~");
  state.fileSystem = &faulty;
  EXPECT_THROW(SaveLeague(state), RunError);
  // The league file must keep its old bytes although the failure was in another file: the set is
  // replaced as a whole or not at all.
  EXPECT_EQ(ReadWholeFile(LeagueFile()), leagueBefore);
  EXPECT_EQ(ReadWholeFile(ChangeFileExt(LeagueFile(), "WR5")), scoresBefore);
  // The flags stay raised so that the unsaved changes are still known and the save can be
  // repeated.
  EXPECT_TRUE(state.LeagueChanged && state.KittyChanged);
}

}  // namespace
}  // namespace vexa
