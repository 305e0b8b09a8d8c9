/*
 * Checks the report that ReportPerformanceInfo writes for one player: a title, then a block for
 * each week up to the current one. The fixture puts five players of one NFL team into the state
 * and points ProgramDir at a temporary directory. A test writes the statistics file there with
 * WriteStats, sets the current week, runs the report and then compares the finished file with
 * literal lines or a golden file. Two tests look at what happens when the statistics end too early
 * or are missing.
 */
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/PlayerLookup.h"
#include "engine/RosterReplay.h"
#include "engine/RunError.h"
#include "engine/StandardScoring.h"
#include "reports/PlayerProfileReport.h"
#include "reports/ReportTest.h"
#include "support/PlayerFixtures.h"

namespace vexa::test {
namespace {

using enum StatEventKind;

using Lines = std::vector<std::string>;

// A defense has the number of its NFL team as id, and special teams have that number plus 100: 3
// and 103.
constexpr int kQb = 1001, kKicker = 1005, kCoach = 1010, kDefense = 3, kSpecialTeams = 103;

class PlayerProfileTest : public ReportTest {
 protected:
  void SetUp() override {
    state.ProgramDir = dir.Path();
    std::vector<PlayerRecord> players = {
        MakePlayer(kQb, "MARINO, DAN", kPosQB), MakePlayer(kKicker, "STOYANOVICH, PETE", kPosK),
        MakePlayer(kCoach, "SHULA, DON", kPosHC), MakePlayer(kDefense, "DOLPHINS", kPosD),
        MakePlayer(kSpecialTeams, "DOLPHINS ST", kPosST)};
    for (auto& p : players) p.NflTeam = p.StoredNflTeam = 3;
    SetPlayers(state, players);
    SetBasicScoring(state.Doc.ScoringRules, true);
  }

  // An event as the statistics file holds it: special teams under the team.
  static void Event(WeekStatRecord& week, int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0,
                    int b7 = 0) {
    // For example, 103 is stored as 3, the id the defense uses too; the event kind alone tells the
    // two apart.
    if (kind == SpecialTeamsTd || kind == SpecialTeams) id -= 100;
    // Count is raised first, so the events fill the slots from 1 and Count is the last slot in
    // use.
    week.Events[++week.Count] = {
        static_cast<std::int16_t>(id), static_cast<std::int16_t>(value), kind,
        static_cast<std::uint8_t>(b5), static_cast<std::uint8_t>(b6),    static_cast<std::uint8_t>(b7)};
  }

  // Records follow each other without a header, so the place in the vector is the week number: the
  // first is week 1, and a week past the last one has no bytes to read.
  void WriteStats(const std::vector<WeekStatRecord>& weeks) {
    std::vector<std::uint8_t> bytes;
    for (const auto& w : weeks) {
      const auto rec = EncodeRecord(w);
      bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    dir.Write("STATS95.F95", bytes);
  }

  // Four weeks: a full first week for every player, then the kicker's and
  // the defense's partial weeks, then a week without events.
  void WriteSeason() {
    WeekStatRecord w1;
    Event(w1, kQb, PassingTd, 12);
    Event(w1, kQb, Passing, 250, 30, 18, 1);
    Event(w1, kQb, PassingTd, 45);
    Event(w1, kQb, Rushing, 15, 3);
    Event(w1, kQb, RushingTd, 5);
    Event(w1, kQb, ReceivingTd, 20);  // no receiving line to show it in
    Event(w1, kQb, TwoPointConversions, 0, 1, 0, 0);
    Event(w1, kQb, PuntReturnTd, 70);
    Event(w1, kQb, KickoffReturnTd, 95);
    Event(w1, kKicker, FieldGoal, 45);
    Event(w1, kKicker, ExtraPoints, 0, 2, 1);
    Event(w1, kKicker, FieldGoal, -50);
    Event(w1, kKicker, FieldGoal, 32);
    Event(w1, kKicker, FieldGoal, 0);  // in neither list
    Event(w1, kKicker, ExtraPoints, 0, 4, 0);
    Event(w1, kCoach, Rushing, 10, 1);  // a head coach gets the week line only
    Event(w1, kDefense, DefensiveTd, 30);
    Event(w1, kDefense, DefenseRushing, 95, 2, 1, 4);
    Event(w1, kDefense, DefensePassing, 180, 17, 1);
    Event(w1, kDefense, DefensiveTd, 60);
    Event(w1, kSpecialTeams, SpecialTeams, 120, 1, 1);
    Event(w1, kSpecialTeams, SpecialTeamsTd, 88);
    Event(w1, kSpecialTeams, SpecialTeams, 0, 1, 0);  // no return yards: no line
    Event(w1, 1002, Receiving, 40, 3);                // another player's
    WeekStatRecord w2;
    Event(w2, kKicker, ExtraPoints, 0, 4, 0);
    Event(w2, kDefense, DefensePassing, 200, 10, 0);
    Event(w2, kQb, Receiving, 12, 1);
    WeekStatRecord w3;
    Event(w3, kKicker, FieldGoal, -40);
    Event(w3, kDefense, DefenseRushing, 50, 0, 0, 3);
    WriteStats({w1, w2, w3, WeekStatRecord{}});
  }
};

TEST_F(PlayerProfileTest, WeekBlocksByPosition) {
  WriteSeason();
  SetCurrentWeek(state, 4);
  const struct {
    int id;
    const char* golden;
  } cases[] = {{kQb, "profile_quarterback"},
               {kKicker, "profile_kicker"},
               {kDefense, "profile_defense"},
               {kSpecialTeams, "profile_special_teams"},
               {kCoach, "profile_head_coach"}};
  for (const auto& c : cases) {
    ReportPerformanceInfo(state, out, c.id);
    EXPECT_TRUE(Golden(c.golden)) << c.golden;
    // The report walks through earlier weeks, yet has to hand back the week it was started with.
    EXPECT_EQ(state.CurrentWeek, 4);
  }
  // The nickname style names the team with its article.
  state.NflTeamNameStyle = kNflTeamNameNickname;
  SetCurrentWeek(state, 1);
  ReportPerformanceInfo(state, out, kCoach);
  // The underline is as long as the title: 21 characters up to the name, 21 for the padded name,
  // 15 for "of the Dolphins" and 13 for the week make 70.
  EXPECT_EQ(FileLines(), (Lines{"Performance Info for SHULA, DON           of the Dolphins thru Week #1",
                                std::string(70, '='), "", "Week 1:   0 FFL points "}));
}

TEST_F(PlayerProfileTest, PointsTruncatedOrWithTwoDecimals) {
  state.Doc.ScoringRules.Clear();
  // One touchdown is worth 7.5, which rounding would turn into 8, so the expected 7 proves that
  // the points are cut.
  state.Doc.ScoringRules.At(kPosQB, 0).Formula.BasePts = 7.5f;  // a touchdown pass
  WeekStatRecord week;
  Event(week, kQb, PassingTd, 30);
  WriteStats({week});
  for (bool decimal : {false, true}) {
    state.Doc.MiscScoring.DecimalScoring = decimal;
    Report report(dir.Path(), host, decimal);
    ReportPerformanceInfo(state, report, kQb);
    const Lines lines = FileLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], decimal ? "Week 1:  7.50 FFL points " : "Week 1:   7 FFL points ");
  }
}

TEST_F(PlayerProfileTest, AFailingWeekLeavesTheCurrentWeekAndItsRosters) {
  WriteSeason();  // four weeks on file
  // The quarterback joins team 1 in week 5: only a replay of week 5 puts him
  // on the roster.
  state.Doc.League.NumTeams = 2;
  state.Doc.League.TransCount = 1;
  TransactionRecord& pickUp = state.Doc.League.Transactions[1];
  pickUp.PlayerId = kQb;
  pickUp.Week = 5;
  pickUp.Team = 1;
  pickUp.Kind = TransactionKind::PickedUp;
  SetCurrentWeek(state, 5);
  // The status follows from replaying the log up to the current week, so week 5 must be set before
  // this call.
  RebuildRosterStatus(state);
  ASSERT_EQ(state.Players[FindPlayerIndex(state, kQb)].RosterStatus, RosterStatusCode::Active);

  // The Report is declared inside the block, so its destructor has closed the file before
  // FileLines reads it below.
  try {
    // As the report runner does, the error leaves the report behind.
    Report report{dir.Path(), host, false};
    ReportPerformanceInfo(state, report, kQb);
    ADD_FAILURE() << "week 5 is beyond the end of the file";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::ReadBeyondEndOfFile);
  }
  EXPECT_EQ(state.CurrentWeek, 5);
  EXPECT_EQ(state.WeekText, " 5");
  // A state left at week 4 or earlier would show him on no roster, as his pick-up is dated week 5.
  EXPECT_EQ(state.Players[FindPlayerIndex(state, kQb)].RosterStatus, RosterStatusCode::Active);
  EXPECT_EQ(state.Players[FindPlayerIndex(state, kQb)].FantasyTeam, 1);
  // The title and weeks 1 to 4, as in profile_quarterback, stay in the file.
  EXPECT_EQ(FileLines().size(), 16u);
}

TEST_F(PlayerProfileTest, MissingStatisticsFileGivesEmptyWeeks) {
  SetCurrentWeek(state, 2);
  ReportPerformanceInfo(state, out, kQb);
  EXPECT_EQ(FileLines(),
            (Lines{"Performance Info for MARINO, DAN          of Miami Dolphins thru Week #2",
                   std::string(72, '='), "", "Week 1:   0 FFL points ", "", "Week 2:   0 FFL points "}));
  // The missing file is no error here: the two weeks give two beeps, and the report still runs to
  // its end.
  EXPECT_EQ(host.Count(HostEvent::Beep), 2);
}

}  // namespace
}  // namespace vexa::test
