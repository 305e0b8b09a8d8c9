// The menu commands that open the scoring dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

// Starts each test on a new league of four teams. The team count is written straight into the
// state, which does not touch the menus, so UpdateMenus has to follow.
struct ScoringCommands : ::testing::Test {
  ScoringCommands() {
    h.Click("mFileNew");
    h.state->Doc.League.NumTeams = 4;
    h.window->UpdateMenus();
  }
  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

// The scoring dialogs mark the scoring changed on OK only and leave the menu
// enabling as it was.
TEST_F(ScoringCommands, PlayerPositionsAndMiscellaneousOpenTheirDialogs) {
  for (auto [item, form] :
       {std::pair{"mScoringPlayers", "wScoringPositions"}, std::pair{"mScoringMisc", "wScoringMisc"}}) {
    ASSERT_TRUE(Enabled(item)) << item;
    // A recompute would now work from one team instead of four. The second pass still finds its
    // item enabled because the first one left the menus as the fixture set them.
    h.state->Doc.League.NumTeams = 1;  // moved behind the menus' back
    h.state->ScoringChanged = false;
    // Names of opened dialogs add up, so this is cleared to let each pass expect exactly two: the
    // rejected one and the accepted one.
    modal.seen.clear();
    modal.Reject();
    h.Click(item);
    EXPECT_FALSE(h.state->ScoringChanged) << item;
    modal.Accept();
    h.Click(item);
    EXPECT_TRUE(h.state->ScoringChanged) << item;
    EXPECT_TRUE(Enabled("mScoring"));
    EXPECT_FALSE(IsBusyCursor());
    EXPECT_EQ(modal.seen, (QStringList{form, form}));
  }
  EXPECT_EQ(modal.unexpected, 0);
}

// Reset empties the rules only after two Yes answers, and keeps the
// miscellaneous settings and the category bonuses either way.
TEST_F(ScoringCommands, ResetClearsTheRulesOnlyAfterTwoYes) {
  State& s = *h.state;
  // Gives two rules and both kinds of kept settings values that a reset could be seen to change,
  // then clears the flag and the boxes so that every round starts alike.
  const auto arm = [&] {
    s.Doc.ScoringRules.Rules[5].Formula.BasePts = 3.0f;
    s.Doc.ScoringRules.Rules[163].Formula.MaxQty = 9.0f;
    s.Doc.MiscScoring.TieBreaker = TieBreakerCode::BenchScore;
    s.Doc.CategoryBonuses.TieMode = TieModeCode::NeitherTeam;
    s.ScoringChanged = false;
    h.script.boxes.clear();
  };
  // Each list holds exactly the answers that its round uses up: a No to the first question ends
  // the command, so {No} shows one box and {Yes, No} two. Cancel counts as a refusal too. A spare
  // answer would be left for the next round.
  for (auto answers :
       {std::vector<Answer>{Answer::Yes, Answer::No}, {Answer::No}, {Answer::Yes, Answer::Cancel}}) {
    arm();
    for (Answer a : answers) h.script.QueueAnswer(a);
    h.Click("mScoringReset");
    EXPECT_EQ(s.Doc.ScoringRules.Rules[5].Formula.BasePts, 3.0f);
    EXPECT_FALSE(s.ScoringChanged);
    EXPECT_EQ(h.script.boxes.size(), answers.size());
  }
  arm();
  h.script.QueueAnswer(Answer::Yes);
  h.script.QueueAnswer(Answer::Yes);
  h.Click("mScoringReset");
  // Goes through all the rules, not just the two that were armed.
  for (const ScoringRule& rule : s.Doc.ScoringRules.Rules) {
    EXPECT_EQ(rule.Formula.BasePts, 0.0f);
    EXPECT_EQ(rule.Formula.MaxQty, 0.0f);
  }
  EXPECT_EQ(s.Doc.MiscScoring.TieBreaker, TieBreakerCode::BenchScore);
  EXPECT_EQ(s.Doc.CategoryBonuses.TieMode, TieModeCode::NeitherTeam);
  EXPECT_TRUE(s.ScoringChanged);
  // Only two answers were queued for three boxes: the last one is a notice, which asks nothing.
  EXPECT_EQ(h.script.BoxTexts(),
            (QStringList{"Are you Absolutely Sure?\nthis will erase all of your scoring settings!",
                         "Are you Really Sure?",
                         "All of the Scoring Definitions have been Reset!\nThe only way to recover now is to "
                         "Exit VEXA without saving..."}));
  EXPECT_EQ(h.script.boxes[2].kind, BoxKind::Notice);
}

// The items not built in this version only say so; News does nothing at all.
TEST_F(ScoringCommands, UnderConstructionItemsOnlySaySo) {
  h.state->Doc.League.NumRounds = 3;
  h.window->UpdateMenus();
  // Cleared after the setup above, so that the check at the end speaks for the clicks alone.
  h.state->LeagueChanged = false;
  for (const char* item : {"mLeagueNotes", "R3", "mScoreManualPlayer", "mScoreManualTeam",
                           "mScoreManualTieBreak", "mScoringTeams", "N19", "mFFLHistory", "mFFLAllStars"}) {
    SCOPED_TRACE(item);
    h.script.boxes.clear();
    h.Click(item);
    ASSERT_EQ(h.script.boxes.size(), 1u);
    EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Notice);
    EXPECT_EQ(h.script.boxes[0].text, QStringLiteral("Under Construction"));
  }
  // Drops the box of the last item, so that an empty list here is down to mNews.
  h.script.boxes.clear();
  h.Click("mNews");
  EXPECT_TRUE(h.script.boxes.empty());
  EXPECT_FALSE(h.state->LeagueChanged);
  // Never cleared in this test, so it covers all the items clicked above.
  EXPECT_EQ(modal.seen.size(), 0);
}

}  // namespace
}  // namespace vexa::ui
