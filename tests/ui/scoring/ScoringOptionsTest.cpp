// The miscellaneous scoring dialog and the standard scoring commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/platform/Dialogs.h"
#include "ui/scoring/MiscScoringDialog.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/NumberField.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {
namespace {

// Looks the control up by type and object name. A missing one is reported by name and returned as
// null; ASSERT_NE cannot be used here, as it needs a function that returns void.
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}
QCheckBox* Box(QWidget& form, const char* name) {
  return Find<QCheckBox>(form, name);
}

class ScoringOptions : public ::testing::Test {
 protected:
  // The settings are mostly set away from zero and false, so that a control which is not filled
  // from them shows up. The fractions 1.5 and 2.25 are exact in binary, so comparing them as
  // floats is reliable.
  ScoringOptions() {
    MiscScoringSettings& s = state.Doc.MiscScoring;
    s.SetCountsYardage(kPosQB, kYardsPassing, true);
    s.SetCountsYardage(kPosRB, kYardsReceiving, true);
    // Position 6 is the one that the box sfOffRush shows.
    s.SetCountsYardage(6, kYardsRushing, true);
    s.SetCountsYardage(kPosWR, 4, true);  // the kind no box shows, as a conversion may leave it
    s.TieBreaker = TieBreakerCode::BenchScore;
    s.DecimalScoring = true;
    s.DefPointsAgainst = true;
    s.SubtractDefense = true;
    s.HomeTeamPoints = 1.5f;
    s.UsePlayerMinScore = true;
    s.PlayerMinScore = 2.25f;
    // UseTeamMinScore is left alone here, so this number is stored while its use is off; the
    // dialog shows it in a greyed field.
    s.TeamMinScore = 40;
    s.MinCmpAvg = 10;
    s.MinEPAtt = -5;
    s.MinTouchAvg = 127;
  }

  // The action must be queued first, since EditScoringOptions does not return until the dialog is
  // closed. A new form is made on each call, so state is what carries settings from one run to the
  // next.
  void Run(test::ModalDriver::Action action) {
    modal.Next(std::move(action));
    MiscScoringDialog form;
    EditScoringOptions(form, state);
  }

  // Declared before state, which is built with it.
  test::RecordingHost host;
  State state{host};
  test::ModalDriver modal;
  DialogScript script;
};

TEST_F(ScoringOptions, ShowsTheSettingsOnTheOtherPageAndCancelKeepsThem) {
  const MiscScoringSettings before = state.Doc.MiscScoring;
  Run([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Miscellaneous Scoring Definitions");
    auto* notebook = Find<QTabWidget>(d, "OvcNotebook1");
    ASSERT_EQ(notebook->count(), 5);
    EXPECT_EQ(notebook->tabText(notebook->currentIndex()), "&Other");
    EXPECT_EQ(d.focusWidget(), Box(d, "sfDefPointsAgainst"));
    EXPECT_TRUE(Box(d, "sfDecimalScoring")->isChecked());
    EXPECT_TRUE(Box(d, "sfQBPass")->isChecked());
    EXPECT_FALSE(Box(d, "sfQBRush")->isChecked());
    EXPECT_TRUE(Box(d, "sfRBRec")->isChecked());
    EXPECT_TRUE(Box(d, "sfOffRush")->isChecked());
    EXPECT_FALSE(Box(d, "sfKFG")->isChecked());
    // Tie-breakers are shown by index: BenchScore is item 2, and the next test picks item 1 for
    // HomeTeam.
    EXPECT_EQ(Find<RadioGroup>(d, "sfTieBreakers")->ItemIndex(), 2);
    EXPECT_EQ(Find<QSpinBox>(d, "sfMinCmpAvg")->value(), 10);
    EXPECT_EQ(Find<QSpinBox>(d, "sfMinEPAtt")->value(), -5);
    EXPECT_EQ(Find<QSpinBox>(d, "sfMinTouchAvg")->maximum(), 127);
    EXPECT_EQ(Find<QSpinBox>(d, "sfMinTouchAvg")->minimum(), -128);
    // The setting is true in the document, yet its box is kept out of sight.
    EXPECT_FALSE(Box(d, "sfSubtractDefense")->isVisibleTo(&d));
    EXPECT_EQ(Find<NumberField>(d, "sfHomeTeamPoints")->text(), "1.50");
    EXPECT_TRUE(Find<NumberField>(d, "sfPlayerMinScore")->isEnabled());
    EXPECT_EQ(Find<NumberField>(d, "sfTeamMinScore")->text(), "40.00");
    // The number is shown although the field cannot be edited, because the box that turns the
    // minimum on is not checked.
    EXPECT_FALSE(Find<NumberField>(d, "sfTeamMinScore")->isEnabled());

    // These edits touch a setting that was on, one that was off, a number and the radio group, so
    // a control that wrote straight into the document would be caught after the cancel.
    Box(d, "sfDecimalScoring")->click();
    Box(d, "sfKFG")->click();
    Find<QSpinBox>(d, "sfMinCmpAvg")->setValue(-20);
    Find<RadioGroup>(d, "sfTieBreakers")->SetItemIndex(0);
    d.reject();
  });
  EXPECT_TRUE(state.Doc.MiscScoring == before);
  EXPECT_FALSE(state.ScoringChanged);
}

TEST_F(ScoringOptions, OkStoresEveryControlAndKeepsTheUnseenYardageKind) {
  Run([](QDialog& d) { d.accept(); });
  EXPECT_TRUE(state.ScoringChanged);  // OK without edits
  // No box stands for this kind, so OK must leave it as it was and not rebuild the yardage
  // settings from the boxes alone.
  EXPECT_TRUE(state.Doc.MiscScoring.CountsYardage(kPosWR, 4));

  // Taken after the first OK, so the comparison at the end covers just the edits of the second
  // run.
  const MiscScoringSettings before = state.Doc.MiscScoring;
  Run([](QDialog& d) {
    Box(d, "sfTEFG")->click();
    Box(d, "sfQBPass")->click();
    Box(d, "sfDefPointsAgainst")->click();
    Find<RadioGroup>(d, "sfTieBreakers")->SetItemIndex(1);
    Find<QSpinBox>(d, "sfMinRushAvg")->setValue(-128);
    auto* home = Find<NumberField>(d, "sfHomeTeamPoints");
    // The field holds "1.50"; without the selection the typed characters would be added to it
    // instead of replacing it.
    home->selectAll();
    QTest::keyClicks(home, "3.75");
    // Unchecking the player minimum greys its field at once; the value stays.
    Box(d, "sfUsePlayerMinScore")->click();
    EXPECT_FALSE(Find<NumberField>(d, "sfPlayerMinScore")->isEnabled());
    Box(d, "sfUseTeamMinScore")->click();
    EXPECT_TRUE(Find<NumberField>(d, "sfTeamMinScore")->isEnabled());
    d.accept();
  });
  // Built from the old settings plus the edits made above. Comparing the whole struct also catches
  // a control that changes a setting it does not belong to.
  MiscScoringSettings want = before;
  want.SetCountsYardage(kPosTE, kYardsFieldGoal, true);
  want.SetCountsYardage(kPosQB, kYardsPassing, false);
  want.DefPointsAgainst = false;
  want.TieBreaker = TieBreakerCode::HomeTeam;
  want.MinRushAvg = -128;
  want.HomeTeamPoints = 3.75f;
  want.UsePlayerMinScore = false;
  want.UseTeamMinScore = true;
  EXPECT_TRUE(state.Doc.MiscScoring == want);
  EXPECT_EQ(state.Doc.MiscScoring.PlayerMinScore, 2.25f);
}

// The four items of the standard scoring submenu.
struct StandardScoringCommands : ::testing::Test {
  StandardScoringCommands() {
    h.Click("mFileNew");
    h.state->Doc.League.NumTeams = 4;
    // The number of teams was set directly in the document, so the menus are brought up to date by
    // hand before an item is clicked.
    h.window->UpdateMenus();
    // A rule that no system writes shows whether the rules were reset.
    h.state->Doc.ScoringRules.At(kPosHC, 0).Formula.BasePts = 77;
    // Cleared last, so that a flag seen later comes from the command and not from this
    // preparation.
    h.state->ScoringChanged = false;
  }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(StandardScoringCommands, OkAppliesTheSystemAddedOrAfterAResetAndSaysSo) {
  struct Case {
    const char* item;
    const char* title;
    // The engine function that the item should call. The test runs it on its own copy to get the
    // expected rules, so it checks the item, the reset choice and the notice, not the point values
    // of a system.
    void (*system)(ScoringRuleBlock&, bool);
    const char* notice;
  };
  const Case cases[] = {
      {"mScoringBasic", "Basic Scoring", &SetBasicScoring, "The Basic Scoring Definition has been Set"},
      {"mScoringBigPlay", "Big Play Scoring", &SetBigPlayScoring,
       "The Big Play Scoring Definition has been Set"},
      {"mScoringPerformance", "Performance Scoring", &SetPerformanceScoring,
       "The Performance Scoring Definition has been Set"},
      {"CompuserveHTH1", "CompuServe HTH Scoring System", &SetHthScoring,
       "The CompuServe HTH Scoring Definition has been Set"},
  };
  const ScoringRuleBlock start = h.state->Doc.ScoringRules;
  for (const Case& c : cases) {
    for (bool reset : {false, true}) {
      // Every round starts from the same rules; otherwise the second would build on what the first
      // had applied.
      h.state->Doc.ScoringRules = start;
      h.state->ScoringChanged = false;
      h.script.boxes.clear();
      modal.Next([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Use Standard Scoring Definition");
        EXPECT_EQ(Find<QLabel>(d, "slScoringSystem")->text(), c.title);
        // Unchecked at each opening, also right after a round that checked it: the choice is not
        // carried over to the next dialog.
        EXPECT_FALSE(Box(d, "sfResetScoring")->isChecked());
        if (reset) Box(d, "sfResetScoring")->click();
        d.accept();
      });
      h.Click(c.item);
      ScoringRuleBlock want = start;
      c.system(want, reset);
      EXPECT_TRUE(h.state->Doc.ScoringRules == want) << c.item << " " << reset;
      // The 77 is still there when the system was added to the old rules and gone when they were
      // reset first, so the two sides agree in both rounds.
      EXPECT_EQ(h.state->Doc.ScoringRules.At(kPosHC, 0).Formula.BasePts == 77, !reset) << c.item;
      EXPECT_TRUE(h.state->ScoringChanged);
      EXPECT_EQ(h.script.BoxTexts(), QStringList{c.notice});
      ASSERT_EQ(h.script.boxes.size(), 1u);
      EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Notice);
    }
  }
  // Counted over all eight rounds: no dialog came up that the test had not prepared for.
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(StandardScoringCommands, CancelAppliesNothingAndSaysNothing) {
  const ScoringRuleBlock start = h.state->Doc.ScoringRules;
  modal.Next([](QDialog& d) {
    // The reset is chosen before cancelling, to show that the rules are not cleared on the click
    // itself.
    Box(d, "sfResetScoring")->click();
    d.reject();
  });
  h.Click("mScoringPerformance");
  EXPECT_TRUE(h.state->Doc.ScoringRules == start);
  EXPECT_FALSE(h.state->ScoringChanged);
  EXPECT_TRUE(h.script.boxes.empty());
}

}  // namespace
}  // namespace vexa::ui
