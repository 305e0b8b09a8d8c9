// The dialog commands of the main menu: the steps each item takes around its
// form, the week tests, and what an error leaves behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "engine/RunError.h"
#include "ui/main/DialogCommands.h"
#include "ui/main/MenuEnabling.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

// What a stand-in form saw while its command ran.
struct Probe {
  bool created = false;
  bool busyAtCreate = false;
  bool replayedBeforeCreate = false;
  bool executed = false;
  bool busyAtExecute = false;
  QPointer<QWidget> form;
  enum class Throw { Nothing, InCreate, InExecute } fail = Throw::Nothing;
};

constexpr std::uint8_t kSentinelTeam = 7;

struct DialogCommands : ::testing::Test {
  DialogCommands() {
    h.Click("mFileNew");
    h.state->Doc.League.NumTeams = 4;
    EXPECT_GT(h.state->PlayerCount, 0);
  }

  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  // Leaves Save disabled in the menus while the state says it should be
  // enabled, so that a recomputation of the menus shows; and marks player 1
  // with a team that only a roster replay takes away.
  void Prime() {
    h.state->LeagueOpen = false;
    h.window->UpdateMenus();
    h.state->LeagueOpen = true;
    h.state->Players[1].FantasyTeam = kSentinelTeam;
    h.script.hourglasses = 0;
  }
  bool MenusRecomputed() { return Enabled("mFileSave"); }
  bool Replayed() { return h.state->Players[1].FantasyTeam != kSentinelTeam; }

  // The item's row with a stand-in form in place of the dialog.
  DialogCommand WithProbe(const char* item, Probe& probe) {
    const DialogCommand* found = FindDialogCommand(item);
    EXPECT_NE(found, nullptr) << item;
    DialogCommand row = found ? *found : DialogCommand{item, kNoSteps, {}, nullptr};
    State& state = *h.state;
    row.form = Form(
        [&probe, &state](State&, MainWindow& owner) {
          probe.created = true;
          probe.busyAtCreate = IsBusyCursor();
          probe.replayedBeforeCreate = state.Players[1].FantasyTeam != kSentinelTeam;
          if (probe.fail == Probe::Throw::InCreate) throw RunError(RunErrorKind::RangeCheck);
          auto form = std::make_unique<QWidget>(&owner);
          probe.form = form.get();
          return form;
        },
        [&probe](QWidget&, State&) {
          probe.executed = true;
          probe.busyAtExecute = IsBusyCursor();
          if (probe.fail == Probe::Throw::InExecute) throw RunError(RunErrorKind::RangeCheck);
        });
    return row;
  }

  bool Run(const DialogCommand& row) {
    return RunCommand([&] { RunDialogCommand(row, *h.state, *h.window); }, h.window.get());
  }

  test::MainWindowHarness h;
};

TEST_F(DialogCommands, EachItemTakesItsStepsAroundItsForm) {
  struct Steps {
    const char* item;
    bool hourglass;
    bool replay;
    bool menus;
  };
  const Steps table[] = {
      {"mKittyEntry", false, false, true},
      {"mKittyPayment", false, false, true},
      {"mKittyEdit", true, false, true},
      {"mSetupBasicInfo", true, false, true},
      {"mSetupDivisions", true, false, false},
      {"mSetupTeams", true, false, false},
      {"mSetupPositions", true, false, true},
      {"mSetupStarters", true, false, false},
      {"mSetupSchedule", true, false, false},
      {"mDraftKeepPlayers", false, true, true},
      {"mDraftSetup", true, false, true},
      {"mDraftOrder", true, false, false},
      {"mDraftEdit", false, false, false},
      {"mLeagueOptions", false, false, false},
      {"mLeagueInfo", false, false, false},
      {"mDraftPlayers", true, true, false},
      {"mScoringBasic", false, false, false},
      {"mScoringBigPlay", false, false, false},
      {"mScoringPerformance", false, false, false},
      {"CompuserveHTH1", false, false, false},
      {"mScoringMisc", true, false, false},
      {"mScoringPlayers", true, false, false},
      {"mPlayerBrowse", true, true, false},
      {"mPlayerDatabase", true, false, false},
      {"mAddPlayer", false, false, false},
      {"mPlayerStarters", true, true, false},
      {"mPlayerTrade", true, true, false},
      {"mPlayerDrop", true, true, true},
      {"mPlayerPickUp", true, true, true},
      {"mPlayerIR", true, true, true},
      {"mPlayerIRR", true, true, true},
      {"mPlayerActivateIR", true, true, true},
      {"mPlayerPProtect", true, true, true},
      {"mPlayerProtectActivate", true, true, true},
      {"mPlayerZapTrans", true, false, true},
      {"mAbout", false, false, false},
  };
  for (const Steps& s : table) {
    SCOPED_TRACE(s.item);
    Prime();
    Probe probe;
    EXPECT_TRUE(Run(WithProbe(s.item, probe)));
    ASSERT_TRUE(probe.created && probe.executed);
    EXPECT_EQ(probe.busyAtCreate, s.hourglass);
    EXPECT_EQ(h.script.hourglasses, s.hourglass ? 1 : 0);
    EXPECT_EQ(probe.replayedBeforeCreate, s.replay);
    EXPECT_FALSE(probe.busyAtExecute);
    EXPECT_TRUE(probe.form.isNull()) << "the form is released";
    EXPECT_EQ(MenusRecomputed(), s.menus);
    EXPECT_FALSE(IsBusyCursor());
  }
  EXPECT_TRUE(h.script.boxes.empty());
}

// An item is reachable exactly when the enabling allows it and its dialog is
// built; an item whose form is still missing never looks usable.
TEST_F(DialogCommands, ItemsWithoutTheirDialogStayDisabled) {
  LeagueRecord& league = h.state->Doc.League;
  league.NumRounds = 3;
  league.ValidPositions[1] = true;
  league.CompetitionType = CompetitionTypeCode::HeadToHead;
  league.SeasonLength = 14;
  league.KittyCount = 1;
  league.TransCount = 1;
  h.window->UpdateMenus();
  const auto enabling = ComputeMenuEnabling(ReadMenuInputs(*h.state));
  for (auto rows :
       {LeagueDialogCommands(), ScoringDialogCommands(), PlayerDialogCommands(), HelpDialogCommands()}) {
    for (const DialogCommand& row : rows) {
      if (!h.window->MenuItem(row.item)->isVisible()) continue;  // hidden items are never reachable
      bool ruled = true;                                         // an item without a rule is always enabled
      for (const ItemEnabling& e : enabling)
        if (e.name == row.item) ruled = e.enabled;
      EXPECT_EQ(Enabled(row.item), ruled && static_cast<bool>(row.form)) << row.item;
    }
  }
  EXPECT_EQ(h.window->findChild<QWidget*>(QStringLiteral("mSpeedDraft"))->isEnabled(),
            static_cast<bool>(FindDialogCommand("mDraftPlayers")->form));
}

// Keep Players refuses before anything else; Draft Players has replayed the
// rosters by the time it refuses.
TEST_F(DialogCommands, OutsideWeekOneKeepAndDraftRefuse) {
  SetCurrentWeek(*h.state, 2);
  const std::pair<const char*, bool> cases[] = {{"mDraftKeepPlayers", false}, {"mDraftPlayers", true}};
  const QString refusals[] = {QStringLiteral("You can only Select Keepers during Fantasy Week #1"),
                              QStringLiteral("You can only Draft Players during Fantasy Week #1")};
  for (int i = 0; i < 2; ++i) {
    auto [item, replays] = cases[i];
    SCOPED_TRACE(item);
    Prime();
    h.script.boxes.clear();
    Probe probe;
    EXPECT_TRUE(Run(WithProbe(item, probe)));
    EXPECT_FALSE(probe.created);
    EXPECT_EQ(Replayed(), replays);
    EXPECT_FALSE(MenusRecomputed());
    EXPECT_EQ(h.script.hourglasses, 0);
    ASSERT_EQ(h.script.boxes.size(), 1u);
    EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Information);
    EXPECT_EQ(h.script.boxes[0].text, refusals[i]);
    EXPECT_EQ(h.script.boxes[0].buttons, std::vector<Answer>{Answer::Ok});
  }
}

// Wherever the command fails, the pointer is normal again, the form is gone,
// the menus follow the data when the row recomputes them, and the window
// goes on working.
TEST_F(DialogCommands, AnErrorLeavesTheNormalPointerAndAUsableWindow) {
  enum class Where { Replay, Create, Execute };
  const Where places[] = {Where::Replay, Where::Create, Where::Execute};
  test::ModalDriver modal;
  for (Where where : places) {
    SCOPED_TRACE(static_cast<int>(where));
    Prime();
    h.script.boxes.clear();
    const std::int16_t players = h.state->PlayerCount;
    Probe probe;
    if (where == Where::Replay) h.state->PlayerCount = 30000;  // beyond the player table
    if (where == Where::Create) probe.fail = Probe::Throw::InCreate;
    if (where == Where::Execute) probe.fail = Probe::Throw::InExecute;
    EXPECT_FALSE(Run(WithProbe("mPlayerPickUp", probe)));  // hourglass, replay, menus
    h.state->PlayerCount = players;

    EXPECT_EQ(probe.executed, where == Where::Execute);
    EXPECT_TRUE(probe.form.isNull());
    EXPECT_FALSE(IsBusyCursor());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(MenusRecomputed());
    ASSERT_EQ(h.script.boxes.size(), 1u);
    EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(h.script.boxes[0].text, QStringLiteral("Range check error."));

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(h.window->isEnabled());
    modal.Accept();
    h.Click("mAbout");
    EXPECT_EQ(modal.seen.size(), 1);
    modal.seen.clear();
  }
  EXPECT_EQ(modal.unexpected, 0);
}

}  // namespace
}  // namespace vexa::ui
