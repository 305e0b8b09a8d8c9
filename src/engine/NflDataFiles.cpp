/*
 * Builds the statistics week and the player table in memory from the data files and puts edited
 * players back. A player load runs in two halves: ReadPlayerTable gathers database players, NFL
 * team entries and the league's own players in a separate PlayerTableBuilder, and InstallPlayers
 * then moves the result into the state, so an error in the first half leaves the table in use
 * alone. ReloadPlayers wraps a load to carry over what only memory holds. UpdatePlayersFile clears
 * a database player's Changed flag only after the file is written.
 */
#include "engine/NflDataFiles.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/NamePacking.h"
#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/PlayerSort.h"
#include "engine/RunError.h"
#include "engine/StatEventKinds.h"
#include "engine/State.h"

namespace vexa {

namespace {

constexpr int kLastSeasonNotLoaded = 93;  // a record is loaded only when its last season is later

void CheckNflTeam(int team) {
  CheckRange(team, 0, kNflTeamCount);
}

// Name prefixes of the NFL team entries, which must fit the 20 characters of
// a packed name.
std::string TeamEntryPrefix(int team) {
  switch (team) {
    case 5:
      return "NY JETS ";
    case 17:
      return "NY GIANTS ";
    case 30:
      return "SAN FRAN ";
    default:
      break;
  }
  const PString<13>& city = NflTeamTable()[team].City;
  // A city of 13 characters drops the blank: 13 plus the 7 of the longest ending, such as Defense
  // or Team QB, is exactly 20.
  return city.Length() < 13 ? city.Str() + " " : city.Str();
}

// The team-defense entry's id in the previous season's 28-team numbering,
// which had neither Jacksonville (9) nor Carolina (27); 0 for those two.
int PreviousSeasonTeamNumber(int team) {
  if (team == 9 || team == 27) return 0;
  if (team < 9) return team;
  if (team < 27) return team - 1;
  // Both newer teams lie below these numbers, so 28 becomes 26 and 30 becomes 28, while 10 in the
  // range above becomes 9.
  return team - 2;
}

constexpr int kPreviousSeasonTeams = 28;

}  // namespace

std::string WeekStatsFilePath(const std::string& programDir, int season) {
  return programDir + "STATS" + std::to_string(season) + ".F95";
}

WeekStatRecord DecodeWeekStats(std::span<const std::uint8_t> bytes) {
  // Every week's scoring reads one of these, so the fields are decoded here
  // after one size check rather than through the checked reader field by
  // field. The layout is the record's field list: the count, then 700 events
  // of id, value, kind and three bytes.
  if (bytes.size() < WeekStatRecord::kSize) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
  const std::uint8_t* b = bytes.data();
  auto i16 = [](const std::uint8_t* at) {
    // Low byte first; the step through 16 unsigned bits lets the bytes FF FF come out as -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | at[1] << 8));
  };
  WeekStatRecord week;
  week.Count = i16(b);
  const std::uint8_t* at = b + 2;
  for (StatEvent& e : week.Events.Items()) {
    e.PlayerId = i16(at);
    e.Value = i16(at + 2);
    e.Kind = static_cast<StatEventKind>(at[4]);
    e.B5 = at[5];
    e.B6 = at[6];
    e.B7 = at[7];
    at += StatEvent::kSize;
  }
  // Stops the build if the record's declared size is no longer just the count and its events,
  // which the offsets above rely on.
  static_assert(WeekStatRecord::kSize == 2 + kMaxWeekStatEvents * StatEvent::kSize);
  CheckRange(week.Count, 0, kMaxWeekStatEvents);
  // Only the counted events are renumbered, so team 10 becomes id 110; entries after Count stay as
  // read.
  for (int i = 1; i <= week.Count; ++i) {
    StatEvent& e = week.Events[i];
    if (e.Kind != StatEventKind::SpecialTeamsTd && e.Kind != StatEventKind::SpecialTeams) continue;
    // The sum is taken as int, so that 32700 + 100 is refused below instead of wrapping to a
    // negative id.
    const int id = e.PlayerId + kSpecialTeamsIdOffset;
    if (id > std::numeric_limits<std::int16_t>::max())
      throw RunError(RunErrorKind::Other, "Arithmetic overflow");
    e.PlayerId = static_cast<std::int16_t>(id);
  }
  return week;
}

void LoadWeekStats(State& state, int season, int week) {
  BusyCursor busy(state.host);
  CheckRange(week, 1, 255);
  const std::string path = WeekStatsFilePath(state.ProgramDir, season);
  // Only a missing file is the soft failure: anything else under its name
  // (a directory, a named pipe) is refused as what it is.
  if (!RegularFileExists(path)) {
    state.WeekStats = WeekStatRecord{};
    state.host.Beep();
    return;
  }
  // Week records lie back to back with no header: one is 2 + 700 * 8 = 5602 bytes, so week 3
  // starts at byte 11204.
  const std::uint64_t offset = static_cast<std::uint64_t>(week - 1) * WeekStatRecord::kSize;
  const auto which = [&] { return "week " + std::to_string(week); };
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(path, offset, WeekStatRecord::kSize);
  } catch (const RunError& e) {
    if (e.Kind() != RunErrorKind::ReadBeyondEndOfFile) throw;
    throw RunError(e.Kind(), "Read beyond end of file in " + BaseName(path) + ": it holds no " + which());
  }
  // The count is looked at ahead of decoding so that the error can name the week, which
  // DecodeWeekStats does not know.
  const std::int16_t count = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
  CheckStored(path, "the number of events", count, 0, kMaxWeekStatEvents, [&] { return " in " + which(); });
  // Assigned only once decoding has succeeded: an error leaves the previously loaded week in the
  // state, whereas a missing file has emptied it above.
  state.WeekStats = ReadNamingFile(path, [&] { return DecodeWeekStats(bytes); });
}

void PlayerTableBuilder::Append(const PlayerRecord& player) {
  if (count_ >= PlayerTable::kCapacity) {
    throw RunError(RunErrorKind::Other,
                   "Too many players: the player database, the NFL team entries and the league's own players "
                   "come to more than 1500, the most the player table holds");
  }
  ++count_;
  players_[count_] = player;
}

// Checks the position and the NFL teams first, so that the narrowing casts below cannot change
// them. Fields not set here, such as the fantasy team, keep their defaults, and the two NFL team
// fields start out equal.
PlayerRecord PlayerFromFileRecord(const PlayerFileRecord& record) {
  CheckRange(record.Position, 0, kMaxPositionCode);
  CheckNflTeam(record.NflTeam);
  CheckNflTeam(record.AltNflTeam1);
  CheckNflTeam(record.AltNflTeam2);
  CheckNflTeam(record.NflDraftTeam);
  PlayerRecord p;
  p.Id = record.Id;
  p.PrevId = record.PrevId;
  p.Name = record.Name.Str();  // cut at the 15 bytes of a packed name
  p.AltNflTeam1 = record.AltNflTeam1;
  p.AltNflTeam2 = record.AltNflTeam2;
  p.StoredNflTeam = static_cast<std::int8_t>(record.NflTeam);
  p.NflTeam = static_cast<std::int8_t>(record.NflTeam);
  p.Position = static_cast<std::int8_t>(record.Position);
  p.NflDraftYear = record.NflDraftYear;
  p.NflDraftRound = record.NflDraftRound;
  p.NflDraftPick = record.NflDraftPick;
  p.NflDraftTeam = static_cast<std::int8_t>(record.NflDraftTeam);
  p.College = record.College;
  p.Jersey = record.Jersey;
  p.Height = record.Height;
  p.Weight = record.Weight;
  p.BirthYear = record.BirthYear;
  p.BirthMonth = record.BirthMonth;
  p.BirthDay = record.BirthDay;
  return p;
}

bool IsEligible(const PlayerFileRecord& record, const LeagueRecord& league) {
  // Tested first, so a record too old to load is passed over even when its position is out of
  // range.
  if (record.LastSeason <= kLastSeasonNotLoaded) return false;
  CheckRange(record.Position, 0, kMaxPositionCode);
  return league.PlayerDbPositions[record.Position];
}

namespace {

// The fields of a loaded database record that index tables, named with the
// record in the error.
void CheckPlayerFileRecord(const PlayerFileRecord& record, std::size_t r) {
  const auto of = [&] { return " of record " + std::to_string(r); };
  CheckStored(kPlayersFileName, "the position", record.Position, 0, kMaxPositionCode, of);
  CheckStored(kPlayersFileName, "the NFL team", record.NflTeam, 0, kNflTeamCount, of);
  CheckStored(kPlayersFileName, "the first former NFL team", record.AltNflTeam1, 0, kNflTeamCount, of);
  CheckStored(kPlayersFileName, "the second former NFL team", record.AltNflTeam2, 0, kNflTeamCount, of);
  CheckStored(kPlayersFileName, "the NFL draft team", record.NflDraftTeam, 0, kNflTeamCount, of);
}

}  // namespace

void AddDatabasePlayers(PlayerTableBuilder& table, std::span<const std::uint8_t> database,
                        const LeagueRecord& league) {
  CheckFileHolds(kPlayersFileName, database.size(), PlayerFileHeader::kSize, "the header record");
  const std::size_t records = database.size() / PlayerFileRecord::kSize;
  // Record 0 is the header. With 44-byte records an image of 100 bytes counts as 2, so one player
  // is read and the last 12 bytes are ignored.
  for (std::size_t r = 1; r < records; ++r) {
    const auto record = DecodeRecord<PlayerFileRecord>(database.subspan(r * PlayerFileRecord::kSize));
    // A recent record is checked even if the league does not use its position, and ahead of
    // IsEligible, whose own range check is not given the file or the record number.
    if (record.LastSeason > kLastSeasonNotLoaded) CheckPlayerFileRecord(record, r);
    if (IsEligible(record, league)) table.Append(PlayerFromFileRecord(record));
  }
}

// Runs team by team, and for each team through the entries that are switched on. The id is the
// entry's base plus the team number, so an entry gets the same id at every load and ReloadPlayers
// can find it again.
void BuildNflTeamEntries(PlayerTableBuilder& table, const LeagueRecord& league) {
  struct Entry {
    bool on;
    int idBase;
    std::int8_t position;
    const char* name;
  };
  const Entry entries[] = {
      {bool(league.PlayerDbPositions[kPosD]), kTeamDefenseIdBase, kPosD, "Defense"},
      {bool(league.PlayerDbPositions[kPosST]), kSpecialTeamsIdBase, kPosST, "Spec Tm"},
      {bool(league.PlayerDbPositions[kPosOL]), kTeamOffenseIdBase, kPosOL, "Offense"},
      {bool(league.UseTeamQB), kTeamQuarterbackIdBase, kPosQB, "Team QB"},
      {bool(league.UseTeamKicker), kTeamKickerIdBase, kPosK, "Kicker"},
  };
  for (int t = 1; t <= kNflTeamCount; ++t) {
    const std::string prefix = TeamEntryPrefix(t);
    const int previous = PreviousSeasonTeamNumber(t);
    for (const Entry& e : entries) {
      if (!e.on) continue;
      PlayerRecord p;
      p.Id = static_cast<std::int16_t>(e.idBase + t);
      p.Name = PackStr(prefix + e.name, kPackedNameBytes);
      p.StoredNflTeam = static_cast<std::int8_t>(t);
      p.NflTeam = static_cast<std::int8_t>(t);
      p.Position = e.position;
      if (e.idBase == kTeamDefenseIdBase) p.PrevId = static_cast<std::int16_t>(previous);
      // Team 10 was 9, so its special teams point to 9 + 28 = 37. Teams without a previous number
      // are left out: 0 + 28 would be the previous id of team 30's defense.
      if (e.idBase == kSpecialTeamsIdBase && previous != 0) {
        p.PrevId = static_cast<std::int16_t>(previous + kPreviousSeasonTeams);
      }
      table.Append(p);
    }
  }
}

void BuildManualPlayers(PlayerTableBuilder& table, const LeagueRecord& league) {
  if (league.ManualPlayerCount == 0) return;
  // Deleting can free a slot anywhere, so all slots are visited; the id comes from the slot, not
  // from the place in the table.
  for (int k = 1; k <= kMaxManualPlayers; ++k) {
    const ManualPlayer& slot = league.ManualPlayers[k];
    if (slot.Name.Empty()) continue;
    CheckNflTeam(slot.NflTeam);
    CheckRange(slot.Position, 0, kMaxPositionCode);
    PlayerRecord p;
    p.Id = static_cast<std::int16_t>(ManualPlayerId(k));
    p.Name = slot.Name;
    p.StoredNflTeam = slot.NflTeam;
    p.NflTeam = slot.NflTeam;
    p.Position = slot.Position;
    table.Append(p);
  }
}

PlayerTableBuilder ReadPlayerTable(const std::string& programDir, const LeagueRecord& league) {
  const std::vector<std::uint8_t> database = ReadWholeFile(programDir + kPlayersFileName);
  PlayerTableBuilder table;
  AddDatabasePlayers(table, database, league);
  BuildNflTeamEntries(table, league);
  BuildManualPlayers(table, league);
  return table;
}

void InstallPlayers(State& state, PlayerTableBuilder table) {
  state.PlayerCount = static_cast<std::int16_t>(table.Count());
  state.Players = table.TakePlayers();
  state.Dialogs.BrowseIndex = 1;
  // The flags belong to the table just replaced and say nothing about the order of the new one.
  state.PlayerSort.ClearFlags();
  SortPlayers(state, PlayerSortOrder::Name);
}

void LoadPlayers(State& state) {
  BusyCursor busy(state.host);
  InstallPlayers(state, ReadPlayerTable(state.ProgramDir, state.Doc.League));
}

void ReloadPlayers(State& state) {
  std::vector<PlayerRecord> before;
  before.reserve(static_cast<std::size_t>(state.PlayerCount));
  for (int i = 1; i <= state.PlayerCount; ++i) before.push_back(state.Players[i]);
  LoadPlayers(state);
  for (const PlayerRecord& old : before) {
    // Matched by id, since a player's index may differ after the load; 0 means he is no longer
    // loaded and his old record is dropped.
    const int index = FindPlayerIndex(state, old.Id);
    if (index == 0) continue;
    PlayerRecord& p = state.Players[index];
    p.StarterFlags = old.StarterFlags;
    p.FantasyTeam = old.FantasyTeam;
    p.RosterStatus = old.RosterStatus;
    // Only an edited player keeps his old name, position and NFL teams; for the others the freshly
    // read values stand.
    if (old.Changed) {
      p.Changed = true;
      p.Name = old.Name;
      p.Position = old.Position;
      p.NflTeam = old.NflTeam;
      p.StoredNflTeam = old.StoredNflTeam;
    }
  }
  // An edited name may sort elsewhere.
  state.PlayerSort.ClearFlags();
  SortPlayers(state, PlayerSortOrder::Name);
}

void UpdatePlayersFile(State& state) {
  const std::string path = state.ProgramDir + kPlayersFileName;
  // A read-only database is refused before anything is written, so that
  // every edit stays marked for a later try.
  const auto changedInDatabase = [&] {
    for (int i = 1; i <= state.PlayerCount; ++i) {
      if (state.Players[i].Changed && state.Players[i].Id >= kFirstDatabasePlayerId) return true;
    }
    return false;
  };
  // Asked only when a database player has changed, so edits of the league's own players still go
  // through with a read-only file.
  if (changedInDatabase())
    RefuseReadOnly(path, "the player changes were not saved to it; they stay marked as changed");
  std::vector<std::uint8_t> database;  // read when the first database player needs it
  bool databaseRead = false;
  std::vector<int> written;  // the players whose record was set in `database`
  for (int i = 1; i <= state.PlayerCount; ++i) {
    PlayerRecord& p = state.Players[i];
    if (!p.Changed) continue;
    if (p.Id >= kFirstDatabasePlayerId) {
      if (!databaseRead) {
        database = ReadWholeFile(path);
        databaseRead = true;
      }
      const std::size_t records = database.size() / PlayerFileRecord::kSize;
      for (std::size_t r = 1; r < records; ++r) {
        const std::span<std::uint8_t> bytes(database.data() + r * PlayerFileRecord::kSize,
                                            PlayerFileRecord::kSize);
        auto record = DecodeRecord<PlayerFileRecord>(bytes);
        if (record.Id != p.Id) continue;
        record.Name = p.Name.Str();  // the bytes after the name's 15 stay as they were
        record.Position = static_cast<std::uint8_t>(p.Position);
        record.NflTeam = static_cast<std::uint8_t>(p.NflTeam);
        const std::vector<std::uint8_t> encoded = EncodeRecord(record);
        std::copy(encoded.begin(), encoded.end(), bytes.begin());
        // The flag is not cleared yet, as nothing has reached the file. A player whose id is in no
        // record never gets here and stays marked as changed.
        written.push_back(i);
        break;
      }
    } else if (const int slot = ManualPlayerSlot(p.Id); slot != 0) {
      ManualPlayer& m = state.Doc.League.ManualPlayers[slot];
      m.Name = p.Name;
      m.Position = p.Position;
      m.NflTeam = p.NflTeam;
      p.StoredNflTeam = p.NflTeam;
      // His edit is complete once it is in the league record, so the flag falls at once; a later
      // failure of the database write does not undo it.
      p.Changed = false;
      state.LeagueChanged = true;
    }
    // An NFL team entry is not written anywhere: its flag stays set.
  }
  if (written.empty()) return;
  // One write of the whole file: a failure leaves the file as it was and
  // every database player still marked changed.
  WriteFileAtomic(path, database, *state.fileSystem);
  for (int i : written) {
    state.Players[i].Changed = false;
    state.host.Beep();
  }
}

}  // namespace vexa
