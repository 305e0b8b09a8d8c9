/*
 * Season statistics are tested end to end here: weekly events are encoded into season files in a
 * temporary program directory, BuildSeasonStats reads a range of weeks back, and the resulting
 * rows are checked. The fixture owns the directory, a recording host and the state, so a test adds
 * players and rules first, writes its seasons next and builds last. Tables are 1-based, and rows
 * are found by player id through FindStatsRow. The second half builds small tables in the same way
 * and checks how three sort keys order them.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/NflDataFiles.h"
#include "engine/RunError.h"
#include "engine/SeasonStats.h"
#include "engine/State.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using enum StatEventKind;

// The arguments are in reading order, while the record stores the value before the kind. What b5
// to b7 count depends on the kind: for Passing they are attempts, completions and interceptions,
// for ExtraPoints made and missed. The casts narrow without a check, so the bytes must stay within
// 0 to 255.
StatEvent Ev(int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0, int b7 = 0) {
  return {static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), kind,
          static_cast<std::uint8_t>(b5), static_cast<std::uint8_t>(b6),    static_cast<std::uint8_t>(b7)};
}

class SeasonStatsTest : public ::testing::Test {
 protected:
  SeasonStatsTest() { state->ProgramDir = dir.Path(); }

  // The count is raised before it is used as an index, so the first player lands in slot 1.
  // Clearing the sort flags keeps an order noted before the addition from being taken as current.
  void AddPlayer(int id, int position) {
    const int i = ++state->PlayerCount;
    state->Players[i].Id = static_cast<std::int16_t>(id);
    state->Players[i].Position = static_cast<std::int8_t>(position);
    state->PlayerSort.ClearFlags();
  }
  PlayerRecord& Player(int i) { return state->Players[i]; }

  // Week w of the season's file holds weeks[w]; weeks not named are empty.
  void WriteSeason(int season, const std::map<int, std::vector<StatEvent>>& weeks) {
    // The map is ordered by week, so its last key is the highest week named.
    const int last = weeks.empty() ? 0 : weeks.rbegin()->first;
    ByteWriter out;
    // A week's place in the file is its number, so unnamed weeks are written as empty records too.
    // With only week 2 named for season 95, records 1 and 3 to 17 are empty; without record 1,
    // week 2 would be read as week 1.
    for (int w = 1; w <= std::max(last, NflWeeksInSeason(season)); ++w) {
      WeekStatRecord rec;
      if (const auto it = weeks.find(w); it != weeks.end()) {
        // Events are 1-based as well, and Count is raised before the slot is filled.
        for (const StatEvent& e : it->second) rec.Events[++rec.Count] = e;
      }
      EncodeRecord(rec, out);
    }
    dir.Write("STATS" + std::to_string(season) + ".F95", out.Bytes());
  }

  // `points` per unit of a quarterback's category.
  void ScoreQb(int category, float points) {
    // Group 1 is the quarterbacks' group. With one point per unit, 100 passing yards score 100, so
    // expected totals can be added up by hand.
    ScoringRule& r = state->Doc.ScoringRules.At(1, category);
    r.Formula.IncQty = 1;
    r.Formula.IncPts = points;
  }

  // The host is declared before the state because the state is constructed with it and must be
  // destroyed first.
  test::TempDir dir;
  test::RecordingHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);
};

TEST_F(SeasonStatsTest, RangeRunsAcrossSeasonsWithTheirOwnLengths) {
  // Each week holds one event of its own player, id 1000 + season * 20 +
  // week, so the rows, created in order, name the weeks that were read.
  for (int season = 90; season <= 95; ++season) {
    std::map<int, std::vector<StatEvent>> weeks;
    // Seasons are 20 ids apart and have at most 18 weeks, so ids never collide: 93/18 gives 2878
    // and 94/1 gives 2881.
    for (int w = 1; w <= NflWeeksInSeason(season); ++w) weeks[w] = {Ev(1000 + season * 20 + w, PassingTd, 0)};
    WriteSeason(season, weeks);
  }
  struct Case {
    int s1, w1, s2, w2;
    std::vector<std::pair<int, int>> weeks;
  };
  // The first two cases cross a season's end, once after 18 weeks and once after 17. Using one
  // length for both would lose or invent a week.
  const Case cases[] = {
      {93, 17, 94, 2, {{93, 17}, {93, 18}, {94, 1}, {94, 2}}},
      {92, 16, 93, 1, {{92, 16}, {92, 17}, {93, 1}}},
      {95, 5, 95, 3, {{95, 5}}},  // the first week is always taken
      {95, 4, 95, 4, {{95, 4}}},
  };
  for (const Case& c : cases) {
    const SeasonStatsTable t = BuildSeasonStats(*state, c.s1, c.w1, c.s2, c.w2);
    std::vector<int> ids;
    for (int i = 1; i <= t.Count(); ++i) ids.push_back(t[i].PlayerId);
    std::vector<int> expected;
    for (const auto& [s, w] : c.weeks) expected.push_back(1000 + s * 20 + w);
    EXPECT_EQ(ids, expected) << c.s1 << "/" << c.w1 << ".." << c.s2 << "/" << c.w2;
  }
  const SeasonStatsTable whole = BuildSeasonStats(*state, 90, 1, 95, 17);
  // Six seasons of 17 weeks and the one extra week make 103 rows.
  EXPECT_EQ(whole.Count(), 6 * 17 + 1);  // 1993 has 18 weeks
}

TEST_F(SeasonStatsTest, RangeOutsideTheSeasonsIsRefused) {
  // One bound is broken at a time: season below 90, season above 95, week 0 and week 22. No season
  // file exists here, so without the range check the build would find nothing to add instead of
  // throwing.
  const int bad[][4] = {{89, 1, 95, 1}, {90, 1, 96, 1}, {95, 0, 95, 1}, {95, 1, 95, 22}};
  for (const auto& b : bad) {
    try {
      BuildSeasonStats(*state, b[0], b[1], b[2], b[3]);
      // ADD_FAILURE records the failure and lets the loop go on to the remaining ranges, where
      // FAIL would leave the test.
      ADD_FAILURE() << b[0] << "/" << b[1] << ".." << b[2] << "/" << b[3];
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), RunErrorKind::RangeCheck);
    }
  }
}

TEST_F(SeasonStatsTest, EventsAddToTheirGroupAndNflPoints) {
  constexpr int kQb = 1001, kK = 1005, kD = 7, kSt = 108, kOl = 206, kUnknown = 5000;
  AddPlayer(kQb, 1);
  AddPlayer(kK, 5);
  AddPlayer(kD, 9);
  AddPlayer(kSt, 8);
  AddPlayer(kOl, 6);
  WriteSeason(95,
              {{1,
                {
                    Ev(kQb, Passing, 250, 30, 20, 2),  // passing: attempts, completions, interceptions
                    Ev(kQb, PassingTd, 12),
                    Ev(kQb, PassingTd, 40),
                    Ev(kQb, Rushing, 15, 4),
                    Ev(kQb, RushingTd, 1),
                    Ev(kQb, TwoPointConversions, 0, 1, 0, 0),  // a two-point pass
                    Ev(kQb, DefenseRushing, 99, 9, 9, 9),  // a defense event of a quarterback: no statistic
                    Ev(kK, FieldGoal, 47),
                    Ev(kK, FieldGoal, -52),
                    Ev(kK, FieldGoal, 0),
                    Ev(kK, FieldGoal, 51),
                    Ev(kK, FieldGoal, 20),
                    Ev(kK, ExtraPoints, 0, 3, 1),
                    Ev(kD, DefensePassing, 180, 17, 1),  // points against 17, a safety
                    Ev(kD, DefenseRushing, 95, 2, 1, 4),
                    Ev(kD, DefensiveTd, 0),
                    Ev(8, SpecialTeams, 120, 1, 1),  // the file names special teams by their NFL team
                    Ev(8, SpecialTeamsTd, 0),
                    Ev(kOl, PassingTd, 5),           // no statistics group: NFL points only
                    Ev(kUnknown, Receiving, 30, 3),  // not in the player table: position 0
                }}});
  const SeasonStatsTable t = BuildSeasonStats(*state, 95, 1, 95, 1);
  // Events of one player add to one row, so twenty events give six rows: quarterback, kicker,
  // defense, special teams, lineman and the unknown player.
  ASSERT_EQ(t.Count(), 6);

  const SeasonStatsRow& qb = t[FindStatsRow(t, kQb)];
  EXPECT_EQ(qb.Group, kStatsGroupOffense);
  // Two passing touchdowns, a rushing touchdown and a two-point pass make 20.
  EXPECT_EQ(qb.NflPoints, 6 + 6 + 6 + 2);
  EXPECT_EQ(qb.PassAttempts, 30);
  EXPECT_EQ(qb.PassCompletions, 20);
  EXPECT_EQ(qb.PassYards, 250);
  EXPECT_EQ(qb.PassInterceptions, 2);
  EXPECT_EQ(qb.PassTDs, 2);
  EXPECT_EQ(qb.Rushes, 4);
  EXPECT_EQ(qb.RushYards, 15);
  EXPECT_EQ(qb.RushTDs, 1);
  EXPECT_EQ(qb.TwoPtPass, 1);
  EXPECT_EQ(qb.DefInterceptions + qb.RushYardsAllowed, 0);

  const SeasonStatsRow& k = t[FindStatsRow(t, kK)];
  EXPECT_EQ(k.Group, kStatsGroupKicker);
  // The sign of the value tells a made kick from a missed one, and its size picks the bucket: 20,
  // 47 and 51 are made, -52 is missed from 50 or more.
  EXPECT_EQ(k.FGMadeUnder35, 1);
  EXPECT_EQ(k.FGMade35To49, 1);
  EXPECT_EQ(k.FGMade50Plus, 1);
  EXPECT_EQ(k.FGMissedUnder35, 1);  // distance 0
  EXPECT_EQ(k.FGMissed35To49, 0);
  EXPECT_EQ(k.FGMissed50Plus, 1);
  // The miss from 52 is longer but does not count.
  EXPECT_EQ(k.LongestFG, 51);
  EXPECT_EQ(k.ExtraPointsMade, 3);
  EXPECT_EQ(k.ExtraPointsMissed, 1);
  EXPECT_EQ(k.NflPoints, 3 * 3 + 3);

  const SeasonStatsRow& d = t[FindStatsRow(t, kD)];
  EXPECT_EQ(d.Group, kStatsGroupDefense);
  EXPECT_EQ(d.NflPoints, 2 + 6);
  EXPECT_EQ(d.Safeties, 1);
  EXPECT_EQ(d.PointsAgainst, 17);
  EXPECT_EQ(d.PassYardsAllowed, 180);
  EXPECT_EQ(d.RushYardsAllowed, 95);
  EXPECT_EQ(d.DefInterceptions, 2);
  EXPECT_EQ(d.FumbleRecoveries, 1);
  EXPECT_EQ(d.Sacks, 4);
  EXPECT_EQ(d.DefensiveTDs, 1);

  // Events filed under team 8 end up in the row of player 108, which is 100 plus the team number.
  const SeasonStatsRow& st = t[FindStatsRow(t, kSt)];
  EXPECT_EQ(st.Group, kStatsGroupSpecialTeams);
  EXPECT_EQ(st.ReturnYards, 120);
  EXPECT_EQ(st.TwoPtMade, 1);
  EXPECT_EQ(st.TwoPtMissed, 1);
  EXPECT_EQ(st.STTDs, 1);
  EXPECT_EQ(st.NflPoints, 2 + 6);

  const SeasonStatsRow& ol = t[FindStatsRow(t, kOl)];
  // The lineman still gets a row, because NFL points are added whatever the group; his touchdown
  // pass raises no passing statistic.
  EXPECT_EQ(ol.Group, kStatsGroupNone);
  EXPECT_EQ(ol.NflPoints, 6);
  EXPECT_EQ(ol.PassTDs, 0);

  const SeasonStatsRow& unknown = t[FindStatsRow(t, kUnknown)];
  EXPECT_EQ(unknown.Group, kStatsGroupOffense);
  EXPECT_EQ(unknown.Receptions, 3);
  EXPECT_EQ(unknown.RecYards, 30);
  // An id without a row gives 0, which is no valid row number, so callers must test it before
  // indexing.
  EXPECT_EQ(FindStatsRow(t, 1234), 0);
}

TEST_F(SeasonStatsTest, StarterPointsCountOnlyInTheLineUpSeason) {
  // The starter flags are this league's 1995 line-ups: week 2 of 1994 must
  // not count as a started week because the player starts in week 2 of 1995.
  constexpr int kQb = 1001;
  AddPlayer(kQb, 1);
  Player(1).StarterFlags[2] = 1;
  ScoreQb(1, 1);  // passing yards
  WriteSeason(94, {{2, {Ev(kQb, Passing, 100)}}, {3, {Ev(kQb, Passing, 7)}}});
  WriteSeason(95, {{1, {Ev(kQb, Passing, 40)}}, {2, {Ev(kQb, Passing, 30)}}});
  const SeasonStatsTable t = BuildSeasonStats(*state, 94, 2, 95, 2);
  ASSERT_EQ(t.Count(), 1);
  // All four weeks count here: 100 + 7 + 40 + 30. StarterPoints takes just the 30 of week 2 in
  // 1995.
  EXPECT_EQ(t[1].FantasyPoints, 177.0f);
  EXPECT_EQ(t[1].StarterPoints, 30.0f);
}

TEST_F(SeasonStatsTest, FantasyPointsOfEveryScoredRowCount) {
  // The week has more player runs than the player table has players; the
  // quarterback's negative points sort below the unknown player's 0 and
  // must still be added.
  constexpr int kQb = 1001;
  AddPlayer(kQb, 1);
  ScoreQb(6, -1);  // interceptions
  WriteSeason(95, {{1, {Ev(kQb, Passing, 0, 0, 0, 3), Ev(5000, Receiving, 10, 1)}}});
  const SeasonStatsTable t = BuildSeasonStats(*state, 95, 1, 95, 1);
  EXPECT_EQ(t[FindStatsRow(t, kQb)].FantasyPoints, -3.0f);
}

TEST_F(SeasonStatsTest, MoreThanTheTableHoldsIsRefused) {
  std::map<int, std::vector<StatEvent>> weeks;
  for (int w = 1; w <= 3; ++w) {
    // Ids run from 2000 to 4099 without repeats. The first two weeks fill 1400 rows, and the third
    // runs past the limit of 1500 after 100 more.
    for (int i = 0; i < 700; ++i) weeks[w].push_back(Ev(2000 + (w - 1) * 700 + i, Rushing, 1, 1));
  }
  WriteSeason(90, weeks);
  try {
    BuildSeasonStats(*state, 90, 1, 90, 3);
    FAIL() << "2100 players accepted";
  } catch (const RunError& e) {
    EXPECT_NE(std::string(e.what()).find("1500"), std::string::npos) << e.what();
  }
  // Two weeks of 700 players fit.
  EXPECT_EQ(BuildSeasonStats(*state, 90, 1, 90, 2).Count(), 1400);
}

TEST_F(SeasonStatsTest, MissingSeasonFileAddsNothing) {
  AddPlayer(1001, 1);
  WriteSeason(95, {{1, {Ev(1001, PassingTd, 0)}}});
  // The range starts in the last week of 1994, for which no file was written. That costs one beep,
  // and the build goes on to 1995.
  const SeasonStatsTable t = BuildSeasonStats(*state, 94, 17, 95, 1);
  ASSERT_EQ(t.Count(), 1);
  EXPECT_EQ(t[1].PassTDs, 1);
  EXPECT_EQ(host.Count(test::HostEvent::Beep), 1);
}

// ------------------------------------------------------------------ sorting

class SeasonStatsSortTest : public SeasonStatsTest {
 protected:
  // Rows with the given (PassTDs, PassYards, NflPoints), ids 1..n in order.
  SeasonStatsTable Rows(const std::vector<std::array<int, 3>>& values) {
    // The third value comes on top of the 6 NFL points each touchdown brings, so {1, 300, 1} ends
    // with 7. The Passing event is written for every row, which gives a player without touchdowns
    // a row too.
    std::map<int, std::vector<StatEvent>> weeks;
    int id = 1000;
    for (const auto& v : values) {
      ++id;
      for (int i = 0; i < v[0]; ++i) weeks[1].push_back(Ev(id, PassingTd, 0));
      weeks[1].push_back(Ev(id, Passing, v[1]));
      for (int i = 0; i < v[2]; ++i) weeks[1].push_back(Ev(id, ExtraPoints, 0, 1));
      AddPlayer(id, 1);
    }
    WriteSeason(95, weeks);
    return BuildSeasonStats(*state, 95, 1, 95, 1);
  }

  static std::vector<int> Ids(const SeasonStatsTable& t) {
    std::vector<int> ids;
    for (int i = 1; i <= t.Count(); ++i) ids.push_back(t[i].PlayerId - 1000);
    return ids;
  }
};

TEST_F(SeasonStatsSortTest, ThreeDescendingKeysKeepEqualRowsInOrder) {
  // Passing TDs, then Passing Yards, then NFL Points; 4 and 5 are equal in
  // all three and keep their order.
  SeasonStatsTable t = Rows({{1, 300, 0}, {2, 100, 0}, {2, 250, 0}, {1, 300, 1}, {1, 300, 1}, {0, 999, 0}});
  // Keys 7, 4 and 1 are the three named above. Two touchdowns put 3 (250 yards) before 2 (100
  // yards); then 4 and 5 with 7 NFL points precede 1 with 6; row 6 is last despite its 999 yards.
  SortSeasonStats(t, 7, 4, 1);
  EXPECT_EQ(Ids(t), (std::vector<int>{3, 2, 4, 5, 1, 6}));
  // The rows are still found by player after moving.
  for (int i = 1; i <= t.Count(); ++i) EXPECT_EQ(FindStatsRow(t, t[i].PlayerId), i);
}

TEST_F(SeasonStatsSortTest, FewRowsAndKeysOfOtherGroups) {
  SeasonStatsTable one = Rows({{1, 10, 0}});
  SortSeasonStats(one, 1, 2, 3);
  EXPECT_EQ(Ids(one), std::vector<int>{1});
  SeasonStatsTable none;
  SortSeasonStats(none, 1, 2, 3);
  EXPECT_EQ(none.Count(), 0);

  SeasonStatsRow rb;
  rb.Group = kStatsGroupOffense;
  rb.RushYards = 80;
  rb.RecYards = 20;
  // A key that belongs to another group reads as 0, so mixed tables can still be sorted by it. Key
  // 3 adds rushing and receiving yards, 80 + 20.
  EXPECT_EQ(SeasonStatsKeyValue(rb, 15), 0.0);  // Field Goals
  EXPECT_EQ(SeasonStatsKeyValue(rb, 3), 100.0);
  EXPECT_THROW(SeasonStatsKeyValue(rb, 28), RunError);
  // The table has a single row and needs no sorting, yet a bad key is still refused.
  EXPECT_THROW(SortSeasonStats(one, 0, 1, 1), RunError);
}

}  // namespace
}  // namespace vexa
