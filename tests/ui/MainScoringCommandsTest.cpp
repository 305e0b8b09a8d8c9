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

// The scoring dialogs mark the scoring changed on OK only and leave the menu
// enabling as it was.
TEST_F(ScoringCommands, PlayerPositionsAndMiscellaneousOpenTheirDialogs) {
  for (auto [item, form] :
       {std::pair{"mScoringPlayers", "wScoringPositions"}, std::pair{"mScoringMisc", "wScoringMisc"}}) {
    ASSERT_TRUE(Enabled(item)) << item;
    h.state->League.NumTeams = 1;  // moved behind the menus' back
    h.state->ScoringChanged = false;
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

}  // namespace
}  // namespace vexa::ui
