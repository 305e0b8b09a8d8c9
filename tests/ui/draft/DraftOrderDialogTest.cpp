// The draft order dialog, driven through its controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "support/ScriptedRandom.h"
#include "ui/draft/DraftOrderDialog.h"
#include "ui/platform/Dialogs.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The name is built as a temporary string, which lives until Find has returned.
QComboBox* Pick(QWidget& form, int k) {
  return Find<QComboBox>(form, ("sfPick" + std::to_string(k)).c_str());
}

void Click(QWidget& form, const char* button) {
  Find<QPushButton>(form, button)->click();
}

class DraftOrder : public ::testing::Test {
 protected:
  // Fills more than the league uses, 20 teams for 10 and 50 rounds for 16, so that tests can see
  // what lies beyond left alone. Each pick's player id is its round times 100 plus the pick, 205
  // for pick 2-5, which shows whether players stay put when teams move.
  DraftOrder() {
    LeagueRecord& L = state.Doc.League;
    L.NumTeams = 10;
    L.NumRounds = 16;
    for (int t = 1; t <= 20; ++t) L.Teams[t].TeamName = "Team " + std::to_string(t);
    for (int r = 1; r <= 50; ++r) {
      L.DraftRounds[r].PickCount = 10;
      for (int k = 1; k <= 20; ++k) {
        L.DraftRounds[r].Picks[k] = {static_cast<std::int8_t>(k <= 10 ? k : 0),
                                     static_cast<std::int16_t>(r * 100 + k)};
      }
    }
  }

  // Runs the dialog on a fresh form, as the menu command does.
  void Run(test::ModalDriver::Action action) {
    // Queued first because EditDraftOrder returns only when the dialog has closed. The action has
    // to accept or reject the dialog itself.
    modal.Next(std::move(action));
    DraftOrderDialog form(state);
    form.SetRandomSource(random);
    EditDraftOrder(form, state);
  }

  // Reads up to pick 20 by default, past the round's pick count, so hidden picks are checked as
  // well.
  std::vector<int> Teams(int r, int upTo = 20) const {
    std::vector<int> teams;
    for (int k = 1; k <= upTo; ++k) teams.push_back(state.Doc.League.DraftRounds[r].Picks[k].Team);
    return teams;
  }

  test::RecordingHost host;
  State state{host};
  test::ModalDriver modal;
  DialogScript script;
  test::ScriptedRandom random;
};

TEST_F(DraftOrder, ShowsRoundOneAndPagesRoundsInACircleStoringEach) {
  state.Doc.League.Teams[3].TeamName = "Cr\xe8me";
  state.Doc.League.DraftRounds[1].Picks[2].Team = 14;  // a team the league no longer has
  state.Doc.League.DraftRounds[16].PickCount = 3;
  Run([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Fantasy Draft Order");
    EXPECT_EQ(Find<QLabel>(d, "slRoundNum")->text(), "Round #1");
    EXPECT_EQ(Find<QPushButton>(d, "sfRandom")->statusTip(), "Randomize this Round");
    QComboBox* first = Pick(d, 1);
    // "(none)" and the league's 10 teams, though 20 have names.
    ASSERT_EQ(first->count(), 11);
    EXPECT_EQ(first->itemText(0), "(none)");
    EXPECT_EQ(first->itemText(3), QString::fromUtf8("Cr\u00e8me"));
    EXPECT_EQ(first->currentIndex(), 1);
    // Team 14 has no item among these 11, so nothing is selected.
    EXPECT_EQ(Pick(d, 2)->currentIndex(), -1);
    EXPECT_TRUE(Pick(d, 10)->isVisibleTo(&d));
    EXPECT_FALSE(Pick(d, 11)->isVisibleTo(&d));
    // Turning the page must store this, as the return to round 1 below shows.
    Pick(d, 1)->setCurrentIndex(9);

    Click(d, "sfPrevRound");  // round 1 -> the last round
    EXPECT_EQ(Find<QLabel>(d, "slRoundNum")->text(), "Round #16");
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumPicks")->value(), 3);
    EXPECT_FALSE(Pick(d, 4)->isVisibleTo(&d));
    Pick(d, 3)->setCurrentIndex(0);
    Click(d, "sfNextRound");  // the last round -> round 1
    EXPECT_EQ(Find<QLabel>(d, "slRoundNum")->text(), "Round #1");
    EXPECT_EQ(Pick(d, 1)->currentIndex(), 9);
    Click(d, "sfNextRound");
    EXPECT_EQ(Find<QLabel>(d, "slRoundNum")->text(), "Round #2");
    Pick(d, 5)->setCurrentIndex(2);
    d.accept();  // the round shown is stored on closing
  });
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(state.Doc.League.DraftRounds[1].Picks[1].Team, 9);
  EXPECT_EQ(state.Doc.League.DraftRounds[1].Picks[2].Team, 14);  // shown without a selection, kept
  EXPECT_EQ(state.Doc.League.DraftRounds[16].Picks[3].Team, 0);
  EXPECT_EQ(state.Doc.League.DraftRounds[2].Picks[5].Team, 2);
  // Changing the team leaves the pick's player as he was: 2 * 100 + 5.
  EXPECT_EQ(state.Doc.League.DraftRounds[2].Picks[5].PlayerId, 205);
}

TEST_F(DraftOrder, APickCountOutsideTheFieldIsStoredAtOnceAndCancelRestoresEverything) {
  state.Doc.League.DraftRounds[1].PickCount = 0;
  state.Doc.League.DraftRounds[2].PickCount = 25;
  // A full copy, taken with the out-of-range counts 0 and 25, which cancelling must bring back
  // too.
  const LeagueRecord before = state.Doc.League;
  Run([&](QDialog& d) {
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumPicks")->value(), 1);
    // Showing the round is enough to correct its count in the league; no edit is needed.
    EXPECT_EQ(state.Doc.League.DraftRounds[1].PickCount, 1);
    EXPECT_FALSE(Pick(d, 2)->isVisibleTo(&d));
    Click(d, "sfNextRound");
    EXPECT_EQ(state.Doc.League.DraftRounds[2].PickCount, 20);
    Find<QSpinBox>(d, "sfNumPicks")->setValue(6);
    EXPECT_EQ(state.Doc.League.DraftRounds[2].PickCount, 6);  // at every change
    EXPECT_TRUE(Pick(d, 6)->isVisibleTo(&d));
    EXPECT_FALSE(Pick(d, 7)->isVisibleTo(&d));
    // Both buttons change the league at once, so rejecting the dialog has real changes to take
    // back.
    Click(d, "sfReverse");
    Click(d, "sfClear");
    d.reject();
  });
  EXPECT_TRUE(state.Doc.League == before);
  EXPECT_FALSE(state.LeagueChanged);
}

// A count typed outside 1..20 is taken and moved to the nearer bound when the
// field is left, in the field and in the round.
TEST_F(DraftOrder, APickCountTypedOutsideTheRangeBecomesTheNearerBound) {
  for (auto [typed, count] : {std::pair{"0", 1}, {"25", 20}, {"99", 20}, {"7", 7}}) {
    Run([&, typed = typed](QDialog& d) {
      auto* field = Find<QSpinBox>(d, "sfNumPicks");
      // Selects the old number so that the typed digits replace it instead of being added to it.
      field->selectAll();
      QTest::keyClicks(field, QString::fromLatin1(typed));
      QTest::keyClick(field, Qt::Key_Return);
      d.accept();
    });
    EXPECT_EQ(state.Doc.League.DraftRounds[1].PickCount, count) << typed;
  }
}

TEST_F(DraftOrder, RandomDrawsEveryTeamOnceFromTheStoredRoundWithABeepPerPick) {
  state.Doc.League.NumTeams = 12;
  state.Doc.League.DraftRounds[1].PickCount = 12;
  // The second 5 is a team already placed and is dropped, so the first 13 draws place all 12 teams
  // in the order 5, 12, 1, 2 and so on.
  random.draws = {5, 5, 12, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 11, 11};
  Run([&](QDialog& d) {
    Pick(d, 1)->setCurrentIndex(7);  // not stored: the draw replaces it
    const QPoint home = Pick(d, 1)->pos();
    Click(d, "sfRandom");
    // The control must be back in its place once the draw is over.
    EXPECT_EQ(Pick(d, 1)->pos(), home);
    EXPECT_EQ(Pick(d, 1)->currentIndex(), 5);
    EXPECT_EQ(Pick(d, 12)->currentIndex(), 11);
    d.accept();
  });
  // Pick 13 lies past the 12 teams and keeps its 0.
  EXPECT_EQ(Teams(1, 13), (std::vector<int>{5, 12, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 0}));
  EXPECT_EQ(random.seeds, 1);
  // Each draw is out of the number of teams in the league.
  EXPECT_EQ(random.lastN, 12);
  EXPECT_EQ(script.beeps, 12);
}

TEST_F(DraftOrder, RandomInARoundOfFewerPicksThanTeamsAlsoFillsTheHiddenPicks) {
  state.Doc.League.DraftRounds[1].PickCount = 8;
  // Two draws of ten teams each, one for each press of the button.
  random.draws = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
  Run([&](QDialog& d) {
    Click(d, "sfRandom");
    EXPECT_FALSE(Pick(d, 9)->isVisibleTo(&d));
    // The ninth draw of the first press, placed although the round has only 8 picks.
    EXPECT_EQ(Pick(d, 9)->currentIndex(), 2);
    Click(d, "sfRandom");  // a second press reseeds
    d.accept();
  });
  EXPECT_EQ(random.seeds, 2);
  EXPECT_EQ(state.Doc.League.DraftRounds[1].PickCount, 8);
  EXPECT_EQ(Teams(1, 11), (std::vector<int>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 0}));
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(DraftOrder, CopyRefusesOnTheLastRoundAndAsksBeforeOverwritingLaterRounds) {
  Run([&](QDialog& d) {
    Click(d, "sfPrevRound");  // the last round
    Pick(d, 1)->setCurrentIndex(4);
    Click(d, "sfCopy");
    EXPECT_EQ(script.BoxTexts(), QStringList{"This is the Last Round - Cannot Copy to Future Rounds"});
    EXPECT_EQ(state.Doc.League.DraftRounds[16].Picks[1].Team, 4);  // stored all the same

    // Three steps forward from round 16: round 1, round 2, round 3.
    Click(d, "sfNextRound");
    Click(d, "sfNextRound");
    Click(d, "sfNextRound");  // round 3
    Find<QSpinBox>(d, "sfNumPicks")->setValue(2);
    Pick(d, 1)->setCurrentIndex(8);
    script.QueueAnswer(Answer::No);
    Click(d, "sfCopy");
    // After No the later rounds keep their 10 picks.
    EXPECT_EQ(state.Doc.League.DraftRounds[4].PickCount, 10);
    script.QueueAnswer(Answer::Yes);
    Click(d, "sfCopy");
    d.accept();
  });
  // One refusal on the last round and two questions on round 3.
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[1].text, "Are You Sure you want to Overwrite all Future Rounds");
  EXPECT_EQ(script.boxes[1].kind, BoxKind::Confirmation);
  for (int r = 4; r <= 16; ++r) {
    EXPECT_EQ(state.Doc.League.DraftRounds[r].PickCount, 2) << r;
    // The 8 comes from round 3; picks 2 and 3 had the same teams in each round already.
    EXPECT_EQ(Teams(r, 3), (std::vector<int>{8, 2, 3})) << r;
    // Only teams and the count are copied; every round keeps its own players.
    EXPECT_EQ(state.Doc.League.DraftRounds[r].Picks[1].PlayerId, r * 100 + 1) << r;
  }
  // Copying ends at the league's 16th round, though the record holds more.
  EXPECT_EQ(state.Doc.League.DraftRounds[17].PickCount, 10);
}

TEST_F(DraftOrder, ReverseClearAndStandardWorkOnTheRoundShown) {
  state.Doc.League.DraftRounds[1].PickCount = 5;
  state.Doc.League.DraftRounds[2].PickCount = 12;
  Run([&](QDialog& d) {
    Pick(d, 1)->setCurrentIndex(6);  // stored before the reversal
    Click(d, "sfReverse");
    EXPECT_EQ(Pick(d, 5)->currentIndex(), 6);
    // The middle one of five picks stays where it is.
    EXPECT_EQ(Pick(d, 3)->currentIndex(), 3);
    Click(d, "sfNextRound");
    Click(d, "sfClear");
    // Clear empties all 20 picks, not just the 12 shown, and leaves the count alone.
    EXPECT_EQ(Teams(2), std::vector<int>(20, 0));
    EXPECT_EQ(state.Doc.League.DraftRounds[2].PickCount, 12);
    // Standard order gives picks 1 to 10 to teams 1 to 10. Picks 11 and 12 lie past the last team
    // and keep what is set here.
    Pick(d, 11)->setCurrentIndex(4);
    Pick(d, 12)->setCurrentIndex(5);
    Click(d, "sfStandard");
    d.accept();
  });
  // Teams 6, 2, 3, 4, 5 turned round. Pick 6 is outside the count of 5 and keeps its own team 6.
  EXPECT_EQ(Teams(1, 6), (std::vector<int>{5, 4, 3, 2, 6, 6}));
  EXPECT_EQ(Teams(2, 13), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 5, 0}));
  EXPECT_EQ(state.Doc.League.DraftRounds[1].Picks[5].PlayerId, 105);
}

}  // namespace
}  // namespace vexa::ui
