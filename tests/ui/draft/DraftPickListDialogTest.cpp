// The draft pick list in its edit and jump modes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "ui/draft/DraftPickListDialog.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

// Runs SelectDraftPick on a real dialog and inspects its widgets from inside the modal loop. Each
// test shapes the league in state, queues a callback with modal.Next and then calls
// SelectDraftPick, which does not return until that callback has closed the dialog. The helpers
// look widgets up by object name and read the list through its model. List lines count from 0,
// while rounds, picks, teams and transactions count from 1.
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Reads the model rather than the view, so lines scrolled out of sight are included. The texts are
// copied, which lets a test compare them after the list is rebuilt or the dialog closed.
QStringList Lines(QWidget& form) {
  QStringList lines;
  QAbstractItemModel* model = Find<QListView>(form, "sfDraftPicks")->model();
  for (int r = 0; r < model->rowCount(); ++r) lines.append(model->index(r, 0).data().toString());
  return lines;
}

void SelectLine(QWidget& form, int line) {
  auto* list = Find<QListView>(form, "sfDraftPicks");
  list->setCurrentIndex(list->model()->index(line, 0));
}

// The last argument also cuts longer text, so the result has exactly the given width: "Team 1" at
// 35 gets 29 blanks.
QString Padded(const char* text, int width) {
  return QString::fromLatin1(text).leftJustified(width, ' ', true);
}

// A ten-team league: three keepers, then round 1 and round 3 of ten picks
// each around an empty round 2.
class DraftPickList : public ::testing::Test {
 protected:
  // Names go into 20 team slots although the league uses 10, so a pick can point at a named slot
  // above NumTeams.
  DraftPickList() {
    LeagueRecord& league = state.Doc.League;
    league.NumTeams = 10;
    for (int t = 1; t <= 20; ++t) league.Teams[t].TeamName = "Team " + std::to_string(t);
    test::SetPlayers(
        state, {test::MakePlayer(1001, "SMITH,JOHN", kPosQB), test::MakePlayer(1002, "JONES,BOB", kPosK),
                test::MakePlayer(1003, "BROWN,TIM", kPosWR)});
    for (int id : {1001, 1002, 1003}) {
      // The count is raised before it is used as an index, so the first keeper lands in slot 1.
      // Player 1001 then belongs to team 1001 - 1000 = 1.
      TransactionRecord& t = league.Transactions[++league.TransCount];
      t.PlayerId = static_cast<std::int16_t>(id);
      t.Team = static_cast<std::int8_t>(id - 1000);
      t.Kind = TransactionKind::Keeper;
    }
    // The keeper count is held apart from the transactions and has to match the three added above;
    // the zap test expects both to fall together.
    state.KeeperCount = 3;
    league.NumRounds = 3;
    for (int r : {1, 3}) {
      league.DraftRounds[r].PickCount = 10;
      for (int k = 1; k <= 10; ++k) league.DraftRounds[r].Picks[k].Team = static_cast<std::int8_t>(k);
    }
    // Left from an earlier setup: never listed.
    league.DraftRounds[4].PickCount = 10;
  }

  // The host must come before state, which is constructed with a reference to it; members are
  // built in declaration order.
  test::RecordingHost host;
  State state{host};
  test::ModalDriver modal;
  DraftPickListDialog form;
};

TEST_F(DraftPickList, EditModeListsTheKeepersThenEveryPickInDraftOrder) {
  DraftRound& round1 = state.Doc.League.DraftRounds[1];
  round1.Picks[1].PlayerId = 1003;
  round1.Picks[2].Team = 0;
  round1.Picks[3].Team = 25;  // no team record to name
  round1.Picks[4].Team = -3;
  round1.Picks[5].Team = 15;  // above NumTeams: the name kept in that slot
  // Slot 21 is past the 20 named teams, so this keeper is listed without a team name.
  state.Doc.League.Transactions[2].Team = 21;
  QStringList lines;
  modal.Next([&](QDialog& d) {
    lines = Lines(d);
    EXPECT_EQ(d.windowTitle(), "Edit Draft Picks");
    // isVisible is true only while the dialog itself is shown, so these checks have to run inside
    // the callback.
    EXPECT_TRUE(Find<QLabel>(d, "slSelectPick")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(d, "sfZapTrans")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(d, "CancelBtn")->isVisible());
    d.accept();
  });
  // Arbitrary starting values: edit mode returns false even when accepted and must leave both
  // untouched.
  std::uint8_t round = 7, pick = 9;
  EXPECT_FALSE(SelectDraftPick(form, state, false, round, pick));
  EXPECT_EQ(round, 7);
  EXPECT_EQ(pick, 9);

  // 3 keepers + 10 picks of round 1 + 10 of round 3 = 23. This has to hold before the fixed
  // indexes below are read.
  ASSERT_EQ(lines.size(), 23);
  // After the 35-wide team name come a two-character position, a blank and the player name padded
  // to 20.
  EXPECT_EQ(lines[0], "(Keeper): " + Padded("Team 1", 35) + "QB SMITH,JOHN          ");
  EXPECT_EQ(lines[1], "(Keeper): " + Padded("(No Team)", 35) + "K  JONES,BOB           ");
  EXPECT_EQ(lines[2], "(Keeper): " + Padded("Team 3", 35) + "WR BROWN,TIM           ");
  EXPECT_EQ(lines[3], " 1 -  1 : " + Padded("Team 1", 35) + "WR BROWN,TIM           ");
  EXPECT_EQ(lines[4], " 1 -  2 : " + Padded("(No Team)", 35) + "?  ");
  EXPECT_EQ(lines[5], " 1 -  3 : " + Padded("(No Team)", 35) + "?  ");
  EXPECT_EQ(lines[6], " 1 -  4 : " + Padded("(No Team)", 35) + "?  ");
  EXPECT_EQ(lines[7], " 1 -  5 : " + Padded("Team 15", 35) + "?  ");
  EXPECT_EQ(lines[12], " 1 - 10 : " + Padded("Team 10", 35) + "?  ");
  EXPECT_EQ(lines[13], " 3 -  1 : " + Padded("Team 1", 35) + "?  ");
  EXPECT_EQ(lines[22], " 3 - 10 : " + Padded("Team 10", 35) + "?  ");
  EXPECT_FALSE(state.LeagueChanged);
}

TEST_F(DraftPickList, ZapDeletesAKeeperOrClearsAPick) {
  state.Doc.League.DraftRounds[1].Picks[2].PlayerId = 1001;
  modal.Next([&](QDialog& d) {
    auto* zap = Find<QPushButton>(d, "sfZapTrans");
    zap->click();  // nothing selected
    EXPECT_EQ(Lines(d).size(), 23);
    EXPECT_FALSE(state.LeagueChanged);

    SelectLine(d, 1);
    zap->click();
    const QStringList afterKeeper = Lines(d);
    ASSERT_EQ(afterKeeper.size(), 22);
    EXPECT_EQ(afterKeeper[1], "(Keeper): " + Padded("Team 3", 35) + "WR BROWN,TIM           ");
    EXPECT_EQ(state.Doc.League.TransCount, 2);
    EXPECT_EQ(state.KeeperCount, 2);
    // The third keeper has moved down a slot to close the gap, so transaction numbers above the
    // deleted one shift.
    EXPECT_EQ(state.Doc.League.Transactions[2].PlayerId, 1003);
    EXPECT_TRUE(state.LeagueChanged);

    // Reset so that the check further down proves the second zap sets the flag by itself.
    state.LeagueChanged = false;
    SelectLine(d, 3);  // round 1 pick 2
    zap->click();
    const QStringList afterPick = Lines(d);
    // Clearing a pick empties its player but keeps its line and its team, unlike deleting a
    // keeper.
    ASSERT_EQ(afterPick.size(), 22);
    EXPECT_EQ(afterPick[3], " 1 -  2 : " + Padded("Team 2", 35) + "?  ");
    EXPECT_EQ(state.Doc.League.DraftRounds[1].Picks[2].PlayerId, 0);
    EXPECT_EQ(state.Doc.League.DraftRounds[1].Picks[2].Team, 2);
    EXPECT_TRUE(state.LeagueChanged);
    d.accept();
  });
  std::uint8_t round = 0, pick = 0;
  SelectDraftPick(form, state, false, round, pick);
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(DraftPickList, JumpModeShowsThePicksOnlyWithTheCurrentPickInView) {
  modal.Next([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Select a Round/Pick to Jump To");
    EXPECT_FALSE(Find<QLabel>(d, "slSelectPick")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(d, "sfZapTrans")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(d, "CancelBtn")->isVisible());
    const QStringList lines = Lines(d);
    // The keepers are left out, so a line number is simply the position among the 20 picks.
    EXPECT_EQ(lines.size(), 20);
    EXPECT_TRUE(lines[0].startsWith(" 1 -  1 : "));
    EXPECT_TRUE(lines[10].startsWith(" 3 -  1 : "));
    auto* list = Find<QListView>(d, "sfDraftPicks");
    EXPECT_EQ(list->currentIndex().row(), 14);  // round 3 pick 5
    SelectLine(d, 19);
    Find<QPushButton>(d, "OKBtn")->click();
  });
  // Both variables are input and output: they name the line to open on and receive the chosen
  // pick.
  std::uint8_t round = 3, pick = 5;
  EXPECT_TRUE(SelectDraftPick(form, state, true, round, pick));
  EXPECT_EQ(round, 3);
  EXPECT_EQ(pick, 10);

  // Cancel keeps the pick the list opened on.
  DraftPickListDialog again;
  modal.Next([&](QDialog& d) {
    SelectLine(d, 2);
    Find<QPushButton>(d, "CancelBtn")->click();
  });
  EXPECT_FALSE(SelectDraftPick(again, state, true, round, pick));
  EXPECT_EQ(round, 3);
  EXPECT_EQ(pick, 10);
}

TEST_F(DraftPickList, JumpModeScrollsAFarPickToTenLinesBelowTheTop) {
  // Ten rounds of ten picks: round 3 pick 5 is line 24.
  state.Doc.League.NumRounds = 10;
  for (int r = 1; r <= 10; ++r) state.Doc.League.DraftRounds[r].PickCount = 10;
  modal.Next([&](QDialog& d) {
    auto* list = Find<QListView>(d, "sfDraftPicks");
    EXPECT_EQ(list->currentIndex().row(), 24);
    // The point is in viewport coordinates near the upper left corner, so it hits the topmost
    // visible line: 24 - 10 = 14.
    EXPECT_EQ(list->indexAt(QPoint(4, 4)).row(), 14);
    // A double click chooses the line.
    const QModelIndex line = list->model()->index(30, 0);
    list->setCurrentIndex(line);
    emit list->doubleClicked(line);
  });
  std::uint8_t round = 3, pick = 5;
  EXPECT_TRUE(SelectDraftPick(form, state, true, round, pick));
  EXPECT_EQ(round, 4);
  EXPECT_EQ(pick, 1);
  EXPECT_EQ(modal.unexpected, 0);
}

}  // namespace
}  // namespace vexa::ui
