// The player browser: what it shows, paging, the searches, edits with their
// questions and the deletion of the league's own players.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/NflDataFiles.h"
#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "support/PlayerFixtures.h"
#include "support/TempDir.h"
#include "ui/players/PlayerBrowserDialog.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

using test::MakePlayer;

PlayerRecord WithTeam(PlayerRecord p, int nflTeam) {
  p.NflTeam = p.StoredNflTeam = static_cast<std::int8_t>(nflTeam);
  return p;
}

struct Browser : ::testing::Test {
  Browser() {
    PlayerRecord adams = WithTeam(MakePlayer(1500, "ADAMS,AL", kPosQB), 3);
    adams.NflDraftYear = 90;
    adams.NflDraftRound = 2;
    adams.NflDraftPick = 45;
    adams.NflDraftTeam = 5;
    adams.College = 1;
    adams.Height = 74;
    adams.Weight = 120;
    adams.BirthYear = 68;
    adams.BirthMonth = 3;
    adams.BirthDay = 7;
    adams.Jersey = 12;
    adams.FantasyTeam = 2;
    adams.RosterStatus = RosterStatusCode::Active;
    test::SetPlayers(*state, {adams, WithTeam(MakePlayer(-9001, "ZED,ZACK", kPosWR), 3),
                              WithTeam(MakePlayer(1501, "ADAMSON,BEN", kPosRB), 3),
                              WithTeam(MakePlayer(1502, "BAKER,CY", kPosQB), 7),
                              WithTeam(MakePlayer(5, "DEFENSE", kPosD), 5)});
    state->Doc.League.ManualPlayers[1] = {PackStr("ZED,ZACK", kPackedNameBytes), 3, kPosWR};
    state->Doc.League.ManualPlayerCount = 1;
    state->Doc.League.Teams[2].TeamName = "Sharks";
    state->NflInfo.Colleges[1] = "Miami";
    state->Dialogs.BrowseIndex = 1;
  }

  // The form showing player `index`, its draft marks built.
  PlayerBrowserDialog& Open(int index = 1) {
    state->Dialogs.BrowseIndex = static_cast<std::int16_t>(index);
    form = std::make_unique<PlayerBrowserDialog>(*state, searchText);
    form->BuildDraftLookup();
    form->ShowPlayerRecord(index);
    return *form;
  }

  QLineEdit* Edit(const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  QComboBox* Combo(const char* name) { return form->findChild<QComboBox*>(QString::fromLatin1(name)); }
  bool Shown(const char* name) { return !form->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(); }
  void Press(const char* name) { form->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
  int ShownId() {
    return form->findChild<QGroupBox*>(QStringLiteral("slPlayerInfo"))->title().mid(11).toInt();
  }

  DialogScript script;
  test::RecordingHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);
  std::string searchText;
  std::unique_ptr<PlayerBrowserDialog> form;
};

TEST_F(Browser, ShowsThePlayersData) {
  Open(1);
  EXPECT_EQ(form->findChild<QGroupBox*>(QStringLiteral("slPlayerInfo"))->title(),
            QStringLiteral("Player ID: 1500"));
  EXPECT_EQ(Edit("sfPlayerName")->text(), QStringLiteral("ADAMS,AL"));  // without the padding blanks
  EXPECT_EQ(Combo("sfPosition")->currentText(), QStringLiteral("Quarterback"));
  EXPECT_EQ(Combo("sfNFLTeam")->currentIndex(), 3);
  EXPECT_EQ(Combo("sfNFLTeam")->count(), 31);
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("slProDivision"))->text().toStdString(),
            NflTeamTable()[3].Division.Str());
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("slJersey"))->text(), QStringLiteral("#12"));
  EXPECT_FALSE(Shown("slJersey"));
  EXPECT_EQ(Edit("sfDraftYear")->text(), QStringLiteral("1990"));
  EXPECT_EQ(Edit("sfDraftRound")->text(), QStringLiteral("2"));
  EXPECT_EQ(Edit("sfDraftPick")->text(), QStringLiteral("45"));
  EXPECT_EQ(Edit("sfDraftTeam")->text().toStdString(), NflTeamTable()[5].FullName.Str());
  EXPECT_EQ(Edit("sfCollege")->text(), QStringLiteral("Miami"));
  EXPECT_EQ(Edit("sfHeight")->text(), QStringLiteral("6' 2\""));
  EXPECT_EQ(Edit("sfPounds")->text(), QStringLiteral("220"));
  EXPECT_EQ(Edit("sfBirthDate")->text(), QStringLiteral("03/07/68"));
  EXPECT_EQ(Edit("sfAge")->text(), QString::number(AgeInYears(1968, 3, 7, QDate::currentDate())));
  EXPECT_EQ(Edit("sfFantasyTeam")->text(), QStringLiteral("Sharks"));
  EXPECT_EQ(Edit("sfFantasyStatus")->text(), QStringLiteral("Active"));
  for (const char* name : {"sfDraftYear", "sfDraftRound", "sfDraftPick", "sfDraftTeam", "sfCollege",
                           "sfHeight", "sfPounds", "sfBirthDate", "sfAge"})
    EXPECT_TRUE(Shown(name)) << name;

  // A player without those data shows none of their fields rather than zeros.
  form->ShowPlayerRecord(3);
  for (const char* name : {"sfDraftYear", "sfDraftRound", "sfDraftPick", "sfDraftTeam", "sfCollege",
                           "sfHeight", "sfPounds", "sfBirthDate", "sfAge"})
    EXPECT_FALSE(Shown(name)) << name;
  EXPECT_EQ(Edit("sfFantasyTeam")->text(), QString());
  EXPECT_EQ(Edit("sfFantasyStatus")->text(), QStringLiteral("Available"));

  // A draft year without a round hides the round only.
  state->Players[3].NflDraftYear = 93;
  state->Players[3].NflDraftPick = 200;
  form->ShowPlayerRecord(3);
  EXPECT_TRUE(Shown("sfDraftYear"));
  EXPECT_FALSE(Shown("sfDraftRound"));
  EXPECT_EQ(Edit("sfDraftPick")->text(), QStringLiteral("200"));
}

TEST_F(Browser, AgeCountsWholeYears) {
  struct Case {
    QDate today;
    int age;
  };
  for (Case c : {Case{QDate(1995, 3, 7), 27}, Case{QDate(1995, 3, 6), 26}, Case{QDate(1995, 2, 28), 26},
                 Case{QDate(1995, 4, 1), 27}, Case{QDate(1995, 12, 31), 27}}) {
    EXPECT_EQ(AgeInYears(1968, 3, 7, c.today), c.age) << c.today.toString().toStdString();
  }
}

TEST_F(Browser, DraftMarksOfKeepersAndPicks) {
  state->Doc.League.NumRounds = 3;
  state->Doc.League.DraftRounds[3].PickCount = 4;
  state->Doc.League.DraftRounds[3].Picks[4] = {1, 1500};
  state->Doc.League.DraftRounds[1].PickCount = 2;
  state->Doc.League.DraftRounds[1].Picks[2] = {1, 1502};
  state->Doc.League.DraftRounds[1].Picks[1] = {2, 0};  // not made yet
  // More keepers than a byte counts: the last one is marked too.
  state->KeeperCount = 300;
  state->Doc.League.TransCount = 300;
  state->Doc.League.Transactions[300] = {1501, 0, 2, TransactionKind::Keeper};
  state->Doc.League.Transactions[299] = {1502, 0, 2, TransactionKind::Keeper};  // also a pick: the pick shows
  Open(1);
  EXPECT_EQ(Edit("sfFantasyDraftRound")->text(), QStringLiteral("3"));
  EXPECT_EQ(Edit("sfFantasyDraftPick")->text(), QStringLiteral("4"));
  EXPECT_TRUE(Shown("slFantasyDraftPick"));
  EXPECT_FALSE(Shown("slKeeper"));

  form->ShowPlayerRecord(3);
  EXPECT_TRUE(Shown("slKeeper"));
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("slKeeper"))->text(),
            QStringLiteral("(Keeper from last year)"));
  for (const char* name : {"sfFantasyDraftRound", "sfFantasyDraftPick", "slFantasyDraftPick"})
    EXPECT_FALSE(Shown(name)) << name;

  form->ShowPlayerRecord(4);
  EXPECT_FALSE(Shown("slKeeper"));
  EXPECT_EQ(Edit("sfFantasyDraftRound")->text(), QStringLiteral("1"));
  EXPECT_EQ(Edit("sfFantasyDraftPick")->text(), QStringLiteral("2"));

  // Neither: the fields go, the pick caption stays.
  form->ShowPlayerRecord(5);
  EXPECT_FALSE(Shown("sfFantasyDraftRound"));
  EXPECT_FALSE(Shown("sfFantasyDraftPick"));
  EXPECT_TRUE(Shown("slFantasyDraftPick"));
  EXPECT_FALSE(Shown("slKeeper"));
}

// The form is laid out once for the most it can show: a field that comes and
// goes keeps its place, and a label whose text changes is as wide as its
// widest text, so the window keeps its size whichever player it opened on.
TEST_F(Browser, TheFormKeepsItsSizeForEveryPlayer) {
  state->Doc.League.NumRounds = 12;
  state->Doc.League.DraftRounds[12].PickCount = 10;
  state->Doc.League.DraftRounds[12].Picks[10] = {2, 1500};
  state->Doc.League.TransCount = state->KeeperCount = 1;
  state->Doc.League.Transactions[1] = {1501, 0, 2, TransactionKind::Keeper};
  state->Players[3] = WithTeam(state->Players[3], 7);  // the keeper in a central division
  state->Players[4] = WithTeam(state->Players[4], 0);  // the free agent in none
  // Opened on the free agent, who shows the least.
  Open(4);
  form->show();
  QCoreApplication::processEvents();
  auto text = [](QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); };
  // Also what each group and the division label ask of their layout, which
  // shows in the window only where they are the largest of their row or
  // column.
  auto asked = [&] {
    std::string sizes;
    QList<QWidget*> parts{form->findChild<QLabel*>(QStringLiteral("slProDivision"))};
    for (QGroupBox* group : form->findChildren<QGroupBox*>()) parts << group;
    for (const QWidget* w : parts) {
      sizes += w->objectName().toStdString() + " " + text(w->minimumSizeHint().expandedTo(w->minimumSize())) +
               " " + text(w->sizeHint().expandedTo(w->minimumSize())) + "; ";
    }
    return sizes;
  };
  const std::string hint = text(form->sizeHint());
  const std::string size = text(form->size());
  const std::string parts = asked();
  auto expectUnchanged = [&](const char* who) {
    QCoreApplication::processEvents();  // the layout takes in what is shown now
    EXPECT_EQ(text(form->sizeHint()), hint) << who;
    EXPECT_EQ(text(form->size()), size) << who;
    EXPECT_EQ(asked(), parts) << who;
  };
  script.QueueInput(QStringLiteral("adams"));
  Press("sfFind");
  ASSERT_EQ(ShownId(), 1500);
  ASSERT_TRUE(Shown("sfFantasyDraftRound"));
  expectUnchanged("drafted, with all his data");
  Press("sfNextPlayer");
  ASSERT_TRUE(Shown("sfZap"));
  expectUnchanged("the league's own");
  Press("sfNextPlayer");
  ASSERT_TRUE(Shown("slKeeper"));
  expectUnchanged("keeper");
  for (const char* who : {"free agent", "team entry", "drafted again"}) {
    Press("sfNextPlayer");
    expectUnchanged(who);
  }
}

TEST_F(Browser, PagingWrapsAround) {
  Open(5);
  Press("sfNextPlayer");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 1);
  EXPECT_EQ(ShownId(), 1500);
  Press("sfPrevPlayer");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 5);
  EXPECT_EQ(ShownId(), 5);
  Press("sfPrevPlayer");
  EXPECT_EQ(ShownId(), 1502);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(Browser, EditsAreStoredOnlyAfterTheQuestion) {
  Open(3);
  state->PlayerSort.PlayerSortedFlags[1] = true;
  Edit("sfPlayerName")->setText(QStringLiteral("ADAMSEN,BEN"));
  script.QueueAnswer(Answer::No);
  Press("sfNextPlayer");
  EXPECT_EQ(script.BoxTexts(), QStringList{"Do you want to Save the Player Changes?"});
  EXPECT_EQ(script.boxes[0].buttons, (std::vector<Answer>{Answer::Yes, Answer::No}));
  EXPECT_EQ(ShownId(), 1502);
  EXPECT_EQ(UnpackStr(state->Players[3].Name), "ADAMSON,BEN         ");
  EXPECT_FALSE(state->PlayersChanged);
  EXPECT_TRUE(state->PlayerSort.PlayerSortedFlags[1]);

  Press("sfPrevPlayer");
  Edit("sfPlayerName")->setText(QStringLiteral("adamsen,ben"));
  Combo("sfPosition")->setCurrentIndex(kPosTE);
  Combo("sfNFLTeam")->setCurrentIndex(9);
  script.QueueAnswer(Answer::Yes);
  Press("sfPrevPlayer");
  const PlayerRecord& p = state->Players[3];
  EXPECT_EQ(UnpackStr(p.Name), "ADAMSEN,BEN         ");
  EXPECT_EQ(p.Position, kPosTE);
  EXPECT_EQ(p.NflTeam, 9);
  EXPECT_EQ(p.StoredNflTeam, 9);
  EXPECT_TRUE(p.Changed);
  EXPECT_TRUE(state->PlayersChanged);
  EXPECT_FALSE(state->PlayerSort.PlayerSortedFlags[1]);
  EXPECT_EQ(ShownId(), -9001);

  // Nothing edited, nothing asked; a code the list lacks is kept as it is.
  state->Players[2].Position = 13;
  form->ShowPlayerRecord(2);
  const std::size_t asked = script.boxes.size();
  Press("sfNextPlayer");
  EXPECT_EQ(script.boxes.size(), asked);
  EXPECT_EQ(state->Players[2].Position, 13);
}

TEST_F(Browser, NameSearchRunsForwardFromTheStart) {
  Open(4);
  script.QueueInput(QStringLiteral("adams"));
  Press("sfFind");
  ASSERT_EQ(script.inputBoxes.size(), 1u);
  EXPECT_EQ(script.inputBoxes[0].caption, QStringLiteral("Find Player"));
  EXPECT_EQ(script.inputBoxes[0].prompt, QStringLiteral("Enter Player Name:"));
  EXPECT_EQ(script.inputBoxes[0].initial, QString());
  EXPECT_EQ(searchText, "ADAMS");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 1);
  Press("sfFindAgain");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 3);
  EXPECT_TRUE(script.boxes.empty());
  Press("sfFindAgain");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 3);
  EXPECT_EQ(ShownId(), 1501);
  EXPECT_EQ(script.BoxTexts(), QStringList{"No more Players meet your Search Criteria"});

  // The last search is the next one's default; Cancel changes nothing.
  script.QueueInput(std::nullopt);
  Press("sfFind");
  EXPECT_EQ(script.inputBoxes[1].initial, QStringLiteral("ADAMS"));
  EXPECT_EQ(state->Dialogs.BrowseIndex, 3);
  EXPECT_EQ(searchText, "ADAMS");

  // An empty text matches no one.
  script.QueueInput(QString());
  Press("sfFind");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 3);
  EXPECT_EQ(script.boxes.size(), 2u);
}

TEST_F(Browser, PositionAndTeamSearchesNeverWrap) {
  Open(1);
  Press("sfFindPos");  // the next quarterback
  EXPECT_EQ(state->Dialogs.BrowseIndex, 4);
  Press("sfFindPos");  // none after him; player 1 is not found again
  EXPECT_EQ(state->Dialogs.BrowseIndex, 4);
  EXPECT_EQ(script.BoxTexts(), QStringList{"No more Players meet your Search Criteria"});

  form->ShowPlayerRecord(state->Dialogs.BrowseIndex = 1);
  Press("sfFindNFL");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 2);
  Press("sfFindNFL");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 3);
  Press("sfFindNFL");
  EXPECT_EQ(state->Dialogs.BrowseIndex, 3);
  EXPECT_EQ(script.boxes.size(), 2u);
}

TEST_F(Browser, ZapIsOfferedForTheLeaguesOwnPlayersOnly) {
  Open(1);
  EXPECT_FALSE(Shown("sfZap"));
  form->ShowPlayerRecord(5);  // a team entry
  EXPECT_FALSE(Shown("sfZap"));
  form->ShowPlayerRecord(2);
  EXPECT_TRUE(Shown("sfZap"));
}

TEST_F(Browser, ZapDeletesThePlayerAndMovesTheRestDown) {
  state->Doc.League.TransCount = state->KeeperCount = 1;
  state->Doc.League.Transactions[1] = {1501, 0, 2, TransactionKind::Keeper};
  Open(2);
  script.QueueAnswer(Answer::No);
  Press("sfZap");
  EXPECT_EQ(script.BoxTexts(), QStringList{"Are you Sure you want to Delete this Manually Entered Player?"});
  EXPECT_EQ(state->PlayerCount, 5);

  state->PlayerSort.PlayerSortedFlags[1] = true;
  script.QueueAnswer(Answer::Yes);
  Press("sfZap");
  EXPECT_EQ(test::TableIds(*state), (std::vector<int>{1500, 1501, 1502, 5}));
  EXPECT_TRUE(state->Doc.League.ManualPlayers[1].Name.Empty());
  EXPECT_EQ(state->Doc.League.ManualPlayerCount, 0);
  EXPECT_TRUE(state->LeagueChanged);
  EXPECT_FALSE(state->PlayerSort.PlayerSortedFlags[1]);
  EXPECT_EQ(state->Players[5], PlayerRecord{});
  EXPECT_EQ(state->Doc.League.Transactions[1].PlayerId, 1501);
  // The keeper moved into index 2 and keeps his mark.
  EXPECT_EQ(state->Dialogs.BrowseIndex, 2);
  EXPECT_EQ(ShownId(), 1501);
  EXPECT_TRUE(Shown("slKeeper"));
}

TEST_F(Browser, ZapOfTheLastPlayerShowsTheNewLast) {
  state->Players[6] = WithTeam(MakePlayer(-9003, "LAST,ONE", kPosK), 0);
  state->PlayerCount = 6;
  state->Doc.League.ManualPlayers[3] = {PackStr("LAST,ONE", kPackedNameBytes), 0, kPosK};
  state->Doc.League.ManualPlayerCount = 2;
  Open(6);
  script.QueueAnswer(Answer::Yes);
  Press("sfZap");
  EXPECT_EQ(state->PlayerCount, 5);
  EXPECT_EQ(state->Dialogs.BrowseIndex, 5);
  EXPECT_EQ(ShownId(), 5);
  EXPECT_TRUE(state->Doc.League.ManualPlayers[3].Name.Empty());
  EXPECT_FALSE(state->Doc.League.ManualPlayers[1].Name.Empty());
  EXPECT_EQ(state->Doc.League.ManualPlayerCount, 1);
}

TEST_F(Browser, OkStoresTheEditsShownThenAsksToWriteThemBack) {
  test::ModalDriver modal;
  form = std::make_unique<PlayerBrowserDialog>(*state, searchText);
  state->Dialogs.BrowseIndex = 2;
  modal.ThenAccept([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("sfPlayerName"))->setText(QStringLiteral("ZEDD,ZACK"));
  });
  script.QueueAnswer(Answer::Yes);  // the player's changes
  script.QueueAnswer(Answer::No);   // not permanently
  BrowsePlayers(*form, *state);
  EXPECT_EQ(script.BoxTexts(), (QStringList{"Do you want to Save the Player Changes?",
                                            "Some Player Information has been Changed!\nDo you want to Save "
                                            "the Changes Permanently?"}));
  EXPECT_EQ(UnpackStr(state->Players[2].Name), "ZEDD,ZACK           ");
  EXPECT_EQ(UnpackStr(state->Doc.League.ManualPlayers[1].Name), "ZED,ZACK            ");
  EXPECT_TRUE(state->PlayersChanged);

  // Still changed, the question comes again after the next browse; Yes
  // writes the league's own player into his slot.
  modal.Accept();
  script.QueueAnswer(Answer::Yes);
  BrowsePlayers(*form, *state);
  EXPECT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(UnpackStr(state->Doc.League.ManualPlayers[1].Name), "ZEDD,ZACK           ");
  EXPECT_FALSE(state->PlayersChanged);
  EXPECT_TRUE(state->LeagueChanged);

  // Closed with the close box, the edit shown is asked for as with OK; No
  // keeps the player as he was, and nothing else is asked.
  modal.Next([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("sfPlayerName"))->setText(QStringLiteral("OTHER"));
    d.reject();
  });
  script.QueueAnswer(Answer::No);
  BrowsePlayers(*form, *state);
  EXPECT_EQ(script.boxes.size(), 4u);
  EXPECT_EQ(script.boxes.back().text, "Do you want to Save the Player Changes?");
  EXPECT_EQ(UnpackStr(state->Players[2].Name), "ZEDD,ZACK           ");
  EXPECT_FALSE(state->PlayersChanged);
}

// The name shows without the blanks that pad it to 20 characters: a user who
// clicks into it, presses End and types adds to it, in capitals, up to the 20
// characters it is stored in, and a character the packing has no code for is
// refused. Ok and the two questions write it to the player database.
TEST_F(Browser, TypingAtTheEndOfTheNameAddsToIt) {
  test::TempDir dir;
  state->ProgramDir = dir.Path();
  dir.Write(kPlayersFileName, test::DatabaseImage({test::MakeFileRecord(1500, "ADAMS,AL", kPosQB, 3),
                                                   test::MakeFileRecord(1501, "ADAMSON,BEN", kPosRB, 3)}));
  test::ModalDriver modal;
  form = std::make_unique<PlayerBrowserDialog>(*state, searchText);
  state->Dialogs.BrowseIndex = 1;
  QString shown;
  modal.ThenAccept([&](QDialog& d) {
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("sfPlayerName"));
    shown = name->text();
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(2, name->height() / 2));
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral("lan {jackson}xyz"));
  });
  script.QueueAnswer(Answer::Yes);  // the player's changes
  script.QueueAnswer(Answer::Yes);  // permanently
  BrowsePlayers(*form, *state);
  EXPECT_EQ(shown, QStringLiteral("ADAMS,AL"));
  EXPECT_EQ(script.unanswered, 0);
  EXPECT_EQ(UnpackStr(state->Players[1].Name), "ADAMS,ALLAN JACKSONX");
  EXPECT_FALSE(state->PlayersChanged);

  State reopened{host};
  reopened.ProgramDir = dir.Path();
  reopened.Doc.League.PlayerDbPositions[kPosQB] = true;
  LoadPlayers(reopened);
  const int index = FindPlayerIndex(reopened, 1500);
  ASSERT_GT(index, 0);
  EXPECT_EQ(UnpackStr(reopened.Players[index].Name), "ADAMS,ALLAN JACKSONX");
}

// A read-only player database is not replaced by the write-back: its error
// box says so, the edit stays marked, and the question comes again after the
// next browse.
TEST_F(Browser, AReadOnlyDatabaseKeepsTheEditsMarkedAsChanged) {
  test::TempDir dir;
  state->ProgramDir = dir.Path();
  dir.Write(kPlayersFileName, test::DatabaseImage({test::MakeFileRecord(1500, "ADAMS,AL", kPosQB, 3)}));
  const auto database = dir.Read(kPlayersFileName);
  ASSERT_EQ(::chmod(dir.File(kPlayersFileName).c_str(), 0444), 0);
  test::ModalDriver modal;
  form = std::make_unique<PlayerBrowserDialog>(*state, searchText);
  state->Dialogs.BrowseIndex = 1;
  modal.ThenAccept([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("sfPlayerName"))->setText(QStringLiteral("ADAMS,ALAN"));
  });
  script.QueueAnswer(Answer::Yes);  // the player's changes
  script.QueueAnswer(Answer::Yes);  // permanently
  RunCommand([&] { BrowsePlayers(*form, *state); }, form.get());
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[2].kind, BoxKind::Error);
  EXPECT_EQ(script.boxes[2].text,
            QStringLiteral("PLAYERS.F95 is read-only, so the player changes were not saved to it; they stay "
                           "marked as changed."));
  EXPECT_EQ(script.beeps, 1);
  EXPECT_TRUE(state->Players[1].Changed);
  EXPECT_TRUE(state->PlayersChanged);
  EXPECT_EQ(dir.Read(kPlayersFileName), database);

  modal.Accept();
  script.QueueAnswer(Answer::No);
  BrowsePlayers(*form, *state);
  EXPECT_EQ(script.boxes.back().text, QStringLiteral("Some Player Information has been Changed!\nDo you want "
                                                     "to Save the Changes Permanently?"));
  EXPECT_EQ(UnpackStr(state->Players[1].Name), "ADAMS,ALAN          ");

  State reread{host};
  reread.ProgramDir = dir.Path();
  reread.Doc.League.PlayerDbPositions[kPosQB] = true;
  LoadPlayers(reread);
  const int index = FindPlayerIndex(reread, 1500);
  ASSERT_GT(index, 0);
  EXPECT_EQ(UnpackStr(reread.Players[index].Name), "ADAMS,AL            ");
}

// Through the menu the rosters are replayed first, and the last search text
// outlives the form.
TEST(BrowseCommand, ReplaysTheRostersAndKeepsTheSearchText) {
  test::MainWindowHarness h;
  test::ModalDriver modal;
  h.Click("mFileNew");
  h.state->Doc.League.NumTeams = 2;
  const int keeper = h.state->Players[h.state->PlayerCount].Id;
  h.state->Doc.League.TransCount = 1;
  h.state->Doc.League.Transactions[1] = {static_cast<std::int16_t>(keeper), 0, 2, TransactionKind::Keeper};
  h.state->Dialogs.BrowseIndex = h.state->PlayerCount;
  h.state->Doc.League.Teams[2].TeamName = "Owls";
  h.window->UpdateMenus();

  QString team;
  modal.ThenAccept([&](QDialog& d) {
    team = d.findChild<QLineEdit*>(QStringLiteral("sfFantasyTeam"))->text();
    h.script.QueueInput(QStringLiteral("zz"));
    d.findChild<QPushButton*>(QStringLiteral("sfFind"))->click();
  });
  h.Click("mPlayerBrowse");
  EXPECT_EQ(modal.seen, QStringList{"wBrowsePlayers"});
  EXPECT_EQ(team, QStringLiteral("Owls"));
  EXPECT_FALSE(IsBusyCursor());

  modal.ThenAccept([&](QDialog& d) {
    h.script.QueueInput(std::nullopt);
    d.findChild<QPushButton*>(QStringLiteral("sfFind"))->click();
  });
  h.Click("mPlayerBrowse");
  ASSERT_EQ(h.script.inputBoxes.size(), 2u);
  EXPECT_EQ(h.script.inputBoxes[1].initial, QStringLiteral("ZZ"));
}

}  // namespace
}  // namespace vexa::ui
