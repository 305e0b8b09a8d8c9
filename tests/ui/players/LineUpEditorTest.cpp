// The line-up editor, driven through its controls, and the Players menu's
// Starters command that opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "ui/platform/Dialogs.h"
#include "ui/players/LineUpEditorDialog.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/MovesLeague.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {
namespace {

using test::ChooseTeam;
using test::Find;
using test::Lines;
using test::List;
using test::Press;

// A bench line: position, the name in its 20 characters; a starter's line
// adds the NFL team's nickname.
QString Bench(const char* position, const char* name) {
  return QStringLiteral("%1 %2").arg(QLatin1String(position), QString::fromLatin1(name).leftJustified(20));
}
QString Starter(const char* position, const char* name, const char* nickname) {
  return Bench(position, name) + ' ' + QLatin1String(nickname);
}

// Picks a row and presses the button, as the user does.
void Move(QWidget& form, const char* list, int row, const char* button) {
  List(form, list).SelectRow(row);
  Press(form, button);
}

// Team 1: a quarterback, two running backs and a kicker, a third running back
// dropped in week 2; team 2: a wide receiver who starts and one who does not;
// team 3 has nobody.
class LineUpEditor : public test::MovesLeague {
 protected:
  LineUpEditor() {
    f.AddPlayer(1001, kPosRB, "WATTERS RICKY", 18);
    f.AddPlayer(1002, kPosQB, "AIKMAN TROY", 16);
    f.AddPlayer(1003, kPosK, "ANDERSEN MORTEN", 26);
    f.AddPlayer(1004, kPosRB, "ALLEN MARCUS", 12);
    f.AddPlayer(1005, kPosRB, "BETTIS JEROME", 28);
    f.AddPlayer(2001, kPosWR, "RICE JERRY", 30);
    f.AddPlayer(2002, kPosWR, "BROWN TIM", 13);
    for (std::int16_t id : {1001, 1002, 1003, 1004, 1005}) f.Pick(1, 1, id);
    f.Pick(1, 2, 2001);
    f.Pick(1, 2, 2002);
    f.Log(2, 1, TransactionKind::Dropped, 1005);
    SetCurrentWeek(s, 3);
    for (std::int16_t id : {1002, 1001, 2001, 1005}) Starts(id, 3);
    Replay();
  }

  void Starts(std::int16_t id, int week) { s.Players[FindPlayerIndex(s, id)].StarterFlags[week] = 1; }
  int Flag(std::int16_t id, int week) { return f.Player(id).StarterFlags[week]; }

  // Runs the editor on a fresh form, as the command does.
  void Run(test::ModalDriver::Action action) {
    modal.Next(std::move(action));
    LineUpEditorDialog form(s);
    EditStartingLineups(form, s);
  }
};

TEST_F(LineUpEditor, OpensOnTheFirstTeamSplitIntoStartersAndBenchInRosterOrder) {
  Run([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Select Starting Line-Ups");
    QComboBox* teams = Find<QComboBox>(d, "sfTeamName");
    EXPECT_EQ(teams->count(), 3);
    EXPECT_EQ(teams->currentText(), "1 - Aces");
    // The dropped player is not shown.
    EXPECT_EQ(Lines(d, "sfStarters"), (std::vector<QString>{Starter("QB", "AIKMAN TROY", "Cowboys"),
                                                            Starter("RB", "WATTERS RICKY", "Eagles")}));
    EXPECT_EQ(Lines(d, "sfBench"),
              (std::vector<QString>{Bench("RB", "ALLEN MARCUS"), Bench("K ", "ANDERSEN MORTEN")}));
    QPushButton* copy = Find<QPushButton>(d, "sfCopyStarters");
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_EQ(copy->statusTip(), "Copy Starters from Last Week");
    EXPECT_EQ(copy->toolTip(), "Copy Starters from Last Week");
    EXPECT_TRUE(Find<QPushButton>(d, "OKBtn")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(d, "CancelBtn")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(d, "HelpBtn")->isVisible());
    d.reject();
  });
}

TEST_F(LineUpEditor, MovesTakeTheirRosterPlaceAndAnEmptyListIsDisabled) {
  Run([&](QDialog& d) {
    Move(d, "sfBench", 0, "sfStartPlayer");  // ALLEN goes between AIKMAN and WATTERS
    EXPECT_EQ(Lines(d, "sfStarters").size(), 3u);
    EXPECT_EQ(Lines(d, "sfStarters")[1], Starter("RB", "ALLEN MARCUS", "Chiefs"));
    Move(d, "sfBench", 0, "sfStartPlayer");
    EXPECT_EQ(Lines(d, "sfStarters")[3], Starter("K ", "ANDERSEN MORTEN", "Falcons"));
    EXPECT_FALSE(List(d, "sfBench").isEnabled());

    // Without a chosen row a button does nothing.
    List(d, "sfStarters").clearSelection();
    Press(d, "sfBenchPlayer");
    EXPECT_EQ(Lines(d, "sfStarters").size(), 4u);

    // A double-click on a starter benches him.
    VirtualListBox& starters = List(d, "sfStarters");
    for (int k = 0; k < 4; ++k) {
      starters.SelectRow(0);
      emit starters.RowActivated(0);
    }
    EXPECT_FALSE(starters.isEnabled());
    EXPECT_EQ(Lines(d, "sfBench").size(), 4u);
    d.reject();
  });
  // The close box writes the shown line-up as OK does.
  EXPECT_EQ(Flag(1002, 3), 0);
  EXPECT_EQ(Flag(1004, 3), 0);
  EXPECT_TRUE(s.StartersChanged);
}

TEST_F(LineUpEditor, ChoosingAnotherTeamClosingOrOkWritesTheLineUpAndSetsTheChangeFlag) {
  Run([&](QDialog& d) {
    Move(d, "sfStarters", 0, "sfBenchPlayer");  // AIKMAN sits
    Move(d, "sfBench", 2, "sfStartPlayer");     // ANDERSEN starts
    ChooseTeam(d, 2);
    EXPECT_EQ(Lines(d, "sfStarters"), std::vector<QString>{Starter("WR", "RICE JERRY", "49ers")});
    EXPECT_EQ(Lines(d, "sfBench"), std::vector<QString>{Bench("WR", "BROWN TIM")});
    EXPECT_TRUE(s.StartersChanged);
    Move(d, "sfBench", 0, "sfStartPlayer");  // written when the box is closed
    d.reject();
  });
  EXPECT_EQ(Flag(1002, 3), 0);
  EXPECT_EQ(Flag(1003, 3), 1);
  EXPECT_EQ(Flag(1001, 3), 1);
  EXPECT_EQ(Flag(1004, 3), 0);
  EXPECT_EQ(Flag(1005, 3), 1);  // dropped before this week: untouched
  EXPECT_EQ(Flag(2002, 3), 1);
  EXPECT_TRUE(s.StartersChanged);

  s.StartersChanged = false;
  Run([&](QDialog& d) {
    ChooseTeam(d, 2);
    Move(d, "sfStarters", 0, "sfBenchPlayer");
    d.accept();
  });
  EXPECT_EQ(Flag(2001, 3) + Flag(2002, 3), 1);
  EXPECT_EQ(Flag(1002, 2), 0);  // other weeks untouched
  EXPECT_TRUE(s.StartersChanged);
}

TEST_F(LineUpEditor, CopyWritesLastWeeksLineUpOfTheShownRosterAtOnce) {
  for (std::int16_t id : {1004, 1003, 1005, 2002}) Starts(id, 2);
  Run([&](QDialog& d) {
    Move(d, "sfStarters", 0, "sfBenchPlayer");  // replaced by the copy
    Press(d, "sfCopyStarters");
    EXPECT_EQ(Lines(d, "sfStarters"), (std::vector<QString>{Starter("RB", "ALLEN MARCUS", "Chiefs"),
                                                            Starter("K ", "ANDERSEN MORTEN", "Falcons")}));
    EXPECT_EQ(Flag(1002, 3), 0);
    EXPECT_EQ(Flag(1001, 3), 0);
    EXPECT_EQ(Flag(1004, 3), 1);
    EXPECT_TRUE(s.StartersChanged);
    d.reject();
  });
  EXPECT_EQ(Flag(1003, 3), 1);
  EXPECT_EQ(Flag(1005, 3), 1);  // not on the roster: kept
  EXPECT_EQ(Flag(2002, 3), 0);  // another team's: kept

  SetCurrentWeek(s, 1);
  Run([](QDialog& d) {
    EXPECT_FALSE(Find<QPushButton>(d, "sfCopyStarters")->isEnabled());
    d.reject();
  });
}

TEST_F(LineUpEditor, ATeamWithoutPlayersShowsTwoDisabledLists) {
  Run([](QDialog& d) {
    ChooseTeam(d, 3);
    EXPECT_EQ(List(d, "sfStarters").ItemCount(), 0);
    EXPECT_FALSE(List(d, "sfStarters").isEnabled());
    EXPECT_FALSE(List(d, "sfBench").isEnabled());
    d.accept();
  });
  EXPECT_TRUE(s.StartersChanged);
}

// ------------------------------------------------------------ menu command

TEST(LineUpCommand, StartersReplaysTheRostersAndLeavesTheMenusAlone) {
  test::MainWindowHarness h;
  test::ModalDriver modal;
  h.Click("mFileNew");
  State& s = *h.state;
  s.Doc.League.NumTeams = 2;
  h.window->UpdateMenus();
  ASSERT_GT(s.PlayerCount, 0);
  ASSERT_TRUE(h.window->MenuItem("mPlayerStarters")->isEnabled());
  ASSERT_FALSE(h.window->MenuItem("mDraftOrder")->isEnabled());

  // A pick that neither the replay nor the menus have seen yet.
  DraftRound& round = s.Doc.League.DraftRounds[1];
  round.PickCount = 1;
  round.Picks[1] = {2, s.Players[1].Id};
  s.Doc.League.NumRounds = 1;
  modal.Next([&](QDialog& d) {
    EXPECT_EQ(s.Players[1].FantasyTeam, 2);
    ChooseTeam(d, 2);
    EXPECT_EQ(List(d, "sfBench").ItemCount(), 1);
    d.accept();
  });
  h.Click("mPlayerStarters");
  EXPECT_EQ(modal.seen, QStringList{"wPlayerStarters"});
  EXPECT_TRUE(s.StartersChanged);
  EXPECT_FALSE(h.window->MenuItem("mDraftOrder")->isEnabled());
  EXPECT_FALSE(IsBusyCursor());
}

}  // namespace
}  // namespace vexa::ui
