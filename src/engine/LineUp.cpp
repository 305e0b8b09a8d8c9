#include "engine/LineUp.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

#include "engine/PlayerLookup.h"
#include "engine/PlayerPoints.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

namespace {

// Positions that get marks: QB, RB, WR, TE, K, team offense, HC, ST.
constexpr int kFirstMarkedPosition = kPosQB;
constexpr int kLastMarkedPosition = kPosST;

// The points of rows 1..count from the first row of each player in the points
// table, in one pass over the table rather than one pass per player; a bit
// per player id screens out the rows of players of other teams.
void FillPoints(const RosterList& roster, const PlayerPointsTable& table, LineUpTable& rows, int count) {
  struct Wanted {
    std::int16_t id;
    int row;
  };
  std::array<Wanted, kRosterCapacity> wanted;
  std::bitset<1 << 16> onRoster;
  auto bit = [](std::int16_t id) { return static_cast<std::size_t>(static_cast<std::uint16_t>(id)); };
  for (int k = 1; k <= count; ++k) {
    wanted[static_cast<std::size_t>(k - 1)] = {roster[k].PlayerId, k};
    onRoster.set(bit(roster[k].PlayerId));
  }
  auto idLess = [](const Wanted& a, const Wanted& b) { return a.id < b.id; };
  const auto first = wanted.begin();
  const auto last = wanted.begin() + count;
  std::sort(first, last, idLess);

  std::array<bool, kRosterCapacity + 1> found{};
  int missing = count;
  for (const PlayerPointsRow& pointsRow : table) {
    if (missing == 0) break;
    if (pointsRow.PlayerId == kNoPlayerId || !onRoster.test(bit(pointsRow.PlayerId))) continue;
    const auto [from, to] = std::equal_range(first, last, Wanted{pointsRow.PlayerId, 0}, idLess);
    for (auto it = from; it != to; ++it) {
      if (found[static_cast<std::size_t>(it->row)]) continue;
      found[static_cast<std::size_t>(it->row)] = true;
      rows[it->row].Points = pointsRow.Points;
      --missing;
    }
  }
}

// An exchange over every pair of rows: row j moves ahead of row i when it has
// more points, or equal points and started. A started row thereby moves
// ahead of an equal bench row.
void OrderRows(LineUpTable& table, int count) {
  auto& rows = table.Items();  // 0-based; count is within the table
  const auto n = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const LineUpRow& a = rows[i];
      const LineUpRow& b = rows[j];
      if (b.Points > a.Points || (b.Points == a.Points && b.Flags == kLineUpStarted))
        std::swap(rows[i], rows[j]);
    }
  }
}

}  // namespace

LineUpTable AnalyzeLineUp(const State& state, int team, const RosterList& roster) {
  CheckRange(team, 1, kMaxTeams);
  const int count = roster.Count;

  LineUpTable rows;
  std::array<int, 256> starters{};  // by position code
  for (int k = 1; k <= count; ++k) {
    LineUpRow& row = rows[k];
    row.Slot = static_cast<std::uint8_t>(k);
    row.Position =
        static_cast<std::uint8_t>(state.Players[FindPlayerIndex(state, roster[k].PlayerId)].Position);
    if (roster[k].IsStarter != 0) {
      row.Flags = kLineUpStarted;
      ++starters[row.Position];
    }
  }
  FillPoints(roster, state.PlayerPoints, rows, count);

  const bool teEqualWR = state.Doc.League.TEequalWR;
  if (teEqualWR) starters[kPosWR] += starters[kPosTE];

  OrderRows(rows, count);

  for (int p = kFirstMarkedPosition; p <= kLastMarkedPosition; ++p) {
    if (teEqualWR && p == kPosTE) continue;  // marked with the wide receivers
    const bool group = teEqualWR && p == kPosWR;
    int toMark = starters[static_cast<std::size_t>(p)];
    for (int k = 1; k <= count && toMark > 0; ++k) {
      LineUpRow& row = rows[k];
      if (row.Position == p || (group && row.Position == kPosTE)) {
        row.Flags += kLineUpShouldStart;
        --toMark;
      }
    }
  }
  return rows;
}

}  // namespace vexa
