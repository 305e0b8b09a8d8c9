// The menu commands that open the draft setup and draft order dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QSpinBox>

#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

struct DraftCommands : ::testing::Test {
  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(DraftCommands, SetupDraftRecomputesTheMenusAndDraftOrderDoesNot) {
  h.Click("mFileNew");
  h.state->Doc.League.NumTeams = 8;
  h.state->Doc.League.NumRounds = 0;
  h.window->UpdateMenus();
  ASSERT_TRUE(Enabled("mDraftSetup"));
  ASSERT_FALSE(Enabled("mDraftOrder"));

  modal.ThenAccept([](QDialog& d) { d.findChild<QSpinBox*>(QStringLiteral("sfNumRounds"))->setValue(3); });
  h.Click("mDraftSetup");
  EXPECT_EQ(h.state->Doc.League.NumRounds, 3);
  EXPECT_EQ(h.state->Doc.League.DraftRounds[3].PickCount, 8);
  EXPECT_TRUE(Enabled("mDraftOrder"));
  EXPECT_FALSE(IsBusyCursor());

  // The order dialog leaves the enabling as it was, even when the data moved.
  h.state->Doc.League.NumRounds = 0;
  modal.Reject();
  h.Click("mDraftOrder");
  EXPECT_TRUE(Enabled("mDraftOrder"));
  EXPECT_EQ(modal.seen, (QStringList{"wDraftSetup", "wDraftOrder"}));
  EXPECT_EQ(modal.unexpected, 0);
  EXPECT_TRUE(h.script.boxes.empty());
}

}  // namespace
}  // namespace vexa::ui
