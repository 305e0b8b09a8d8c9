/*
 * Checks the start-up of the program state: InitGlobals is run on a state filled with leftovers,
 * and the tests then look at its result, the reset fields and the exact list of events the host
 * recorded. The fixture owns the host, a temporary program directory and the state, and a test
 * decides what start-up finds by writing neither, one or both data files before calling Init.
 * Failures are expected to return false after a closing notice, with the NFL information still
 * empty. A last test, outside the fixture, covers the range and text form of the current week.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/InitGlobals.h"
#include "support/NamedPipe.h"
#include "support/RecordTestSupport.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using test::HostEvent;

class InitGlobalsTest : public ::testing::Test {
 protected:
  // A state left in a used condition, so that start-up must reset it.
  void SetUp() override {
    // A State refers to the host it is built on, so the events InitGlobals raises through it land
    // in host.events.
    state = std::make_unique<State>(host);
    state->CurrentWeek = 9;
    state->WeekText = " 9";
    state->PlayerSort.PlayerSortedFlags[1] = true;
    state->PlayerSort.PlayerSortedFlags[5] = true;
    state->Doc.League.LeagueBanner[1] = 'X';
    state->Doc.League.TransCount = 3;
    state->WeekStats.Count = 5;
    state->PlayerPoints[1].Points = 3.0f;
    state->Doc.Kitty[1].Team = 4;
    state->Doc.ScoringRules[0].UseTable = 1;
  }

  void WriteNflInfo() { dir.Write(kNflInfoFileName, nflInfo); }
  // The contents are zeros because start-up is expected to leave PlayerCount at 0 even when the
  // file is there; only its presence matters to these tests.
  void WritePlayers() { dir.Write(kPlayersFileName, std::vector<std::uint8_t>(44 * 3, 0)); }
  // No file named vexawin is created: the path serves only to derive the program directory, which
  // is what precedes the last separator.
  bool Init() { return InitGlobals(*state, dir.Path() + "vexawin"); }

  // Holds after failed starts too, so the reset must not depend on the data files being found.
  void ExpectBlocksZeroFilled() const {
    std::vector<std::uint8_t> league(LeagueRecord::kSize, 0);
    // A reset league record is not all zeros: its encoded byte 50 holds 10, and every other byte
    // must be 0.
    league[50] = 10;
    EXPECT_EQ(EncodeRecord(state->Doc.League), league);
    EXPECT_EQ(state->WeekStats, WeekStatRecord{});
    EXPECT_EQ(state->PlayerPoints, PlayerPointsTable{});
    EXPECT_EQ(state->Doc.Kitty[1].Team, 0);
    EXPECT_EQ(state->Doc.ScoringRules, ScoringRuleBlock{});
    EXPECT_EQ(state->CurrentWeek, 1);
    EXPECT_EQ(state->WeekText, " 1");
    for (int order = 0; order <= PlayerSortState::kMaxOrderCode; ++order) {
      EXPECT_FALSE(state->PlayerSort.PlayerSortedFlags[order]) << order;
    }
  }

  // Declared before state, so it is destroyed after it and outlives the reference the state keeps.
  test::RecordingHost host;
  test::TempDir dir;
  std::unique_ptr<State> state;
  // Random bytes, so that a block read from disk cannot be mistaken for a default one. A test that
  // wants another length must resize this before WriteNflInfo.
  std::vector<std::uint8_t> nflInfo = test::RandomBytes(NflInfoBlock::kSize, 11);
};

TEST_F(InitGlobalsTest, WithBothFilesShowsNothingAndReadsTheNflInformation) {
  WriteNflInfo();
  WritePlayers();
  EXPECT_TRUE(Init());
  // The whole list is compared, so any extra message or beep fails the test.
  EXPECT_EQ(host.events, (std::vector<HostEvent>{{HostEvent::BusyOn, ""}}));
  EXPECT_EQ(state->ProgramDir, dir.Path());
  EXPECT_EQ(state->ShortDateFormat, "mm/dd/yy");
  EXPECT_EQ(EncodeRecord(state->NflInfo), nflInfo);
  ExpectBlocksZeroFilled();
  EXPECT_FALSE(state->LeagueOpen);
  EXPECT_FALSE(state->NewLeague);
  EXPECT_EQ(state->LeagueFileName, "");
  EXPECT_EQ(state->PlayerCount, 0);
  EXPECT_EQ(state->NflTeamNameStyle, kNflTeamNameFull);
}

TEST_F(InitGlobalsTest, MissingPlayerDatabaseIsReportedAndFatal) {
  WriteNflInfo();
  EXPECT_FALSE(Init());
  EXPECT_EQ(host.events, (std::vector<HostEvent>{
                             {HostEvent::BusyOn, ""},
                             {HostEvent::Beep, ""},
                             {HostEvent::Error, "File is Missing: " + dir.Path() + "PLAYERS.F95"},
                             {HostEvent::Notice, "Fatal Error during Initialization... Shutting Down"},
                         }));
  EXPECT_EQ(state->NflInfo, NflInfoBlock{});  // not read when the run ends
  ExpectBlocksZeroFilled();
}

TEST_F(InitGlobalsTest, BothFilesMissingAreReportedInOrderWithOneFatalNotice) {
  EXPECT_FALSE(Init());
  // The first missing file does not end the check: each one adds a beep and an error, and the
  // single notice follows both.
  EXPECT_EQ(host.events, (std::vector<HostEvent>{
                             {HostEvent::BusyOn, ""},
                             {HostEvent::Beep, ""},
                             {HostEvent::Error, "File is Missing: " + dir.Path() + "NFLINFO.F95"},
                             {HostEvent::Beep, ""},
                             {HostEvent::Error, "File is Missing: " + dir.Path() + "PLAYERS.F95"},
                             {HostEvent::Notice, "Fatal Error during Initialization... Shutting Down"},
                         }));
  ExpectBlocksZeroFilled();
}

// A directory or a named pipe under a data file's name is not missing: it is
// refused as what it is, as fatally, and the pipe holds nothing up.
TEST_F(InitGlobalsTest, DataFilesThatAreNoFilesAreRefusedByNameAndFatal) {
  const auto directory = [](const std::string& path) { std::filesystem::create_directory(path); };
  const auto pipe = [](const std::string& path) { test::MakeNamedPipe(path); };
  // The two cases swap the kinds, so each data file is tried both as a pipe and as a directory.
  const struct {
    std::function<void(const std::string&)> makeNflInfo, makePlayers;
    std::string nflInfoError, playersError;
  } cases[] = {
      {pipe, directory, "NFLINFO.F95 is a named pipe, not a file.",
       "PLAYERS.F95 is a directory, not a file."},
      {directory, pipe, "NFLINFO.F95 is a directory, not a file.",
       "PLAYERS.F95 is a named pipe, not a file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nflInfoError);
    test::TempDir programDir;
    c.makeNflInfo(programDir.File(kNflInfoFileName));
    c.makePlayers(programDir.File(kPlayersFileName));
    // Host and state are shared by the cases, so the events of the previous one must go before the
    // exact comparison below.
    host.events.clear();
    // Starts as true so that the false expected below can only come from InitGlobals.
    bool ready = true;
    {
      test::PipeWatch nflInfoWatch(programDir.File(kNflInfoFileName));
      test::PipeWatch playersWatch(programDir.File(kPlayersFileName));
      ready = InitGlobals(*state, programDir.Path() + "vexawin");
      EXPECT_FALSE(nflInfoWatch.Blocked());
      EXPECT_FALSE(playersWatch.Blocked());
    }
    EXPECT_FALSE(ready);
    EXPECT_EQ(host.events, (std::vector<HostEvent>{
                               {HostEvent::BusyOn, ""},
                               {HostEvent::Beep, ""},
                               {HostEvent::Error, c.nflInfoError},
                               {HostEvent::Beep, ""},
                               {HostEvent::Error, c.playersError},
                               {HostEvent::Notice, "Fatal Error during Initialization... Shutting Down"},
                           }));
    EXPECT_EQ(state->NflInfo, NflInfoBlock{});
  }
}

TEST_F(InitGlobalsTest, ShortNflInformationFileIsAFatalReadErrorNamingTheFile) {
  // One byte short of the record: the file is found, so the presence check passes and the failure
  // comes from the read, whose message gives 28034 against 28035.
  nflInfo.resize(NflInfoBlock::kSize - 1);
  WriteNflInfo();
  WritePlayers();
  EXPECT_FALSE(Init());
  EXPECT_EQ(host.events, (std::vector<HostEvent>{
                             {HostEvent::BusyOn, ""},
                             {HostEvent::Beep, ""},
                             {HostEvent::Error,
                              "Read beyond end of file in NFLINFO.F95: it has 28034 bytes, the NFL "
                              "information record needs 28035."},
                             {HostEvent::Notice, "Fatal Error during Initialization... Shutting Down"},
                         }));
  EXPECT_EQ(state->NflInfo, NflInfoBlock{});
}

TEST_F(InitGlobalsTest, ProgramDirectoryEndsInOneSeparator) {
  // The results are ignored: no data file was written to dir, yet ProgramDir must be set even when
  // start-up fails. For a program in the root, the separator itself is the directory.
  InitGlobals(*state, "/vexawin");
  EXPECT_EQ(state->ProgramDir, "/");
  // The folder sub is never created, so resolving "sub/.." must not need it to exist.
  InitGlobals(*state, dir.Path() + "sub/../vexawin");
  EXPECT_EQ(state->ProgramDir, dir.Path());
}

TEST(State, CurrentWeekAndItsTextChangeTogether) {
  SilentHost host;
  auto state = std::make_unique<State>(host);
  // The text is two characters wide: 9 becomes " 9" with a leading space, while 21 fills it.
  SetCurrentWeek(*state, 9);
  EXPECT_EQ(state->WeekText, " 9");
  SetCurrentWeek(*state, 21);
  EXPECT_EQ(state->CurrentWeek, 21);
  EXPECT_EQ(state->WeekText, "21");
  // Weeks run from 1 to 21, so 0 and 22 are the nearest values outside. A refused week must leave
  // the current one at 21.
  EXPECT_THROW(SetCurrentWeek(*state, 0), RunError);
  EXPECT_THROW(SetCurrentWeek(*state, 22), RunError);
  EXPECT_EQ(state->CurrentWeek, 21);
}

}  // namespace
}  // namespace vexa
