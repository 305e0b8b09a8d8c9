// The main menu's roster-move commands: the week test of Keep Players, the
// roster replay before each dialog opens, and the menus recomputed after the
// dialogs that take it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>

#include "engine/Transactions.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {
namespace {

struct MovesCommands : ::testing::Test {
  MovesCommands() {
    h.Click("mFileNew");
    h.state->Doc.League.NumTeams = 4;
    h.window->UpdateMenus();
  }
  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(MovesCommands, KeepPlayersOnlyInWeekOne) {
  SetCurrentWeek(*h.state, 2);
  h.state->Players[1].RosterStatus = RosterStatusCode::Protected;  // no replay may clear it
  h.Click("mDraftKeepPlayers");
  ASSERT_EQ(h.script.boxes.size(), 1u);
  EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(h.script.boxes[0].text, "You can only Select Keepers during Fantasy Week #1");
  EXPECT_EQ(h.state->Players[1].RosterStatus, RosterStatusCode::Protected);
  EXPECT_TRUE(modal.seen.isEmpty());

  SetCurrentWeek(*h.state, 1);
  modal.Next([this](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Keep Players from Last Season");
    EXPECT_EQ(h.state->Players[1].RosterStatus, RosterStatusCode::Available);
    d.accept();
  });
  h.Click("mDraftKeepPlayers");
  EXPECT_EQ(modal.seen, QStringList{"wPlayerPickUp"});
}

// Each command replays the rosters before its dialog opens and recomputes the
// menus after it closes.
TEST_F(MovesCommands, EachMoveCommandOpensItsDialogAndRecomputesTheMenus) {
  struct Case {
    const char* item;
    const char* form;
    const char* caption;
  };
  const Case cases[] = {
      {"mPlayerPickUp", "wPlayerPickUp", "Pick Up a Player"},
      {"mPlayerIRR", "wPlayerPickUp", "Replace a Player on IR"},
      {"mPlayerDrop", "wPlayerDrop", "Drop Players"},
      {"mPlayerIR", "wPlayerDrop", "Put Players on Injured Reserve List"},
      {"mPlayerActivateIR", "wPlayerDrop", "Activate Players from Injured Reserve"},
      {"mPlayerPProtect", "wPlayerDrop", "Put Players in the Protected Pool"},
      {"mPlayerProtectActivate", "wPlayerDrop", "Activate Player from Protected Pool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    h.state->Doc.League.NumTeams = 4;
    h.window->UpdateMenus();
    ASSERT_TRUE(Enabled("mSetupTeams"));
    h.state->Players[1].RosterStatus = RosterStatusCode::Protected;
    modal.Next([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), c.form);
      EXPECT_EQ(d.windowTitle(), c.caption);
      EXPECT_EQ(h.state->Players[1].RosterStatus, RosterStatusCode::Available);
      EXPECT_FALSE(IsBusyCursor());
      h.state->Doc.League.NumTeams = 1;  // behind the menus' back
      d.accept();
    });
    h.Click(c.item);
    EXPECT_FALSE(Enabled("mSetupTeams"));
  }
  EXPECT_EQ(modal.unexpected, 0);
}

// The trade dialog leaves the menus alone: a first trade does not enable
// Zap Trans until a command that recomputes them runs; deleting the last move
// in Zap Trans disables it at once.
TEST_F(MovesCommands, TradeLeavesTheMenusAndZapTransRecomputesThem) {
  ASSERT_GT(h.state->PlayerCount, 0);
  ASSERT_FALSE(Enabled("mPlayerZapTrans"));
  h.state->Players[1].RosterStatus = RosterStatusCode::Protected;
  modal.Next([this](QDialog& d) {
    EXPECT_EQ(d.objectName(), "wPlayerTrade");
    EXPECT_EQ(d.windowTitle(), "Trade Players");
    EXPECT_EQ(h.state->Players[1].RosterStatus, RosterStatusCode::Available);
    EXPECT_FALSE(IsBusyCursor());
    AddTrade(*h.state, 1, 2, h.state->Players[1].Id);
    d.accept();
  });
  h.Click("mPlayerTrade");
  EXPECT_EQ(h.state->Doc.League.TransCount, 1);
  EXPECT_FALSE(Enabled("mPlayerZapTrans"));

  modal.Accept();
  h.Click("mPlayerDrop");
  ASSERT_TRUE(Enabled("mPlayerZapTrans"));

  modal.Next([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Zap Player Transactions");
    VirtualListBox* list = d.findChild<VirtualListBox*>("sfTransactions");
    ASSERT_EQ(list->ItemCount(), 1);
    list->SelectRow(0);
    d.findChild<QPushButton*>("sfZapTrans")->click();
    d.accept();
  });
  h.Click("mPlayerZapTrans");
  EXPECT_EQ(h.state->Doc.League.TransCount, 0);
  EXPECT_EQ(h.state->Doc.League.TradeCount, 0);
  EXPECT_FALSE(Enabled("mPlayerZapTrans"));
  EXPECT_EQ(modal.unexpected, 0);
}

}  // namespace
}  // namespace vexa::ui
