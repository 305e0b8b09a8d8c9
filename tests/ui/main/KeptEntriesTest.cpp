// What the commissioner enters in the line-up, player and setup dialogs
// survives the dialog's closing, a save and a reopen of the league.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTest>

#include "engine/Kitty.h"
#include "engine/LeagueFiles.h"
#include "engine/NamePacking.h"
#include "engine/PlayerLookup.h"
#include "support/TempDir.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/MovesLeague.h"

namespace vexa::ui {
namespace {

using test::ChooseTeam;
using test::Find;
using test::List;
using test::Press;

// A new league of two teams on the sample players: team 1 drafted a
// quarterback and a running back, team 2 two running backs; saved as KEPT.FL5.
struct KeptEntries : ::testing::Test {
  KeptEntries() {
    h.Click("mFileNew");
    LeagueRecord& l = h.state->Doc.League;
    l.NumTeams = 2;
    l.Teams[1].TeamName = "Aces";
    l.Teams[2].TeamName = "Bears";
    qb = FirstOf(kPosQB, 0);
    rb = FirstOf(kPosRB, 0);
    rb2 = FirstOf(kPosRB, rb);
    rb3 = FirstOf(kPosRB, rb2);
    l.NumRounds = 2;
    l.DraftRounds[1].PickCount = 2;
    l.DraftRounds[1].Picks[1] = {1, qb};
    l.DraftRounds[1].Picks[2] = {2, rb2};
    l.DraftRounds[2].PickCount = 2;
    l.DraftRounds[2].Picks[1] = {1, rb};
    l.DraftRounds[2].Picks[2] = {2, rb3};
    h.window->UpdateMenus();
    h.script.QueueFileName(QString::fromStdString(path));
    h.Click("mFileSaveAs");
  }

  // The first database player of the position after the one given (0: from
  // the start).
  std::int16_t FirstOf(int position, std::int16_t after) const {
    bool seen = after == 0;
    for (int i = 1; i <= h.state->PlayerCount; ++i) {
      const PlayerRecord& p = h.state->Players[i];
      if (p.Position != position || p.Id < kFirstDatabasePlayerId) continue;
      if (seen) return p.Id;
      seen = p.Id == after;
    }
    ADD_FAILURE() << "no player at position " << position;
    return 0;
  }

  // The saved league, read into a state of its own as the next run would.
  std::unique_ptr<State> Reopen() {
    ReleaseLeagueFiles(*h.state);  // the program ends before the next one opens the league
    auto s = std::make_unique<State>(h.host);
    s->ProgramDir = VEXA_PROGRAM_DIR;
    LoadLeague(*s, path);
    return s;
  }
  static int Flag(const State& s, std::int16_t id, int week) {
    return s.Players[FindPlayerIndex(s, id)].StarterFlags[week];
  }

  test::MainWindowHarness h;
  test::ModalDriver modal;
  test::TempDir dir;
  std::string path = dir.File("KEPT.FL5");
  std::int16_t qb = 0, rb = 0, rb2 = 0, rb3 = 0;
};

// Starts every bench player of the shown team.
void StartAll(QDialog& d) {
  while (List(d, "sfBench").ItemCount() > 0) {
    List(d, "sfBench").SelectRow(0);
    Press(d, "sfStartPlayer");
  }
}

TEST_F(KeptEntries, ThePlayerDatabaseReloadKeepsTheLineUps) {
  modal.ThenAccept(StartAll);
  h.Click("mPlayerStarters");
  h.Click("mFileSave");
  ASSERT_EQ(Flag(*h.state, qb, 1), 1);

  // OK with no box changed reloads the table; the line-ups stay.
  modal.Accept();
  h.Click("mPlayerDatabase");
  EXPECT_TRUE(h.state->LeagueChanged);
  h.Click("mFileSave");
  {
    auto back = Reopen();
    EXPECT_EQ(Flag(*back, qb, 1), 1);
    EXPECT_EQ(Flag(*back, rb, 1), 1);
  }

  // A reload that fails keeps the table and the choices it came from.
  test::TempDir broken;
  broken.Write("PLAYERS.F95", {1, 2, 3});
  h.state->ProgramDir = broken.Path();
  const LeagueRecord before = h.state->Doc.League;
  const int count = h.state->PlayerCount;
  auto uncheckQuarterbacks = [](QDialog& d) { Find<QCheckBox>(d, "sfQuarterback")->setChecked(false); };
  modal.ThenAccept(uncheckQuarterbacks);
  h.Click("mPlayerDatabase");
  EXPECT_EQ(
      h.script.boxes.back().text,
      QStringLiteral("Read beyond end of file in PLAYERS.F95: it has 3 bytes, the header record needs 44."));
  EXPECT_EQ(h.state->Doc.League, before);
  EXPECT_EQ(h.state->PlayerCount, count);
  EXPECT_EQ(Flag(*h.state, qb, 1), 1);

  // Only the players no longer loaded lose their flags.
  h.state->ProgramDir = VEXA_PROGRAM_DIR;
  modal.ThenAccept(uncheckQuarterbacks);
  h.Click("mPlayerDatabase");
  EXPECT_EQ(FindPlayerIndex(*h.state, qb), 0);
  h.Click("mFileSave");
  auto back = Reopen();
  EXPECT_EQ(FindPlayerIndex(*back, qb), 0);
  EXPECT_EQ(Flag(*back, rb, 1), 1);
  EXPECT_EQ(Flag(*back, rb2, 1), 0);
}

// The close box keeps the shown team's moves, and every line-up written asks
// to be saved on the way out.
TEST_F(KeptEntries, LineUpsLeftWithTheCloseBoxAreAskedForOnExit) {
  modal.Next([](QDialog& d) {
    StartAll(d);
    ChooseTeam(d, 2);  // team 1's line-up is written here
    StartAll(d);
    d.reject();  // team 2's with the close
  });
  h.Click("mPlayerStarters");
  EXPECT_TRUE(h.state->StartersChanged);

  // Week 2 copies week 1 for team 1: written at once, closed again.
  h.Click("mNextWeek");
  h.Click("mFileSave");
  modal.Next([](QDialog& d) {
    Press(d, "sfCopyStarters");
    d.reject();
  });
  h.Click("mPlayerStarters");
  EXPECT_TRUE(h.state->StartersChanged);

  h.window->show();
  h.script.QueueAnswer(Answer::Yes);
  h.Click("mExit");
  EXPECT_EQ(h.script.BoxTexts(), QStringList{"Save League before Exiting?"});
  EXPECT_FALSE(h.window->isVisible());
  auto back = Reopen();
  for (std::int16_t id : {qb, rb, rb2, rb3}) EXPECT_EQ(Flag(*back, id, 1), 1) << id;
  for (std::int16_t id : {qb, rb}) EXPECT_EQ(Flag(*back, id, 2), 1) << id;
  EXPECT_EQ(Flag(*back, rb2, 2), 0);
}

// An edit confirmed in the browser and then left with Escape is offered for
// writing back, as OK does.
TEST_F(KeptEntries, BrowserEditsConfirmedAndClosedAreWrittenBack) {
  modal.ThenAccept(
      [](QDialog& d) { QTest::keyClicks(Find<QLineEdit>(d, "sfName"), QStringLiteral("NEW,GUY")); });
  h.Click("mAddPlayer");
  h.state->Dialogs.BrowseIndex = static_cast<std::int16_t>(FindPlayerIndex(*h.state, ManualPlayerId(1)));
  modal.Next([](QDialog& d) {
    Find<QLineEdit>(d, "sfPlayerName")->setText(QStringLiteral("OTHER,GUY"));
    Press(d, "sfNextPlayer");
    d.reject();
  });
  h.script.QueueAnswer(Answer::Yes);  // the player's changes
  h.script.QueueAnswer(Answer::Yes);  // permanently
  h.Click("mPlayerBrowse");
  EXPECT_EQ(h.script.boxes.size(), 2u);
  EXPECT_FALSE(h.state->PlayersChanged);
  h.Click("mFileSave");
  auto back = Reopen();
  EXPECT_EQ(UnpackStr(back->Players[FindPlayerIndex(*back, ManualPlayerId(1))].Name).rfind("OTHER,GUY", 0),
            0u);
}

// Typing a maximum over a higher minimum leaves the minimum alone until the
// edit is finished.
TEST_F(KeptEntries, TypingAMaximumKeepsItsMinimum) {
  modal.ThenAccept([](QDialog& d) {
    QSpinBox* min = Find<QSpinBox>(d, "sfPlayerMin");
    QSpinBox* max = Find<QSpinBox>(d, "sfPlayerMax");
    min->setValue(10);
    max->selectAll();
    QTest::keyClicks(max, QStringLiteral("16"));
    EXPECT_EQ(min->value(), 10);
  });
  h.Click("mSetupPositions");
  EXPECT_EQ(h.state->Doc.League.RosterTotalMin, 10);
  EXPECT_EQ(h.state->Doc.League.RosterTotalMax, 16);
  h.Click("mFileSave");
  auto back = Reopen();
  EXPECT_EQ(back->Doc.League.RosterTotalMin, 10);
  EXPECT_EQ(back->Doc.League.RosterTotalMax, 16);
}

// Random draws the two teams' picks and leaves the extra picks chosen in the
// lists.
TEST_F(KeptEntries, RandomKeepsTheRoundsOtherChoices) {
  modal.ThenAccept([](QDialog& d) {
    Find<QSpinBox>(d, "sfNumPicks")->setValue(4);
    Find<QComboBox>(d, "sfPick3")->setCurrentIndex(2);
    Find<QComboBox>(d, "sfPick4")->setCurrentIndex(1);
    Press(d, "sfRandom");
    EXPECT_EQ(Find<QComboBox>(d, "sfPick3")->currentIndex(), 2);
    EXPECT_EQ(Find<QComboBox>(d, "sfPick4")->currentIndex(), 1);
  });
  h.Click("mDraftOrder");
  h.Click("mFileSave");
  auto back = Reopen();
  const DraftRound& round = back->Doc.League.DraftRounds[1];
  EXPECT_EQ(round.PickCount, 4);
  EXPECT_EQ(round.Picks[3].Team, 2);
  EXPECT_EQ(round.Picks[4].Team, 1);
  EXPECT_EQ(round.Picks[1].Team + round.Picks[2].Team, 3);
}

// After a deletion nothing is selected: a second press deletes nothing more.
TEST_F(KeptEntries, ADoublePressDeletesOneEntry) {
  auto pressTwice = [](const char* list, const char* button) {
    return [=](QDialog& d) {
      List(d, list).SelectRow(0);
      Press(d, button);
      EXPECT_EQ(List(d, list).SelectedRow(), -1) << button;
      Press(d, button);
    };
  };
  // A drop of team 1's first player.
  modal.ThenAccept(pressTwice("sfTeamPlayers", "sfButton"));
  h.Click("mPlayerDrop");
  ASSERT_EQ(h.state->Doc.League.TransCount, 1);
  modal.ThenAccept([](QDialog& d) {
    ChooseTeam(d, 2);
    List(d, "sfTeamPlayers").SelectRow(0);
    Press(d, "sfButton");
  });
  h.Click("mPlayerDrop");
  ASSERT_EQ(h.state->Doc.League.TransCount, 2);

  // Zap It! of the first of the two drops.
  modal.Next(pressTwice("sfTransactions", "sfZapTrans"));
  h.Click("mPlayerZapTrans");
  EXPECT_EQ(h.state->Doc.League.TransCount, 1);

  // Kitty Delete of the first of two entries.
  for (const char* text : {"First", "Second"}) {
    KittyEntry entry;
    entry.Team = 1;
    entry.Description = text;
    entry.Amount = 5;
    AddKittyEntry(*h.state, entry, false);
  }
  h.window->UpdateMenus();
  modal.Next(pressTwice("sfTransactions", "sfDeleteKitty"));
  h.Click("mKittyEdit");
  EXPECT_EQ(h.state->Doc.League.KittyCount, 1);

  // Zap Pick! of the first pick: the line stays, empty, and is no longer
  // chosen.
  modal.ThenAccept([](QDialog& d) {
    QListView* picks = Find<QListView>(d, "sfDraftPicks");
    picks->setCurrentIndex(picks->model()->index(0, 0));
    Press(d, "sfZapTrans");
    EXPECT_FALSE(picks->selectionModel()->hasSelection());
  });
  h.Click("mDraftEdit");

  h.Click("mFileSave");
  auto back = Reopen();
  ASSERT_EQ(back->Doc.League.TransCount, 1);
  EXPECT_EQ(back->Doc.League.Transactions[1].Team, 2);
  ASSERT_EQ(back->Doc.League.KittyCount, 1);
  EXPECT_EQ(back->Doc.Kitty[1].Description.Str(), "Second");
  EXPECT_EQ(back->Doc.League.DraftRounds[1].Picks[1].PlayerId, 0);
  EXPECT_EQ(back->Doc.League.DraftRounds[1].Picks[2].PlayerId, rb2);
}

}  // namespace
}  // namespace vexa::ui
