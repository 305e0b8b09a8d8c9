// Stepping through the draft, the resume point, the auction money left, the
// roster counts, the refusals of a draft and the pick writes of the live
// draft.
#include <gtest/gtest.h>

#include "engine/DraftBoard.h"
#include "engine/LeagueFiles.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RosterFixture.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

// Rounds 1 and 3 of three picks around an empty round 2; round 4 is left
// from an earlier setup, above NumRounds.
LeagueRecord GappedDraft() {
  LeagueRecord league;
  league.NumRounds = 3;
  league.DraftRounds[1].PickCount = 3;
  league.DraftRounds[3].PickCount = 3;
  // A search that ran on through the table instead of stopping at NumRounds would land on pick 4-1
  // here, so this round shows whether the upper limit is kept.
  league.DraftRounds[4].PickCount = 3;
  return league;
}

// The result 0-0 means that there is no such pick. Empty rounds are crossed in both directions, so
// 1-3 and 3-1 are neighbours here although a whole round number lies between them.
TEST(DraftBoardOrder, PrevAndNextStepOverEmptyRoundsAndStopAtTheEnds) {
  const LeagueRecord league = GappedDraft();
  struct Case {
    DraftPickRef current, prev, next;
  };
  const Case cases[] = {
      {{1, 1}, {0, 0}, {1, 2}},  // the first pick has none before it
      {{1, 3}, {1, 2}, {3, 1}},  // round 2 has no picks
      {{3, 1}, {1, 3}, {3, 2}},
      {{3, 3}, {3, 2}, {0, 0}},  // round 4 is above NumRounds: the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPrevPick(league, c.current), c.prev) << c.current.Round << "-" << c.current.Pick;
    EXPECT_EQ(FindNextPick(league, c.current), c.next) << c.current.Round << "-" << c.current.Pick;
  }

  // No earlier round with a pick: nothing before pick 1 of round 3.
  LeagueRecord late = league;
  // Now rounds 1 and 2 are both empty, so a backward search from 3-1 runs out of rounds. It has to
  // report 0-0 and not a pick of a round that has none.
  late.DraftRounds[1].PickCount = 0;
  EXPECT_EQ(FindPrevPick(late, {3, 1}), (DraftPickRef{0, 0}));
}

// Only the part of the saved point that is out of range is replaced. A bad round becomes 1 and
// keeps its pick, so 4-2 opens at 1-2; a bad pick becomes 1 and keeps its round, so 3-4 opens at
// 3-1. A round without picks can't be mended that way and moves on to the next pick of the draft.
TEST(DraftBoardOrder, ResumePointFallsBackToAPickOfTheDraft) {
  LeagueRecord league = GappedDraft();
  struct Case {
    int round, pick;
    DraftPickRef expected;
  };
  const Case cases[] = {
      {3, 2, {3, 2}},  // a saved pick opens as it is
      {0, 2, {1, 2}},  // round 0
      {4, 2, {1, 2}},  // above NumRounds
      {1, 0, {1, 1}},  // pick 0
      {3, 4, {3, 1}},  // above the round's pick count
      {2, 1, {3, 1}},  // a round without picks: the next pick of the draft
  };
  for (const Case& c : cases) {
    // The cases share one league, so both fields are set on each pass. The casts lose nothing, as
    // the table holds no number above 4.
    league.ResumeRound = static_cast<std::uint8_t>(c.round);
    league.ResumePick = static_cast<std::uint8_t>(c.pick);
    EXPECT_EQ(DraftResumePick(league), c.expected) << c.round << "-" << c.pick;
  }

  // With nothing after it, an empty round goes back to the first pick.
  league.DraftRounds[3].PickCount = 0;
  // Round 1 is now the only round with picks inside NumRounds. Round 4 still has three, but it may
  // not serve as the next pick, so the resume point wraps to 1-1.
  league.ResumeRound = 3;
  league.ResumePick = 1;
  EXPECT_EQ(DraftResumePick(league), (DraftPickRef{1, 1}));
}

// The money left is TeamSalary less the amounts of the team's picks that come before the given
// one. The amount of the given pick itself is not taken off.
TEST(DraftBoardAuction, MoneyLeftCountsOnlyTheTeamsEarlierPicks) {
  test::RosterFixture f;
  State& s = f.s;
  s.Doc.League.TeamSalary = Real6::FromDouble(100);
  s.Doc.League.NumRounds = 2;
  for (int r = 1; r <= 2; ++r) {
    s.Doc.League.DraftRounds[r].PickCount = 3;
    for (int k = 1; k <= 3; ++k) {
      s.Doc.League.DraftRounds[r].Picks[k].Team = static_cast<std::int8_t>(k);
      // Each price spells its pick, 11 to 13 in round 1 and 21 to 23 in round 2, so a wrong total
      // tells which pick was counted or missed.
      s.Doc.Auction.Amounts[r][k] = Real6::FromDouble(r * 10 + k);
    }
  }
  s.Doc.League.DraftRounds[2].Picks[1].Team = 2;  // team 2 holds two picks before 2-2

  // Round 1 in full, then the picks before the current one; made or not.
  EXPECT_DOUBLE_EQ(AuctionMoneyLeft(s, 2, {2, 2}), 100 - 12 - 21);
  // One pick further on, 2-2 itself has become an earlier pick of team 2: 12 + 21 + 22 = 55 is
  // spent and 45 is left.
  EXPECT_DOUBLE_EQ(AuctionMoneyLeft(s, 2, {2, 3}), 100 - 12 - 21 - 22);
  // Team 3 also holds 2-3 at 23, but that pick comes after 2-2, so only the 13 of round 1 counts
  // and 87 is left.
  EXPECT_DOUBLE_EQ(AuctionMoneyLeft(s, 3, {2, 2}), 100 - 13);
  // Team 1 owns pick 1-1 at 11, yet nothing comes before the first pick, so the full salary is
  // still there.
  EXPECT_DOUBLE_EQ(AuctionMoneyLeft(s, 1, {1, 1}), 100);
  // Team 0 owns none of the picks, so asking for it is harmless and gives the whole salary.
  EXPECT_DOUBLE_EQ(AuctionMoneyLeft(s, 0, {2, 3}), 100);
}

TEST(DraftBoardRoster, CountsPositionsOneToTwelveWithTightEndsAsReceiversOnRequest) {
  test::RosterFixture f;
  RosterList roster;
  // The last two values lie just outside the counted range on either side. They must be skipped
  // and not counted in slots 0 and 13, which exist in the result and stay zero.
  const std::int8_t positions[] = {kPosWR, kPosTE, kPosTE, kPosDB, 0, 13};
  for (std::int8_t p : positions) {
    // The id uses the count before it is raised, which gives 100 to 105. The ids have to differ
    // because a roster entry holds only the id, and the position is found through it.
    const int i = f.AddPlayer(static_cast<std::int16_t>(100 + roster.Count), p);
    // Roster entries start at 1, so the count is raised first and then serves as the index of the
    // new entry.
    roster[++roster.Count].PlayerId = f.s.Players[i].Id;
  }
  const RosterPositionCounts plain = CountRosterPositions(f.s, roster, false);
  EXPECT_EQ(plain[kPosWR], 1);
  EXPECT_EQ(plain[kPosTE], 2);
  EXPECT_EQ(plain[kPosDB], 1);
  EXPECT_EQ(plain[0], 0);
  EXPECT_EQ(plain[13], 0);
  // Merging moves the tight ends instead of copying them: 1 receiver and 2 tight ends give 3
  // receivers and 0 tight ends, so nobody is counted twice.
  const RosterPositionCounts merged = CountRosterPositions(f.s, roster, true);
  EXPECT_EQ(merged[kPosWR], 3);
  EXPECT_EQ(merged[kPosTE], 0);

  LeagueRecord league;
  // This picks the position whose maximum applies to a player. It has to follow the same flag as
  // the merged count, or a merged count would be held against the wrong maximum.
  EXPECT_EQ(DraftLimitPosition(league, kPosTE), kPosTE);
  league.TEequalWR = true;
  EXPECT_EQ(DraftLimitPosition(league, kPosTE), kPosWR);
}

TEST(DraftBoardRefusals, ChecksPlayerTeamTakenAndPositionMaximumInThatOrder) {
  test::RosterFixture f;
  State& s = f.s;
  // AddPlayer returns the player's index in the table, counted from 1. The six players here take 1
  // to 6, which is why the case with index 7 is past the end.
  const int qb = f.AddPlayer(401, kPosQB);
  const int taken = f.AddPlayer(402, kPosRB);
  const int te = f.AddPlayer(403, kPosTE);
  const int unassigned = f.AddPlayer(404, 0);
  const int thirteen = f.AddPlayer(405, 13);
  const int noMax = f.AddPlayer(406, kPosK);
  s.Players[taken].RosterStatus = RosterStatusCode::Active;
  s.Doc.League.RosterMax[kPosQB] = 2;
  s.Doc.League.RosterMax[kPosRB] = 5;
  // The receiver maximum of 1 and the tight end maximum of 5 differ on purpose of the last tight
  // end cases: with one receiver on the roster, the same tight end passes under his own limit and
  // is refused under the shared one.
  s.Doc.League.RosterMax[kPosWR] = 1;
  s.Doc.League.RosterMax[kPosTE] = 5;
  s.Doc.League.RosterMax[kPosK] = 0;  // warns at every draft of a kicker

  struct Case {
    const char* what;
    int player, team;
    // These are the players already on the roster before the pick. A position is full once the
    // count has reached the maximum, so with a maximum of 2 a count of 1 passes while 2 and 3 are
    // refused.
    std::int8_t qbs, wrs;
    bool teEqualWr;
    DraftRefusal expected;
  };
  // The order of the checks shows where two refusals apply at once: a taken player with team 0
  // gives NoTeam, so the team is looked at before the player's status.
  const Case cases[] = {
      {"no player chosen", 0, 1, 0, 0, false, DraftRefusal::NoPlayer},
      {"past the table", 7, 1, 0, 0, false, DraftRefusal::NoPlayer},
      {"no team chosen", qb, 0, 0, 0, false, DraftRefusal::NoTeam},
      {"a stray team shows as none", qb, -1, 0, 0, false, DraftRefusal::NoTeam},
      {"taken, and no team: the team is asked for", taken, 0, 0, 0, false, DraftRefusal::NoTeam},
      {"taken", taken, 1, 0, 0, false, DraftRefusal::PlayerTaken},
      {"below the maximum", qb, 1, 1, 0, false, DraftRefusal::None},
      {"at the maximum", qb, 1, 2, 0, false, DraftRefusal::PositionFull},
      {"above the maximum", qb, 1, 3, 0, false, DraftRefusal::PositionFull},
      {"a maximum of 0", noMax, 2, 0, 0, false, DraftRefusal::PositionFull},
      {"a tight end on his own", te, 1, 0, 1, false, DraftRefusal::None},
      {"a tight end with the receivers", te, 1, 0, 1, true, DraftRefusal::PositionFull},
      {"position 0 has no maximum", unassigned, 1, 0, 0, false, DraftRefusal::None},
      {"position 13 has no maximum", thirteen, 1, 0, 0, false, DraftRefusal::None},
  };
  for (const Case& c : cases) {
    // The state is shared by the cases, so the flag is set on every pass, or one case's setting
    // would carry over into the next.
    s.Doc.League.TEequalWR = c.teEqualWr;
    RosterPositionCounts counts{};
    counts[kPosQB] = c.qbs;
    counts[kPosWR] = c.wrs;
    EXPECT_EQ(CheckDraftPick(s, c.player, c.team, counts), c.expected) << c.what;
  }
}

TEST(DraftBoardRefusals, TakenPlayersAreRefusedByTheBeepAlone) {
  EXPECT_EQ(DraftRefusalText(DraftRefusal::NoPlayer), "You need to Select a Player");
  EXPECT_EQ(DraftRefusalText(DraftRefusal::NoTeam), "You need to Select a Team");
  EXPECT_EQ(DraftRefusalText(DraftRefusal::PositionFull),
            "You can't Draft any more Players at this Position");
  // A refusal can have an empty text, the same as None has. Callers must therefore decide by the
  // DraftRefusal value and not by whether there is a text to show.
  EXPECT_EQ(DraftRefusalText(DraftRefusal::PlayerTaken), "");
  EXPECT_EQ(DraftRefusalText(DraftRefusal::None), "");
}

TEST(DraftBoardPicks, ReplacingAndClearingAPickFreeTheirPlayers) {
  test::RosterFixture f;
  State& s = f.s;
  const int first = f.AddPlayer(201, kPosQB);
  const int second = f.AddPlayer(202, kPosRB);
  s.Doc.League.NumRounds = 1;
  s.Doc.League.DraftRounds[1].PickCount = 2;
  s.Doc.League.DraftRounds[1].Picks[1].Team = 1;

  // The pick was set up for team 1 but is made for team 5, and the recorded pick carries the team
  // that was passed in.
  RecordDraftPick(s, {1, 1}, first, 5);
  EXPECT_EQ(s.Doc.League.DraftRounds[1].Picks[1], (DraftPick{5, 201}));
  EXPECT_EQ(s.Players[first].RosterStatus, RosterStatusCode::Active);

  // Recording over a filled pick has to free the earlier player first. Otherwise he would stay
  // Active with no pick pointing to him and could not be drafted again.
  RecordDraftPick(s, {1, 1}, second, 5);
  EXPECT_EQ(s.Doc.League.DraftRounds[1].Picks[1].PlayerId, 202);
  EXPECT_EQ(s.Players[first].RosterStatus, RosterStatusCode::Available);
  EXPECT_EQ(s.Players[second].RosterStatus, RosterStatusCode::Active);

  // Clearing removes the player but keeps team 5, so the pick still shows whose turn it is.
  ClearDraftPick(s, {1, 1});
  EXPECT_EQ(s.Doc.League.DraftRounds[1].Picks[1], (DraftPick{5, 0}));
  EXPECT_EQ(s.Players[second].RosterStatus, RosterStatusCode::Available);
}

TEST(DraftBoardPicks, OnlyAnAuctionDraftRecordsThePriceAndItSurvivesSavingAndOpening) {
  test::RecordingHost host;
  test::TempDir programDir;
  test::TempDir dataDir;
  programDir.Write("PLAYERS.F95", test::DatabaseImage({test::MakeFileRecord(1001, "SMITH, BOB", kPosQB, 3),
                                                       test::MakeFileRecord(1002, "JONES, AL", kPosRB, 7)}));
  State s(host);
  // CreateNewLeague takes the players from this folder, so it has to be set before the call; the
  // two lookups below depend on it.
  s.ProgramDir = programDir.Path();
  CreateNewLeague(s);
  const int smith = FindPlayerIndex(s, 1001);
  const int jones = FindPlayerIndex(s, 1002);
  // Index 0 means not found. The test stops here in that case, as the steps below would otherwise
  // record picks for no player.
  ASSERT_TRUE(smith != 0 && jones != 0);
  s.Doc.League.NumTeams = 2;
  s.Doc.League.NumRounds = 1;
  s.Doc.League.DraftRounds[1].PickCount = 2;

  // The league is not an auction yet, so the pick is recorded and the price of 12.5 is dropped.
  RecordDraftPick(s, {1, 1}, smith, 1, 12.5);
  EXPECT_TRUE(s.Doc.Auction.AllZero());
  s.Doc.League.AuctionDraft = true;
  // An old price is put in place first, so the check can tell replacing, which gives 7.25, from
  // adding, which would give 10.25.
  s.Doc.Auction.Amounts[1][2] = Real6::FromDouble(3);
  RecordDraftPick(s, {1, 2}, jones, 2, 7.25);
  EXPECT_EQ(s.Doc.League.DraftRounds[1].Picks[2], (DraftPick{2, 1002}));
  EXPECT_DOUBLE_EQ(s.Doc.Auction.Amounts[1][2].ToDouble(), 7.25);

  s.LeagueFileName = dataDir.File("DRAFT.FL5");
  s.LeagueChanged = true;
  SaveLeague(s);
  ReleaseLeagueFiles(s);  // the program ends before the next one opens the league
  State loaded(host);
  loaded.ProgramDir = programDir.Path();
  LoadLeague(loaded, dataDir.File("DRAFT.FL5"));
  EXPECT_EQ(loaded.Doc.League.DraftRounds[1].Picks[1], (DraftPick{1, 1001}));
  EXPECT_EQ(loaded.Doc.League.DraftRounds[1].Picks[2], (DraftPick{2, 1002}));
  EXPECT_DOUBLE_EQ(loaded.Doc.Auction.Amounts[1][1].ToDouble(), 0);
  EXPECT_DOUBLE_EQ(loaded.Doc.Auction.Amounts[1][2].ToDouble(), 7.25);
}

TEST(DraftBoardPlayers, ListLineMarksRookiesAndSearchFindsTheFirstNameWithThePrefix) {
  test::RosterFixture f;
  State& s = f.s;
  const int smith = f.AddPlayer(301, kPosRB, "SMITH,EMMITT", 9);
  f.AddPlayer(302, kPosQB, "SMIRNOV,IVAN", 0);
  const int rookie = f.AddPlayer(303, kPosK, "QUINN,AL", 9);
  s.Players[smith].NflTeam = 9;
  s.Players[rookie].NflTeam = 9;
  s.Players[rookie].NflDraftYear = 95;
  // The nickname is read from the table the line is built from, so the expected text follows the
  // table if a name changes.
  const std::string nickname = NflTeamTable()[9].Nickname.Str();

  // The position starts after 22 characters in both lines. SMITH,EMMITT has 12 and is padded by
  // 10; QUINN,AL has 8 and is padded by 11, as the rookie mark takes the last 3.
  EXPECT_EQ(DraftPlayerLine(s, smith), "SMITH,EMMITT          RB " + nickname);
  EXPECT_EQ(DraftPlayerLine(s, rookie), "QUINN,AL           (R)K  " + nickname);

  // Both names start with SMI, and SMIRNOV would come first by alphabet. The answer is SMITH
  // because the search goes by table order.
  EXPECT_EQ(FindPlayerByNamePrefix(s, "SMI"), smith);
  EXPECT_EQ(FindPlayerByNamePrefix(s, "SMIR"), 2);
  // Without a match the result is 0 and not the nearest name.
  EXPECT_EQ(FindPlayerByNamePrefix(s, "SMIQ"), 0);
}

}  // namespace
}  // namespace vexa
