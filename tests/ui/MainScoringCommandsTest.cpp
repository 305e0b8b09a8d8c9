// The menu commands that open the scoring dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include "ui/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

struct ScoringCommands : ::testing::Test {
  ScoringCommands() {
    h.Click("mFileNew");
    h.state->League.NumTeams = 4;
    h.window->UpdateMenus();
  }
  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

// The scoring dialogs leave the menu enabling as it was.
TEST_F(ScoringCommands, PlayerPositionsOpensTheRuleEditor) {
  ASSERT_TRUE(Enabled("mScoringPlayers"));
  h.state->League.NumTeams = 1;  // moved behind the menus' back
  h.state->ScoringChanged = false;
  modal.Reject();
  h.Click("mScoringPlayers");
  EXPECT_FALSE(h.state->ScoringChanged);
  modal.Accept();
  h.Click("mScoringPlayers");
  EXPECT_TRUE(h.state->ScoringChanged);
  EXPECT_TRUE(Enabled("mScoring"));
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(modal.seen, (QStringList{"wScoringPositions", "wScoringPositions"}));
}

}  // namespace
}  // namespace vexa::ui
