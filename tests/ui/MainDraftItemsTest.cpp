// The draft items of the main menu open their dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include "ui/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

struct DraftItems : ::testing::Test {
  // A league of two teams with one round of two picks, set before UpdateMenus so that the menu
  // items are updated from this state.
  DraftItems() {
    h.state->LeagueOpen = true;
    h.state->League.NumTeams = 2;
    h.state->League.NumRounds = 1;
    h.state->League.DraftRounds[1].PickCount = 2;
    h.state->League.ValidPositions[1] = true;
    h.window->UpdateMenus();
  }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(DraftItems, EditDraftOpensThePickListInEditMode) {
  ASSERT_TRUE(h.window->MenuItem("mDraftEdit")->isEnabled());
  QString title;
  // The handler is set before the click that opens the dialog, and copies the title while the
  // dialog still exists.
  modal.Next([&](QDialog& d) {
    title = d.windowTitle();
    d.accept();
  });
  h.Click("mDraftEdit");
  // Comparing the whole list also fails on a second dialog.
  EXPECT_EQ(modal.seen, QStringList{"wDraftEdit"});
  EXPECT_EQ(title, "Edit Draft Picks");
}

}  // namespace
}  // namespace vexa::ui
