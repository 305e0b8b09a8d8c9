#pragma once
// The player model in memory: one record per player and the player table of
// up to 1500 players with its always-empty entry 0, the ranges of player ids
// and what the stored years and weight stand for.

#include <cstdint>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/IndexedArray.h"
#include "engine/LeagueRecord.h"
#include "engine/PositionCodes.h"

namespace vexa {

inline constexpr int kMaxPlayers = 1500;

// Player ids. Database players have ids from kFirstDatabasePlayerId on; the
// entries that stand for NFL team t have the base of their kind plus t.
inline constexpr int kNoPlayerId = 0;
inline constexpr int kFirstDatabasePlayerId = 1000;
inline constexpr int kTeamDefenseIdBase = 0;        // 1..30
inline constexpr int kSpecialTeamsIdBase = 100;     // 101..130
inline constexpr int kTeamOffenseIdBase = 200;      // 201..230
inline constexpr int kTeamQuarterbackIdBase = 300;  // 301..330
inline constexpr int kTeamKickerIdBase = 400;       // 401..430
inline constexpr int kManualPlayerIdBase = -9000;   // slot k has -(9000 + k): -9001..-9050

// The id of the league-defined player in slot k (1..50).
constexpr int ManualPlayerId(int slot) {
  return kManualPlayerIdBase - slot;
}
// The slot of a league-defined player's id; 0 when the id is not one.
constexpr int ManualPlayerSlot(int id) {
  const int slot = kManualPlayerIdBase - id;
  return slot >= 1 && slot <= kMaxManualPlayers ? slot : 0;
}

// Whether the player of `id` is one of the league's own, whom the player
// browser offers to delete. Every id from kManualPlayerIdBase down counts, not
// only those of the 50 slots, so that a damaged id is offered as well and then
// refused by the deletion's range check.
constexpr bool IsLeagueDefinedPlayerId(int id) {
  return id <= kManualPlayerIdBase;
}

// Roster status codes (PlayerRecord::RosterStatus).
enum class RosterStatusCode : std::int8_t {
  Available = 0,
  Active = 1,
  InjuredReserve = 2,
  IRReplacement = 3,
  Protected = 4,
};

// One player, in memory only.
struct PlayerRecord {
  std::int16_t Id = 0;
  std::int16_t PrevId = 0;  // id in the previous season's numbering; 0 none
  Bool8 Changed;            // edited and not yet written back
  PString<15> Name;         // packed name
  std::uint8_t FantasyTeam = 0;
  RosterStatusCode RosterStatus{};
  std::uint8_t AltNflTeam1 = 0;
  std::uint8_t AltNflTeam2 = 0;
  std::int8_t StoredNflTeam = 0;
  std::int8_t NflTeam = 0;
  std::int8_t Position = 0;
  std::int8_t NflDraftYear = 0;  // year minus 1900; 95 marks a rookie
  std::int8_t NflDraftRound = 0;
  std::int16_t NflDraftPick = 0;
  std::int8_t NflDraftTeam = 0;
  std::uint8_t College = 0;  // 0 none, else the index of the college name
  std::uint8_t Jersey = 0;
  std::uint8_t Height = 0;     // inches
  std::uint8_t Weight = 0;     // pounds minus 100
  std::uint8_t BirthYear = 0;  // year minus 1900
  std::uint8_t BirthMonth = 0;
  std::uint8_t BirthDay = 0;
  IndexedArray<std::int8_t, 1, kMaxWeeks> StarterFlags;  // 1 = starts in that week

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// The years and the weight are stored less these bases.
inline constexpr int kRecordYearBase = 1900;
inline constexpr int kRecordWeightBase = 100;

// The calendar years and the weight in pounds that a record's fields stand
// for. A stored 0 means the value is not known and reads as the bare base, so
// callers test the field first.
constexpr int NflDraftYearOf(const PlayerRecord& p) {
  return kRecordYearBase + p.NflDraftYear;
}
constexpr int BirthYearOf(const PlayerRecord& p) {
  return kRecordYearBase + p.BirthYear;
}
constexpr int WeightInPounds(const PlayerRecord& p) {
  return kRecordWeightBase + p.Weight;
}

// Entries 1..PlayerCount are the players (the count lives beside the table in
// the state). Entry 0 always reads as the all-zero player, so a lookup that
// found nothing still reads a valid, empty player: whatever is written through
// a reference to entry 0 is discarded on the next access.
class PlayerTable {
 public:
  static constexpr int kCapacity = kMaxPlayers;

  PlayerTable() : records_(kCapacity + 1) {}

  // Entry i, 0..capacity; any other i is a range-check error.
  PlayerRecord& operator[](int i);
  const PlayerRecord& operator[](int i) const;

  // Every entry all zero.
  void Clear();

 private:
  std::vector<PlayerRecord> records_;
};

}  // namespace vexa
