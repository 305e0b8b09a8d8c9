/*
 * Checks how distinct random numbers are drawn and how the pick order of draft rounds is filled,
 * shuffled, reversed and copied. Most random tests read their numbers from a fixed script, so the
 * expected order can be traced by hand; the clock generator can only be checked for its range. The
 * order commands share one rule: they change the teams of the picks and leave the drafted players
 * where they are. They differ in their reach, which may be set by the number of teams, the round's
 * pick count or the number of rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/DraftOrder.h"
#include "engine/RandomDraw.h"
#include "support/ScriptedRandom.h"

namespace vexa {
namespace {

// Picks are indexed from 1, but the loop starts at pick 1, so the vector is shifted: element 0 is
// pick 1 and element 10 is pick 11.
std::vector<int> Teams(const DraftRound& round) {
  std::vector<int> teams;
  for (const DraftPick& p : round.Picks) teams.push_back(p.Team);
  return teams;
}

TEST(RandomDraw, RepeatsAreDrawnAgainAndEveryAttemptIsSeen) {
  // Place 1 takes 2. Place 2 draws 2 again and then takes 3. Place 3 draws 2 and 3 before it gets
  // 1, which makes six attempts for three numbers.
  test::ScriptedRandom random{2, 2, 3, 2, 3, 1};
  std::vector<std::pair<int, int>> attempts;
  std::vector<std::pair<int, int>> drawn;
  DrawWatcher watcher{[&](int i, int a) { attempts.emplace_back(i, a); },
                      [&](int i, int v) { drawn.emplace_back(i, v); }};
  EXPECT_EQ(DrawDistinct(3, 3, random, watcher), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(random.lastN, 3);
  // Each pair is the place and its attempt, and the attempt starts again at 1 for each place. The
  // second watcher call reports only the number that was kept.
  EXPECT_EQ(attempts, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}}));
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 1}}));
  // More numbers than values would never end: the count is cut to n.
  test::ScriptedRandom two{1, 2};
  EXPECT_EQ(DrawDistinct(5, 2, two), (std::vector<int>{1, 2}));
}

TEST(RandomDraw, ClockGeneratorDrawsEveryValueOfTheRangeAndNoOther) {
  ClockRandom random;
  random.SeedFromClock();
  std::set<int> seen;
  // With even draws, the chance that 2000 of them miss one of seven values is practically nil, so
  // a failure points to the range and not to bad luck.
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Draw(7);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  // Drawing as many numbers as there are values must give each value once, so the sorted result
  // has to read 1 to 16.
  std::vector<int> perm = DrawDistinct(16, 16, random);
  std::sort(perm.begin(), perm.end());
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(perm[static_cast<std::size_t>(k - 1)], k);
}

class DraftOrderTest : public ::testing::Test {
 protected:
  DraftOrderTest() : league(std::make_unique<LeagueRecord>()) {}
  LeagueRecord& L() { return *league; }
  std::unique_ptr<LeagueRecord> league;
};

TEST_F(DraftOrderTest, NewRoundsGetTheStandardOrderAndKeepTheirPlayers) {
  L().NumTeams = 10;
  L().NumRounds = 15;
  L().DraftRounds[15].PickCount = 3;
  L().DraftRounds[16].PickCount = 4;
  L().DraftRounds[16].Picks[2] = {9, 1234};
  L().DraftRounds[17].Picks[12] = {5, 77};
  // The argument is the new number of rounds, while NumRounds still holds the old 15; the rounds
  // between the two are the new ones. NumRounds is left alone, so the caller has to store the new
  // number afterwards.
  GiveNewRoundsStandardOrder(L(), 17);
  for (int r : {16, 17}) {
    EXPECT_EQ(L().DraftRounds[r].PickCount, 10);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(L().DraftRounds[r].Picks[k].Team, k);
  }
  EXPECT_EQ(L().DraftRounds[16].Picks[2].PlayerId, 1234);
  EXPECT_EQ(L().DraftRounds[17].Picks[12], (DraftPick{5, 77}));  // above the teams
  EXPECT_EQ(L().DraftRounds[15].PickCount, 3);                   // an existing round
  EXPECT_EQ(L().DraftRounds[18].PickCount, 0);
  EXPECT_EQ(L().NumRounds, 15);
  GiveNewRoundsStandardOrder(L(), 60);  // never beyond the 50 rounds
  EXPECT_EQ(L().DraftRounds[50].PickCount, 10);
}

TEST_F(DraftOrderTest, RandomOrderFillsPicksUpToTheTeamsWhateverThePickCount) {
  DraftRound round;
  round.PickCount = 8;
  // Team 20 is outside the 1 to 10 being drawn, so a pick that still shows it was not touched.
  for (int k = 1; k <= 20; ++k) round.Picks[k] = {static_cast<std::int8_t>(20), static_cast<std::int16_t>(k)};
  // Pick 1 draws 4; pick 2 draws 4 again, then 10; the rest in order.
  test::ScriptedRandom random{4, 4, 10, 1, 2, 3, 5, 6, 7, 8, 9};
  int drawnPicks = 0;
  DrawWatcher watcher;
  watcher.attempt = [&](int pick, int attempt) {
    // Earlier picks hold their teams already; the pick drawn holds none.
    if (pick == 2 && attempt == 2) {
      EXPECT_EQ(round.Picks[1].Team, 4);
      // The pick held team 20 at the start, so 0 here shows that the old teams are cleared before
      // a new one is settled.
      EXPECT_EQ(round.Picks[2].Team, 0);
    }
  };
  watcher.drawn = [&](int, int) { ++drawnPicks; };
  DrawRandomPickOrder(round, 10, random, watcher);
  const std::vector<int> teams = Teams(round);
  EXPECT_EQ(std::vector<int>(teams.begin(), teams.begin() + 10),
            (std::vector<int>{4, 10, 1, 2, 3, 5, 6, 7, 8, 9}));
  EXPECT_EQ(teams[10], 20);  // picks above the teams keep theirs
  EXPECT_EQ(round.Picks[3].PlayerId, 3);
  EXPECT_EQ(round.PickCount, 8);
  // Eleven numbers are drawn for ten picks. The repeated 4 is an attempt but not a drawn pick, so
  // it is not counted.
  EXPECT_EQ(drawnPicks, 10);
}

TEST_F(DraftOrderTest, ReverseExchangesAroundTheMiddleOfThePickCount) {
  struct Case {
    int count;
    // With 5 picks, 1 and 5 as well as 2 and 4 change places and 3 stays; with 4 picks there is no
    // middle one. Pick 6 is beyond each count here and must never move.
    std::vector<int> first6;
  } cases[] = {
      {5, {5, 4, 3, 2, 1, 6}},
      {4, {4, 3, 2, 1, 5, 6}},
      {1, {1, 2, 3, 4, 5, 6}},
      {0, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    DraftRound round;
    round.PickCount = static_cast<std::int8_t>(c.count);
    for (int k = 1; k <= 20; ++k)
      round.Picks[k] = {static_cast<std::int8_t>(k), static_cast<std::int16_t>(100 + k)};
    ReverseRoundOrder(round);
    const std::vector<int> teams = Teams(round);
    EXPECT_EQ(std::vector<int>(teams.begin(), teams.begin() + 6), c.first6) << c.count;
    EXPECT_EQ(round.Picks[1].PlayerId, 101) << "player ids stay with their picks";
  }
}

TEST_F(DraftOrderTest, CopyOverwritesLaterRoundsCountsAndTeamsButNotTheirPlayers) {
  L().NumRounds = 16;
  DraftRound& source = L().DraftRounds[3];
  source.PickCount = 3;
  source.Picks[1].Team = 7;
  source.Picks[2].Team = 8;
  source.Picks[3].Team = 9;
  source.Picks[4].Team = 1;  // beyond the count: not copied
  for (int r = 1; r <= 17; ++r) {
    L().DraftRounds[r].PickCount = 10;
    // The player id names the round, so the checks can tell that each round kept its own player.
    // Round 3 is left out to keep team 7 as its first pick.
    if (r != 3) L().DraftRounds[r].Picks[1] = {2, static_cast<std::int16_t>(500 + r)};
    L().DraftRounds[r].Picks[4].Team = 4;
  }
  // The loop gave the source round a count of 10 as well, so its three picks are set again before
  // the copy.
  source.PickCount = 3;
  CopyRoundOrderToLaterRounds(L(), 3);
  for (int r = 4; r <= 16; ++r) {
    EXPECT_EQ(L().DraftRounds[r].PickCount, 3) << r;
    EXPECT_EQ(L().DraftRounds[r].Picks[1], (DraftPick{7, static_cast<std::int16_t>(500 + r)})) << r;
    EXPECT_EQ(L().DraftRounds[r].Picks[3].Team, 9) << r;
    EXPECT_EQ(L().DraftRounds[r].Picks[4].Team, 4) << r;
  }
  EXPECT_EQ(L().DraftRounds[2].Picks[1].Team, 2);  // earlier rounds stay
  EXPECT_EQ(L().DraftRounds[17].PickCount, 10);    // beyond NumRounds
}

}  // namespace
}  // namespace vexa
