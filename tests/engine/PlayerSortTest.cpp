/*
 * Sorts small player tables and checks the resulting order together with the flags that say which
 * orders are still valid. A sort by name moves the records themselves, while the orders by
 * position and by draft pick are read through SortedPlayerIndex. A sort whose flag is already set
 * leaves the table as it is, so the flags must be cleared after the table changes. Equal keys have
 * to keep their earlier order, which the random test confirms against a plain exchange sort.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/NamePacking.h"
#include "engine/PlayerLookup.h"
#include "engine/PlayerSort.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"

namespace vexa {
namespace {

using test::HostEvent;
using test::MakePlayer;
using test::SetPlayers;
using test::TableIds;

class PlayerSortTest : public ::testing::Test {
 protected:
  bool Sorted(PlayerSortOrder order) const {
    return state.PlayerSort.PlayerSortedFlags[static_cast<int>(order)];
  }
  // Ranks count from 1, and each is turned into a table index before the id is read, so this works
  // whether or not the order moved the records.
  std::vector<int> IdsInOrder(PlayerSortOrder order) const {
    std::vector<int> ids;
    for (int k = 1; k <= state.PlayerCount; ++k)
      ids.push_back(state.Players[SortedPlayerIndex(state, order, k)].Id);
    return ids;
  }

  // Must stay declared before state: members are built in this order, and state is constructed
  // from host.
  test::RecordingHost host;
  State state{host};
};

PlayerRecord Drafted(int id, int round, int pick) {
  PlayerRecord p = MakePlayer(id, "X");
  p.NflDraftRound = static_cast<std::int8_t>(round);
  p.NflDraftPick = static_cast<std::int16_t>(pick);
  return p;
}

TEST_F(PlayerSortTest, ByNameMovesTheRecordsKeepingEqualNamesInOrder) {
  // "A B" (with a blank) comes before "AB": the blank packs lowest.
  SetPlayers(state, {MakePlayer(1, "SMITH, BOB"), MakePlayer(2, "AB"), MakePlayer(3, "A B"),
                     MakePlayer(4, "SMITH, BOB"), MakePlayer(5, "JONES, AL")});
  // Raised by hand so that the sort has flags to clear. It moves records, and an index order built
  // earlier would then point at the wrong players.
  state.PlayerSort.PlayerSortedFlags[2] = true;
  state.PlayerSort.PlayerSortedFlags[5] = true;

  SortPlayers(state, PlayerSortOrder::Name);

  EXPECT_EQ(TableIds(state), (std::vector<int>{3, 2, 5, 1, 4}));
  EXPECT_TRUE(Sorted(PlayerSortOrder::Name));
  EXPECT_FALSE(Sorted(PlayerSortOrder::PositionName));
  EXPECT_FALSE(Sorted(PlayerSortOrder::DraftPick));
  // Lookup by id has to follow the moved records: player 1 went from index 1 to index 4.
  EXPECT_EQ(FindPlayerIndex(state, 1), 4);
  EXPECT_EQ(FindPlayerIndex(state, 3), 1);
  EXPECT_EQ(host.events, (std::vector<HostEvent>{{HostEvent::BusyOn, ""}, {HostEvent::BusyOff, ""}}));
}

TEST_F(PlayerSortTest, AValidOrderIsNotSortedAgainUntilTheTableChanges) {
  SetPlayers(state, {MakePlayer(1, "B"), MakePlayer(2, "A")});
  SortPlayers(state, PlayerSortOrder::Name);
  ASSERT_EQ(TableIds(state), (std::vector<int>{2, 1}));

  // Changes a name without clearing the flags. The next sort trusts the flag and leaves Z ahead of
  // B; only after ClearFlags does the order become 1, 2.
  state.Players[1].Name = PackStr("Z", kPackedNameBytes);
  SortPlayers(state, PlayerSortOrder::Name);
  EXPECT_EQ(TableIds(state), (std::vector<int>{2, 1}));
  EXPECT_EQ(host.Count(HostEvent::BusyOff), 2);  // the cursor comes back on the cached path too

  state.PlayerSort.ClearFlags();
  SortPlayers(state, PlayerSortOrder::Name);
  EXPECT_EQ(TableIds(state), (std::vector<int>{1, 2}));
}

TEST_F(PlayerSortTest, ByPositionKeepsNameOrderWithinAPositionAndLeavesTheTable) {
  SetPlayers(state, {MakePlayer(1, "DAVIS", 3), MakePlayer(2, "BROWN", 1), MakePlayer(3, "ALLEN", 3),
                     MakePlayer(4, "CLARK", 1), MakePlayer(5, "EVANS", 0)});
  // The name sort comes first because it supplies the order within a position. It gives 3, 2, 4,
  // 1, 5; grouping that by position 0, 1, 3 then yields 5, then 2 and 4, then 3 and 1.
  SortPlayers(state, PlayerSortOrder::Name);
  SortPlayers(state, PlayerSortOrder::PositionName);

  EXPECT_EQ(IdsInOrder(PlayerSortOrder::PositionName), (std::vector<int>{5, 2, 4, 3, 1}));
  EXPECT_EQ(TableIds(state), (std::vector<int>{3, 2, 4, 1, 5}));
  EXPECT_TRUE(Sorted(PlayerSortOrder::Name));
  EXPECT_TRUE(Sorted(PlayerSortOrder::PositionName));

  // A sort by name that runs retires the index orders.
  state.PlayerSort.ClearFlags();
  SortPlayers(state, PlayerSortOrder::Name);
  EXPECT_FALSE(Sorted(PlayerSortOrder::PositionName));
}

TEST_F(PlayerSortTest, ByDraftComparesRoundThenSixteenBitPick) {
  // Rounds compare as signed numbers, so round -1 comes before round 0. Players 3 and 5 tie on
  // round 1, pick 20 and stay in table order.
  SetPlayers(state, {Drafted(1, 2, 40), Drafted(2, 1, 300), Drafted(3, 1, 20), Drafted(4, 0, 0),
                     Drafted(5, 1, 20), Drafted(6, -1, 5)});
  SortPlayers(state, PlayerSortOrder::DraftPick);
  EXPECT_EQ(IdsInOrder(PlayerSortOrder::DraftPick), (std::vector<int>{6, 4, 3, 5, 2, 1}));
  EXPECT_FALSE(Sorted(PlayerSortOrder::Name));
}

TEST_F(PlayerSortTest, TablesOfNoneOrOnePlayerAreSortedAtOnce) {
  for (int count : {0, 1}) {
    std::vector<PlayerRecord> players;
    if (count == 1) players.push_back(MakePlayer(1, "ONLY"));
    SetPlayers(state, players);
    // Name goes first, since a name sort that runs would clear the flags of the other two orders.
    for (auto order : {PlayerSortOrder::Name, PlayerSortOrder::PositionName, PlayerSortOrder::DraftPick}) {
      SortPlayers(state, order);
    }
    EXPECT_TRUE(Sorted(PlayerSortOrder::Name));
    EXPECT_TRUE(Sorted(PlayerSortOrder::PositionName));
    EXPECT_TRUE(Sorted(PlayerSortOrder::DraftPick));
    if (count == 1) {
      // Even with nothing to compare, the index order must be filled in, so that rank 1 leads to
      // entry 1.
      EXPECT_EQ(SortedPlayerIndex(state, PlayerSortOrder::DraftPick, 1), 1);
    }
  }
}

// The orders as the exchange passes over neighbours give them: the sorts must
// produce exactly these sequences, equal keys included.
int ComparePacked(const PlayerRecord& a, const PlayerRecord& b) {
  // Compares the packed bytes as unsigned values over the common length; when those agree, the
  // shorter name comes first.
  const std::string x = a.Name.Str();
  const std::string y = b.Name.Str();
  const int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
  return c != 0 ? c : static_cast<int>(x.size()) - static_cast<int>(y.size());
}

// Strictly greater, so equal keys give false and are never exchanged. That is what keeps ties in
// their original order in ExchangePasses.
bool Greater(PlayerSortOrder order, const PlayerRecord& a, const PlayerRecord& b) {
  switch (order) {
    case PlayerSortOrder::Name:
      return ComparePacked(a, b) > 0;
    case PlayerSortOrder::PositionName:
      return a.Position != b.Position ? a.Position > b.Position : ComparePacked(a, b) > 0;
    case PlayerSortOrder::DraftPick:
      return a.NflDraftRound != b.NflDraftRound ? a.NflDraftRound > b.NflDraftRound
                                                : a.NflDraftPick > b.NflDraftPick;
  }
  return false;
}

// After each pass the largest remaining row has reached its final place, so the next pass stops
// one pair earlier. A pass without an exchange ends the work. Rows are taken by value, leaving the
// caller's list untouched.
std::vector<int> ExchangePasses(PlayerSortOrder order, std::vector<PlayerRecord> rows) {
  const std::size_t n = rows.size();
  for (std::size_t pass = 1; pass < n; ++pass) {
    bool exchanged = false;
    for (std::size_t j = 0; j + pass < n; ++j) {
      if (Greater(order, rows[j], rows[j + 1])) {
        std::swap(rows[j], rows[j + 1]);
        exchanged = true;
      }
    }
    if (!exchanged) break;
  }
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.Id);
  return ids;
}

TEST_F(PlayerSortTest, GivesTheOrderOfNeighbourExchangesOnManyEqualKeys) {
  // The fixed seed makes every run use the same players. With 300 of them sharing six names and
  // four positions, ties are certain.
  std::mt19937 random(7);
  const char* names[] = {"A", "A B", "AB", "SMITH, BOB", "SMITH", "Z"};
  std::vector<PlayerRecord> players;
  for (int id = 1; id <= 300; ++id) {
    PlayerRecord p = MakePlayer(id, names[random() % 6], static_cast<int>(random() % 4));
    p.NflDraftRound = static_cast<std::int8_t>(static_cast<int>(random() % 4) - 1);
    p.NflDraftPick = static_cast<std::int16_t>(static_cast<int>(random() % 5) * 100 - 200);
    players.push_back(p);
  }
  SetPlayers(state, players);
  SortPlayers(state, PlayerSortOrder::DraftPick);
  EXPECT_EQ(IdsInOrder(PlayerSortOrder::DraftPick), ExchangePasses(PlayerSortOrder::DraftPick, players));

  SortPlayers(state, PlayerSortOrder::Name);
  EXPECT_EQ(TableIds(state), ExchangePasses(PlayerSortOrder::Name, players));

  // The position sort starts from the table as the name sort left it, so the model must start from
  // that order too and not from the original list.
  std::vector<PlayerRecord> byName;
  for (int i = 1; i <= state.PlayerCount; ++i) byName.push_back(state.Players[i]);
  SortPlayers(state, PlayerSortOrder::PositionName);
  EXPECT_EQ(IdsInOrder(PlayerSortOrder::PositionName), ExchangePasses(PlayerSortOrder::PositionName, byName));
}

TEST_F(PlayerSortTest, RestoreNflTeamsResetsTheCurrentTeamOfEveryPlayer) {
  PlayerRecord traded = MakePlayer(1, "A");
  traded.StoredNflTeam = 4;
  traded.NflTeam = 12;
  PlayerRecord unchanged = MakePlayer(2, "B");
  unchanged.StoredNflTeam = unchanged.NflTeam = 30;
  SetPlayers(state, {traded, unchanged});
  state.Players[3].NflTeam = 9;  // beyond PlayerCount: not a player

  RestoreNflTeams(state);
  EXPECT_EQ(state.Players[1].NflTeam, 4);
  EXPECT_EQ(state.Players[2].NflTeam, 30);
  EXPECT_EQ(state.Players[3].NflTeam, 9);
}

}  // namespace
}  // namespace vexa
