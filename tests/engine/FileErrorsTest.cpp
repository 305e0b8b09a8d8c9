// Damaged data files are refused with an error that names the file and, where
// known, the field or record at fault; what the loaders read stays untouched.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/AsciiLeague.h"
#include "engine/BinaryIO.h"
#include "engine/Convert1994.h"
#include "engine/FantasySchedule.h"
#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/LeagueFiles.h"
#include "engine/NflDataFiles.h"
#include "engine/ScheduleTemplates.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

// Each test starts from a league that was saved and opened again, so the state is that of a
// program with GOOD.FL5 open. The tests then put damaged files beside it or in the program folder
// and check the error text word for word.
class FileErrorsTest : public ::testing::Test {
 protected:
  FileErrorsTest() : state(host) {
    programDir.Write("PLAYERS.F95", test::DatabaseImage({test::MakeFileRecord(1001, "SMITH, BOB", 1, 3)}));
    state.ProgramDir = programDir.Path();
    CreateNewLeague(state);
    state.Doc.League.NumTeams = 4;
    state.Doc.League.AuctionDraft = true;
    state.LeagueFileName = dataDir.File("GOOD.FL5");
    // All three flags are set so that the save writes the companion files too; a later test reads
    // GOOD.SD5 back as its valid scoring file.
    state.LeagueChanged = state.ScoringChanged = state.KittyChanged = true;
    SaveLeague(state);
    LoadLeague(state, dataDir.File("GOOD.FL5"));
  }

  // Opens BAD.FL5 and returns the error's kind and text; the open league must stay.
  std::pair<RunErrorKind, std::string> OpenBad() {
    try {
      LoadLeague(state, dataDir.File("BAD.FL5"));
    } catch (const RunError& e) {
      // A failed open must leave the league that was open before, and its file name stands for
      // that here.
      EXPECT_EQ(state.LeagueFileName, dataDir.File("GOOD.FL5"));
      return {e.Kind(), e.what()};
    }
    // If nothing is thrown, this pair matches none of the expected errors, so the case fails with
    // a readable word.
    return {RunErrorKind::Other, "opened"};
  }

  // The companion files of the case before are removed first. One left behind could be refused in
  // place of the file under test. A missing companion is no error, so a case needs to add only the
  // file it damages.
  void WriteBadSet(const std::vector<std::uint8_t>& league) {
    for (const char* ext : {"KM5", "SD5", "WR5", "AA5"}) RemoveFileIfExists(dataDir.File("BAD.") + ext);
    dataDir.Write("BAD.FL5", league);
  }

  // The order of these members matters. They are built from top to bottom, so the host exists when
  // the state takes it, and destroyed from bottom to top, so the state is gone before the folders
  // are.
  test::RecordingHost host;
  test::TempDir programDir;
  test::TempDir dataDir;
  State state;
};

TEST_F(FileErrorsTest, ShortLongAndDamagedFilesOfTheSetNameTheFile) {
  const std::vector<std::uint8_t> league = EncodeRecord(state.Doc.League);
  KittyEntry badKitty;
  // Teams run from 0 to 20, so 21 is the first value beyond them.
  badKitty.Team = 21;
  std::vector<std::uint8_t> scoring = ReadWholeFile(dataDir.File("GOOD.SD5"));
  // The valid scoring file has 876 bytes, which is three records of 292, so this one is appended
  // as record 4. With a single category only 0 is valid, and 1 is already outside.
  std::vector<std::uint8_t> badRule(292, 0);
  badRule[290] = 7;  // the head coach, who has one category
  badRule[291] = 1;
  struct Case {
    const char* file;  // the file replaced; "FL5" replaces the league file itself
    std::vector<std::uint8_t> bytes;
    RunErrorKind kind;
    const char* message;
  };
  // Both vectors are taken by value, so the league and scoring bytes can be used again in the next
  // case.
  auto plus = [](std::vector<std::uint8_t> v, std::vector<std::uint8_t> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  // The sizes are mostly one byte off, where a loose comparison would fail. A file below its fixed
  // minimum is read beyond its end; a file that has the minimum but ends in part of an entry has a
  // wrong size. The kitty file has no minimum, so its 42 bytes, one entry of 41 and one byte more,
  // are a wrong size.
  const Case cases[] = {
      {"FL5", std::vector<std::uint8_t>(100), RunErrorKind::ReadBeyondEndOfFile,
       "Read beyond end of file in BAD.FL5: it has 100 bytes, the league record needs 31799, so it is not a "
       "league file of this program"},
      {"FL5", plus(league, {0}), RunErrorKind::FileError,
       "Wrong size of BAD.FL5: 31800 bytes is not the 31799-byte league record and a whole number of 23-byte "
       "starter entries"},
      {"KM5", std::vector<std::uint8_t>(42), RunErrorKind::FileError,
       "Wrong size of BAD.KM5: 42 bytes is not a whole number of 41-byte kitty entries"},
      {"KM5", plus(EncodeRecord(KittyEntry{}), EncodeRecord(badKitty)), RunErrorKind::RangeCheck,
       "Range check error in BAD.KM5: the team 21 of kitty entry 2 is outside 0..20"},
      {"SD5", std::vector<std::uint8_t>(500), RunErrorKind::ReadBeyondEndOfFile,
       "Read beyond end of file in BAD.SD5: it has 500 bytes, the scoring settings needs 876"},
      {"SD5", plus(scoring, {0}), RunErrorKind::FileError,
       "Wrong size of BAD.SD5: 877 bytes is not a whole number of 292-byte scoring records"},
      {"SD5", plus(scoring, badRule), RunErrorKind::RangeCheck,
       "Range check error in BAD.SD5: the category 1 of the scoring rule in record 4 is outside 0..0"},
      {"WR5", std::vector<std::uint8_t>(3779), RunErrorKind::ReadBeyondEndOfFile,
       "Read beyond end of file in BAD.WR5: it has 3779 bytes, the week score table needs 3780"},
      {"AA5", std::vector<std::uint8_t>(10), RunErrorKind::ReadBeyondEndOfFile,
       "Read beyond end of file in BAD.AA5: it has 10 bytes, the auction table needs 6000"},
  };
  for (const Case& c : cases) {
    // The set starts with a valid league file in each pass. Without it, the error would concern
    // the league file and the companion would not be reached.
    WriteBadSet(league);
    if (std::string(c.file) == "FL5") {
      dataDir.Write("BAD.FL5", c.bytes);
    } else {
      dataDir.Write(std::string("BAD.") + c.file, c.bytes);
    }
    const auto [kind, message] = OpenBad();
    EXPECT_EQ(kind, c.kind) << c.message;
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(FileErrorsTest, StoredIndexesOutsideTheirTablesAreRefusedAtOpen) {
  struct Case {
    // Each case changes one thing in a copy of the good league, and the message must name the
    // field, its place and its range.
    std::function<void(LeagueRecord&)> damage;
    const char* message;
  };
  // Several entries sit at the far end of their tables, such as game 10 of week 21 and pick 20 of
  // round 50, so a check that stops one short lets them through.
  const Case cases[] = {
      {[](LeagueRecord& l) { l.Schedule[3][2].AwayTeam = 21; },
       "the away team 21 of game 2 in week 3 is outside 0..20"},
      {[](LeagueRecord& l) { l.Schedule[21][10].HomeTeam = -1; },
       "the home team -1 of game 10 in week 21 is outside 0..20"},
      {[](LeagueRecord& l) { l.DraftRounds[50].Picks[20].Team = 25; },
       "the team 25 of pick 20 in draft round 50 is outside 0..20"},
      {[](LeagueRecord& l) { l.Teams[7].Division = 5; }, "the division 5 of team 7 is outside 0..4"},
      {[](LeagueRecord& l) { l.NumDivisions = 5; }, "the number of divisions 5 is outside 0..4"},
      {[](LeagueRecord& l) {
         // The count is 1 but the faulty player is in slot 4, so the check of these players must
         // not stop at the count.
         l.ManualPlayerCount = 1;
         l.ManualPlayers[4].Name = "DOE, JOHN";
         l.ManualPlayers[4].NflTeam = 31;
       },
       "the NFL team 31 of league-defined player 4 is outside 0..30"},
      {[](LeagueRecord& l) {
         // Transactions are checked only up to their count, so the count has to reach the damaged
         // entry or the file would open.
         l.TransCount = 2;
         l.Transactions[2].Team = 50;
       },
       "the team 50 of transaction 2 is outside 0..20"},
      {[](LeagueRecord& l) {
         l.TradeCount = 3;
         l.Trades[3].FromTeam = -1;
       },
       "the giving team -1 of trade record 3 is outside 0..20"},
      {[](LeagueRecord& l) {
         l.TradeCount = 1;
         l.Trades[1].ToTeam = 21;
       },
       "the receiving team 21 of trade record 1 is outside 0..20"},
      {[](LeagueRecord& l) { l.NflStatsOptions.TimeFrame = 4; },
       "the time frame of the statistics report 4 is outside 0..3"},
      {[](LeagueRecord& l) { l.NflStatsOptions.EndYear = 6; },
       "the last season of the statistics report 6 is outside 0..5"},
      {[](LeagueRecord& l) { l.NflStatsOptions.Sort2[13] = 27; },
       "the second sort key 27 of position 13 in the statistics report is outside 0..26"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the damage from adding up; otherwise an earlier fault could
    // be reported again.
    LeagueRecord damaged = state.Doc.League;
    c.damage(damaged);
    WriteBadSet(EncodeRecord(damaged));
    const auto [kind, message] = OpenBad();
    EXPECT_EQ(kind, RunErrorKind::RangeCheck) << c.message;
    EXPECT_EQ(message, std::string("Range check error in BAD.FL5: ") + c.message);
  }
}

// A keeper of team 50 (what the previous-season conversion once made of a
// damaged file) is refused by the next Open, naming the entry, rather than
// by a player list that shows the team later.
TEST_F(FileErrorsTest, ALeagueSavedWithATransactionTeamBeyondTheSlotsIsRefusedAtOpenNamingTheEntry) {
  // This refers to the record inside the state, so the changes go into the next save, and the same
  // reference serves to mend the entry later.
  LeagueRecord& l = state.Doc.League;
  l.TransCount = 2;
  // Team 20 is the highest valid one. With a good entry in front, the error has to give the right
  // number and not just the first.
  l.Transactions[1] = {1001, 0, 20, TransactionKind::Keeper};
  l.Transactions[2] = {1001, 0, 50, TransactionKind::Keeper};
  l.Transactions[3] = {1001, 3, 99, TransactionKind::Dropped};  // beyond the count: never read
  l.TradeCount = 1;
  l.Trades[1] = {3, 20, 0, {}, 1001};
  state.LeagueChanged = true;
  // Saving does not check the team, so the bad entry reaches the file and it is the open that has
  // to refuse it.
  SaveLeague(state);
  ReleaseLeagueFiles(state);  // the program ends before the next one opens the league

  const auto fresh = std::make_unique<State>(host);
  fresh->ProgramDir = programDir.Path();
  try {
    LoadLeague(*fresh, dataDir.File("GOOD.FL5"));
    ADD_FAILURE() << "opened";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::RangeCheck);
    EXPECT_STREQ(e.what(), "Range check error in GOOD.FL5: the team 50 of transaction 2 is outside 0..20");
  }
  // The refused open leaves nothing behind: no league is open, and the transaction count of the
  // file has not been copied into the state.
  EXPECT_FALSE(fresh->LeagueOpen);
  EXPECT_EQ(fresh->Doc.League.TransCount, 0);

  // Mended, it opens with the teams at the ends of their range.
  l.Transactions[2].Team = 0;
  state.LeagueChanged = true;
  SaveLeague(state);
  ReleaseLeagueFiles(state);
  // The state whose open failed is used again, which shows that a refused file does not block a
  // later open.
  LoadLeague(*fresh, dataDir.File("GOOD.FL5"));
  EXPECT_EQ(fresh->Doc.League.TransCount, 2);
  EXPECT_EQ(fresh->Doc.League.Transactions[1].Team, 20);
  EXPECT_EQ(fresh->Doc.League.Transactions[2].Team, 0);
  EXPECT_EQ(fresh->Doc.League.Trades[1], (TradeRecord{3, 20, 0, {}, 1001}));
}

TEST_F(FileErrorsTest, NoneAndTeamsAboveTheLeaguesCountStayValidAndSurviveASave) {
  // Four teams, yet games, picks and kitty entries of team 20 and the empty
  // values the dialogs leave are the league's own to keep.
  state.Doc.League.Schedule[1][1] = {20, 0};
  state.Doc.League.DraftRounds[1].Picks[1].Team = 20;
  state.Doc.League.Teams[3].Division = 0;
  // The number of divisions and the division of team 4 are both at the top of their range, 0 to 4,
  // and must still be accepted.
  state.Doc.League.NumDivisions = 4;
  state.Doc.League.Teams[4].Division = 4;
  state.Doc.League.KittyCount = 1;
  state.Doc.Kitty[1].Team = 20;
  state.Doc.Kitty[1].Week = 21;
  state.Doc.Kitty[1].TransKind = TransactionKind::Trade;
  // The kitty count is part of the league record, while the entries are in a file of their own, so
  // both have to be written.
  state.LeagueChanged = state.KittyChanged = true;
  SaveLeague(state);
  // The load replaces the values in memory, so the checks below see what came back from the files.
  // A save that dropped one of them would show here.
  LoadLeague(state, dataDir.File("GOOD.FL5"));
  EXPECT_EQ(state.Doc.League.Schedule[1][1].HomeTeam, 20);
  EXPECT_EQ(state.Doc.League.DraftRounds[1].Picks[1].Team, 20);
  EXPECT_EQ(state.Doc.League.Teams[3].Division, 0);
  EXPECT_EQ(state.Doc.League.Teams[4].Division, 4);
  EXPECT_EQ(state.Doc.Kitty[1].TransKind, TransactionKind::Trade);
  EXPECT_EQ(state.Doc.Kitty[1].Week, 21);
}

TEST_F(FileErrorsTest, PlayerDatabaseErrorsNameTheFileAndRecord) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  // Records are counted from 1 in the messages. The second case has a valid record in front, so
  // the number given must be 2.
  const Case cases[] = {
      {{1, 2, 3}, "Read beyond end of file in PLAYERS.F95: it has 3 bytes, the header record needs 44"},
      {test::DatabaseImage({test::MakeFileRecord(1001, "A", 1, 3), test::MakeFileRecord(1002, "B", 1, 31)}),
       "Range check error in PLAYERS.F95: the NFL team 31 of record 2 is outside 0..30"},
      {test::DatabaseImage({test::MakeFileRecord(1001, "A", 14, 3)}),
       "Range check error in PLAYERS.F95: the position 14 of record 1 is outside 0..13"},
  };
  for (const Case& c : cases) {
    // This replaces the database the league was opened with, and LoadPlayers reads it anew on each
    // pass.
    programDir.Write("PLAYERS.F95", c.bytes);
    try {
      LoadPlayers(state);
      ADD_FAILURE() << c.message;
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // A record of a season not loaded is not looked at.
  programDir.Write("PLAYERS.F95", test::DatabaseImage({test::MakeFileRecord(1001, "A", 14, 31, 93)}));
  // Position 14 and team 31 were refused above; here the same values belong to a record of season
  // 93 and go unnoticed.
  EXPECT_NO_THROW(LoadPlayers(state));
}

TEST_F(FileErrorsTest, StatisticsAndTemplateErrorsNameTheFile) {
  // The file is exactly one week long, so week 1 can be read and week 2 would begin at its end.
  std::vector<std::uint8_t> week(WeekStatRecord::kSize, 0);
  programDir.Write("STATS93.F95", week);
  try {
    LoadWeekStats(state, 93, 2);
    ADD_FAILURE() << "week 2 of a one-week file";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::ReadBeyondEndOfFile);
    EXPECT_STREQ(e.what(), "Read beyond end of file in STATS93.F95: it holds no week 2");
  }
  // The count is stored with the low byte first: 0x02BD is 2 * 256 + 189 = 701, one above the
  // limit of 700.
  week[0] = 0xBD;  // 701 events
  week[1] = 0x02;
  programDir.Write("STATS93.F95", week);
  try {
    LoadWeekStats(state, 93, 1);
    ADD_FAILURE() << "701 events";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(),
                 "Range check error in STATS93.F95: the number of events 701 in week 1 is outside 0..700");
  }

  // One byte short of the 4200 needed.
  programDir.Write("FFLINFO.F95", std::vector<std::uint8_t>(4199));
  try {
    LoadScheduleTemplates(programDir.File("FFLINFO.F95"));
    ADD_FAILURE() << "a short template file";
  } catch (const RunError& e) {
    EXPECT_STREQ(
        e.what(),
        "Read beyond end of file in FFLINFO.F95: it has 4199 bytes, the schedule templates needs 4200");
  }
  ScheduleTemplateFile templates;
  // A league of 4 teams uses template 1, and week 2 lies within its 13 weeks, so this entry is
  // sure to be read.
  templates.At(1, 2, 3) = 21;
  LeagueRecord league;
  league.NumTeams = 4;
  league.SeasonLength = 13;
  try {
    // The templates were built in memory and no file name is passed in, yet the error names
    // FFLINFO.F95, so the command supplies that name itself.
    ApplyStandardSchedule(league, templates);
    ADD_FAILURE() << "opponent 21";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(),
                 "Range check error in FFLINFO.F95: the opponent 21 of team 3 in week 2 of template 1 is "
                 "outside 1..20");
  }
}

TEST_F(FileErrorsTest, ImportAndConversionErrorsNameTheFile) {
  std::string text;
  // Each line holds 300, so the first one read as a number is already above 255 and doesn't fit in
  // a byte.
  for (int line = 0; line < 248; ++line) text += "300\r\n";
  // The import finds its file by the name of the open league, so the test has to write it under
  // the name derived the same way.
  const std::string ascii = AsciiLeagueFileName(state.LeagueFileName);
  dataDir.Write(BaseName(ascii), std::vector<std::uint8_t>(text.begin(), text.end()));
  try {
    ImportAscii(state);
    ADD_FAILURE() << "a number above 255";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::RangeCheck);
    // Here the message names only the file, without a line or a field.
    EXPECT_EQ(std::string(e.what()), "Range check error in " + BaseName(ascii));
  }

  dataDir.Write("OLD.FFL", std::vector<std::uint8_t>(100));
  try {
    ConvertLeague1994(state, dataDir.File("OLD.FFL"), false, false);
    ADD_FAILURE() << "a short 1994 league";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file in OLD.FFL: it has 100 bytes, a 1994 league needs 21736");
  }
}

}  // namespace
}  // namespace vexa
