// The menu commands that open the league setup dialogs and the boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QSpinBox>

#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

struct SetupCommands : ::testing::Test {
  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(SetupCommands, BasicInformationRecomputesTheMenusAndTheOthersDoNot) {
  h.Click("mFileNew");
  h.state->Doc.League.NumTeams = 1;
  h.window->UpdateMenus();
  ASSERT_FALSE(Enabled("mSetupTeams"));
  for (const char* item : {"mSetupBasicInfo", "mSetupDivisions", "mLeagueInfo", "mAbout"})
    EXPECT_TRUE(Enabled(item)) << item;

  // Divisions leaves the enabling as it was, even when the data has moved.
  h.state->Doc.League.NumTeams = 6;
  modal.Accept();
  h.Click("mSetupDivisions");
  EXPECT_FALSE(Enabled("mSetupTeams"));

  modal.ThenAccept([](QDialog& d) { d.findChild<QSpinBox*>(QStringLiteral("sfNumTeams"))->setValue(8); });
  h.Click("mSetupBasicInfo");
  EXPECT_EQ(h.state->Doc.League.NumTeams, 8);
  EXPECT_TRUE(Enabled("mSetupTeams"));
  EXPECT_FALSE(IsBusyCursor());

  modal.Reject();
  h.Click("mSetupTeams");
  modal.Accept();
  h.Click("mLeagueInfo");
  modal.Accept();
  h.Click("mLeagueOptions");
  modal.Accept();
  h.Click("mAbout");
  EXPECT_EQ(modal.seen, (QStringList{"wDivisions", "wLeagueInfo", "wTeams", "wLeagueInfoBox",
                                     "wLeagueOptions", "wAboutBox"}));
  EXPECT_EQ(modal.unexpected, 0);
  EXPECT_TRUE(h.script.boxes.empty());
}

// Positions recomputes the menus (so Draft Players follows the positions in
// use); Starters leaves them as they were.
TEST_F(SetupCommands, PositionsRecomputeTheMenusAndStartersDoNot) {
  h.Click("mFileNew");
  h.state->Doc.League.NumTeams = 4;
  h.window->UpdateMenus();
  ASSERT_TRUE(Enabled("mSetupPositions"));
  ASSERT_TRUE(Enabled("mSetupStarters"));

  h.state->Doc.League.NumTeams = 1;  // moved behind the menus' back
  modal.Reject();
  h.Click("mSetupStarters");
  EXPECT_TRUE(Enabled("mSetupTeams"));
  modal.ThenAccept([](QDialog& d) { d.findChild<QCheckBox*>(QStringLiteral("sfDL"))->setChecked(true); });
  h.Click("mSetupPositions");
  EXPECT_TRUE(h.state->Doc.League.ValidPositions[10]);
  EXPECT_FALSE(Enabled("mSetupTeams"));
  EXPECT_FALSE(Enabled("mSetupPositions"));
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(modal.seen, (QStringList{"wStarters", "wPositions"}));
}

}  // namespace
}  // namespace vexa::ui
