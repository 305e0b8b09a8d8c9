#pragma once
// The whole league in one fixed-layout record of 31799 bytes. The same bytes
// are record 0 of the league file, so every field keeps its width and order,
// reserved stretches included: a record read and written back is identical
// byte for byte.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/BinaryIO.h"
#include "engine/IndexedArray.h"

namespace vexa {

inline constexpr int kMaxTeams = 20;
inline constexpr int kMaxWeeks = 21;
inline constexpr int kMaxGamesPerWeek = 10;
inline constexpr int kMaxDivisions = 4;
inline constexpr int kMaxPositionCode = 13;  // position codes run 0..13
inline constexpr int kNumDraftAlarms = 5;
inline constexpr int kMaxDraftRounds = 50;
inline constexpr int kMaxPicksPerRound = 20;
inline constexpr int kMaxManualPlayers = 50;
inline constexpr int kMaxTransactions = 3000;
inline constexpr int kMaxTrades = 250;
inline constexpr int kMaxKittyKinds = 9;  // kitty fee arrays run 0..9
inline constexpr std::uint8_t kLeagueFormatTag = 10;

// Per position code 0..13.
using PositionFlags = IndexedArray<Bool8, 0, kMaxPositionCode>;
using PositionCounts = IndexedArray<std::int8_t, 0, kMaxPositionCode>;

// One fantasy team (330 bytes).
struct TeamRecord {
  static constexpr std::size_t kSize = 330;

  PString<10> TeamCode;
  PString<30> CoachName;
  PString<30> TeamName;
  PString<20> HomePhone;
  PString<20> WorkPhone;
  PString<20> FaxPhone;
  PString<32> Address1;
  PString<32> Address2;
  PString<32> Address3;
  PString<40> Comment1;
  PString<40> Comment2;
  std::uint8_t Division = 0;  // 1..NumDivisions
  Reserved<12> Reserved318;

  friend bool operator==(const TeamRecord&, const TeamRecord&) = default;
};

template <class Io>
void Transfer(Io& io, TeamRecord& r) {
  io(r.TeamCode, r.CoachName, r.TeamName, r.HomePhone, r.WorkPhone, r.FaxPhone, r.Address1, r.Address2,
     r.Address3, r.Comment1, r.Comment2, r.Division, r.Reserved318);
}

// One head-to-head game; HomeTeam 0 means the slot holds no game.
struct ScheduleGame {
  static constexpr std::size_t kSize = 2;

  std::int8_t HomeTeam = 0;
  std::int8_t AwayTeam = 0;

  friend bool operator==(const ScheduleGame&, const ScheduleGame&) = default;
};

template <class Io>
void Transfer(Io& io, ScheduleGame& r) {
  io(r.HomeTeam, r.AwayTeam);
}

// An alarm of the draft pick clock (12 bytes).
struct DraftAlarm {
  static constexpr std::size_t kSize = 12;

  std::int16_t Seconds = 0;  // seconds left on the clock when it sounds
  std::uint8_t Beeps = 0;
  Reserved<9> Reserved3;

  friend bool operator==(const DraftAlarm&, const DraftAlarm&) = default;
};

template <class Io>
void Transfer(Io& io, DraftAlarm& r) {
  io(r.Seconds, r.Beeps, r.Reserved3);
}

// One pick of a draft round (3 bytes); PlayerId 0 means not made yet.
struct DraftPick {
  static constexpr std::size_t kSize = 3;

  std::int8_t Team = 0;
  std::int16_t PlayerId = 0;

  friend bool operator==(const DraftPick&, const DraftPick&) = default;
};

template <class Io>
void Transfer(Io& io, DraftPick& r) {
  io(r.Team, r.PlayerId);
}

// One draft round (63 bytes).
struct DraftRound {
  static constexpr std::size_t kSize = 63;

  std::int8_t PickCount = 0;  // 0..20
  std::int16_t PickSeconds = 0;
  IndexedArray<DraftPick, 1, kMaxPicksPerRound> Picks;

  friend bool operator==(const DraftRound&, const DraftRound&) = default;
};

template <class Io>
void Transfer(Io& io, DraftRound& r) {
  io(r.PickCount, r.PickSeconds, r.Picks);
}

// A league-defined player (18 bytes); an empty name marks a free slot. The
// player of slot k has the id -(9000 + k).
struct ManualPlayer {
  static constexpr std::size_t kSize = 18;

  PString<15> Name;  // packed name
  std::int8_t NflTeam = 0;
  std::int8_t Position = 0;

  friend bool operator==(const ManualPlayer&, const ManualPlayer&) = default;
};

template <class Io>
void Transfer(Io& io, ManualPlayer& r) {
  io(r.Name, r.NflTeam, r.Position);
}

// Roster-move kinds (TransactionRecord::Kind, KittyEntry::TransKind). The
// numbers are a file format: never change them. A byte that names no kind is
// kept as read.
enum class TransactionKind : std::uint8_t {
  None = 0,  // a kitty entry not charged for a roster move
  Keeper = 1,
  PickedUp = 2,
  Dropped = 3,
  PutOnIR = 4,
  IRReplacement = 5,
  ReactivatedFromIR = 6,
  PutInProtectedPool = 7,
  ReactivatedFromProtectedPool = 8,
  Trade = 9,
};

// How the league competes (LeagueRecord::CompetitionType): games between two
// teams, the season's total points, or both. The numbers are a file format:
// never change them. A byte that names no type is kept as read.
enum class CompetitionTypeCode : std::int8_t {
  HeadToHead = 0,
  TotalPoints = 1,
  TotalPointsPlusHeadToHead = 2,
};

// Whether the league's teams meet in scheduled games: head to head, alone or
// with the total points. Any other code plays no games.
constexpr bool PlaysHeadToHead(CompetitionTypeCode type) {
  return type == CompetitionTypeCode::HeadToHead || type == CompetitionTypeCode::TotalPointsPlusHeadToHead;
}

// One roster move (5 bytes).
struct TransactionRecord {
  static constexpr std::size_t kSize = 5;

  std::int16_t PlayerId = 0;
  std::int8_t Week = 0;    // 0 for a keeper
  std::int8_t Team = 0;    // the team making the move; for a trade the team giving the player
  TransactionKind Kind{};  // see TransactionKindName

  friend bool operator==(const TransactionRecord&, const TransactionRecord&) = default;
};

template <class Io>
void Transfer(Io& io, TransactionRecord& r) {
  io(r.PlayerId, r.Week, r.Team, r.Kind);
}

// One player moved by a trade (6 bytes).
struct TradeRecord {
  static constexpr std::size_t kSize = 6;

  std::int8_t Week = 0;
  std::int8_t FromTeam = 0;
  std::int8_t ToTeam = 0;
  Reserved<1> Reserved3;
  std::int16_t PlayerId = 0;

  friend bool operator==(const TradeRecord&, const TradeRecord&) = default;
};

template <class Io>
void Transfer(Io& io, TradeRecord& r) {
  io(r.Week, r.FromTeam, r.ToTeam, r.Reserved3, r.PlayerId);
}

// Options of the player statistics report (69 bytes).
struct NflStatsReportOptions {
  static constexpr std::size_t kSize = 69;

  std::int8_t TimeFrame = 0;
  std::int8_t PastWeekNum = 0;
  std::int8_t StartingWeekNum = 0;
  std::int8_t StartingYear = 0;  // season index 0..5 for 1990..1995
  std::int8_t StartYear = 0;
  std::int8_t StartWeek = 0;
  std::int8_t EndYear = 0;
  std::int8_t EndWeek = 0;
  PositionFlags IncludePosition;
  PositionCounts Sort1;
  PositionCounts Sort2;
  PositionCounts Sort3;
  Bool8 IncludeTeamQB;
  Bool8 IncludeTeamK;
  std::int16_t NumPlayers = 0;
  std::int8_t SelectPlayers = 0;

  friend bool operator==(const NflStatsReportOptions&, const NflStatsReportOptions&) = default;
};

template <class Io>
void Transfer(Io& io, NflStatsReportOptions& r) {
  io(r.TimeFrame, r.PastWeekNum, r.StartingWeekNum, r.StartingYear, r.StartYear, r.StartWeek, r.EndYear,
     r.EndWeek, r.IncludePosition, r.Sort1, r.Sort2, r.Sort3, r.IncludeTeamQB, r.IncludeTeamK, r.NumPlayers,
     r.SelectPlayers);
}

// Options of the weekly results and standings report (6 bytes).
struct ResultsReportOptions {
  static constexpr std::size_t kSize = 6;

  Bool8 PrintWeeklyScores;
  std::int8_t TeamLabel = 0;
  Bool8 PrintStandings;
  Bool8 ShowPointsFor;
  Bool8 ShowPointsAgainst;
  Bool8 PrintSchedule;

  friend bool operator==(const ResultsReportOptions&, const ResultsReportOptions&) = default;
};

template <class Io>
void Transfer(Io& io, ResultsReportOptions& r) {
  io(r.PrintWeeklyScores, r.TeamLabel, r.PrintStandings, r.ShowPointsFor, r.ShowPointsAgainst,
     r.PrintSchedule);
}

// Options of the individual scores breakdown report (2 bytes).
struct BreakdownReportOptions {
  static constexpr std::size_t kSize = 2;

  std::int8_t BreakdownSelect = 0;  // 0 starters and bench, 1 starters only
  Bool8 BreakdownStatsDetail;

  friend bool operator==(const BreakdownReportOptions&, const BreakdownReportOptions&) = default;
};

template <class Io>
void Transfer(Io& io, BreakdownReportOptions& r) {
  io(r.BreakdownSelect, r.BreakdownStatsDetail);
}

// The league record. Reserved stretches are named after their offset.
struct LeagueRecord {
  static constexpr std::size_t kSize = 31799;

  IndexedArray<std::uint8_t, 1, 50> LeagueBanner;
  std::uint8_t FormatTag = 0;
  std::uint8_t SavedWeek = 0;
  Reserved<10> Reserved52;
  PString<60> LeagueName;
  PString<60> Commissioner;
  std::uint8_t SeasonLength = 0;
  CompetitionTypeCode CompetitionType{};
  Real6 TeamFee;
  std::uint8_t NumTeams = 0;
  Reserved<1> Reserved193;
  IndexedArray<TeamRecord, 1, kMaxTeams> Teams;
  std::uint8_t NumDivisions = 0;
  IndexedArray<PString<60>, 1, kMaxDivisions> DivisionNames;
  Bool8 TEequalWR;
  Bool8 TeamQBConcept;
  Bool8 STequalD;
  PositionFlags ValidPositions;
  PositionCounts RosterMin;
  PositionCounts RosterMax;
  std::int8_t RosterTotalMin = 0;
  std::int8_t RosterTotalMax = 0;
  Reserved<1> Reserved7086;
  PositionCounts StarterMin;
  PositionCounts StarterMax;
  std::int8_t StarterTotalMin = 0;
  std::int8_t StarterTotalMax = 0;
  Reserved<1> Reserved7117;
  IndexedArray<IndexedArray<ScheduleGame, 1, kMaxGamesPerWeek>, 1, kMaxWeeks> Schedule;  // [week][game]
  std::int8_t NumRounds = 0;
  std::uint8_t ResumeRound = 0;
  std::uint8_t ResumePick = 0;
  Reserved<3> Reserved7541;
  Bool8 AuctionDraft;
  Real6 TeamSalary;
  Real6 MinimumBid;
  IndexedArray<DraftAlarm, 1, kNumDraftAlarms> DraftAlarms;
  Reserved<30> Reserved7617;
  IndexedArray<DraftRound, 1, kMaxDraftRounds> DraftRounds;
  PositionFlags PlayerDbPositions;
  Bool8 UseTeamQB;
  Bool8 UseTeamKicker;
  Reserved<83> Reserved10813;
  std::uint8_t ManualPlayerCount = 0;
  IndexedArray<ManualPlayer, 1, kMaxManualPlayers> ManualPlayers;
  std::int16_t TransCount = 0;
  IndexedArray<TransactionRecord, 1, kMaxTransactions> Transactions;
  std::uint8_t TradeCount = 0;
  IndexedArray<TradeRecord, 1, kMaxTrades> Trades;
  std::int16_t KittyCount = 0;
  IndexedArray<Bool8, 0, kMaxKittyKinds> KittyTransOn;  // by transaction kind
  IndexedArray<float, 0, kMaxKittyKinds> KittyTransFee;
  Reserved<447> Reserved28352;
  NflStatsReportOptions NflStatsOptions;
  ResultsReportOptions ResultsOptions;
  BreakdownReportOptions BreakdownOptions;
  Reserved<2923> Reserved28876;

  friend bool operator==(const LeagueRecord&, const LeagueRecord&) = default;
};

template <class Io>
void Transfer(Io& io, LeagueRecord& r) {
  io(r.LeagueBanner, r.FormatTag, r.SavedWeek, r.Reserved52, r.LeagueName, r.Commissioner, r.SeasonLength,
     r.CompetitionType, r.TeamFee, r.NumTeams, r.Reserved193, r.Teams, r.NumDivisions, r.DivisionNames,
     r.TEequalWR, r.TeamQBConcept, r.STequalD, r.ValidPositions, r.RosterMin, r.RosterMax, r.RosterTotalMin,
     r.RosterTotalMax, r.Reserved7086, r.StarterMin, r.StarterMax, r.StarterTotalMin, r.StarterTotalMax,
     r.Reserved7117, r.Schedule, r.NumRounds, r.ResumeRound, r.ResumePick, r.Reserved7541, r.AuctionDraft,
     r.TeamSalary, r.MinimumBid, r.DraftAlarms, r.Reserved7617, r.DraftRounds, r.PlayerDbPositions,
     r.UseTeamQB, r.UseTeamKicker, r.Reserved10813, r.ManualPlayerCount, r.ManualPlayers, r.TransCount,
     r.Transactions, r.TradeCount, r.Trades, r.KittyCount, r.KittyTransOn, r.KittyTransFee, r.Reserved28352,
     r.NflStatsOptions, r.ResultsOptions, r.BreakdownOptions, r.Reserved28876);
}

// The text of a competition type as the league information lists it; empty
// for a code that names no type.
std::string_view CompetitionTypeName(CompetitionTypeCode type);

// The text of a transaction kind 1..9 as lists of transactions show it;
// empty for any other kind.
std::string_view TransactionKindName(TransactionKind kind);

}  // namespace vexa
