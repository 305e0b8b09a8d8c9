/*
 * Runs the loaders and the writer of the NFL data files against real files in a temporary
 * directory, with a host that records beeps and busy signals. A week or a player database is built
 * in memory, written to disk and loaded into the State, which is then compared with the expected
 * rows, file bytes and host events. Two rules run through the tests: a load that fails leaves the
 * earlier data as it was, and a player's Changed flag is cleared only once his data is stored.
 * Saving starts from a loaded table, since the edits are made on its rows.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/NamePacking.h"
#include "engine/NflDataFiles.h"
#include "engine/PlayerLookup.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "support/FaultyFileSystem.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using enum StatEventKind;
using test::DatabaseImage;
using test::HostEvent;
using test::MakeFileRecord;
using test::TableIds;

// Returns the kind of the RunError that f throws. If nothing is thrown, it records a test failure
// itself and returns Other; exceptions of another type pass through.
RunErrorKind ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunError& e) {
    return e.Kind();
  }
  ADD_FAILURE() << "no run-time error";
  return RunErrorKind::Other;
}

class NflDataFilesTest : public ::testing::Test {
 protected:
  // Turns on every position code and both team switches, so a load takes in all it can and a test
  // only switches off what it wants left out.
  NflDataFilesTest() {
    state.ProgramDir = dir.Path();
    for (int p = 0; p <= kMaxPositionCode; ++p) state.Doc.League.PlayerDbPositions[p] = true;
    state.Doc.League.UseTeamQB = true;
    state.Doc.League.UseTeamKicker = true;
  }

  void WriteDatabase(const std::vector<PlayerFileRecord>& records) {
    dir.Write(kPlayersFileName, DatabaseImage(records));
  }
  // Returns the row itself, so a test that needs a snapshot must copy it before the next load. The
  // id has to be in the table: FindPlayerIndex gives 0 for an unknown one.
  const PlayerRecord& Player(int id) const { return state.Players[FindPlayerIndex(state, id)]; }

  test::TempDir dir;
  test::RecordingHost host;
  // Built from host, which must therefore be declared first: members are constructed in the order
  // of declaration.
  State state{host};
};

// ------------------------------------------------------------ week statistics

StatEvent Event(int id, StatEventKind kind, int value = 0) {
  StatEvent e;
  e.PlayerId = static_cast<std::int16_t>(id);
  e.Kind = kind;
  e.Value = static_cast<std::int16_t>(value);
  return e;
}

// The count is passed apart from the events, so a week can hold events after its Count or carry an
// illegal count such as 701 or -1. Events are indexed from 1, hence the i + 1.
std::vector<std::uint8_t> WeekBytes(const std::vector<StatEvent>& events, int count) {
  WeekStatRecord week;
  week.Count = static_cast<std::int16_t>(count);
  for (std::size_t i = 0; i < events.size(); ++i) week.Events[static_cast<int>(i + 1)] = events[i];
  return EncodeRecord(week);
}

TEST_F(NflDataFilesTest, ReadsTheWeekAtItsOffsetAndNumbersSpecialTeams) {
  // Everything but the 5602 bytes at 11204 is filler that does not decode as a week.
  std::vector<std::uint8_t> file(4 * WeekStatRecord::kSize, 0xFF);
  const auto week3 =
      WeekBytes({Event(1234, PassingTd, 45), Event(7, DefenseRushing, 88), Event(7, SpecialTeamsTd),
                 Event(7, SpecialTeams, 61), Event(7, PuntReturnTd), Event(7, SpecialTeamsTd)},
                5);
  // Weeks 1 and 2 come first, so week 3 starts at 2 * 5602 = 11204.
  std::copy(week3.begin(), week3.end(), file.begin() + 11204);
  dir.Write("STATS95.F95", file);

  LoadWeekStats(state, 95, 3);

  ASSERT_EQ(state.WeekStats.Count, 5);
  // Team 7 becomes 107, the id of its special teams entry, for SpecialTeamsTd and SpecialTeams.
  // DefenseRushing and PuntReturnTd keep 7, the id of the defense.
  const std::vector<int> ids = {1234, 7, 107, 107, 7, 7};  // the sixth is after Count: left as stored
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(state.WeekStats.Events[i].PlayerId, ids[i - 1]) << i;
  EXPECT_EQ(state.WeekStats.Events[4].Value, 61);
  EXPECT_EQ(host.Count(HostEvent::Beep), 0);
  EXPECT_EQ(host.Count(HostEvent::BusyOff), 1);
}

TEST(DecodeWeekStats, DecodesTheRecordsFieldListByteForByte) {
  // Every byte different, kinds that keep their ids, all 700 events.
  std::vector<std::uint8_t> bytes(WeekStatRecord::kSize);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + i / 251);
  // The kind is byte 4 of an event; the values cycle through 1 to 11.
  for (std::size_t e = 0; e < kMaxWeekStatEvents; ++e) bytes[2 + e * StatEvent::kSize + 4] = 1 + e % 11;
  for (const int count : {0, 1, 699, 700}) {
    bytes[0] = static_cast<std::uint8_t>(count & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(count >> 8);
    const WeekStatRecord week = DecodeWeekStats(bytes);
    EXPECT_EQ(week, DecodeRecord<WeekStatRecord>(bytes)) << count;
    // The bytes come back in full even for count 0, so the events after Count have to be decoded
    // as well.
    EXPECT_EQ(EncodeRecord(week), bytes) << count;
  }
  // Event 700 starts at 2 + 699 * 8 = 5594, and its id is stored low byte first.
  EXPECT_EQ(DecodeWeekStats(bytes).Events[700].PlayerId,
            static_cast<std::int16_t>(bytes[5594] | bytes[5595] << 8));
  bytes.pop_back();
  EXPECT_EQ(ErrorOf([&] { DecodeWeekStats(bytes); }), RunErrorKind::ReadBeyondEndOfFile);
}

TEST_F(NflDataFilesTest, AMissingStatisticsFileGivesAnEmptyWeekAndOneBeep) {
  state.WeekStats.Count = 2;
  state.WeekStats.Events[1] = Event(1001, Rushing, 80);

  LoadWeekStats(state, 91, 1);

  // Unlike a damaged file, a missing one does replace the old week, so the figures of another week
  // do not stay behind.
  EXPECT_EQ(state.WeekStats, WeekStatRecord{});
  EXPECT_EQ(host.events, (std::vector<HostEvent>{
                             {HostEvent::BusyOn, ""}, {HostEvent::Beep, ""}, {HostEvent::BusyOff, ""}}));
}

TEST_F(NflDataFilesTest, DamagedWeeksAreRunErrorsAndLeaveTheWeekAsItWas) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    int week;
    RunErrorKind error;
  };
  auto twoWeeks = WeekBytes({}, 0);
  twoWeeks.resize(2 * WeekStatRecord::kSize);
  auto halfWeek = twoWeeks;
  // Week 2 starts at 5602, but only 100 of its bytes are there. Week 3 of twoWeeks has not even a
  // first byte, as that file ends at 11204.
  halfWeek.resize(WeekStatRecord::kSize + 100);
  const Case cases[] = {
      {"week beyond the end", twoWeeks, 3, RunErrorKind::ReadBeyondEndOfFile},
      {"week cut short", halfWeek, 2, RunErrorKind::ReadBeyondEndOfFile},
      {"count above 700", WeekBytes({}, 701), 1, RunErrorKind::RangeCheck},
      {"negative count", WeekBytes({}, -1), 1, RunErrorKind::RangeCheck},
      {"week 0", twoWeeks, 0, RunErrorKind::RangeCheck},
  };
  state.WeekStats.Count = 1;
  state.WeekStats.Events[1] = Event(1001, Rushing, 80);
  const WeekStatRecord before = state.WeekStats;
  for (const Case& c : cases) {
    dir.Write("STATS95.F95", c.file);
    EXPECT_EQ(ErrorOf([&] { LoadWeekStats(state, 95, c.week); }), c.error) << c.what;
    EXPECT_EQ(state.WeekStats, before) << c.what;
  }
  // Busy must be switched off again even when the load ends in an exception.
  EXPECT_EQ(host.Count(HostEvent::BusyOn), host.Count(HostEvent::BusyOff));
}

// ---------------------------------------------------------------- the players

PlayerFileRecord Veteran() {
  PlayerFileRecord r = MakeFileRecord(1001, "Smith, Bob", 1, 2);
  r.PrevId = 812;
  r.AltNflTeam1 = 7;
  r.AltNflTeam2 = 30;
  r.NflDraftYear = 88;
  r.NflDraftRound = 3;
  r.NflDraftPick = 301;
  r.NflDraftTeam = 11;
  r.College = 44;
  r.Jersey = 12;
  r.Height = 76;
  r.Weight = 115;
  r.BirthYear = 66;
  r.BirthMonth = 7;
  r.BirthDay = 30;
  return r;
}

// With all positions on, a load takes three of these five records. 93 and 90 in the last argument
// keep 1002 and 1005 out, while 94 lets 1003 in. The position and team of 1005 would be range
// errors, so it must be skipped before its codes are checked.
std::vector<PlayerFileRecord> SmallDatabase() {
  return {Veteran(), MakeFileRecord(1002, "OLD, TIMER", 2, 3, 93),
          MakeFileRecord(1003, "JONES, AL", 2, 3, 94), MakeFileRecord(1004, "DEE, FENCE", 9, 4),
          MakeFileRecord(1005, "BAD, BUT RETIRED", 14, 40, 90)};
}

// Raises the count by one whatever the slot number, so a test can leave gaps. Slots 1 and 3 with a
// count of 2 must still give players -9001 and -9003; a loader that stopped after the first two
// slots would miss the second.
void AddManualPlayer(LeagueRecord& league, int slot, const std::string& name, int team, int position) {
  league.ManualPlayers[slot].Name = PackStr(name, kPackedNameBytes);
  league.ManualPlayers[slot].NflTeam = static_cast<std::int8_t>(team);
  league.ManualPlayers[slot].Position = static_cast<std::int8_t>(position);
  ++league.ManualPlayerCount;
}

TEST_F(NflDataFilesTest, LoadsDatabasePlayersTeamEntriesAndLeaguePlayersSortedByName) {
  auto image = DatabaseImage(SmallDatabase());
  image.resize(image.size() + 20, 0x77);  // a partial record at the end is not a record
  dir.Write(kPlayersFileName, image);
  AddManualPlayer(state.Doc.League, 1, "OWN, GUY", 3, 5);
  AddManualPlayer(state.Doc.League, 3, "OTHER, GUY", 0, 2);
  state.Dialogs.BrowseIndex = 9;

  LoadPlayers(state);

  // Three database players, five entries for each of 30 teams, and two league players make 155.
  ASSERT_EQ(state.PlayerCount, 3 + 150 + 2);
  std::set<int> expected = {1001, 1003, 1004, -9001, -9003};
  // The hundreds of a team entry's id give its kind: 0 defense, 100 special teams, 200 offense,
  // 300 quarterback, 400 kicker. The rest is the team, so 209 is the offense of team 9.
  for (int base : {0, 100, 200, 300, 400}) {
    for (int t = 1; t <= 30; ++t) expected.insert(base + t);
  }
  const auto ids = TableIds(state);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), expected);
  for (int i = 2; i <= state.PlayerCount; ++i) {
    EXPECT_LE(UnpackStr(state.Players[i - 1].Name), UnpackStr(state.Players[i].Name)) << i;
  }
  EXPECT_TRUE(state.PlayerSort.PlayerSortedFlags[1]);
  EXPECT_EQ(state.Dialogs.BrowseIndex, 1);

  PlayerRecord veteran;
  veteran.Id = 1001;
  veteran.PrevId = 812;
  veteran.Name = PackStr("Smith, Bob", kPackedNameBytes);
  veteran.AltNflTeam1 = 7;
  veteran.AltNflTeam2 = 30;
  veteran.StoredNflTeam = veteran.NflTeam = 2;
  veteran.Position = 1;
  veteran.NflDraftYear = 88;
  veteran.NflDraftRound = 3;
  veteran.NflDraftPick = 301;
  veteran.NflDraftTeam = 11;
  veteran.College = 44;
  veteran.Jersey = 12;
  veteran.Height = 76;
  veteran.Weight = 115;
  veteran.BirthYear = 66;
  veteran.BirthMonth = 7;
  veteran.BirthDay = 30;
  // The whole record is compared, so any field not set above must still have its default value.
  EXPECT_EQ(Player(1001), veteran);

  const PlayerRecord& own = Player(-9001);
  EXPECT_EQ(UnpackStr(own.Name), "OWN, GUY            ");
  EXPECT_EQ(own.NflTeam, 3);
  EXPECT_EQ(own.StoredNflTeam, 3);
  EXPECT_EQ(own.Position, 5);
}

TEST_F(NflDataFilesTest, TeamEntriesHaveTheirNamesPositionsAndPreviousSeasonNumbers) {
  WriteDatabase({});
  LoadPlayers(state);
  ASSERT_EQ(state.PlayerCount, 150);

  struct Entry {
    int id;
    const char* name;
    int position;
    int prevId;
  };
  // The previous numbers leave out teams 9 and 27, which get 0, so team 10 was 9 and team 28 was
  // 26. Special teams add 28: entry 128 has 26 + 28 = 54. The offense, quarterback and kicker
  // entries listed here have 0.
  const Entry entries[] = {
      {1, "BUFFALO DEFENSE", 9, 1},        {101, "BUFFALO SPEC TM", 8, 29},
      {209, "JACKSONVILLE OFFENSE", 6, 0}, {9, "JACKSONVILLE DEFENSE", 9, 0},
      {109, "JACKSONVILLE SPEC TM", 8, 0}, {10, "PITTSBURGH DEFENSE", 9, 9},
      {110, "PITTSBURGH SPEC TM", 8, 37},  {27, "CAROLINA DEFENSE", 9, 0},
      {127, "CAROLINA SPEC TM", 8, 0},     {28, "ST. LOUIS DEFENSE", 9, 26},
      {128, "ST. LOUIS SPEC TM", 8, 54},   {130, "SAN FRAN SPEC TM", 8, 56},
      {405, "NY JETS KICKER", 5, 0},       {317, "NY GIANTS TEAM QB", 1, 0},
      {312, "KANSAS CITY TEAM QB", 1, 0},  {228, "ST. LOUIS OFFENSE", 6, 0},
  };
  for (const Entry& e : entries) {
    const PlayerRecord& p = Player(e.id);
    EXPECT_EQ(p.Id, e.id);
    std::string name = e.name;
    // Unpacked names have 20 characters. JACKSONVILLE SPEC TM fills them exactly, while SAN
    // FRANCISCO SPEC TM would need 21.
    name.resize(20, ' ');
    EXPECT_EQ(UnpackStr(p.Name), name) << e.id;
    EXPECT_EQ(p.Position, e.position) << e.id;
    EXPECT_EQ(p.PrevId, e.prevId) << e.id;
    EXPECT_EQ(p.NflTeam, e.id % 100) << e.id;
    EXPECT_EQ(p.StoredNflTeam, e.id % 100) << e.id;
  }
}

TEST_F(NflDataFilesTest, ThePlayerDatabasePositionsAndTeamSwitchesChooseWhatIsLoaded) {
  WriteDatabase(SmallDatabase());
  // The position switches act on team entries as well as on database players: 9 removes player
  // 1004 and the 30 defenses, 8 the 30 special teams. The kickers go by their own switch, although
  // position 5 stays on.
  state.Doc.League.PlayerDbPositions[9] = false;
  state.Doc.League.PlayerDbPositions[8] = false;
  state.Doc.League.UseTeamKicker = false;

  LoadPlayers(state);

  // Players 1001 and 1003, team offenses and team quarterbacks.
  ASSERT_EQ(state.PlayerCount, 2 + 60);
  for (int id : {1004, 1, 30, 101, 130, 401, 430}) EXPECT_EQ(FindPlayerIndex(state, id), 0) << id;
  for (int id : {1001, 1003, 201, 330}) EXPECT_NE(FindPlayerIndex(state, id), 0) << id;
}

TEST_F(NflDataFilesTest, ASecondLoadRebuildsTheTableFromScratch) {
  WriteDatabase(SmallDatabase());
  LoadPlayers(state);
  const auto firstIds = TableIds(state);
  const PlayerRecord firstVeteran = Player(1001);
  const int firstCount = state.PlayerCount;

  // A plain load must wipe this value; ReloadPlayers is the call that carries it over.
  state.Players[FindPlayerIndex(state, 1001)].FantasyTeam = 4;
  LoadPlayers(state);
  EXPECT_EQ(TableIds(state), firstIds);
  EXPECT_EQ(Player(1001), firstVeteran);

  state.Doc.League.UseTeamQB = false;
  LoadPlayers(state);
  EXPECT_EQ(state.PlayerCount, firstCount - 30);
  // The new table is 30 rows shorter, so the row that used to be last has to be cleared.
  EXPECT_EQ(state.Players[firstCount], PlayerRecord{});  // nothing left of the first load
}

// A reload keeps what the database does not hold for every player still
// loaded; a failed one keeps the whole table.
TEST_F(NflDataFilesTest, AReloadKeepsTheRecordsOwnDataOfThePlayersStillLoaded) {
  WriteDatabase(SmallDatabase());
  LoadPlayers(state);
  // With edit set, the row is also renamed and marked as Changed. The reload must then keep the
  // new name instead of the one in the database, and sort by it.
  auto own = [&](int id, std::int8_t week, bool edit) {
    PlayerRecord& p = state.Players[FindPlayerIndex(state, id)];
    p.StarterFlags[week] = 1;
    p.FantasyTeam = 3;
    p.RosterStatus = RosterStatusCode::InjuredReserve;
    if (!edit) return;
    p.Changed = true;
    p.Name = PackStr("AARDVARK, AL", kPackedNameBytes);
  };
  own(1001, 2, true);
  own(1, 5, false);
  own(301, 7, false);
  // Copies, because a reload sorts the rows anew and a reference could end up on another player.
  const PlayerRecord veteran = Player(1001);
  const PlayerRecord defense = Player(1);

  state.Doc.League.UseTeamQB = false;
  ReloadPlayers(state);
  EXPECT_EQ(Player(1001), veteran);
  EXPECT_EQ(Player(1), defense);
  EXPECT_EQ(FindPlayerIndex(state, 301), 0);
  EXPECT_EQ(state.Players[1].Id, 1001);  // the edited name sorts first

  const auto ids = TableIds(state);
  // 30 bytes are too few for the header. The team quarterbacks are switched on again for this
  // reload, yet none of them may appear in the table once it has failed.
  dir.Write(kPlayersFileName, std::vector<std::uint8_t>(30, 0));
  state.Doc.League.UseTeamQB = true;
  EXPECT_EQ(ErrorOf([&] { ReloadPlayers(state); }), RunErrorKind::ReadBeyondEndOfFile);
  EXPECT_EQ(TableIds(state), ids);
  EXPECT_EQ(Player(1001), veteran);

  // Loaded again, the team quarterback comes back without his old data.
  WriteDatabase(SmallDatabase());
  ReloadPlayers(state);
  EXPECT_EQ(Player(301).StarterFlags[7], 0);
  EXPECT_EQ(Player(301).FantasyTeam, 0);
}

TEST_F(NflDataFilesTest, ABadPlayerDatabaseOrLeaguePlayerRefusesTheLoadAndKeepsTheTable) {
  WriteDatabase(SmallDatabase());
  LoadPlayers(state);
  const auto ids = TableIds(state);

  auto withBad = [](const std::function<void(PlayerFileRecord&)>& spoil) {
    PlayerFileRecord r = MakeFileRecord(1100, "BAD, RECORD", 2, 5);
    spoil(r);
    // The spoiled record comes after good ones, so a loader that filled the table while reading
    // would be caught with it half replaced.
    auto records = SmallDatabase();
    records.push_back(r);
    return DatabaseImage(records);
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> database;
    RunErrorKind error;
  };
  const Case cases[] = {
      {"position 14", withBad([](auto& r) { r.Position = 14; }), RunErrorKind::RangeCheck},
      {"NFL team 31", withBad([](auto& r) { r.NflTeam = 31; }), RunErrorKind::RangeCheck},
      {"alternative team 31", withBad([](auto& r) { r.AltNflTeam2 = 31; }), RunErrorKind::RangeCheck},
      {"drafting team 31", withBad([](auto& r) { r.NflDraftTeam = 31; }), RunErrorKind::RangeCheck},
      {"no header", std::vector<std::uint8_t>(30, 0), RunErrorKind::ReadBeyondEndOfFile},
  };
  for (const Case& c : cases) {
    dir.Write(kPlayersFileName, c.database);
    EXPECT_EQ(ErrorOf([&] { LoadPlayers(state); }), c.error) << c.what;
    EXPECT_EQ(TableIds(state), ids) << c.what;
  }

  WriteDatabase(SmallDatabase());
  AddManualPlayer(state.Doc.League, 2, "OWN, GUY", 31, 2);
  EXPECT_EQ(ErrorOf([&] { LoadPlayers(state); }), RunErrorKind::RangeCheck);
  EXPECT_EQ(TableIds(state), ids);

  std::filesystem::remove(dir.File(kPlayersFileName));
  // The league player with team 31 is still there, but the missing database is what gets reported.
  EXPECT_EQ(ErrorOf([&] { LoadPlayers(state); }), RunErrorKind::FileNotFound);
  EXPECT_EQ(TableIds(state), ids);
  EXPECT_EQ(host.Count(HostEvent::BusyOn), host.Count(HostEvent::BusyOff));
}

TEST_F(NflDataFilesTest, MoreThan1500PlayersRefuseTheLoadWithAClearMessage) {
  std::vector<PlayerFileRecord> records;
  for (int i = 0; i < 1350; ++i) records.push_back(MakeFileRecord(2000 + i, "PLAYER", 2, 1));
  WriteDatabase(records);
  LoadPlayers(state);  // with the 150 team entries, exactly full
  ASSERT_EQ(state.PlayerCount, 1500);

  // The 1501st player refuses the whole load; the 1500 rows of the load before stay in use.
  AddManualPlayer(state.Doc.League, 1, "ONE, TOO MANY", 1, 2);
  try {
    LoadPlayers(state);
    ADD_FAILURE() << "loaded";
  } catch (const RunError& e) {
    EXPECT_NE(std::string(e.what()).find("1500"), std::string::npos) << e.what();
  }
  EXPECT_EQ(state.PlayerCount, 1500);
  EXPECT_EQ(FindPlayerIndex(state, -9001), 0);
  EXPECT_NE(FindPlayerIndex(state, 2000), 0);
}

// ------------------------------------------------------------- writing back

class UpdatePlayersFileTest : public NflDataFilesTest {
 protected:
  // Writes and loads a database whose exact bytes are kept in original, then clears the host's log
  // so that the tests see only the signals of saving. Record index 2 is player 1003; the marks in
  // his unread bytes expose a writer that builds the record anew and loses them.
  UpdatePlayersFileTest() {
    auto records = SmallDatabase();
    // Bytes the program does not read, and the name's bytes after its 15.
    records[2].NotRead4.bytes = {0x11, 0x22};
    records[2].NotRead28.bytes = {0x33};
    records[2].NotRead42.bytes = {0x44};
    records[2].Name.Raw()[16] = 0x55;
    records[2].Name.Raw()[18] = 0x66;
    // A second record with id 1003, told apart by its jersey. A save must leave it alone and
    // change only the first.
    PlayerFileRecord duplicate = records[2];
    duplicate.Jersey = 99;
    records.push_back(duplicate);
    original = DatabaseImage(records);
    dir.Write(kPlayersFileName, original);
    AddManualPlayer(state.Doc.League, 2, "OWN, GUY", 3, 5);
    LoadPlayers(state);
    host.events.clear();
  }

  // Changes only the table row and raises Changed, the mark by which UpdatePlayersFile finds what
  // to store. The returned reference allows further changes to the same row.
  PlayerRecord& Edit(int id, const std::string& name, int position, int team) {
    PlayerRecord& p = state.Players[FindPlayerIndex(state, id)];
    p.Name = PackStr(name, kPackedNameBytes);
    p.Position = static_cast<std::int8_t>(position);
    p.NflTeam = static_cast<std::int8_t>(team);
    p.Changed = true;
    return p;
  }

  std::vector<std::uint8_t> original;
};

TEST_F(UpdatePlayersFileTest, ADatabasePlayerChangesOnlyNamePositionAndTeamOfHisFirstRecord) {
  Edit(1003, "NEWMAN, AL", 3, 12).FantasyTeam = 6;

  UpdatePlayersFile(state);

  std::vector<std::uint8_t> expected = original;
  const std::size_t at = 3 * PlayerFileRecord::kSize;  // header, 1001, 1002, then 1003
  const std::string packed = PackStr("NEWMAN, AL", kPackedNameBytes);
  // The length byte of the name, at offset 6, stays 15, so the codes go in from offset 7. Byte 28,
  // between team and position, is not touched either. The fantasy team set above has no place in
  // the file.
  std::copy(packed.begin(), packed.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + 7));
  expected[at + 27] = 12;
  expected[at + 29] = 3;
  EXPECT_EQ(dir.Read(kPlayersFileName), expected);
  EXPECT_FALSE(Player(1003).Changed);
  EXPECT_FALSE(state.LeagueChanged);
  EXPECT_EQ(host.events, (std::vector<HostEvent>{{HostEvent::Beep, ""}}));
}

TEST_F(UpdatePlayersFileTest, ALeaguePlayerGoesBackIntoTheLeague) {
  PlayerRecord& own = Edit(-9002, "RENAMED, GUY", 4, 17);

  UpdatePlayersFile(state);

  const ManualPlayer& slot = state.Doc.League.ManualPlayers[2];
  EXPECT_EQ(UnpackStr(slot.Name), "RENAMED, GUY        ");
  EXPECT_EQ(slot.Position, 4);
  EXPECT_EQ(slot.NflTeam, 17);
  EXPECT_EQ(own.StoredNflTeam, 17);
  EXPECT_FALSE(own.Changed);
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(dir.Read(kPlayersFileName), original);
  EXPECT_EQ(host.Count(HostEvent::Beep), 0);
}

TEST_F(UpdatePlayersFileTest, PlayersWithNoPlaceToGoKeepTheirFlag) {
  // A team entry is stored neither in the database nor in the league, so its new name cannot be
  // saved.
  Edit(107, "RENAMED SPEC TM", 8, 7);
  Edit(1004, "DEE, FENCE", 9, 5);
  WriteDatabase({Veteran()});  // 1004 is no longer in the file
  const auto file = dir.Read(kPlayersFileName);

  UpdatePlayersFile(state);

  EXPECT_TRUE(Player(107).Changed);
  EXPECT_TRUE(Player(1004).Changed);
  EXPECT_EQ(dir.Read(kPlayersFileName), file);
  EXPECT_EQ(host.Count(HostEvent::Beep), 0);
}

TEST_F(UpdatePlayersFileTest, AFailedWriteKeepsTheFileAndTheFlagsOfThePlayersNotWritten) {
  Edit(1001, "SMITH, ROBERT", 1, 2);
  // The league player is stored before the database is written, so a failed write leaves him done
  // and 1001 still marked for another try.
  Edit(-9002, "RENAMED, GUY", 4, 17);
  // The replacement file cannot be written beside the database.
  test::FaultyFileSystem faulty;
  faulty.FailFirst("write PLAYERS.F95~");
  state.fileSystem = &faulty;

  EXPECT_THROW(UpdatePlayersFile(state), RunError);

  EXPECT_EQ(dir.Read(kPlayersFileName), original);
  // The failed save must not leave a temporary file behind.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
  EXPECT_TRUE(Player(1001).Changed);
  EXPECT_FALSE(Player(-9002).Changed);  // written into the league before the failure
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(host.Count(HostEvent::Beep), 0);
}

// A rename ignores the permissions of the file it replaces; the mode bits
// count, so that a read-only database is kept for every user, root too.
TEST_F(UpdatePlayersFileTest, AReadOnlyDatabaseIsKeptAndEveryPlayerStaysChanged) {
  Edit(1003, "NEWMAN, AL", 3, 12);
  Edit(-9002, "RENAMED, GUY", 4, 17);
  const std::string file = dir.File(kPlayersFileName);
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const ManualPlayer slot = state.Doc.League.ManualPlayers[2];

  try {
    UpdatePlayersFile(state);
    ADD_FAILURE() << "written";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(),
                 "PLAYERS.F95 is read-only, so the player changes were not saved to it; they stay marked as "
                 "changed");
    EXPECT_TRUE(e.IsFileError());
  }

  EXPECT_EQ(dir.Read(kPlayersFileName), original);
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  EXPECT_TRUE(Player(1003).Changed);
  // The read-only check comes before anything is stored. Unlike the failed write, it therefore
  // leaves the league player unsaved and marked too.
  EXPECT_TRUE(Player(-9002).Changed);
  EXPECT_EQ(state.Doc.League.ManualPlayers[2], slot);
  EXPECT_FALSE(state.LeagueChanged);
  EXPECT_EQ(host.Count(HostEvent::Beep), 0);
  // A second State loads the same directory and league and must find the old name, as the edit
  // exists only in the first table.
  State fresh{host};
  fresh.ProgramDir = dir.Path();
  fresh.Doc.League = state.Doc.League;
  LoadPlayers(fresh);
  EXPECT_EQ(UnpackStr(fresh.Players[FindPlayerIndex(fresh, 1003)].Name), "JONES, AL           ");

  // With no database player to write, the database is not in question.
  state.Players[FindPlayerIndex(state, 1003)].Changed = false;
  // The file is still read-only, but now only a league player is marked, so the save must go
  // through.
  UpdatePlayersFile(state);
  EXPECT_EQ(UnpackStr(state.Doc.League.ManualPlayers[2].Name), "RENAMED, GUY        ");
  EXPECT_EQ(dir.Read(kPlayersFileName), original);
}

}  // namespace
}  // namespace vexa
