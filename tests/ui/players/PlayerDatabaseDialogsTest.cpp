// The add-player dialog and the choice of the player database's positions.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "engine/NamePacking.h"
#include "engine/RunError.h"
#include "support/PlayerFixtures.h"
#include "ui/players/AddPlayerDialog.h"
#include "ui/players/PlayerDatabaseDialog.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

using test::MakePlayer;

// Starts every test with two league-neutral records at indexes 1 and 2, so the first player added
// must land at index 3.
struct AddPlayer : ::testing::Test {
  AddPlayer() {
    test::SetPlayers(*state, {MakePlayer(1500, "ADAMS,AL", kPosQB), MakePlayer(1501, "BAKER,BO", kPosRB)});
    // Set beforehand so that a later false value proves the add cleared it: a record appended at
    // the end leaves any sorted order out of date.
    state->PlayerSort.PlayerSortedFlags[1] = true;
  }

  // Fills the form as the commissioner would, then presses OK.
  void Add(const QString& typed, int nflTeam = 0, int position = 0) {
    // The steps are queued before the dialog exists, because AddManualPlayer below opens it and
    // returns only once it is closed. The dialog is accepted after they have run.
    modal.ThenAccept([=](QDialog& d) {
      auto* name = d.findChild<QLineEdit*>(QStringLiteral("sfName"));
      QTest::keyClicks(name, typed);
      d.findChild<QComboBox*>(QStringLiteral("sfNFLTeam"))->setCurrentIndex(nflTeam);
      d.findChild<QComboBox*>(QStringLiteral("sfPosition"))->setCurrentIndex(position);
    });
    AddPlayerDialog form;
    AddManualPlayer(form, *state);
  }

  // Fills a league slot without adding a player record, so PlayerCount stays 2. The count goes up
  // on every call, so use each slot only once per test.
  void UseSlot(int k, const char* name) {
    state->Doc.League.ManualPlayers[k].Name = PackStr(name, kPackedNameBytes);
    ++state->Doc.League.ManualPlayerCount;
  }

  DialogScript script;
  test::RecordingHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);
  test::ModalDriver modal;
};

TEST_F(AddPlayer, ListsStartAtNoneAndUnassigned) {
  AddPlayerDialog form;
  auto* teams = form.findChild<QComboBox*>(QStringLiteral("sfNFLTeam"));
  auto* positions = form.findChild<QComboBox*>(QStringLiteral("sfPosition"));
  // Entry 0 stands for no team and the 30 teams follow, so the list index is the team number
  // itself. The position list works the same way, with codes 0 to 12.
  ASSERT_EQ(teams->count(), 31);
  EXPECT_EQ(teams->currentIndex(), 0);
  EXPECT_EQ(teams->itemText(0), QStringLiteral("(none)"));
  ASSERT_EQ(positions->count(), 13);
  EXPECT_EQ(positions->currentIndex(), 0);
  EXPECT_EQ(positions->itemText(0), QStringLiteral("Unassigned"));
  EXPECT_EQ(positions->itemText(12), QStringLiteral("Defensive Back"));
}

TEST_F(AddPlayer, TypedNameIsStoredInCapitalsWithANewRecordAtTheEnd) {
  QString shown;
  modal.ThenAccept([&](QDialog& d) {
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("sfName"));
    QTest::keyClicks(name, QStringLiteral("smith,john"));
    // Read while the dialog is still open, which shows that the capitals appear during typing and
    // not only when the name is stored.
    shown = name->text();
    d.findChild<QComboBox*>(QStringLiteral("sfNFLTeam"))->setCurrentIndex(7);
    d.findChild<QComboBox*>(QStringLiteral("sfPosition"))->setCurrentIndex(kPosWR);
  });
  AddPlayerDialog form;
  AddManualPlayer(form, *state);
  EXPECT_EQ(shown, QStringLiteral("SMITH,JOHN"));

  const ManualPlayer& slot = state->Doc.League.ManualPlayers[1];
  // Names unpack to a fixed 20 characters: the 10 typed here are followed by 10 blanks.
  EXPECT_EQ(UnpackStr(slot.Name), "SMITH,JOHN          ");
  EXPECT_EQ(slot.NflTeam, 7);
  EXPECT_EQ(slot.Position, kPosWR);
  EXPECT_EQ(state->Doc.League.ManualPlayerCount, 1);
  EXPECT_TRUE(state->LeagueChanged);

  ASSERT_EQ(state->PlayerCount, 3);
  const PlayerRecord& p = state->Players[3];
  // The id comes from the slot, not from the table index: slot 1 gives -9000 - 1 = -9001, although
  // the record sits at index 3.
  EXPECT_EQ(p.Id, -9001);
  EXPECT_EQ(p.Name, slot.Name);
  EXPECT_EQ(p.NflTeam, 7);
  EXPECT_EQ(p.StoredNflTeam, 7);
  EXPECT_EQ(p.Position, kPosWR);
  EXPECT_EQ(p.RosterStatus, RosterStatusCode::Available);
  EXPECT_FALSE(state->PlayerSort.PlayerSortedFlags[1]);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(AddPlayer, NameBeyondTwentyCharactersIsCut) {
  // The typed text has 29 characters. The surname takes 17 and the comma one more, which leaves
  // room for only the first two letters of the first name.
  Add(QStringLiteral("WORTHINGTONSMYTHE,BARTHOLOMEW"));
  EXPECT_EQ(UnpackStr(state->Doc.League.ManualPlayers[1].Name), "WORTHINGTONSMYTHE,BA");
}

TEST_F(AddPlayer, EmptyNameOrCancelAddsNothingAndShowsNothing) {
  // Two ways out are covered: OK with no name typed, then Cancel. Neither may touch the table, the
  // slots or the changed flag.
  Add(QString());
  modal.Reject();
  AddPlayerDialog form;
  AddManualPlayer(form, *state);
  EXPECT_EQ(state->PlayerCount, 2);
  EXPECT_EQ(state->Doc.League.ManualPlayerCount, 0);
  EXPECT_FALSE(state->LeagueChanged);
  EXPECT_TRUE(script.boxes.empty());
  // Both dialogs must really have opened, otherwise the unchanged state above would prove nothing.
  EXPECT_EQ(modal.seen, (QStringList{"wPlayerAdd", "wPlayerAdd"}));
}

TEST_F(AddPlayer, FreedSlotIsTakenFirst) {
  UseSlot(1, "ONE");
  UseSlot(3, "THREE");
  // Slots 1 and 3 are taken, so the gap at 2 is used and the id is -9002. With 1 to 3 then full,
  // the next player gets slot 4 and id -9004, while the records simply follow on at indexes 3 and
  // 4.
  Add(QStringLiteral("TWO,NEW"));
  EXPECT_EQ(state->Players[3].Id, -9002);
  EXPECT_EQ(UnpackStr(state->Doc.League.ManualPlayers[2].Name), "TWO,NEW             ");
  EXPECT_EQ(state->Doc.League.ManualPlayerCount, 3);
  Add(QStringLiteral("FOUR,NEW"));
  EXPECT_EQ(state->Players[4].Id, -9004);
}

TEST_F(AddPlayer, FiftyOneIsRefused) {
  for (int k = 1; k <= kMaxManualPlayers; ++k) UseSlot(k, "TAKEN");
  // Copied after the slots are filled, so the comparison below covers only what the refused add
  // might have changed.
  const LeagueRecord before = state->Doc.League;
  Add(QStringLiteral("ONE,MORE"));
  EXPECT_EQ(script.BoxTexts(), QStringList{"You cannot Add any More Players (Limit = 50)!"});
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Notice);
  EXPECT_EQ(state->Doc.League, before);
  EXPECT_EQ(state->PlayerCount, 2);
  EXPECT_FALSE(state->LeagueChanged);
}

// A slot filled without its record would leave a league whose players never
// fit the table again, so a full table refuses the player before any change.
TEST_F(AddPlayer, FullPlayerTableChangesNothing) {
  // Raising the count is enough to make the table full; the records past the first two are left as
  // they were.
  state->PlayerCount = kMaxPlayers;
  const LeagueRecord before = state->Doc.League;
  EXPECT_THROW(Add(QStringLiteral("NO,ROOM")), RunError);
  EXPECT_EQ(state->Doc.League, before);
  EXPECT_EQ(state->PlayerCount, kMaxPlayers);
  EXPECT_FALSE(state->LeagueChanged);
}

// Runs the commands through the main window's menu on a newly created league. The changed flag is
// cleared after that so a later true comes from the command under test, and browse index 9 is a
// marker that differs from the 1 a reload sets.
struct PlayerDatabase : ::testing::Test {
  PlayerDatabase() {
    h.Click("mFileNew");
    h.state->LeagueChanged = false;
    h.state->Dialogs.BrowseIndex = 9;
  }

  static void CheckOnly(QDialog& d, std::initializer_list<const char*> names) {
    // Clears every box first, so the outcome does not depend on what the new league had checked.
    for (QCheckBox* box : d.findChildren<QCheckBox*>()) box->setChecked(false);
    for (const char* name : names) d.findChild<QCheckBox*>(QString::fromLatin1(name))->setChecked(true);
  }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(PlayerDatabase, BoxesShowTheLeaguesChoice) {
  LeagueRecord league;
  league.PlayerDbPositions[kPosRB] = true;
  league.PlayerDbPositions[kPosDB] = true;
  league.UseTeamKicker = true;
  PlayerDatabaseDialog form(league);
  QStringList checked;
  for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
    if (box->isChecked()) checked << box->objectName();
  }
  EXPECT_EQ(checked, (QStringList{"sfRunningBack", "sfDefensiveBack", "sfTeamK"}));
  EXPECT_EQ(form.findChildren<QCheckBox*>().size(), 15);
}

TEST_F(PlayerDatabase, NoBoxCheckedKeepsTheSettingsAndTheTable) {
  const LeagueRecord before = h.state->Doc.League;
  const int count = h.state->PlayerCount;
  modal.ThenAccept([](QDialog& d) { CheckOnly(d, {}); });
  h.Click("mPlayerDatabase");
  EXPECT_EQ(h.script.BoxTexts(),
            QStringList{"Your Settings will not be Saved!\nYou must have at least 1 Position Selected!"});
  EXPECT_EQ(h.state->Doc.League, before);
  EXPECT_EQ(h.state->PlayerCount, count);
  EXPECT_EQ(h.state->Dialogs.BrowseIndex, 9);
  EXPECT_FALSE(h.state->LeagueChanged);
}

// One box is enough, also a team entry alone: the table is reloaded with the
// team kickers only, and the league then asks to be saved.
TEST_F(PlayerDatabase, OneBoxStoresAndReloads) {
  // Set by hand because no box stands for this position: storing the dialog must leave it alone
  // while 0 to 12 are overwritten.
  h.state->Doc.League.PlayerDbPositions[13] = true;
  modal.ThenAccept([](QDialog& d) { CheckOnly(d, {"sfTeamK"}); });
  h.Click("mPlayerDatabase");
  EXPECT_EQ(modal.seen, QStringList{"wPlayerDatabase"});
  EXPECT_TRUE(h.script.boxes.empty());
  const LeagueRecord& l = h.state->Doc.League;
  for (int p = 0; p <= 12; ++p) EXPECT_FALSE(l.PlayerDbPositions[p]) << p;
  EXPECT_TRUE(l.PlayerDbPositions[13]);  // no box of its own
  EXPECT_FALSE(l.UseTeamQB);
  EXPECT_TRUE(l.UseTeamKicker);
  EXPECT_TRUE(h.state->LeagueChanged);
  ASSERT_EQ(h.state->PlayerCount, 30);
  for (int i = 1; i <= 30; ++i) {
    // With this and the next check, the ids must lie in 401 to 430, which shows that no ordinary
    // player came along with the 30 team entries.
    EXPECT_GT(h.state->Players[i].Id, 400);
    EXPECT_LE(h.state->Players[i].Id, 430);
  }
  // Index 9 would still fit a table of 30 but would point at a different player after the reload,
  // so browsing starts over at 1.
  EXPECT_EQ(h.state->Dialogs.BrowseIndex, 1);
  EXPECT_EQ(h.window->findChild<QLabel*>(QStringLiteral("HintPanel"))->text(),
            QStringLiteral("Loading Player Database"));
  EXPECT_FALSE(IsBusyCursor());

  // The changed league asks to be saved before a new one.
  h.script.QueueAnswer(Answer::Cancel);
  h.Click("mFileNew");
  EXPECT_EQ(h.script.BoxTexts(), QStringList{"Save Current League before Creating a New League?"});
}

TEST_F(PlayerDatabase, CancelChangesNothing) {
  const LeagueRecord before = h.state->Doc.League;
  // Next leaves closing to the steps themselves, so they call reject. A box is changed first so
  // that there is a choice to throw away.
  modal.Next([](QDialog& d) {
    CheckOnly(d, {"sfQuarterback"});
    d.reject();
  });
  h.Click("mPlayerDatabase");
  EXPECT_EQ(h.state->Doc.League, before);
  EXPECT_FALSE(h.state->LeagueChanged);
  EXPECT_EQ(h.state->Dialogs.BrowseIndex, 9);
}

TEST_F(PlayerDatabase, AddPlayerRunsFromTheMenu) {
  const int count = h.state->PlayerCount;
  modal.ThenAccept([](QDialog& d) {
    QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("sfName")), QStringLiteral("NEW,GUY"));
  });
  h.Click("mAddPlayer");
  EXPECT_EQ(modal.seen, QStringList{"wPlayerAdd"});
  ASSERT_EQ(h.state->PlayerCount, count + 1);
  EXPECT_EQ(h.state->Players[count + 1].Id, -9001);

  // The next load keeps him, now in name order.
  modal.Accept();
  h.Click("mPlayerDatabase");
  int found = 0;
  // Adds 1 for each match, so the expected total of 1 catches both a lost player and one loaded
  // twice. The whole table is searched because his index may have changed.
  for (int i = 1; i <= h.state->PlayerCount; ++i) found += h.state->Players[i].Id == -9001;
  EXPECT_EQ(found, 1);
  EXPECT_EQ(h.state->PlayerCount, count + 1);
}

}  // namespace
}  // namespace vexa::ui
