// The draft items of the main menu open their dialogs; a draft on the board
// reaches the league file.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "engine/LeagueFiles.h"
#include "engine/RosterReplay.h"
#include "support/PlayerFixtures.h"
#include "support/TempDir.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

// Drives the draft items through real menu clicks, with dialog handlers queued in advance because
// a click returns only after its modal dialog closes. The fixture writes a tiny league straight
// into the state, while the last test starts from a new league and carries a pick through save and
// load. Roster status is the common evidence: it shows whether the recorded picks were replayed
// onto the players.
struct DraftItems : ::testing::Test {
  DraftItems() {
    h.state->LeagueOpen = true;
    h.state->Doc.League.NumTeams = 2;
    h.state->Doc.League.NumRounds = 1;
    h.state->Doc.League.DraftRounds[1].PickCount = 2;
    // Team 1 holds player 101, the id of the one player set up below, so a replay has exactly one
    // player to mark: Players[1].
    h.state->Doc.League.DraftRounds[1].Picks[1] = {1, 101};
    h.state->Doc.League.ValidPositions[1] = true;
    test::SetPlayers(*h.state, {test::MakePlayer(101, "SMITH,JOHN", kPosQB)});
    // Comes last because the enabling is computed from the data at this call; later writes to the
    // league don't move it.
    h.window->UpdateMenus();
  }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(DraftItems, EditDraftOpensThePickListInEditMode) {
  ASSERT_TRUE(h.window->MenuItem("mDraftEdit")->isEnabled());
  QString title;
  modal.Next([&](QDialog& d) {
    title = d.windowTitle();
    d.accept();
  });
  h.Click("mDraftEdit");
  EXPECT_EQ(modal.seen, QStringList{"wDraftEdit"});
  EXPECT_EQ(title, "Edit Draft Picks");
}

TEST_F(DraftItems, DraftPlayersReplaysTheRostersThenRefusesOutsideWeekOne) {
  ASSERT_TRUE(h.window->MenuItem("mDraftPlayers")->isEnabled());
  SetCurrentWeek(*h.state, 2);
  h.Click("mDraftPlayers");
  // The fixture records the pick but sets no status itself, so Active here can only come from the
  // replay that ran before the refusal.
  EXPECT_EQ(h.state->Players[1].RosterStatus, RosterStatusCode::Active);
  EXPECT_EQ(h.script.BoxTexts(), QStringList{"You can only Draft Players during Fantasy Week #1"});
  EXPECT_EQ(h.script.boxes.front().kind, BoxKind::Information);
  EXPECT_TRUE(modal.seen.isEmpty());
}

TEST_F(DraftItems, DraftPlayersAndTheSpeedButtonOpenTheBoardInWeekOne) {
  auto* speed = h.window->findChild<QToolButton*>(QStringLiteral("mSpeedDraft"));
  ASSERT_TRUE(speed->isEnabled());
  bool taken = false;
  modal.Next([&](QDialog& d) {
    // Read while the board is open, which proves the replay came before the dialog and not after
    // it.
    taken = h.state->Players[1].RosterStatus == RosterStatusCode::Active;
    d.accept();
  });
  // Handlers are used up in order: the one above serves the menu item, this one the speed button.
  modal.Accept();
  h.Click("mDraftPlayers");
  speed->click();
  EXPECT_EQ(modal.seen, (QStringList{"wDraft", "wDraft"}));
  EXPECT_TRUE(taken);
  EXPECT_TRUE(h.state->LeagueChanged);
  EXPECT_EQ(h.state->Doc.League.ResumePick, 1);
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_TRUE(h.script.boxes.empty());
}

// An auction draft on the board, saved and opened again: the picks, their
// prices and the resume point come back, and the replay finds the players
// taken.
TEST(DraftBoardLeague, APickAndItsPriceSurviveSavingAndOpening) {
  test::MainWindowHarness h;
  test::ModalDriver modal;
  h.Click("mFileNew");
  State& s = *h.state;
  s.Doc.League.NumTeams = 2;
  s.Doc.League.NumRounds = 1;
  s.Doc.League.DraftRounds[1].PickCount = 2;
  s.Doc.League.DraftRounds[1].Picks[1].Team = 1;
  s.Doc.League.DraftRounds[1].Picks[2].Team = 2;
  s.Doc.League.ValidPositions[kPosQB] = true;
  s.Doc.League.RosterMax[kPosQB] = 2;
  s.Doc.League.AuctionDraft = true;
  s.Doc.League.TeamSalary = Real6::FromDouble(100);
  h.window->UpdateMenus();
  ASSERT_GT(s.PlayerCount, 10);
  // Ends as the zero-based list row of the first quarterback, while Players counts from 1: if
  // Players[3] is the first, line is 2 and the record is Players[line + 1].
  int line = 0;
  while (s.Players[line + 1].Position != kPosQB) ++line;

  modal.Next([&](QDialog& d) {
    // Stopped before anything else so that no timeout can act on the board between the steps.
    d.findChild<QTimer*>(QStringLiteral("DraftTimer"))->stop();
    auto* list = d.findChild<QListView*>(QStringLiteral("sfAllPlayers"));
    list->setCurrentIndex(list->model()->index(line, 0));
    d.findChild<QDoubleSpinBox*>(QStringLiteral("sfAmount"))->setValue(12.5);
    d.findChild<QPushButton*>(QStringLiteral("sfDraftPlayer"))->click();
    // Moves on to pick 2, the resume point expected after loading.
    d.findChild<QPushButton*>(QStringLiteral("sfNextPick"))->click();
    d.accept();
  });
  h.Click("mDraftPlayers");
  ASSERT_EQ(modal.unexpected, 0);
  const std::int16_t id = s.Players[line + 1].Id;
  ASSERT_EQ(s.Doc.League.DraftRounds[1].Picks[1].PlayerId, id);

  test::TempDir dir;
  s.LeagueFileName = dir.File("DRAFT.FL5");
  SaveLeague(s);
  ReleaseLeagueFiles(s);  // the program ends before the next one opens the league

  test::RecordingHost host;
  // A separate state shares no memory with the first, so what it holds of the draft must come from
  // the saved files.
  State loaded(host);
  // The same program directory gives the same player table, so line + 1 still finds the drafted
  // player; the id check below confirms it.
  loaded.ProgramDir = s.ProgramDir;
  LoadLeague(loaded, dir.File("DRAFT.FL5"));
  EXPECT_EQ(loaded.Doc.League.DraftRounds[1].Picks[1], (DraftPick{1, id}));
  EXPECT_EQ(loaded.Doc.League.ResumeRound, 1);
  EXPECT_EQ(loaded.Doc.League.ResumePick, 2);
  EXPECT_DOUBLE_EQ(loaded.Doc.Auction.Amounts[1][1].ToDouble(), 12.5);
  // Applies the loaded picks to the players, which the last two checks depend on.
  RebuildRosterStatus(loaded);
  const PlayerRecord& player = loaded.Players[line + 1];
  ASSERT_EQ(player.Id, id);
  EXPECT_EQ(player.RosterStatus, RosterStatusCode::Active);
  EXPECT_EQ(player.FantasyTeam, 1);
}

}  // namespace
}  // namespace vexa::ui
