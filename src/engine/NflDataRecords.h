#pragma once
// The records of the NFL data files in the program directory: the weekly
// statistics files, the player database and the NFL information file, and the
// loading of the NFL information file at start-up.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/BinaryIO.h"
#include "engine/IndexedArray.h"
#include "engine/StatEventKinds.h"

namespace vexa {

struct State;

inline constexpr int kMaxWeekStatEvents = 700;
inline constexpr int kNflScheduleWeeks = 22;
inline constexpr int kNflGamesPerWeek = 15;
inline constexpr int kMaxColleges = 255;

inline constexpr const char* kNflInfoFileName = "NFLINFO.F95";
inline constexpr const char* kPlayersFileName = "PLAYERS.F95";

// One NFL statistic of one player in one week (8 bytes).
struct StatEvent {
  static constexpr std::size_t kSize = 8;

  std::int16_t PlayerId = 0;
  std::int16_t Value = 0;
  StatEventKind Kind{};
  std::uint8_t B5 = 0;
  std::uint8_t B6 = 0;
  std::uint8_t B7 = 0;

  friend bool operator==(const StatEvent&, const StatEvent&) = default;
};

template <class Io>
void Transfer(Io& io, StatEvent& r) {
  io(r.PlayerId, r.Value, r.Kind, r.B5, r.B6, r.B7);
}

// One NFL week of a statistics file (5602 bytes); events after Count are not
// significant.
struct WeekStatRecord {
  static constexpr std::size_t kSize = 5602;

  std::int16_t Count = 0;  // 0..700
  IndexedArray<StatEvent, 1, kMaxWeekStatEvents> Events;

  friend bool operator==(const WeekStatRecord&, const WeekStatRecord&) = default;
};

template <class Io>
void Transfer(Io& io, WeekStatRecord& r) {
  io(r.Count, r.Events);
}

// Record 0 of the player database: skipped by the program, kept as bytes.
struct PlayerFileHeader {
  static constexpr std::size_t kSize = 44;

  Reserved<44> Bytes;

  friend bool operator==(const PlayerFileHeader&, const PlayerFileHeader&) = default;
};

template <class Io>
void Transfer(Io& io, PlayerFileHeader& r) {
  io(r.Bytes);
}

// One player of the player database (44 bytes). The bytes the program does not
// read are kept, so a record written back in place changes only what was set.
struct PlayerFileRecord {
  static constexpr std::size_t kSize = 44;

  std::int16_t Id = 0;
  std::int16_t PrevId = 0;
  Reserved<2> NotRead4;
  PString<18> Name;  // packed name; at most its first 15 bytes are used
  std::uint8_t AltNflTeam1 = 0;
  std::uint8_t AltNflTeam2 = 0;
  std::uint8_t NflTeam = 0;
  Reserved<1> NotRead28;
  std::uint8_t Position = 0;
  std::int8_t NflDraftYear = 0;
  std::int8_t NflDraftRound = 0;
  std::int16_t NflDraftPick = 0;
  std::uint8_t NflDraftTeam = 0;
  std::uint8_t College = 0;
  std::uint8_t Jersey = 0;
  std::uint8_t Height = 0;
  std::uint8_t Weight = 0;
  std::uint8_t BirthYear = 0;
  std::uint8_t BirthMonth = 0;
  std::uint8_t BirthDay = 0;
  Reserved<1> NotRead42;
  std::int8_t LastSeason = 0;  // two-digit season; loaded only when above 93

  friend bool operator==(const PlayerFileRecord&, const PlayerFileRecord&) = default;
};

template <class Io>
void Transfer(Io& io, PlayerFileRecord& r) {
  io(r.Id, r.PrevId, r.NotRead4, r.Name, r.AltNflTeam1, r.AltNflTeam2, r.NflTeam, r.NotRead28, r.Position,
     r.NflDraftYear, r.NflDraftRound, r.NflDraftPick, r.NflDraftTeam, r.College, r.Jersey, r.Height, r.Weight,
     r.BirthYear, r.BirthMonth, r.BirthDay, r.NotRead42, r.LastSeason);
}

// NflGame::Day values.
inline constexpr std::uint8_t kNflDaySunday = 0;
inline constexpr std::uint8_t kNflDayMonday = 1;
inline constexpr std::uint8_t kNflDaySaturday = 2;
inline constexpr std::uint8_t kNflDayThursday = 3;
inline constexpr std::uint8_t kNflDayFriday = 4;
inline constexpr std::uint8_t kNflDayOpenDate = 9;  // the two teams do not play that week

// One game of the NFL schedule (6 bytes); scores 0 = no result yet.
struct NflGame {
  static constexpr std::size_t kSize = 6;

  std::int8_t HomeTeam = 0;
  std::int8_t HomeScore = 0;
  std::int8_t AwayTeam = 0;
  std::int8_t AwayScore = 0;
  std::uint8_t Day = 0;
  std::int8_t KickoffHour = 0;  // hours after noon

  friend bool operator==(const NflGame&, const NflGame&) = default;
};

template <class Io>
void Transfer(Io& io, NflGame& r) {
  io(r.HomeTeam, r.HomeScore, r.AwayTeam, r.AwayScore, r.Day, r.KickoffHour);
}

// The image of the NFL information file (28035 bytes): the NFL schedule and
// the college names; the other stretches are not read and are kept as bytes.
struct NflInfoBlock {
  static constexpr std::size_t kSize = 28035;

  Reserved<9900> NotRead0;
  IndexedArray<IndexedArray<NflGame, 1, kNflGamesPerWeek>, 1, kNflScheduleWeeks> NflSchedule;  // [week][game]
  Reserved<10800> NotRead11880;
  IndexedArray<PString<20>, 1, kMaxColleges> Colleges;

  friend bool operator==(const NflInfoBlock&, const NflInfoBlock&) = default;
};

template <class Io>
void Transfer(Io& io, NflInfoBlock& r) {
  io(r.NotRead0, r.NflSchedule, r.NotRead11880, r.Colleges);
}

// Reads the NFL information file of `programDir` (which ends with "/"): its
// first 28035 bytes are the block. A missing file is "File not found", a
// shorter one "Read beyond end of file".
NflInfoBlock ReadNflInfoFile(const std::string& programDir);

// Reads the NFL information file of state.ProgramDir into state.NflInfo.
void LoadNflInfo(State& state);

}  // namespace vexa
