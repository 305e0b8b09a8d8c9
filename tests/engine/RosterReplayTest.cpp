#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/RosterReplay.h"
#include "support/RosterFixture.h"

namespace vexa {
namespace {

using test::HostEvent;
using test::RosterFixture;

bool Contains(const std::vector<std::int16_t>& ids, std::int16_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One league whose moves spread over several weeks; each row asks where one
// player stands at one current week.
class SeasonReplay : public RosterFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::int16_t id = 1000; id <= 1006; ++id) AddPlayer(id);
    Keeper(1, 1004);
    Pick(1, 3, 1000);
    Pick(1, 2, 1002);
    Pick(2, 1, 1005);
    s.Doc.League.NumRounds = 1;  // round 2 is set up but not in use
    Log(1, 1, TransactionKind::PutInProtectedPool, 1004);
    Log(2, 2, TransactionKind::PutOnIR, 1002);
    Log(2, 2, TransactionKind::IRReplacement, 1003);
    Trade(2, 1, 4, 1004);
    Log(4, 3, TransactionKind::Dropped, 1000);
    Log(6, 2, TransactionKind::PickedUp, 1001);
  }
};

struct Standing {
  int week;
  std::int16_t id;
  int team;  // also the only roster among teams 1..4 that holds him
  RosterStatusCode status;
};

TEST_F(SeasonReplay, StatusTeamAndRosterFollowTheMovesUpToTheCurrentWeek) {
  const Standing table[] = {
      // drafted by team 3, dropped in week 4
      {3, 1000, 3, RosterStatusCode::Active},
      {4, 1000, 0, RosterStatusCode::Available},
      {7, 1000, 0, RosterStatusCode::Available},
      // a pick-up dated week 6 has no effect before week 6
      {5, 1001, 0, RosterStatusCode::Available},
      {6, 1001, 2, RosterStatusCode::Active},
      // injured reserve keeps the player on the roster; the replacement joins
      {1, 1002, 2, RosterStatusCode::Active},
      {2, 1002, 2, RosterStatusCode::InjuredReserve},
      {2, 1003, 2, RosterStatusCode::IRReplacement},
      // a keeper protected in week 1 and traded from team 1 to team 4 in week 2
      {1, 1004, 1, RosterStatusCode::Protected},
      {2, 1004, 4, RosterStatusCode::Protected},
      {9, 1004, 4, RosterStatusCode::Protected},
      // a pick of a round beyond NumRounds counts for nothing
      {9, 1005, 0, RosterStatusCode::Available},
  };
  for (const Standing& row : table) {
    SCOPED_TRACE(testing::Message() << "week " << row.week << ", player " << row.id);
    SetCurrentWeek(s, row.week);
    RebuildRosterStatus(s);
    EXPECT_EQ(Player(row.id).FantasyTeam, row.team);
    EXPECT_EQ(Player(row.id).RosterStatus, row.status);
    for (int team = 1; team <= 4; ++team)
      EXPECT_EQ(Contains(Roster(team), row.id), team == row.team) << "team " << team;
  }
  EXPECT_EQ(host.Count(HostEvent::Beep), 0);
}

TEST_F(SeasonReplay, RebuildStartsFromScratchAndRestoresTheNflTeam) {
  PlayerRecord& stale = s.Players[7];  // 1006: on no team at all
  stale.FantasyTeam = 5;
  stale.RosterStatus = RosterStatusCode::Active;
  stale.StoredNflTeam = 12;
  stale.NflTeam = 3;
  RebuildRosterStatus(s);
  EXPECT_EQ(stale.FantasyTeam, 0);
  EXPECT_EQ(stale.RosterStatus, RosterStatusCode::Available);
  EXPECT_EQ(stale.NflTeam, 12);
}

TEST(RosterReplay, TradeThereAndBackInOneWeekLeavesThePlayerWhereHeStarted) {
  RosterFixture f;
  f.AddPlayer(1000);
  f.Pick(1, 1, 1000);
  f.Trade(3, 1, 2, 1000);
  f.Trade(3, 2, 1, 1000);
  SetCurrentWeek(f.s, 3);
  RebuildRosterStatus(f.s);
  EXPECT_EQ(f.Player(1000).FantasyTeam, 1);
  EXPECT_EQ(f.Roster(1), std::vector<std::int16_t>{1000});
  EXPECT_TRUE(f.Roster(2).empty());
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 0);
}

TEST(RosterReplay, RemovingAPlayerWhoIsNotOnTheRosterBeepsAndChangesNothing) {
  RosterFixture f;
  f.AddPlayer(1000);
  f.AddPlayer(1001);
  f.Pick(1, 2, 1000);
  f.Log(1, 1, TransactionKind::Dropped, 1000);  // team 1 has nobody
  f.Log(1, 2, TransactionKind::Dropped, 1001);  // team 2 never had him
  f.Trade(1, 2, 3, 1001);                       // nor can it trade him away
  EXPECT_TRUE(f.Roster(1).empty());
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 1);
  EXPECT_EQ(f.Roster(2), std::vector<std::int16_t>{1000});
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 3);
}

TEST(RosterReplay, TeamWithoutPlayersGetsAnAllZeroList) {
  RosterFixture f;
  f.AddPlayer(1000);
  f.Pick(1, 1, 1000);
  f.s.Players[1].StarterFlags[1] = 1;
  ASSERT_EQ(BuildTeamRoster(f.s, 1).StarterCount, 1);
  for (int team : {0, 5}) {
    const RosterList roster = BuildTeamRoster(f.s, team);
    EXPECT_EQ(roster.Count, 0);
    EXPECT_EQ(roster.StarterCount, 0);
    for (const RosterEntry& e : roster.Entries) EXPECT_EQ(e, RosterEntry{});
  }
}

TEST(RosterReplay, RosterIsOrderedByPositionThenNameWithItsStarterMarks) {
  RosterFixture f;
  f.AddPlayer(2001, kPosRB, "SMITH, BOB");
  f.AddPlayer(2002, kPosQB, "YOUNG, STEVE");
  f.AddPlayer(2003, kPosRB, "ALLEN, MARCUS");
  f.AddPlayer(2004, kPosQB, "AIKMAN, TROY");
  f.AddPlayer(2005, kPosRB, "SMITH, BO");
  f.s.Players[1].StarterFlags[2] = 1;  // 2001
  f.s.Players[4].StarterFlags[2] = 1;  // 2004
  f.s.Players[2].StarterFlags[1] = 1;  // 2002, but only in week 1
  for (std::int16_t id = 2001; id <= 2005; ++id) f.Pick(1, 7, id);
  SetCurrentWeek(f.s, 2);

  EXPECT_EQ(f.Roster(7), (std::vector<std::int16_t>{2004, 2002, 2003, 2005, 2001}));
  const RosterList r = BuildTeamRoster(f.s, 7);
  EXPECT_EQ(r.StarterCount, 2);
  const int starters[] = {1, 0, 0, 0, 1};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(r[k].IsStarter, starters[k - 1]) << "entry " << k;
}

TEST(RosterReplay, RosterNeverHoldsMoreThanFiftyPlayers) {
  RosterFixture f;
  // 52 players join team 1 (keepers and picks); two of them are dropped in
  // week 2, so the roster is over capacity in week 1 only.
  for (int i = 0; i < 52; ++i) {
    const auto id = static_cast<std::int16_t>(3000 + i);
    f.AddPlayer(id, kPosWR, "WR " + std::to_string(10 + i));
    if (i < 12)
      f.Keeper(1, id);
    else
      f.Pick(1 + (i - 12) / 20, 1, id);
  }
  f.Log(2, 1, TransactionKind::Dropped, 3000);
  f.Log(2, 1, TransactionKind::Dropped, 3051);

  const auto week1 = f.Roster(1);
  EXPECT_EQ(week1.size(), 50u);
  EXPECT_EQ(std::set<std::int16_t>(week1.begin(), week1.end()).size(), 50u);

  SetCurrentWeek(f.s, 2);
  const auto week2 = f.Roster(1);
  std::vector<std::int16_t> expected;
  for (int i = 1; i <= 50; ++i) expected.push_back(static_cast<std::int16_t>(3000 + i));
  EXPECT_EQ(week2, expected);
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 0);
}

TEST(RosterReplay, OverCapacityTheLatestArrivalsAreCut) {
  RosterFixture f;
  // 52 players join team 1 and the first is dropped in the same week: the 51
  // left keep their order of arrival, so the last to arrive is the one cut.
  for (int i = 0; i < 52; ++i) {
    const auto id = static_cast<std::int16_t>(3000 + i);
    f.AddPlayer(id, kPosWR, "WR " + std::to_string(10 + i));
    if (i < 50) {
      f.Pick(1 + i / 20, 1, id);
    } else {
      f.Log(1, 1, TransactionKind::PickedUp, id);
    }
  }
  f.Log(1, 1, TransactionKind::Dropped, 3000);
  std::vector<std::int16_t> expected;
  for (int i = 1; i <= 50; ++i) expected.push_back(static_cast<std::int16_t>(3000 + i));
  EXPECT_EQ(f.Roster(1), expected);
}

// A removal moves the roster's last entry into the freed place, and the final
// sort keeps players equal on position and name in that order. Team 1 drafts
// 32001, 32002 and 32003 in that order; each case then moves players in week 1.
TEST(RosterReplay, RemovalLeavesItsPlaceToTheLastEntry) {
  struct Move {
    TransactionKind kind;
    std::int16_t id;
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;
    std::vector<std::int16_t> team1;
  };
  const Case cases[] = {
      {"the first dropped", {{TransactionKind::Dropped, 32001}}, {32003, 32002}},
      {"the first traded away", {{TransactionKind::Trade, 32001}}, {32003, 32002}},
      {"the last dropped", {{TransactionKind::Dropped, 32003}}, {32001, 32002}},
      {"a move to injured reserve keeps the order",
       {{TransactionKind::PutOnIR, 32001}},
       {32001, 32002, 32003}},
      {"an IR replacement takes the dropped player's place",
       {{TransactionKind::PutOnIR, 32001},
        {TransactionKind::IRReplacement, 32004},
        {TransactionKind::Dropped, 32001}},
       {32004, 32002, 32003}},
      {"two drops in a row", {{TransactionKind::Dropped, 32001}, {TransactionKind::Dropped, 32003}}, {32002}},
  };
  // Equal keys either way: one name and position for all, or no player
  // record at all.
  for (const bool inTable : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (inTable ? ", same name" : ", not in the table"));
      RosterFixture f;
      if (inTable)
        for (std::int16_t id = 32001; id <= 32004; ++id) f.AddPlayer(id, kPosRB, "SAME, NAME");
      for (std::int16_t id = 32001; id <= 32003; ++id) f.Pick(1, 1, id);
      for (const Move& m : c.moves) {
        if (m.kind == TransactionKind::Trade)
          f.Trade(1, 1, 2, m.id);
        else
          f.Log(1, 1, m.kind, m.id);
      }
      EXPECT_EQ(f.Roster(1), c.team1);
      const WeekRosters all = BuildWeekRosters(f.s);
      const RosterList& shared = all.Teams[1];
      std::vector<std::int16_t> ids;
      for (int k = 1; k <= shared.Count; ++k) ids.push_back(shared[k].PlayerId);
      EXPECT_EQ(ids, c.team1);
      EXPECT_EQ(f.host.Count(HostEvent::Beep), 0);
    }
  }
}

// Every team's roster from the one replay of the week is the list that team's
// own replay gives, also for a log with misses, trades to the giving team
// and team numbers outside the league.
TEST(RosterReplay, WeekRostersAreEachTeamsOwnRoster) {
  RosterFixture f;
  f.s.Doc.League.NumTeams = 4;
  for (std::int16_t id = 1000; id < 1040; ++id) {
    f.AddPlayer(id, static_cast<std::int8_t>(kPosQB + id % 3), "P " + std::to_string(id % 7));
    f.s.Players[f.s.PlayerCount].StarterFlags[3] = id % 2;
    if (id < 1030) f.Pick(1 + (id - 1000) / 4, 1 + id % 4, id);
  }
  f.Keeper(2, 1030);
  f.Log(1, 1, TransactionKind::Dropped, 1000);
  f.Log(1, 3, TransactionKind::PickedUp, 1000);
  f.Log(2, 3, TransactionKind::Dropped, 1031);  // not on team 3: a miss
  f.Trade(2, 2, 4, 1001);
  f.Trade(2, 4, 4, 1003);                         // to the giving team itself
  f.Log(2, 25, TransactionKind::PickedUp, 1032);  // no such team
  f.Log(3, 4, TransactionKind::IRReplacement, 1033);
  f.Log(3, 0, TransactionKind::PickedUp, 1034);
  f.Log(4, 1, TransactionKind::Dropped, 1004);  // after the current week
  SetCurrentWeek(f.s, 3);

  const WeekRosters all = BuildWeekRosters(f.s);
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 1);
  for (int team = 0; team <= kMaxTeams; ++team) {
    SCOPED_TRACE(team);
    const RosterList roster = BuildTeamRoster(f.s, team);
    EXPECT_EQ(roster.Count, all.Teams[team].Count);
    EXPECT_EQ(roster.StarterCount, all.Teams[team].StarterCount);
    EXPECT_EQ(roster.Entries, all.Teams[team].Entries);
  }
  EXPECT_EQ(f.host.Count(HostEvent::Beep), 2);  // team 3's own replay misses once more
}

TEST(RosterReplay, FindRosterIndexGivesTheFirstPositionOrZero) {
  const RosterEntry entries[] = {{5, 0}, {7, 1}, {7, 0}};
  EXPECT_EQ(FindRosterIndex(entries, 7), 2);
  EXPECT_EQ(FindRosterIndex(entries, 5), 1);
  EXPECT_EQ(FindRosterIndex(entries, 9), 0);
  EXPECT_EQ(FindRosterIndex({}, 5), 0);
}

}  // namespace
}  // namespace vexa
