/*
 * Sorts the players, either by moving the records themselves or by filling an array of table
 * positions, with one flag per order to show that the work is done. SortPlayers picks the method,
 * and SortedPlayerIndex then turns a rank into a table position. The arrays hold positions, so a
 * name sort that moves the records drops their flags, and each is built again on its next request.
 */
#include "engine/PlayerSort.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "engine/NamePacking.h"
#include "engine/State.h"

namespace vexa {

namespace {

// Packed names compare byte by byte (unsigned), a prefix before the longer
// name; this orders them like their texts.
int CompareNames(const PackedName& a, const PackedName& b) {
  const std::size_t la = a.Length();
  const std::size_t lb = b.Length();
  // Compares from byte 1 of the raw name over the shorter length only. "Lee" and "Leeds" agree on
  // 3 bytes, so the lengths decide, and 3 < 5 gives -1.
  const int c = std::memcmp(a.Raw().data() + 1, b.Raw().data() + 1, std::min(la, lb));
  if (c != 0) return c;
  return la < lb ? -1 : la > lb ? 1 : 0;
}

bool NameBefore(const PlayerRecord& a, const PlayerRecord& b) {
  return CompareNames(a.Name, b.Name) < 0;
}

bool DraftBefore(const PlayerRecord& a, const PlayerRecord& b) {
  if (a.NflDraftRound != b.NflDraftRound) return a.NflDraftRound < b.NflDraftRound;
  return a.NflDraftPick < b.NflDraftPick;
}

// A stable sort gives exactly the order of repeated neighbour exchanges on
// "strictly greater", in O(n log n).
void SortRecordsByName(State& state) {
  const int count = state.PlayerCount;
  std::vector<PlayerRecord> records;
  records.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 1; i <= count; ++i) records.push_back(state.Players[i]);
  std::stable_sort(records.begin(), records.end(), NameBefore);
  for (int i = 1; i <= count; ++i) state.Players[i] = records[static_cast<std::size_t>(i - 1)];
}

template <class Before>
void SortIndex(State& state, PlayerSortOrder order, Before before) {
  const int count = state.PlayerCount;
  auto& index = state.PlayerSort.PlayerSortIndex[static_cast<int>(order)];
  std::vector<std::int16_t> entries(static_cast<std::size_t>(std::max(count, 0)));
  // Starts as 1, 2, 3 and sorts these positions, not the records. If players 1 to 3 have round and
  // pick (2,5), (1,9) and (1,3), draft order leaves 3, 2, 1.
  std::iota(entries.begin(), entries.end(), std::int16_t{1});
  const PlayerTable& players = state.Players;
  std::stable_sort(entries.begin(), entries.end(),
                   [&](std::int16_t a, std::int16_t b) { return before(players[a], players[b]); });
  for (int k = 1; k <= count; ++k) index[k] = entries[static_cast<std::size_t>(k - 1)];
}

}  // namespace

bool PositionNameBefore(const PlayerRecord& a, const PlayerRecord& b) {
  if (a.Position != b.Position) return a.Position < b.Position;
  return NameBefore(a, b);
}

void SortPlayers(State& state, PlayerSortOrder order) {
  BusyCursor busy(state.host);
  CheckRange(state.PlayerCount, 0, kMaxPlayers);
  auto& flags = state.PlayerSort.PlayerSortedFlags;
  const int code = static_cast<int>(order);
  // A set flag ends the call without a look at the table, so a change made without clearing the
  // flags leaves the old order in place.
  if (flags[code]) return;
  switch (order) {
    case PlayerSortOrder::Name:
      SortRecordsByName(state);
      // The records moved: every index and the id index designate old places.
      state.PlayerSort.ClearFlags();
      break;
    case PlayerSortOrder::PositionName:
      SortIndex(state, order, PositionNameBefore);
      break;
    case PlayerSortOrder::DraftPick:
      SortIndex(state, order, DraftBefore);
      break;
    default:
      throw RunError(RunErrorKind::RangeCheck);
  }
  // Set last, because ClearFlags in the name case would wipe it, and a sort that throws must not
  // leave its order marked as done.
  flags[code] = true;
}

int SortedPlayerIndex(const State& state, PlayerSortOrder order, int k) {
  CheckRange(k, 1, kMaxPlayers);
  if (order == PlayerSortOrder::Name) return k;
  return state.PlayerSort.PlayerSortIndex[static_cast<int>(order)][k];
}

void RestoreNflTeams(State& state) {
  for (int i = 1; i <= state.PlayerCount; ++i) state.Players[i].NflTeam = state.Players[i].StoredNflTeam;
}

}  // namespace vexa
