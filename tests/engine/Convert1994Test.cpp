/*
 * Checks the conversion of a previous-season league file into the league already in memory.
 * File1994 builds a zeroed image and puts values at the file's offsets, and Convert1994Test
 * converts that image from memory into a league filled with recognisable old values, so that
 * replaced and kept fields can be told apart. Convert1994IntoSavedLeague works from disk instead:
 * it converts into a league that was saved and loaded, then saves and reopens the result. The
 * draft order and keepers are options of the call, and keepers count only together with the draft
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Convert1994.h"
#include "engine/LeagueFiles.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "support/LeagueSetFixture.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

// A previous-season league image, zero except what a test sets.
class File1994 {
 public:
  File1994() : bytes_(kLeague1994FileSize, 0) {}

  // Keeps the low eight bits, so -1 is stored as 0xFF. An offset outside the image throws through
  // at() and does not write past the buffer. Returning the object lets calls be chained.
  File1994& U8(std::size_t at, int v) {
    bytes_.at(at) = static_cast<std::uint8_t>(v);
    return *this;
  }
  // Low byte first: 400 = 0x0190 is stored as 0x90, 0x01. Negative values come out in two's
  // complement, -5 as 0xFB, 0xFF.
  File1994& I16(std::size_t at, int v) {
    U8(at, v & 0xFF);
    return U8(at + 1, (v >> 8) & 0xFF);
  }
  // Writes a length byte and then the characters. The length is not checked against the field, so
  // a long text would run into the fields after it.
  File1994& Str(std::size_t at, const std::string& s) {
    U8(at, static_cast<int>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) U8(at + 1 + i, static_cast<unsigned char>(s[i]));
    return *this;
  }
  // Each week takes 100 bytes, five for each of 20 teams, and both numbers count from 1. Week 2,
  // team 3 is at 5150 + 100 + 10 = 5260.
  File1994& Opponent(int week, int team, int opponent) {
    return U8(5150 + 100 * static_cast<std::size_t>(week - 1) + 5 * static_cast<std::size_t>(team - 1),
              opponent);
  }
  // An entry has six bytes: round, two bytes of previous id, kind, team and pick. Entries count
  // from 1 and begin right after the two-byte count at 14562. Kind 1 is a keeper and kind 2 a
  // drafted player.
  File1994& RosterEntry(int n, int round, int prevId, int kind, int team, int pick) {
    const std::size_t at = 14564 + 6 * static_cast<std::size_t>(n - 1);
    U8(at, round).I16(at + 1, prevId).U8(at + 3, kind).U8(at + 4, team);
    return U8(at + 5, pick);
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Byte offsets in the image, not values; kTeam1 is the start of the first team record, and the
// next ones follow 244 bytes apart.
constexpr std::size_t kTeam1 = 142, kNumTeams = 139, kNumDivisions = 5021, kCompetition = 20593,
                      kNumRounds = 20620, kRosterCount = 14562;

// The league starts out with values that the image does not hold, such as pick team 9 and games
// between 19 and 20, so a field the conversion leaves alone is recognised by them.
class Convert1994Test : public ::testing::Test {
 protected:
  Convert1994Test() {
    LeagueRecord& l = state->Doc.League;
    l.LeagueName = "Old name";
    l.NumTeams = 8;
    for (int t = 1; t <= kMaxTeams; ++t) {
      l.Teams[t].TeamCode = "CODE" + std::to_string(t);
      l.Teams[t].TeamName = "Old team " + std::to_string(t);
    }
    l.TransCount = 2;
    l.Transactions[1] = {1500, 0, 3, TransactionKind::Keeper};
    l.Transactions[2] = {1501, 4, 3, TransactionKind::PickedUp};
    // Matches the one Keeper among the two transactions; tests that convert no keepers expect this
    // count to stay.
    state->KeeperCount = 1;
    for (int r = 1; r <= kMaxDraftRounds; ++r) {
      l.DraftRounds[r].PickCount = 8;
      l.DraftRounds[r].PickSeconds = 90;
      for (int k = 1; k <= kMaxPicksPerRound; ++k)
        l.DraftRounds[r].Picks[k] = {9, static_cast<std::int16_t>(r * 100 + k)};
    }
    for (int w = 1; w <= kMaxWeeks; ++w)
      for (int g = 1; g <= kMaxGamesPerWeek; ++g) l.Schedule[w][g] = {19, 20};
    // Four teams against the eight in memory: slots 5 and up show what happens above the converted
    // count.
    file.U8(kNumTeams, 4).U8(kNumDivisions, 1);
  }

  // Each call converts the image as it stands, so a test can change bytes and convert again into
  // the same league.
  void Convert(bool draftOrder = false, bool keepers = false) {
    ConvertLeague1994Bytes(*state, file.Bytes(), "OLD.FFL", draftOrder, keepers);
  }

  // Players are kept from index 1 in the order of the calls, which matters when two share a
  // previous id.
  void AddPlayer(int id, int prevId) {
    const int i = ++state->PlayerCount;
    state->Players[i].Id = static_cast<std::int16_t>(id);
    state->Players[i].PrevId = static_cast<std::int16_t>(prevId);
  }

  test::RecordingHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);
  File1994 file;
};

TEST_F(Convert1994Test, CurrentEditionFileIsRefusedAndChangesNothing) {
  // This one byte turns the otherwise zero image into one that is refused. Both options are on, to
  // show that draft order and keepers are not touched either.
  file.U8(50, 10);
  const LeagueRecord before = state->Doc.League;
  Convert(true, true);
  EXPECT_EQ(state->Doc.League, before);
  EXPECT_FALSE(state->LeagueChanged);
  EXPECT_FALSE(state->ScoringChanged);
  // The refusal is reported through the host and does not throw, and the busy sign is still taken
  // down at the end.
  EXPECT_EQ(host.events,
            (std::vector<test::HostEvent>{{test::HostEvent::Beep, ""},
                                          {test::HostEvent::Error, "Not a valid 1994 VEXA League File!"},
                                          {test::HostEvent::BusyOff, ""}}));
}

TEST_F(Convert1994Test, LeagueTeamsDivisionsAndPositions) {
  file.Str(56, "The 1994 League").Str(97, "Commish").U8(20592, 14).U8(kCompetition, 2);
  // Six different bytes in a row: the fee must be copied raw, in order, with no conversion through
  // a floating-point value.
  for (std::size_t i = 0; i < 6; ++i) file.U8(20685 + i, 0x81 + static_cast<int>(i));
  // Team 2 is used because a wrong record size of 244 would not show in team 1.
  const std::size_t t2 = kTeam1 + 244;
  file.Str(t2, "Coach Two").Str(t2 + 31, "Team Two").Str(t2 + 62, "555-1234").Str(t2 + 76, "555-9876");
  file.Str(t2 + 90, "Line 1")
      .Str(t2 + 123, "Line 2")
      .Str(t2 + 156, "Line 3")
      .Str(t2 + 189, "Remark")
      .U8(t2 + 230, 2);
  file.U8(kNumDivisions, 2).Str(5023, "East").Str(5023 + 32, "West");
  file.U8(20681, 1).U8(20683, 1);
  // Slots 1..7: QB RB WR TE K D ST; slot 4 (TE) has no starters.
  const int starters[] = {1, 2, 3, 0, 1, 1, 1};
  for (int s = 1; s <= 7; ++s) {
    // The three arrays are indexed by slot from 1, so their base offsets are one byte before slot
    // 1. Limits of 10 + s and minimums of s % 2 tell neighbouring slots apart.
    file.U8(20594 + s, starters[s - 1]).U8(20612 + s, 10 + s).U8(21726 + s, s % 2);
  }
  file.U8(21734, 7).U8(21735, 9);
  // OL has no slot in the file, so its settings must outlive the conversion; the values here
  // differ from a cleared record.
  state->Doc.League.StarterMax[kPosOL] = 2;
  state->Doc.League.ValidPositions[kPosOL] = true;

  Convert();
  const LeagueRecord& l = state->Doc.League;
  EXPECT_TRUE(state->LeagueChanged);
  EXPECT_TRUE(state->ScoringChanged);
  EXPECT_EQ(l.FormatTag, kLeagueFormatTag);
  EXPECT_EQ(l.LeagueName.Str(), "The 1994 League");
  EXPECT_EQ(l.Commissioner.Str(), "Commish");
  EXPECT_EQ(l.SeasonLength, 14);
  EXPECT_EQ(l.CompetitionType, CompetitionTypeCode::TotalPointsPlusHeadToHead);
  EXPECT_EQ(l.TeamFee.Raw(), (std::array<std::uint8_t, 6>{0x81, 0x82, 0x83, 0x84, 0x85, 0x86}));
  EXPECT_EQ(l.NumTeams, 4);

  const TeamRecord& team = l.Teams[2];
  EXPECT_EQ(team.CoachName.Str(), "Coach Two");
  EXPECT_EQ(team.TeamName.Str(), "Team Two");
  EXPECT_EQ(team.HomePhone.Str(), "555-1234");
  EXPECT_EQ(team.WorkPhone.Str(), "555-9876");
  EXPECT_EQ(team.Address1.Str() + team.Address2.Str() + team.Address3.Str(), "Line 1Line 2Line 3");
  EXPECT_EQ(team.Comment1.Str(), "Remark");
  EXPECT_EQ(team.Division, 2);
  EXPECT_EQ(team.TeamCode.Str(), "CODE2");             // not in the file
  EXPECT_EQ(l.Teams[5].TeamName.Str(), "Old team 5");  // above the converted count

  EXPECT_EQ(l.NumDivisions, 2);
  EXPECT_EQ(l.DivisionNames[2].Str(), "West");
  EXPECT_TRUE(l.TEequalWR);
  EXPECT_FALSE(l.TeamQBConcept);
  EXPECT_TRUE(l.STequalD);

  const int positions[] = {kPosQB, kPosRB, kPosWR, kPosTE, kPosK, kPosD, kPosST};
  for (int s = 1; s <= 7; ++s) {
    const int p = positions[s - 1];
    EXPECT_EQ(l.StarterMax[p], starters[s - 1]) << p;
    // Whether a position is valid is derived from its starters: TE has 0 and becomes invalid,
    // though its roster limit of 14 is still taken.
    EXPECT_EQ(bool(l.ValidPositions[p]), starters[s - 1] > 0) << p;
    EXPECT_EQ(l.RosterMax[p], 10 + s) << p;
    EXPECT_EQ(l.StarterMin[p], s % 2) << p;
  }
  EXPECT_EQ(l.StarterTotalMin, 7);
  EXPECT_EQ(l.StarterTotalMax, 9);
  EXPECT_EQ(l.StarterMax[kPosOL], 2);  // not a slot of the file
  EXPECT_TRUE(l.ValidPositions[kPosOL]);
  EXPECT_EQ(host.events.back(), (test::HostEvent{test::HostEvent::BusyOff, ""}));
  // The notice comes just before the busy sign goes off, hence the second event from the end.
  EXPECT_EQ(host.events[host.events.size() - 2],
            (test::HostEvent{test::HostEvent::Notice, "Conversion is Complete!"}));
}

TEST_F(Convert1994Test, CompetitionTypeOfThreeOrMoreBecomesHeadToHead) {
  // 3 is the first value above the known types and 100 a far one. Values with the top bit set read
  // as negative and are refused instead, as a later test shows.
  for (const int type : {3, 100}) {
    state->Doc.League.CompetitionType = CompetitionTypeCode::TotalPoints;
    file.U8(kCompetition, type);
    Convert();
    EXPECT_EQ(state->Doc.League.CompetitionType, CompetitionTypeCode::HeadToHead) << type;
  }
}

TEST_F(Convert1994Test, ScheduleTakesEachGameFromTheLowerTeamsSide) {
  // Week 1: 1-4 and 2-3 from both sides. Week 2: team 3 lists 5, team 5
  // lists 0. Week 3: three games, so games 4..10 keep the old schedule.
  file.Opponent(1, 1, 4).Opponent(1, 2, 3).Opponent(1, 3, 2).Opponent(1, 4, 1);
  // Only the lower team's entry makes a game, so 3 against 5 counts although team 5 lists nobody.
  // An entry that names a lower team is skipped, or games listed from both sides would appear
  // twice.
  file.Opponent(2, 3, 5);
  // Team 9's -1 gives no game and is not an error. Teams 6 to 9 are above the image's four teams,
  // yet their entries are read.
  file.Opponent(3, 1, 2).Opponent(3, 2, 1).Opponent(3, 3, 6).Opponent(3, 7, 8).Opponent(3, 9, -1);
  Convert();
  const auto& s = state->Doc.League.Schedule;
  EXPECT_EQ(s[1][1], (ScheduleGame{1, 4}));
  EXPECT_EQ(s[1][2], (ScheduleGame{2, 3}));
  // Only the games found are written, from slot 1 on; the remaining slots of the week keep what
  // they held.
  EXPECT_EQ(s[1][3], (ScheduleGame{19, 20}));
  EXPECT_EQ(s[2][1], (ScheduleGame{3, 5}));
  EXPECT_EQ(s[3][1], (ScheduleGame{1, 2}));
  EXPECT_EQ(s[3][2], (ScheduleGame{3, 6}));
  EXPECT_EQ(s[3][3], (ScheduleGame{7, 8}));
  for (int g = 4; g <= kMaxGamesPerWeek; ++g) EXPECT_EQ(s[3][g], (ScheduleGame{19, 20})) << g;
}

TEST_F(Convert1994Test, ScheduleTakesAtMostTenGamesAWeek) {
  // Eleven teams each name 20, which makes eleven games for ten slots. The game of team 11 must be
  // dropped and not written past the end of the week.
  for (int g = 1; g <= 11; ++g) file.Opponent(1, g, 20);
  Convert();
  EXPECT_EQ(state->Doc.League.Schedule[1][10], (ScheduleGame{10, 20}));
}

TEST_F(Convert1994Test, RulesFollowTheRuleMap) {
  // Every source rule carries its own base quantity, so a rule that lands in
  // the wrong category shows.
  struct Source {
    std::size_t at;
    int group, category;
  };
  std::vector<Source> sources;
  // Entry i is the category that the i-th rule of an offensive position goes to. The fourth rule,
  // i = 3, lands in category 1.
  const int offense[] = {0, 8, 12, 1, 3, 4, 9, 11, 13, 15, 16};
  for (int p = 1; p <= 4; ++p)
    for (int i = 0; i <= 10; ++i)
      sources.push_back(
          {7850 + 994 * static_cast<std::size_t>(p - 1) + 76 * static_cast<std::size_t>(i), p, offense[i]});
  sources.push_back({12662, kPosK, 0});
  sources.push_back({12738, kPosK, 1});
  for (int i = 0; i <= 4; ++i) sources.push_back({12820 + 76 * static_cast<std::size_t>(i), kPosD, i});
  sources.push_back({13280, kPosST, 0});
  sources.push_back({13280, kPosST, 1});  // both touchdown rules from one
  sources.push_back({13356, kPosST, 2});
  // The quantity is 1000 + offset / 2, and the offsets lie at least 76 apart, so different rules
  // get different quantities. The shared rule at 13280 is written twice with the same value. The
  // largest, 7678, fits in 16 bits.
  for (std::size_t n = 0; n < sources.size(); ++n)
    file.I16(sources[n].at + 67, 1000 + static_cast<int>(sources[n].at / 2));

  // One rule in full: the table method, steps, and the formula fields.
  const std::size_t qbYards = 7850 + 76 * 3;
  file.U8(qbYards, 2)
      .I16(qbYards + 1, -5)
      .U8(qbYards + 3, 0xFE)
      .I16(qbYards + 1 + 3 * 21, 400)
      .U8(qbYards + 3 + 3 * 21, 9);
  file.U8(qbYards + 69, 3).I16(qbYards + 70, 25).U8(qbYards + 72, 0xFF);
  // The old rule has no such field; 77 must be gone afterwards, since a converted rule replaces
  // the whole one in memory.
  state->Doc.ScoringRules.At(kPosQB, 1).Formula.NewBaseQty = 77;
  state->Doc.ScoringRules.At(kPosOL, 0).Formula.BasePts = 5;  // not converted: cleared

  Convert();
  const ScoringRuleBlock& rules = state->Doc.ScoringRules;
  for (const Source& s : sources)
    EXPECT_EQ(rules.At(s.group, s.category).Formula.BaseQty, 1000 + static_cast<int>(s.at / 2))
        << s.group << "/" << s.category;
  EXPECT_EQ(rules.At(kPosST, 0), rules.At(kPosST, 1));
  const ScoringRule& r = rules.At(kPosQB, 1);
  EXPECT_EQ(r.UseTable, 2);
  EXPECT_EQ(r.Steps[0], (ScoringStep{-5, -2}));
  EXPECT_EQ(r.Steps[21], (ScoringStep{400, 9}));
  // The file's last step is index 21, and the one after it must be empty.
  EXPECT_EQ(r.Steps[22], (ScoringStep{}));
  EXPECT_EQ(r.Formula.BasePts, 3);
  EXPECT_EQ(r.Formula.IncQty, 25);
  EXPECT_EQ(r.Formula.IncPts, -1);
  EXPECT_EQ(r.Formula.NewBaseQty, 0);
  EXPECT_TRUE(rules.At(kPosOL, 0).IsEmpty());
}

TEST_F(Convert1994Test, BonusBytesBecomeRulesPerUnit) {
  struct Bonus {
    std::size_t at;
    int group, category;
  };
  const Bonus bonuses[] = {{7850 + 988, kPosQB, 6},
                           {7850 + 994 + 991, kPosRB, 18},
                           {7850 + 2 * 994 + 992, kPosWR, 19},
                           {7850 + 3 * 994 + 993, kPosTE, 20},
                           {12815, kPosK, 3},
                           {12816, kPosK, 4},
                           {13200, kPosD, 7},
                           {13203, kPosD, 10},
                           {13432, kPosST, 3},
                           {13433, kPosST, 4}};
  // One signed byte per bonus: 0xFE is -2 points and becomes a formula that gives -2 for every 1
  // counted.
  for (const Bonus& b : bonuses) file.U8(b.at, 0xFE);  // -2
  file.U8(13201, 0);
  // A bonus byte of 0 must clear the rule in memory and not merely leave it alone; without this
  // preset both would look the same.
  state->Doc.ScoringRules.At(kPosD, 8).Formula.IncPts = 4;
  Convert();
  ScoringRule expected;
  expected.Formula.IncQty = 1;
  expected.Formula.IncPts = -2;
  for (const Bonus& b : bonuses) EXPECT_EQ(state->Doc.ScoringRules.At(b.group, b.category), expected) << b.at;
  EXPECT_TRUE(state->Doc.ScoringRules.At(kPosD, 8).IsEmpty());
}

TEST_F(Convert1994Test, MiscScoringSettings) {
  // The yardage flags are at 21683 + 5 * group + kind, so these two set group 2, kind 1 and group
  // 5, kind 3. 0xFD is -3 as a signed byte.
  file.U8(21178, 0xFD).U8(21604, 4).U8(21607, 1).U8(21683 + 5 * 2 + 1, 1).U8(21683 + 5 * 5 + 3, 1);
  state->Doc.MiscScoring.DecimalScoring = true;
  Convert();
  const MiscScoringSettings& m = state->Doc.MiscScoring;
  EXPECT_EQ(m.HomeTeamPoints, -3);
  EXPECT_EQ(m.PlayerMinScore, 4);
  EXPECT_TRUE(m.DefPointsAgainst);
  EXPECT_TRUE(m.CountsYardage(2, kYardsRushing));
  EXPECT_TRUE(m.CountsYardage(5, kYardsFieldGoal));
  EXPECT_FALSE(m.CountsYardage(1, kYardsPassing));
  EXPECT_TRUE(m.DecimalScoring);  // not in the file
}

TEST_F(Convert1994Test, DraftOrderWithoutKeepers) {
  file.U8(kNumRounds, 2);
  // Fills all 30 rounds although only 2 are announced, so a conversion that went too far would
  // change round 3. Pick 3 gets team 3 % 4 + 1 = 4.
  for (int r = 1; r <= 30; ++r)
    for (int k = 1; k <= 20; ++k)
      file.U8(7250 + 20 * static_cast<std::size_t>(r - 1) + static_cast<std::size_t>(k - 1), k % 4 + 1);
  // A valid keeper entry that must be ignored, since the call below asks for the draft order
  // alone.
  file.I16(kRosterCount, 1).RosterEntry(1, 0, 0, 1, 1, 0);
  const LeagueRecord before = state->Doc.League;

  Convert(true, false);
  const LeagueRecord& l = state->Doc.League;
  EXPECT_EQ(l.NumRounds, 2);
  // The pick count follows the file's number of teams, 4 in place of the old 8.
  EXPECT_EQ(l.DraftRounds[1].PickCount, 4);
  EXPECT_EQ(l.DraftRounds[2].Picks[3], (DraftPick{4, 203}));  // team replaced, player kept
  EXPECT_EQ(l.DraftRounds[2].Picks[5], (DraftPick{9, 205}));  // beyond the file's teams
  EXPECT_EQ(l.DraftRounds[2].PickSeconds, 90);
  EXPECT_EQ(l.DraftRounds[3], before.DraftRounds[3]);
  EXPECT_EQ(l.TransCount, 2);
  EXPECT_EQ(l.Transactions[1], before.Transactions[1]);
  EXPECT_EQ(state->KeeperCount, 1);

  // Keepers without the draft order: neither is taken.
  state->Doc.League = before;
  Convert(false, true);
  EXPECT_EQ(state->Doc.League.TransCount, 2);
  EXPECT_EQ(state->Doc.League.DraftRounds[1].PickCount, 8);
}

TEST_F(Convert1994Test, KeepersAndPicksByPreviousSeasonId) {
  AddPlayer(2001, 501);
  AddPlayer(2002, 502);
  AddPlayer(2003, 501);  // the same previous id: the later player counts
  AddPlayer(2004, 0);    // no previous id: never matched
  file.U8(kNumRounds, 3);
  file.I16(kRosterCount, 6);
  // Becomes player 2003 and not 2001, because both have previous id 501 and the later one wins.
  file.RosterEntry(1, 0, 501, 1, 2, 0);    // keeper of team 2
  file.RosterEntry(2, 0, 999, 1, 3, 0);    // unknown id: keeper with player 0
  file.RosterEntry(3, 2, 502, 2, 0, 4);    // round 2, pick 4
  file.RosterEntry(4, 40, 501, 2, 0, 20);  // any round of the league's 50
  file.RosterEntry(5, 1, 502, 7, 1, 1);    // other kinds are skipped
  file.RosterEntry(6, 1, 0, 2, 0, 1);      // previous id 0
  Convert(true, true);
  const LeagueRecord& l = state->Doc.League;
  // Two keepers replace the two old transactions, so the count stays 2 by coincidence; the
  // contents checked below show the change.
  EXPECT_EQ(l.TransCount, 2);
  EXPECT_EQ(state->KeeperCount, 2);
  EXPECT_EQ(l.Transactions[1], (TransactionRecord{2003, 0, 2, TransactionKind::Keeper}));
  EXPECT_EQ(l.Transactions[2], (TransactionRecord{0, 0, 3, TransactionKind::Keeper}));
  EXPECT_EQ(l.DraftRounds[2].Picks[4].PlayerId, 2002);
  // Round 40 is beyond the three rounds of this draft, yet the pick is stored, as the limit is the
  // league's table and not NumRounds.
  EXPECT_EQ(l.DraftRounds[40].Picks[20].PlayerId, 2003);
  // Was 101 before: an entry with previous id 0 clears the pick and does not match player 2004,
  // whose previous id is also 0.
  EXPECT_EQ(l.DraftRounds[1].Picks[1].PlayerId, 0);
  EXPECT_EQ(l.Trades, LeagueRecord{}.Trades);
}

TEST_F(Convert1994Test, ZeroTeams) {
  // The coach name is there to be ignored: with no teams, not even the first team record may be
  // read into the league.
  file.U8(kNumTeams, 0).U8(kNumRounds, 2).Str(kTeam1, "Ignored");
  const TeamRecord before = state->Doc.League.Teams[1];
  Convert(true, false);
  EXPECT_EQ(state->Doc.League.NumTeams, 0);
  EXPECT_EQ(state->Doc.League.Teams[1], before);
  EXPECT_EQ(state->Doc.League.DraftRounds[1].PickCount, 0);
  EXPECT_EQ(state->Doc.League.DraftRounds[2].PickCount, 0);
}

TEST_F(Convert1994Test, FileMissingOrShortChangesNothing) {
  test::TempDir dir;
  std::vector<std::uint8_t> shortFile = file.Bytes();
  // One byte less than the full size is enough to fail, while one byte more, in LONG.FFL, is
  // accepted and not looked at.
  shortFile.pop_back();
  dir.Write("SHORT.FFL", shortFile);
  std::vector<std::uint8_t> longFile = file.Bytes();
  longFile.push_back(0xFF);
  dir.Write("LONG.FFL", longFile);
  const LeagueRecord before = state->Doc.League;
  for (const auto& [name, kind] : {std::pair{"SHORT.FFL", RunErrorKind::ReadBeyondEndOfFile},
                                   std::pair{"NONE.FFL", RunErrorKind::FileNotFound}}) {
    try {
      ConvertLeague1994(*state, dir.File(name), true, true);
      ADD_FAILURE() << name;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), kind) << name;
    }
    // A file that fails to open or ends early must be noticed before the first change to the
    // league.
    EXPECT_EQ(state->Doc.League, before);
    EXPECT_FALSE(state->LeagueChanged);
    // The busy sign must go off on the way out of a failed conversion too, or the program would
    // look busy for good.
    EXPECT_EQ(host.events.back(), (test::HostEvent{test::HostEvent::BusyOff, ""}));
  }
  ConvertLeague1994(*state, dir.File("LONG.FFL"), false, false);
  EXPECT_EQ(state->Doc.League.NumTeams, 4);
}

// The conversion into the league the commissioner has open and saved, as the
// File menu runs it: from a file on disk, then Save, and an Open of the saved
// league by a program that starts afresh.
class Convert1994IntoSavedLeague : public ::testing::Test, protected test::LeagueSetFixture {
 protected:
  Convert1994IntoSavedLeague() {
    state->Doc.League.LeagueName = "Current";
    state->Doc.League.NumTeams = 8;
    state->Doc.League.NumDivisions = 3;
    state->Doc.League.NumRounds = 12;
    state->Doc.League.TransCount = 2;
    state->Doc.League.Transactions[1] = {1001, 0, 3, TransactionKind::Keeper};
    state->Doc.League.Transactions[2] = {1001, 2, 3, TransactionKind::Dropped};
    state->Doc.ScoringRules.At(kPosQB, 0).Formula.BasePts = 6.0f;
    SaveAs(*state, league);
    // Loading after the save puts the league in the state of an opened one, with the change flags
    // clear and the keeper count taken from its single Keeper transaction.
    LoadLeague(*state, league);
  }

  void Convert(const File1994& file, bool draftOrder, bool keepers) {
    dataDir.Write("OLD.FFL", file.Bytes());
    ConvertLeague1994(*state, dataDir.File("OLD.FFL"), draftOrder, keepers);
  }

  // Saves the league in memory and opens it in a program of its own.
  std::unique_ptr<State> SaveAndReopen() {
    SaveLeague(*state);
    ReleaseLeagueFiles(*state);  // the program ends before the next one opens the league
    return Open(league);
  }

  test::TempDir dataDir;
  std::string league = dataDir.File("LEAGUE.FL5");
  std::unique_ptr<State> state = NewState();
};

// A value that Open would refuse once the league is saved, or one beyond the
// previous edition's own tables, is refused naming the old file and the field
// the value came from; the league in memory, and what a save of it writes,
// stay as they were.
TEST_F(Convert1994IntoSavedLeague, AValueBeyondItsRangeIsRefusedNamingItsFieldAndChangesNothing) {
  struct Case {
    // Applied to a valid image, so each case breaks one value and the message can only come from
    // that one.
    std::function<void(File1994&)> damage;
    bool draftOrder, keepers;
    const char* message;
  };
  // Offsets of the round byte and the pick byte of roster entry 2, the drafted player; entry 1 is
  // a keeper, whose round and pick of 0 are accepted.
  const std::size_t roundOf2 = 14564 + 6, pickOf2 = 14564 + 6 + 5;
  // Divisions are held to the table limit of 4 and not to the image's count of 2. Bytes are read
  // as signed, so 0xFF is reported as -1. Draft and roster values are damaged only with the
  // options on that read them.
  const Case cases[] = {
      {[](File1994& f) { f.U8(kNumTeams, 21); }, false, false, "the number of teams 21 is outside 0..20"},
      {[](File1994& f) { f.U8(kNumDivisions, 5); }, false, false,
       "the number of divisions 5 is outside 0..4"},
      {[](File1994& f) { f.U8(kCompetition, 0xFF); }, false, false,
       "the competition type -1 is outside 0..127"},
      {[](File1994& f) { f.U8(kTeam1 + 230, 9); }, false, false, "the division 9 of team 1 is outside 0..4"},
      {[](File1994& f) { f.U8(kTeam1 + 3 * 244 + 230, 5); }, false, false,
       "the division 5 of team 4 is outside 0..4"},
      {[](File1994& f) { f.Opponent(1, 3, 25); }, false, false,
       "the opponent 25 of team 3 in week 1 is outside 0..20"},
      {[](File1994& f) { f.Opponent(21, 20, 21); }, false, false,
       "the opponent 21 of team 20 in week 21 is outside 0..20"},
      {[](File1994& f) { f.U8(kNumRounds, 31); }, true, false,
       "the number of draft rounds 31 is outside 0..30"},
      {[](File1994& f) { f.U8(7250 + 20 + 2, 25); }, true, false,
       "the team 25 of pick 3 in draft round 2 is outside 0..20"},
      {[](File1994& f) { f.U8(7250 + 3, 0xFF); }, true, false,
       "the team -1 of pick 4 in draft round 1 is outside 0..20"},
      {[](File1994& f) { f.I16(kRosterCount, 1001); }, true, true,
       "the number of roster entries 1001 is outside 0..1000"},
      {[](File1994& f) { f.RosterEntry(1, 0, 0, 1, 50, 0); }, true, true,
       "the team 50 of roster entry 1 is outside 0..20"},
      {[](File1994& f) { f.RosterEntry(1, 0, 0, 1, 0xFF, 0); }, true, true,
       "the team -1 of roster entry 1 is outside 0..20"},
      {[&](File1994& f) { f.U8(roundOf2, 51); }, true, true,
       "the draft round 51 of roster entry 2 is outside 1..50"},
      {[&](File1994& f) { f.U8(roundOf2, 0); }, true, true,
       "the draft round 0 of roster entry 2 is outside 1..50"},
      {[&](File1994& f) { f.U8(pickOf2, 21); }, true, true, "the pick 21 of roster entry 2 is outside 1..20"},
  };
  const LeagueRecord before = state->Doc.League;
  const ScoringRuleBlock rulesBefore = state->Doc.ScoringRules;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    File1994 f;
    f.Str(56, "Converted").U8(kNumTeams, 4).U8(kNumDivisions, 2).U8(kNumRounds, 2);
    f.I16(kRosterCount, 2).RosterEntry(1, 0, 0, 1, 1, 0).RosterEntry(2, 1, 0, 2, 0, 1);
    c.damage(f);
    try {
      Convert(f, c.draftOrder, c.keepers);
      ADD_FAILURE() << "accepted";
    } catch (const RunError& e) {
      EXPECT_EQ(e.Kind(), RunErrorKind::RangeCheck);
      // The message names the file without its directory, followed by the field.
      EXPECT_EQ(std::string(e.what()), std::string("Range check error in OLD.FFL: ") + c.message);
    }
    // The image also has a new name and other counts, so an unchanged league means that nothing
    // was stored before the bad value was found.
    EXPECT_EQ(state->Doc.League, before);
    EXPECT_EQ(state->Doc.ScoringRules, rulesBefore);
    EXPECT_EQ(state->KeeperCount, 1);
    EXPECT_FALSE(state->LeagueChanged);
    EXPECT_FALSE(state->ScoringChanged);
    EXPECT_EQ(host.events.back(), (test::HostEvent{test::HostEvent::BusyOff, ""}));

    // Saving after the refusal shows that no half-converted value waits in memory to reach the
    // file.
    const std::unique_ptr<State> reopened = SaveAndReopen();
    EXPECT_EQ(reopened->Doc.League, before);
    EXPECT_EQ(reopened->Doc.ScoringRules, rulesBefore);
    // Releases the files so that the next case can save the same league again.
    ReleaseLeagueFiles(*reopened);
  }
}

// Values at the ends of their ranges convert, and the league saved from them
// opens again with them.
TEST_F(Convert1994IntoSavedLeague, ValuesAtTheEndsOfTheirRangesSurviveASaveAndOpen) {
  File1994 f;
  f.Str(56, "Converted").U8(kNumTeams, 20).U8(kNumDivisions, 4).U8(kNumRounds, 30);
  // Team 1 gets the highest division and team 20 the lowest, 0.
  f.U8(kTeam1 + 230, 4).U8(kTeam1 + 19 * 244 + 230, 0);
  f.Opponent(1, 1, 20).Opponent(21, 19, 20);
  // 7250 + 20 * 29 + 19 = 7849 is the last byte of the draft order, directly before the scoring
  // rules at 7850.
  f.U8(7250 + 20 * 29 + 19, 20);  // round 30, pick 20; every other pick's team is 0
  // Two keepers with previous id 0, for teams 20 and 0, the ends of the team range; both are
  // stored with player 0.
  f.I16(kRosterCount, 2).RosterEntry(1, 0, 0, 1, 20, 0).RosterEntry(2, 0, 0, 1, 0, 0);
  Convert(f, true, true);
  // Stops the test here if the conversion was refused, since the checks below would then only
  // describe the old league.
  ASSERT_EQ(host.events[host.events.size() - 2],
            (test::HostEvent{test::HostEvent::Notice, "Conversion is Complete!"}));

  const std::unique_ptr<State> reopened = SaveAndReopen();
  const LeagueRecord& l = reopened->Doc.League;
  EXPECT_EQ(l.LeagueName.Str(), "Converted");
  EXPECT_EQ(l.NumTeams, 20);
  EXPECT_EQ(l.NumDivisions, 4);
  EXPECT_EQ(l.Teams[1].Division, 4);
  EXPECT_EQ(l.Teams[20].Division, 0);
  EXPECT_EQ(l.Schedule[1][1], (ScheduleGame{1, 20}));
  EXPECT_EQ(l.Schedule[21][1], (ScheduleGame{19, 20}));
  EXPECT_EQ(l.NumRounds, 30);
  EXPECT_EQ(l.DraftRounds[30].Picks[20].Team, 20);
  EXPECT_EQ(l.DraftRounds[1].Picks[1].Team, 0);
  EXPECT_EQ(l.TransCount, 2);
  EXPECT_EQ(l.Transactions[1], (TransactionRecord{0, 0, 20, TransactionKind::Keeper}));
  EXPECT_EQ(l.Transactions[2], (TransactionRecord{0, 0, 0, TransactionKind::Keeper}));
  EXPECT_EQ(reopened->KeeperCount, 2);
  // Covers the fields not listed above: the whole league must come back from the file as it was in
  // memory.
  EXPECT_EQ(l, state->Doc.League);
}

}  // namespace
}  // namespace vexa
