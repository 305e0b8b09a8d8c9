#pragma once
// The player statistics report's table: every player's NFL points, fantasy
// points and statistics summed over a range of NFL weeks of the seasons 1990
// to 1995, and its ordering by up to three keys.

#include <cstdint>
#include <vector>

namespace vexa {

struct State;

inline constexpr int kMaxSeasonStatsRows = 1500;
inline constexpr int kFirstStatsSeason = 90;
inline constexpr int kLastStatsSeason = 95;
inline constexpr int kSeasonStatsKeyCount = 27;

// Statistics groups (SeasonStatsRow::Group).
inline constexpr std::uint8_t kStatsGroupNone = 0;
inline constexpr std::uint8_t kStatsGroupOffense = 1;  // QB, RB, WR, TE and position 0
inline constexpr std::uint8_t kStatsGroupDefense = 2;  // team defense
inline constexpr std::uint8_t kStatsGroupKicker = 3;
inline constexpr std::uint8_t kStatsGroupSpecialTeams = 4;

// NFL weeks of a two-digit season: 18 in 93, 17 in every other.
int NflWeeksInSeason(int season);

// One player's sums. The counters are 64 bits wide so that no sum over the
// longest range can wrap; a row keeps only the statistics of its own group,
// the others stay 0.
struct SeasonStatsRow {
  std::int16_t PlayerId = 0;
  std::int64_t NflPoints = 0;
  float FantasyPoints = 0.0f;
  float StarterPoints = 0.0f;  // fantasy points of the 1995 weeks he was in a line-up
  std::uint8_t Group = kStatsGroupNone;

  // Group 1.
  std::int64_t PassAttempts = 0;
  std::int64_t PassCompletions = 0;
  std::int64_t PassYards = 0;
  std::int64_t PassInterceptions = 0;
  std::int64_t PassTDs = 0;
  std::int64_t Rushes = 0;
  std::int64_t RushYards = 0;
  std::int64_t RushTDs = 0;
  std::int64_t Receptions = 0;
  std::int64_t RecYards = 0;
  std::int64_t RecTDs = 0;
  std::int64_t TwoPtPass = 0;
  std::int64_t TwoPtRush = 0;
  std::int64_t TwoPtRec = 0;

  // Group 2.
  std::int64_t DefInterceptions = 0;
  std::int64_t FumbleRecoveries = 0;
  std::int64_t Sacks = 0;
  std::int64_t Safeties = 0;
  std::int64_t DefensiveTDs = 0;
  std::int64_t PointsAgainst = 0;
  std::int64_t RushYardsAllowed = 0;
  std::int64_t PassYardsAllowed = 0;

  // Group 3.
  std::int64_t ExtraPointsMade = 0;
  std::int64_t ExtraPointsMissed = 0;
  std::int64_t FGMadeUnder35 = 0;
  std::int64_t FGMade35To49 = 0;
  std::int64_t FGMade50Plus = 0;
  std::int64_t FGMissedUnder35 = 0;
  std::int64_t FGMissed35To49 = 0;
  std::int64_t FGMissed50Plus = 0;
  std::int64_t LongestFG = 0;

  // Group 4.
  std::int64_t ReturnYards = 0;
  std::int64_t TwoPtMade = 0;
  std::int64_t TwoPtMissed = 0;
  std::int64_t STTDs = 0;

  friend bool operator==(const SeasonStatsRow&, const SeasonStatsRow&) = default;
};

// Rows 1..Count(), in the order their players first appeared until sorted.
// Finding a player's row is a hash lookup, not a scan of the rows.
class SeasonStatsTable {
 public:
  int Count() const { return static_cast<int>(rows_.size()); }

  // Row i, 1..Count(); any other i is a range-check error.
  SeasonStatsRow& operator[](int i);
  const SeasonStatsRow& operator[](int i) const;

  // The row 1..Count() of the player, 0 when he has none.
  int Find(int playerId) const;
  // The row of the player, appended when he has none. A 1501st player is
  // refused with a run-time error.
  SeasonStatsRow& FindOrAdd(int playerId);

  friend void SortSeasonStats(SeasonStatsTable& table, int key1, int key2, int key3);

 private:
  void RebuildIndex();

  std::vector<SeasonStatsRow> rows_;
  std::vector<std::int16_t> rowOfId_;  // by id + 32768: the row, 0 = none; empty until the first row
};

// The table over the weeks from (startSeason, startWeek) through (endSeason,
// endWeek), seasons 90..95 and weeks within their season: each week is scored
// with ComputePlayerPoints, so state.WeekStats and state.PlayerPoints hold the
// last week afterwards. The first week is always taken, even when the start
// lies after the end. Starter points count in the weeks of season 95 only,
// the season the line-ups belong to.
SeasonStatsTable BuildSeasonStats(State& state, int startSeason, int startWeek, int endSeason, int endWeek);

// The row of the player among rows 1..Count, 0 when he has none.
int FindStatsRow(const SeasonStatsTable& table, int playerId);

// The value of sort key 1..27 of a row (0 for a statistic its group does not
// keep); any other key is a range-check error.
double SeasonStatsKeyValue(const SeasonStatsRow& row, int key);

// Orders rows 1..Count by key1, then key2, then key3, each descending; rows
// equal in all three keep their order. Keys are 1..27.
void SortSeasonStats(SeasonStatsTable& table, int key1, int key2, int key3);

}  // namespace vexa
