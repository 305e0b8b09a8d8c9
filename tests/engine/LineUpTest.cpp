/*
 * Checks how a team's players are ranked for a week: highest points first, with flag bits for who
 * started and who ranks among the best of his position. Each test sets up a WeekFixture, has
 * BuildTeamRoster list the team, and hands that same roster to AnalyzeLineUp, since the resulting
 * rows name their players by roster slot. Most expectations are tables of cases run through
 * Analyze, which turns slots back into player ids. Roster and table both count from 1, and a blank
 * row follows the last player.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/LineUp.h"
#include "support/WeekFixture.h"

namespace vexa {
namespace {

using test::WeekFixture;

struct Player {
  std::int16_t id;
  std::int8_t position;
  bool starts;
  std::optional<float> points;  // none: no row in the points table
};

// Flags add up: 1 for a player who started, 2 for one marked among the best, so 3 is a starter who
// belonged in the line-up and 0 a bench player rightly left out.
struct Row {
  std::int16_t id;
  std::uint8_t flags;
  friend bool operator==(const Row&, const Row&) = default;
};

// Found by GoogleTest through the namespace of Row, so it must stay beside it. The flags are
// widened to int because a stream would print a uint8_t as a character.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.id << ", " << int{r.flags} << "}";
}

struct Case {
  const char* name;
  bool teEqualWR;
  std::vector<Player> players;  // ids in name order, so roster order is position, then id
  std::vector<Row> expected;    // table order with flags
};

// Builds team 2 from `players` in a league of four teams and analyzes it.
std::vector<Row> Analyze(const Case& c) {
  WeekFixture f(4, 6);
  f.s.Doc.League.TEequalWR = c.teEqualWR;
  // His 99 points would top any case here, so a roster or ranking that mixed teams would show up
  // as a wrong row or a lost mark.
  f.Starter(1, 9001, kPosQB, 99);  // another team's player
  for (const Player& p : c.players) {
    f.Join(2, p.id, p.position, p.starts);
    // Leaving the row out, rather than adding one of 0 points, is what lets a case test a player
    // with no score.
    if (p.points) f.AddPoints(p.id, *p.points);
  }
  const RosterList roster = BuildTeamRoster(f.s, 2);
  const LineUpTable lineUp = AnalyzeLineUp(f.s, 2, roster);

  std::vector<Row> rows;
  for (int k = 1; k <= roster.Count; ++k) {
    const LineUpRow& row = lineUp[k];
    // The table is in points order and the roster is not, so k must go through Slot to reach the
    // player.
    const std::int16_t id = roster[row.Slot].PlayerId;
    const PlayerRecord& player = f.Player(id);
    EXPECT_EQ(row.Position, player.Position) << id;
    rows.push_back({id, row.Flags});
  }
  EXPECT_EQ(lineUp[roster.Count + 1], LineUpRow{});
  return rows;
}

// A position gets as many marks as it had starters. Two running backs started with 8 and 12 while
// 15 sat: the marks go to 15 and 12, giving flags 2 and 3, and the starter with 8 keeps 1. With
// tight ends and receivers grouped, one starter of each makes two marks for the whole group, so
// bench tight ends with 20 and 15 take both and the receiver with 10 gets none.
TEST(AnalyzeLineUp, MarksTheBestScorersOfEachPositionAsManyAsStarted) {
  const Case cases[] = {
      {"bench quarterback outscores the starter",
       false,
       {{1001, kPosQB, true, 10}, {1002, kPosQB, false, 20}},
       {{1002, 2}, {1001, 1}}},
      {"two running backs started, a better one sat",
       false,
       {{1001, kPosRB, true, 8}, {1002, kPosRB, true, 12}, {1003, kPosRB, false, 15}},
       {{1003, 2}, {1002, 3}, {1001, 1}}},
      {"wide receivers and tight ends apart",
       false,
       {{1001, kPosWR, true, 10},
        {1002, kPosWR, false, 7},
        {1003, kPosTE, true, 5},
        {1004, kPosTE, false, 20}},
       {{1004, 2}, {1001, 3}, {1002, 0}, {1003, 1}}},
      {"wide receivers and tight ends as one group",
       true,
       {{1001, kPosWR, true, 10},
        {1002, kPosWR, false, 7},
        {1003, kPosTE, true, 5},
        {1004, kPosTE, false, 20}},
       {{1004, 2}, {1001, 3}, {1002, 0}, {1003, 1}}},
      {"two bench tight ends outscore the started receiver, apart",
       false,
       {{1001, kPosWR, true, 10},
        {1003, kPosTE, true, 5},
        {1004, kPosTE, false, 20},
        {1005, kPosTE, false, 15}},
       {{1004, 2}, {1005, 0}, {1001, 3}, {1003, 1}}},
      {"two bench tight ends outscore the started receiver, grouped",
       true,
       {{1001, kPosWR, true, 10},
        {1003, kPosTE, true, 5},
        {1004, kPosTE, false, 20},
        {1005, kPosTE, false, 15}},
       {{1004, 2}, {1005, 2}, {1001, 1}, {1003, 1}}},
      {"no kicker started: none marked, even the top scorer",
       false,
       {{1001, kPosQB, true, 4}, {1002, kPosK, false, 30}},
       {{1002, 0}, {1001, 3}}},
      {"a starter moves ahead of an equal bench player",
       false,
       {{1001, kPosQB, false, 10}, {1002, kPosQB, true, 10}},
       {{1002, 3}, {1001, 0}}},
      {"a team defense is never marked",
       false,
       {{1001, kPosQB, true, 2}, {9, kPosD, true, 50}, {8, kPosD, false, 60}},
       {{8, 0}, {9, 1}, {1001, 3}}},
      // Equal bench rows: the exchange with the better row behind them
      // reverses them, where a stable sort would not.
      {"equal rows in the order the exchange gives",
       false,
       {{1001, kPosRB, false, 5}, {1002, kPosRB, false, 5}, {1003, kPosRB, true, 10}},
       {{1003, 3}, {1002, 0}, {1001, 0}}},
      {"a player without points has 0",
       false,
       {{1001, kPosQB, true, std::nullopt}, {1002, kPosQB, false, -1}},
       {{1001, 3}, {1002, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Analyze(c), c.expected);
  }
}

// Four quarterbacks of one name drafted in id order, the first dropped: the
// last takes his place, so the roster is 32004, 32002, 32003, and the
// exchange of the analysis marks 32004 of the two equal bench players.
TEST(AnalyzeLineUp, TheMarkBetweenEqualPlayersFollowsTheRosterOrder) {
  WeekFixture f(4, 1);
  for (std::int16_t id = 32001; id <= 32004; ++id) {
    // One name and one position for all four, so neither can settle their order.
    f.AddPlayer(id, kPosQB, "SAME, NAME");
    f.Pick(1, 2, id);
  }
  // One starter means one mark, which the two bench players with 10 points each compete for.
  f.s.Players[2].StarterFlags[1] = 1;  // 32002
  f.AddPoints(32002, 5);
  f.AddPoints(32003, 10);
  f.AddPoints(32004, 10);
  f.Log(1, 2, TransactionKind::Dropped, 32001);
  const RosterList roster = BuildTeamRoster(f.s, 2);
  const LineUpTable lineUp = AnalyzeLineUp(f.s, 2, roster);
  ASSERT_EQ(roster.Count, 3);
  std::vector<Row> rows;
  for (int k = 1; k <= 3; ++k) rows.push_back({roster[lineUp[k].Slot].PlayerId, lineUp[k].Flags});
  EXPECT_EQ(rows, (std::vector<Row>{{32004, 2}, {32003, 0}, {32002, 1}}));
}

TEST(AnalyzeLineUp, AnEmptyRosterGivesAnEmptyTable) {
  WeekFixture f(4, 1);
  const RosterList roster = BuildTeamRoster(f.s, 3);
  const LineUpTable lineUp = AnalyzeLineUp(f.s, 3, roster);
  EXPECT_EQ(roster.Count, 0);
  EXPECT_EQ(lineUp[1], LineUpRow{});
  // The team number is checked even when there is nobody to rank: 0 and 21 throw instead of giving
  // a blank table.
  EXPECT_THROW(AnalyzeLineUp(f.s, 0, roster), RunError);
  EXPECT_THROW(AnalyzeLineUp(f.s, 21, roster), RunError);
}

}  // namespace
}  // namespace vexa
