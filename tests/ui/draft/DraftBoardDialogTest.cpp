// The draft board: the pick shown and its neighbours, drafting and its
// refusals, the position limits, the auction money, the pick clock and its
// alarms, the type-ahead search and the resume point.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "ui/draft/DraftBoardDialog.h"
#include "ui/platform/Dialogs.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/NeedleGauge.h"
#include "ui/widgets/PieGauge.h"

namespace vexa::ui {
namespace {

// Looks a control up by its object name and type. A missing one is reported with its name, and the
// test goes on with null.
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Three teams, two rounds of three picks in the standard order. Round 1
// gives 62 seconds a pick, round 2 thirty.
class DraftBoard : public ::testing::Test {
 protected:
  DraftBoard() {
    LeagueRecord& league = state.Doc.League;
    league.NumTeams = 3;
    league.Teams[1].TeamName = "Alpha";
    league.Teams[2].TeamName = "Bravo";
    league.Teams[3].TeamName = "Charlie";
    league.NumRounds = 2;
    for (int r = 1; r <= 2; ++r) {
      league.DraftRounds[r].PickCount = 3;
      for (int k = 1; k <= 3; ++k) league.DraftRounds[r].Picks[k].Team = static_cast<std::int8_t>(k);
    }
    league.DraftRounds[1].PickSeconds = 62;
    league.DraftRounds[2].PickSeconds = 30;
    for (int p : {kPosQB, kPosRB, kPosWR, kPosTE}) {
      league.ValidPositions[p] = true;
      league.RosterMax[p] = 3;
    }
    test::SetPlayers(
        state, {test::MakePlayer(101, "SMITH,EMMITT", kPosRB), test::MakePlayer(102, "SMIRNOV,IVAN", kPosQB),
                test::MakePlayer(103, "QUINN,AL", kPosTE), test::MakePlayer(104, "AIKMAN,TROY", kPosQB),
                test::MakePlayer(105, "RICE,JERRY", kPosWR)});
  }

  // Set up the league before calling this, since the board opens on the resume point found there.
  // A second call destroys the first form, so control pointers fetched earlier must not be used
  // after it.
  DraftBoardDialog& Open() {
    form = std::make_unique<DraftBoardDialog>(state);
    // The clock advances only when a test ticks it.
    Find<QTimer>(*form, "DraftTimer")->stop();
    form->Prepare();
    return *form;
  }

  // Tries a line edit, then a button, then a label. Only the last goes through Find, so a failure
  // is reported only when none of the three has the name.
  QString Text(const char* name) {
    if (auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name))) return edit->text();
    if (auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name))) return button->text();
    return Find<QLabel>(*form, name)->text();
  }
  bool Enabled(const char* name) { return Find<QWidget>(*form, name)->isEnabled(); }
  // Asks whether the control would show if the form did. Most tests never show the form, and plain
  // isVisible would then be false for everything on it.
  bool Shown(const char* name) { return Find<QWidget>(*form, name)->isVisibleTo(form.get()); }
  void Click(const char* name) { Find<QPushButton>(*form, name)->click(); }
  void SelectPlayer(int line) {
    auto* list = Find<QListView>(*form, "sfAllPlayers");
    list->setCurrentIndex(list->model()->index(line, 0));
  }
  // The list index equals the team number because item 0 is "(none)".
  void ChooseTeam(int team) {
    auto* teams = Find<QComboBox>(*form, "sfCurrentTeam");
    teams->setCurrentIndex(team);
  }
  void Draft(int line) {
    SelectPlayer(line);
    Click("sfDraftPlayer");
  }
  // Calls the timer's handler directly, so one tick stands for one second and no test has to wait.
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) form->DraftTimerTimer();
  }
  // A taken player is known by the red background of his line. A line without a background gives
  // an invalid color, which does not equal red.
  bool Taken(int line) {
    auto* list = Find<QListView>(*form, "sfAllPlayers");
    return list->model()->index(line, 0).data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::red);
  }
  // Returns a reference into the league itself, so tests use it both to prepare a pick and to
  // check it. Round and pick count from 1.
  DraftPick& Pick(int r, int k) { return state.Doc.League.DraftRounds[r].Picks[k]; }
  QColor Background(const char* name) {
    QLabel* label = Find<QLabel>(*form, name);
    return label->palette().color(label->backgroundRole());
  }

  test::RecordingHost host;
  State state{host};
  DialogScript script;
  test::ModalDriver modal;
  // Declared last so that it is destroyed first, before the state it was built on.
  std::unique_ptr<DraftBoardDialog> form;
};

TEST_F(DraftBoard, OpensOnTheResumePickWithTheClockShownAndStopped) {
  // Only the round is replaced: round 7 of 2 becomes round 1, while pick 3 is kept.
  state.Doc.League.ResumeRound = 7;  // above NumRounds: round 1
  state.Doc.League.ResumePick = 3;
  Pick(1, 2).PlayerId = 104;
  Open();

  EXPECT_EQ(Text("slRoundNum"), "1");
  EXPECT_EQ(Text("slPickNum"), "3");
  auto* teams = Find<QComboBox>(*form, "sfCurrentTeam");
  // "(none)" and the three teams.
  ASSERT_EQ(teams->count(), 4);
  EXPECT_EQ(teams->itemText(0), "(none)");
  EXPECT_EQ(teams->itemText(2), "2 - Bravo");
  EXPECT_EQ(teams->currentIndex(), 3);
  // Pick 3 ends round 1, so the next team is the one with pick 1 of round 2.
  EXPECT_EQ(Text("sfNextTeam"), "Alpha");
  // The pick before this one, 1-2, was given player 104 above.
  EXPECT_EQ(Text("sfLastPick").trimmed(), "AIKMAN,TROY");
  EXPECT_EQ(Text("slPlayerSelected"), "(nobody selected yet)");
  EXPECT_TRUE(Enabled("sfPrevPick"));
  // Next is offered on a made pick and Skip on an empty one, so here only Skip is enabled. Undo
  // needs a player to take back.
  EXPECT_FALSE(Enabled("sfNextPick"));
  EXPECT_TRUE(Enabled("sfSkipPick"));
  EXPECT_FALSE(Enabled("sfUndoPick"));

  EXPECT_EQ(Text("slTimer"), "01:02");
  EXPECT_EQ(Text("sfStartTimer"), "Start");
  EXPECT_FALSE(form->TimerRunning());
  // The button names the view it would switch to, not the one shown.
  EXPECT_EQ(Text("sfTimerToggle"), "Roster");
  EXPECT_TRUE(Shown("sfClock"));
  EXPECT_FALSE(Shown("sfTeamPlayers"));
  for (const char* auction : {"slAmount", "sfAmount", "slAvailable", "sfAvailable"})
    EXPECT_FALSE(Shown(auction)) << auction;
  EXPECT_TRUE(Shown("slNumTE"));
  // Only the four positions made valid in the fixture get a count, and K is not among them.
  EXPECT_FALSE(Shown("slNumK"));
  EXPECT_EQ(Find<QListView>(*form, "sfAllPlayers")->model()->rowCount(), 5);
  EXPECT_FALSE(Find<QCheckBox>(*form, "sfAutoNextPick")->isChecked());
}

TEST_F(DraftBoard, FirstAndLastPickOfTheDraft) {
  Open();
  EXPECT_FALSE(Enabled("sfPrevPick"));
  EXPECT_EQ(Text("sfLastPick"), "(none)");

  state.Doc.League.ResumeRound = 2;
  state.Doc.League.ResumePick = 3;
  // Round 2 pick 3 is the last of the draft, so neither Next nor Skip is enabled, whether the pick
  // is empty or made.
  Open();
  EXPECT_EQ(Text("sfNextTeam"), "END OF DRAFT!");
  EXPECT_FALSE(Enabled("sfNextPick"));
  EXPECT_FALSE(Enabled("sfSkipPick"));
  Draft(4);
  EXPECT_EQ(Pick(2, 3), (DraftPick{3, 105}));
  EXPECT_EQ(Text("slPlayerSelected").trimmed(), "RICE,JERRY");
  EXPECT_FALSE(Enabled("sfNextPick"));
  EXPECT_FALSE(Enabled("sfSkipPick"));
  EXPECT_TRUE(Enabled("sfUndoPick"));
}

TEST_F(DraftBoard, PrevNextAndSkipWalkTheDraftOrder) {
  Open();
  Click("sfSkipPick");  // an empty pick is passed over and stays empty
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{1, 2}));
  // Made at pick 1-2, which turns Skip off and Next on.
  Draft(0);
  EXPECT_TRUE(Enabled("sfNextPick"));
  EXPECT_FALSE(Enabled("sfSkipPick"));
  Click("sfNextPick");
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{1, 3}));
  EXPECT_EQ(Text("sfLastPick").trimmed(), "SMITH,EMMITT");
  // Back from 1-3 over the made pick 1-2 to 1-1. Going back stops on an empty pick as well.
  Click("sfPrevPick");
  Click("sfPrevPick");
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{1, 1}));
  EXPECT_EQ(Pick(1, 1).PlayerId, 0);
}

TEST_F(DraftBoard, RefusedDraftsChangeNothing) {
  state.Players[2].RosterStatus = RosterStatusCode::Active;
  struct Case {
    const char* what;
    int line;  // -1: no player selected
    int team;
    int beeps;
    QStringList boxes;
  };
  // Each refusal beeps once, but a taken player gets no message. The last case shows that the team
  // is checked before the player's status, since its box asks for a team.
  const Case cases[] = {
      {"no player", -1, 1, 1, {"You need to Select a Player"}},
      {"no team", 0, 0, 1, {"You need to Select a Team"}},
      {"taken player", 1, 1, 1, {}},
      {"taken player and no team", 1, 0, 1, {"You need to Select a Team"}},
  };
  for (const Case& c : cases) {
    // A fresh board for each case, so that no selection is left over from the one before.
    Open();
    ChooseTeam(c.team);
    if (c.line >= 0) SelectPlayer(c.line);
    // Cleared after the choices are made, so that only the click on the draft button is counted.
    script.beeps = 0;
    script.boxes.clear();
    Click("sfDraftPlayer");
    EXPECT_EQ(script.beeps, c.beeps) << c.what;
    EXPECT_EQ(script.BoxTexts(), c.boxes) << c.what;
    // The pick still has team 1 even where "(none)" was chosen: a choice in the list reaches the
    // pick only with a successful draft.
    EXPECT_EQ(Pick(1, 1), (DraftPick{1, 0})) << c.what;
  }
}

// A pick left with a team number the list has no item for shows no team, and
// the commissioner chooses one before drafting; a draft without any pick has
// nothing to draft into.
TEST_F(DraftBoard, StrayTeamNumbersAndEmptyDraftsRecordNothing) {
  // The list has items 0 to 3, so neither 9 nor -2 can be shown. The index is then -1, which is
  // not the same as item 0, "(none)".
  Pick(1, 1).Team = 9;
  Pick(1, 2).Team = -2;
  Open();
  auto* teams = Find<QComboBox>(*form, "sfCurrentTeam");
  EXPECT_EQ(teams->currentIndex(), -1);
  EXPECT_EQ(Text("sfNextTeam"), "(none)");
  Draft(0);
  EXPECT_EQ(script.BoxTexts(), QStringList{"You need to Select a Team"});
  ChooseTeam(3);
  // The player stayed selected through the refusal, so choosing a team and clicking again is
  // enough.
  Click("sfDraftPlayer");
  // The chosen team 3 takes the place of the stray 9.
  EXPECT_EQ(Pick(1, 1), (DraftPick{3, 101}));
  Click("sfNextPick");
  EXPECT_EQ(teams->currentIndex(), -1);

  // With no picks in either round there is no current pick, and the draft button itself is
  // disabled.
  for (int r = 1; r <= 2; ++r) state.Doc.League.DraftRounds[r].PickCount = 0;
  Open();
  EXPECT_FALSE(Enabled("sfDraftPlayer"));
  EXPECT_EQ(Text("sfNextTeam"), "END OF DRAFT!");
}

TEST_F(DraftBoard, PositionMaximumWarnsAndIgnoreDraftsAnyway) {
  state.Doc.League.RosterMax[kPosQB] = 1;
  state.Doc.League.RosterMax[kPosRB] = 0;
  Pick(1, 1).PlayerId = 104;  // team 1 has its quarterback
  // Pick 2-1 belongs to team 1 again, so the quarterback from round 1 counts against it.
  state.Doc.League.ResumeRound = 2;
  state.Doc.League.ResumePick = 1;
  Open();
  EXPECT_EQ(Text("slNumQB"), "QB: 1/ 1");
  // A count turns red once it reaches its maximum. With a maximum of 0 that is so from the start,
  // 0/0, while receivers at 0 of 3 stay plain.
  EXPECT_EQ(Background("slNumQB"), QColor(Qt::red));
  EXPECT_EQ(Text("slNumRB"), "RB: 0/ 0");
  EXPECT_EQ(Background("slNumRB"), QColor(Qt::red));
  EXPECT_NE(Background("slNumWR"), QColor(Qt::red));

  // The answer must be queued before the draft, because the warning box takes it during the click.
  script.QueueAnswer(Answer::Retry);
  Draft(1);
  EXPECT_EQ(script.BoxTexts(), QStringList{"You can't Draft any more Players at this Position"});
  EXPECT_EQ(script.boxes.back().kind, BoxKind::Warning);
  EXPECT_EQ(script.beeps, 1);
  EXPECT_EQ(Pick(2, 1).PlayerId, 0);

  script.QueueAnswer(Answer::Ignore);
  // The quarterback is still selected after Retry. Ignore drafts him past the limit, and the count
  // then reads 2 of 1.
  Click("sfDraftPlayer");
  EXPECT_EQ(Pick(2, 1).PlayerId, 102);
  EXPECT_EQ(Text("slNumQB"), "QB: 2/ 1");
}

TEST_F(DraftBoard, TightEndsCountAsReceiversWhenTheLeagueSaysSo) {
  state.Doc.League.TEequalWR = true;
  state.Doc.League.RosterMax[kPosWR] = 1;
  // With TEequalWR set he counts under WR and not under TE: WR 1 of 1, TE 0 of 3.
  Pick(1, 1).PlayerId = 103;  // a tight end
  state.Doc.League.ResumeRound = 2;
  state.Doc.League.ResumePick = 1;
  Open();
  EXPECT_EQ(Text("slNumWR"), "WR: 1/ 1");
  EXPECT_EQ(Text("slNumTE"), "TE: 0/ 3");
  Draft(4);  // a receiver: limited with the tight end
  EXPECT_EQ(script.BoxTexts(), QStringList{"You can't Draft any more Players at this Position"});
  EXPECT_EQ(Pick(2, 1).PlayerId, 0);
}

TEST_F(DraftBoard, DraftingAMadePickReplacesItsPlayerAndUndoFreesHim) {
  Open();
  ChooseTeam(2);  // the commissioner gives the pick to another team
  Draft(0);
  // The pick takes both the chosen team and the player, and the position counts below are those of
  // team 2.
  EXPECT_EQ(Pick(1, 1), (DraftPick{2, 101}));
  EXPECT_TRUE(Taken(0));
  EXPECT_EQ(Text("slNumRB"), "RB: 1/ 3");

  // Drafting again on the same pick must free the first player, or he would stay red with no pick
  // holding him.
  Draft(3);
  EXPECT_EQ(Pick(1, 1), (DraftPick{2, 104}));
  EXPECT_FALSE(Taken(0));
  EXPECT_TRUE(Taken(3));
  EXPECT_EQ(state.Players[1].RosterStatus, RosterStatusCode::Available);

  Click("sfUndoPick");
  // Undo removes only the player; the pick remains with team 2 and does not go back to team 1.
  EXPECT_EQ(Pick(1, 1), (DraftPick{2, 0}));
  EXPECT_FALSE(Taken(3));
  EXPECT_EQ(Text("slPlayerSelected"), "(nobody selected yet)");
  EXPECT_FALSE(Enabled("sfUndoPick"));
}

TEST_F(DraftBoard, AutoAdvanceMovesOnAfterASuccessfulDraftOnly) {
  Open();
  Find<QCheckBox>(*form, "sfAutoNextPick")->click();
  Click("sfStartTimer");
  Tick(5);
  ASSERT_EQ(form->ClockSeconds(), 57);

  state.Players[2].RosterStatus = RosterStatusCode::Active;
  // A refused draft must neither move on nor restart the clock, so it stays at 57, five ticks
  // below 62.
  Draft(1);  // refused: taken
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{1, 1}));
  EXPECT_EQ(form->ClockSeconds(), 57);

  Draft(0);
  EXPECT_EQ(Pick(1, 1).PlayerId, 101);
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{1, 2}));
  // Moving to the next pick restarts the clock at the round's 62 seconds.
  EXPECT_EQ(form->ClockSeconds(), 62);

  // Without auto advance a draft leaves the pick and the clock alone.
  Find<QCheckBox>(*form, "sfAutoNextPick")->click();
  Tick(2);
  Draft(3);
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{1, 2}));
  // 62 less two ticks; the draft did not restart it.
  EXPECT_EQ(form->ClockSeconds(), 60);
}

TEST_F(DraftBoard, AuctionMoneyLeftAndThePriceOfEachPick) {
  state.Doc.League.AuctionDraft = true;
  state.Doc.League.TeamSalary = Real6::FromDouble(200);
  state.Doc.Auction.Amounts[1][1] = Real6::FromDouble(40);
  state.Doc.Auction.Amounts[1][2] = Real6::FromDouble(30);
  state.Doc.Auction.Amounts[2][1] = Real6::FromDouble(25);  // the current pick's own price
  state.Doc.League.ResumeRound = 2;
  state.Doc.League.ResumePick = 1;
  Open();
  auto* amount = Find<QDoubleSpinBox>(*form, "sfAmount");
  auto* available = Find<QDoubleSpinBox>(*form, "sfAvailable");
  EXPECT_TRUE(Shown("sfAmount"));
  EXPECT_DOUBLE_EQ(amount->value(), 25);
  // Team 1 has 200 less the 40 spent in round 1. The 25 of the pick shown is not taken off, or
  // this would be 135.
  EXPECT_DOUBLE_EQ(available->value(), 160);
  ChooseTeam(2);
  // The money follows the team chosen in the list: 200 less the 30 of pick 1-2.
  EXPECT_DOUBLE_EQ(available->value(), 170);

  ChooseTeam(1);
  amount->setValue(55.5);
  Draft(0);
  // The price typed in is stored together with the draft.
  EXPECT_DOUBLE_EQ(state.Doc.Auction.Amounts[2][1].ToDouble(), 55.5);
  Click("sfNextPick");
  EXPECT_DOUBLE_EQ(available->value(), 170);  // team 2: 30 in round 1
  EXPECT_DOUBLE_EQ(amount->value(), 0);

  // Undo keeps the price, and going back shows it again.
  Click("sfPrevPick");
  Click("sfUndoPick");
  // Qt ignores click() on a disabled button, so only the skip below moves to 2-2, and a single
  // step back returns to 2-1.
  Click("sfNextPick");  // not offered on an empty pick
  Click("sfSkipPick");
  Click("sfPrevPick");
  EXPECT_EQ(Pick(2, 1).PlayerId, 0);
  EXPECT_DOUBLE_EQ(amount->value(), 55.5);
  EXPECT_DOUBLE_EQ(state.Doc.Auction.Amounts[2][1].ToDouble(), 55.5);
}

TEST_F(DraftBoard, RoundAndPickNeedlesFollowThePickShownWhiteOnRedAndGreen) {
  state.Doc.League.NumRounds = 2;
  state.Doc.League.DraftRounds[2].PickCount = 2;
  Open();
  auto* round = Find<NeedleGauge>(*form, "sfRoundGuage");
  auto* pick = Find<NeedleGauge>(*form, "sfPickGuage");
  EXPECT_EQ(round->NeedleColor(), QColor(Qt::white));
  EXPECT_EQ(round->FaceColor(), QColor(Qt::red));
  EXPECT_EQ(pick->NeedleColor(), QColor(Qt::white));
  EXPECT_EQ(pick->FaceColor(), QColor(Qt::darkGreen));
  EXPECT_EQ(round->Maximum(), 2);
  EXPECT_EQ(round->Progress(), 1);
  // The needle runs from 180 degrees at the start of the range to 0 at its end, so half way is 90.
  EXPECT_DOUBLE_EQ(round->NeedleAngle(), 90);  // round 1 of 2: straight up
  EXPECT_EQ(pick->Maximum(), 3);
  EXPECT_EQ(pick->Progress(), 1);

  // Past the last pick of round 1: round 2 of 2 picks, the needles at the end.
  for (int i = 0; i < 4; ++i) Click("sfSkipPick");
  // Four skips lead from 1-1 over 1-2, 1-3 and 2-1 to 2-2, and the pick gauge takes the size of
  // the new round.
  EXPECT_EQ(Text("slRoundNum"), "2");
  EXPECT_EQ(round->Progress(), 2);
  EXPECT_DOUBLE_EQ(round->NeedleAngle(), 0);
  EXPECT_EQ(pick->Maximum(), 2);
  EXPECT_EQ(pick->Progress(), 2);
}

TEST(NeedleGaugeWidget, IgnoresAProgressOutsideItsRangeAndKeepsItWithinANewOne) {
  NeedleGauge gauge;
  gauge.SetRange(0, 4);
  gauge.SetProgress(3);
  for (int outside : {-1, 5}) {
    // A value outside the range is ignored, not moved to the nearer bound.
    gauge.SetProgress(outside);
    EXPECT_EQ(gauge.Progress(), 3) << outside;
  }
  // Three quarters of the way: 180 - 180 * 3 / 4 = 45.
  EXPECT_DOUBLE_EQ(gauge.NeedleAngle(), 45);
  gauge.SetRange(0, 2);  // a shorter range pulls the needle to its end
  EXPECT_EQ(gauge.Progress(), 2);
  gauge.SetRange(0, 0);  // an empty range rests at its start
  EXPECT_EQ(gauge.Progress(), 0);
  EXPECT_DOUBLE_EQ(gauge.NeedleAngle(), 180);
}

TEST_F(DraftBoard, ClockCountsDownWithThePieAndSoundsItsAlarmsOneBeepASecond) {
  // The first number is the clock reading that sets the alarm off, the second the number of beeps:
  // two at 60 seconds, one at 0.
  state.Doc.League.DraftAlarms[1] = {60, 2, {}};
  state.Doc.League.DraftAlarms[2] = {0, 1, {}};
  Open();
  auto* pie = Find<PieGauge>(*form, "sfClock");
  EXPECT_EQ(pie->Progress(), 2);  // beyond a minute: the seconds past it
  EXPECT_EQ(pie->FillColor(), QColor(Qt::red));
  EXPECT_EQ(pie->BackColor(), QColor(Qt::green));

  Tick();  // stopped
  EXPECT_EQ(form->ClockSeconds(), 62);
  Click("sfStartTimer");
  EXPECT_EQ(Text("sfStartTimer"), "Stop");
  Tick();
  EXPECT_EQ(form->ClockSeconds(), 61);
  EXPECT_EQ(pie->Progress(), 1);
  Tick();  // a minute left: a full green pie, and the alarm
  // The label is written before the clock counts down, so it runs one tick behind: it reads 01:01
  // when 60 seconds are left.
  EXPECT_EQ(Text("slTimer"), "01:01");
  EXPECT_EQ(form->ClockSeconds(), 60);
  EXPECT_EQ(pie->Progress(), 60);
  EXPECT_EQ(pie->FillColor(), QColor(Qt::green));
  EXPECT_EQ(pie->BackColor(), QColor(Qt::white));
  EXPECT_EQ(script.beeps, 1);

  // The second beep follows a second later, though the clock is stopped.
  Click("sfStartTimer");
  // Beeps still owed are sounded by the tick itself, even when it does not count down. The next
  // tick finds none left.
  Tick();
  EXPECT_EQ(script.beeps, 2);
  EXPECT_EQ(form->ClockSeconds(), 60);
  Tick();
  EXPECT_EQ(script.beeps, 2);

  // Reset restarts at the round's time, running or not; the label follows
  // at the next tick.
  Click("sfResetTimer");
  EXPECT_EQ(form->ClockSeconds(), 62);
  EXPECT_EQ(pie->Progress(), 2);
  EXPECT_EQ(Text("slTimer"), "01:00");
  Tick();
  EXPECT_EQ(Text("slTimer"), "01:02");

  // At 0 the clock stays, and the alarm set to 0 seconds sounds.
  state.Doc.League.DraftRounds[1].PickSeconds = 2;
  // Reset reads the round's time afresh, so a change made while the board is open takes effect
  // here.
  Click("sfResetTimer");
  Click("sfStartTimer");
  Tick(2);
  EXPECT_EQ(form->ClockSeconds(), 0);
  EXPECT_EQ(script.beeps, 3);
  // Further ticks at 0 neither go below it nor sound the alarm again, though the clock still
  // counts as running: two beeps at 60 and one at 0 make three.
  Tick(2);
  EXPECT_EQ(form->ClockSeconds(), 0);
  EXPECT_EQ(Text("slTimer"), "00:00");
  EXPECT_TRUE(form->TimerRunning());
  EXPECT_EQ(script.beeps, 3);
}

TEST_F(DraftBoard, TypingSearchesTheNamesAndStartsAgainWhenNothingMatches) {
  Open();
  auto* list = Find<QListView>(*form, "sfAllPlayers");
  QTest::keyClicks(list, "smi");
  EXPECT_EQ(list->currentIndex().row(), 0);
  EXPECT_EQ(Text("sfSearchString"), "SMI");
  // SMIR no longer fits SMITH, so the selection moves on to SMIRNOV.
  QTest::keyClicks(list, "r");
  EXPECT_EQ(list->currentIndex().row(), 1);
  // No name begins with SMIRQ, so the search starts again with Q alone and finds QUINN.
  QTest::keyClicks(list, "q");
  EXPECT_EQ(list->currentIndex().row(), 2);
  EXPECT_EQ(Text("sfSearchString"), "Q");
  // Nothing begins with Z: the list stays.
  QTest::keyClicks(list, "z");
  EXPECT_EQ(list->currentIndex().row(), 2);
  // Z replaces the former text even though it finds nothing.
  EXPECT_EQ(Text("sfSearchString"), "Z");
}

TEST_F(DraftBoard, TheLeftPanelSwitchesToTheChosenTeamsRoster) {
  Pick(1, 2).PlayerId = 105;
  Open();
  Click("sfTimerToggle");
  EXPECT_EQ(Text("sfTimerToggle"), "Timer");
  EXPECT_TRUE(Shown("sfTeamPlayers"));
  EXPECT_TRUE(Shown("slTeamPlayers"));
  // The time label stays visible beside the roster; only the pie and its two buttons are hidden.
  EXPECT_TRUE(Shown("slTimer"));
  for (const char* clock : {"sfClock", "sfStartTimer", "sfResetTimer"}) EXPECT_FALSE(Shown(clock)) << clock;

  // The board opened on team 1's pick, so the roster and counts must follow the team chosen in the
  // list.
  ChooseTeam(2);
  QAbstractItemModel* roster = Find<QListView>(*form, "sfTeamPlayers")->model();
  ASSERT_EQ(roster->rowCount(), 1);
  EXPECT_EQ(roster->index(0, 0).data().toString().trimmed(), "WR RICE,JERRY");
  EXPECT_EQ(Text("slNumWR"), "WR: 1/ 3");
}

// The board is sized once for the wider of the left panel's two views, so
// that switching between the clock and the roster does not move its frame.
TEST_F(DraftBoard, SwitchingToTheRosterAndBackKeepsTheBoardsSize) {
  Open();
  // Only a form that is shown and has processed its events has its final layout and size.
  form->show();
  QApplication::processEvents();
  const QSize clock = form->size();
  for (const char* view : {"the roster", "the clock again"}) {
    Click("sfTimerToggle");
    QApplication::processEvents();
    EXPECT_EQ(form->width(), clock.width()) << view;
    EXPECT_EQ(form->height(), clock.height()) << view;
  }
  EXPECT_EQ(Text("sfTimerToggle"), "Roster");
}

TEST_F(DraftBoard, JumpGoesToThePickChosenInThePickList) {
  Open();
  Click("sfStartTimer");
  Tick(3);
  // Must be set before the click, which returns only after the pick list has closed.
  modal.Next([](QDialog& d) {
    auto* list = d.findChild<QListView*>(QStringLiteral("sfDraftPicks"));
    list->setCurrentIndex(list->model()->index(4, 0));  // round 2 pick 2
    d.accept();
  });
  Click("sfJump");
  EXPECT_EQ(modal.seen, QStringList{"wDraftEdit"});
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{2, 2}));
  // The jump restarts the clock with round 2's time, whatever was left of round 1's.
  EXPECT_EQ(form->ClockSeconds(), 30);

  modal.Reject();
  Click("sfJump");
  EXPECT_EQ(form->CurrentPick(), (DraftPickRef{2, 2}));
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(DraftBoard, AddedPlayerShowsAvailableAsTheLastLine) {
  Open();
  modal.ThenAccept([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("sfName"))->setText(QStringLiteral("NEWMAN,ED"));
  });
  Click("sfAddPlayer");
  EXPECT_EQ(modal.seen, QStringList{"wPlayerAdd"});
  QAbstractItemModel* list = Find<QListView>(*form, "sfAllPlayers")->model();
  ASSERT_EQ(list->rowCount(), 6);
  EXPECT_TRUE(list->index(5, 0).data().toString().startsWith("NEWMAN,ED"));
  EXPECT_FALSE(Taken(5));
  Draft(5);
  EXPECT_EQ(Pick(1, 1).PlayerId, state.Players[6].Id);
}

TEST_F(DraftBoard, ClosingStoresTheResumePointAndMarksTheLeagueChanged) {
  state.Doc.League.ResumeRound = 1;
  state.Doc.League.ResumePick = 2;
  // Built without Open, because RunDraft is what this test drives; the timer is stopped all the
  // same.
  form = std::make_unique<DraftBoardDialog>(state);
  Find<QTimer>(*form, "DraftTimer")->stop();
  modal.Next([](QDialog& d) {
    d.findChild<QPushButton*>(QStringLiteral("sfSkipPick"))->click();
    d.accept();
  });
  RunDraft(*form, state);
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(state.Doc.League.ResumeRound, 1);
  // One skip from pick 1-2, where the board opened.
  EXPECT_EQ(state.Doc.League.ResumePick, 3);

  // Closed at once, it still marks the league changed.
  state.LeagueChanged = false;
  DraftBoardDialog again(state);
  Find<QTimer>(again, "DraftTimer")->stop();
  modal.Accept();
  RunDraft(again, state);
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(state.Doc.League.ResumePick, 3);
  EXPECT_EQ(modal.unexpected, 0);
}

}  // namespace
}  // namespace vexa::ui
