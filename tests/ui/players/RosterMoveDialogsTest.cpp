// The pick-up and drop dialogs: each press records one move at once, with the
// kind's kitty fee, and the fee settings are kept only on OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include "engine/LeagueFiles.h"
#include "engine/NamePacking.h"
#include "engine/State.h"
#include "engine/Transactions.h"
#include "support/TempDir.h"
#include "ui/players/DropPlayersDialog.h"
#include "ui/players/PickUpPlayersDialog.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/support/MovesLeague.h"

namespace vexa::test {
namespace {

using ui::DropPlayersDialog;
using ui::PickUpPlayersDialog;

// Takes a plain QWidget so that it serves both dialogs directly and the QDialog handed to a modal
// script. The amount can be set after the box is unchecked, because setValue works on a disabled
// spin box too.
void SetFee(QWidget& form, bool on, double amount) {
  Find<QCheckBox>(form, "sfKittyTrans")->setChecked(on);
  Find<QDoubleSpinBox>(form, "sfKittyAmount")->setValue(amount);
}

// Five free players and an empty log, so a test's first move lands in slot 1. The log, player
// table and kitty all count from 1.
class PickUpDialog : public MovesLeague {
 protected:
  PickUpDialog() {
    // Added out of name order: the dialog lists the table in name order.
    f.AddPlayer(1001, kPosRB, "SMITH EMMITT", 16);
    f.AddPlayer(1002, kPosQB, "AIKMAN TROY", 16);
    f.AddPlayer(1003, kPosWR, "SMALL TORRANCE", 17);
    f.AddPlayer(1004, kPosWR, "RICE JERRY", 30);
    f.AddPlayer(1005, kPosK, "ANDERSEN MORTEN", 25);
    // Runs once the players are in. Tests that need later additions or logged moves reflected in
    // the roster call it again before they open a dialog.
    Replay();
  }

  // The row of the player list holding `id`.
  int RowOf(std::int16_t id) {
    // The table counts from 1 and the list rows from 0. RICE JERRY is third by name, so he sits at
    // index 3 and in row 2. The row is looked up at each call, never stored, because a name added
    // later can shift it.
    for (int i = 1; i <= s.PlayerCount; ++i)
      if (s.Players[i].Id == id) return i - 1;
    // The same value the lists report when no row is selected.
    return -1;
  }
  // One complete move as a user makes it: the team first, then the player, then the button. The
  // fee controls are left alone, so SetFee has to come before this call.
  void PickUp(PickUpPlayersDialog& form, int team, std::int16_t id) {
    ChooseTeam(form, team);
    List(form, "sfAllPlayers").SelectRow(RowOf(id));
    Press(form, "sfButton");
  }

  // The type-ahead text, lent to each dialog that a test opens. It lives in the fixture so that it
  // outlasts the dialog and can be handed to the next one.
  std::string search;
};

// Follows one press through all it touches: the log, the player's status, both lists, the kitty
// and the two changed flags.
TEST_F(PickUpDialog, PickUpRecordsTheMoveWithItsFee) {
  SetCurrentWeek(s, 4);
  PickUpPlayersDialog form(s, search);
  form.SetKind(TransactionKind::PickedUp);
  SetFee(form, true, 5);
  // The name is padded to 20 characters and followed by a space, so the position starts in the
  // same column in each row.
  EXPECT_EQ(Lines(form, "sfAllPlayers").front(), "AIKMAN TROY          QB Cowboys");
  PickUp(form, 2, 1004);

  ASSERT_EQ(s.Doc.League.TransCount, 1);
  // A record reads player, week, team, kind, whereas f.Log takes week, team, kind, player. Take
  // care when copying values from one to the other.
  EXPECT_EQ(s.Doc.League.Transactions[1], (TransactionRecord{1004, 4, 2, TransactionKind::PickedUp}));
  EXPECT_EQ(f.Player(1004).RosterStatus, RosterStatusCode::Active);
  EXPECT_EQ(f.Player(1004).FantasyTeam, 2);
  // The player keeps his row in the full list after the move, but the row is now protected.
  EXPECT_TRUE(List(form, "sfAllPlayers").IsProtected(RowOf(1004)));
  EXPECT_EQ(Lines(form, "sfTeamPlayers"), std::vector<QString>{"WR RICE JERRY           49ers"});

  ASSERT_EQ(s.Doc.League.KittyCount, 1);
  const KittyEntry& fee = s.Doc.Kitty[1];
  EXPECT_EQ(fee.Team, 2);
  EXPECT_EQ(fee.Week, 4);
  EXPECT_EQ(fee.TransKind, TransactionKind::PickedUp);
  EXPECT_EQ(fee.PlayerId, 1004);
  // The button's verb, a space and the name padded to 20: 8 + 20 = 28 characters here. The
  // trailing spaces are part of the stored text.
  EXPECT_EQ(fee.Description.Str(), "Pick Up RICE JERRY          ");
  EXPECT_FLOAT_EQ(fee.Amount, 5.0f);
  EXPECT_EQ(fee.Payment, 0);
  EXPECT_TRUE(s.LeagueChanged);
  EXPECT_TRUE(s.KittyChanged);
}

// Both moves must still be logged; what is missing is the kitty entry. An unchecked box wins over
// an amount of 5, and a checked box with 0 charges nothing either.
TEST_F(PickUpDialog, NoFeeWhenUncheckedOrZero) {
  for (const auto& [on, amount] : {std::pair{false, 5.0}, std::pair{true, 0.0}}) {
    PickUpPlayersDialog form(s, search);
    form.SetKind(TransactionKind::PickedUp);
    SetFee(form, on, amount);
    // Picks a player who is still free in each pass: with no moves logged it takes index 1, and
    // after the first move index 2. A fixed id would be refused the second time.
    PickUp(form, 1, s.Players[s.Doc.League.TransCount + 1].Id);
  }
  EXPECT_EQ(s.Doc.League.TransCount, 2);
  EXPECT_EQ(s.Doc.League.KittyCount, 0);
  EXPECT_FALSE(s.KittyChanged);
}

// The log leaves 1001 on team 1's injured reserve and 1003 in team 3's protected pool. Neither is
// active, yet both still belong to a team, so team 2 gets a beep for each and the log stays at its
// four entries.
TEST_F(PickUpDialog, TakenPlayersAreRefusedWithABeep) {
  f.Log(1, 1, TransactionKind::PickedUp, 1001);
  f.Log(1, 1, TransactionKind::PutOnIR, 1001);
  f.Log(1, 3, TransactionKind::PickedUp, 1003);
  f.Log(1, 3, TransactionKind::PutInProtectedPool, 1003);
  Replay();
  PickUpPlayersDialog form(s, search);
  form.SetKind(TransactionKind::PickedUp);
  SetFee(form, true, 5);
  PickUp(form, 2, 1001);
  PickUp(form, 2, 1003);
  EXPECT_EQ(script.beeps, 2);
  EXPECT_EQ(s.Doc.League.TransCount, 4);
  EXPECT_EQ(s.Doc.League.KittyCount, 0);
}

// Shows that the log and the kitty date a keeper differently: week 0 in the log, week 1 for the
// fee.
TEST_F(PickUpDialog, KeeperIsDatedWeekZeroAndSortedFirstWhileItsFeeIsWeekOne) {
  // Logged first on purpose: the keeper must be inserted ahead of this pick-up, which moves from
  // slot 1 to slot 2.
  f.Log(1, 2, TransactionKind::PickedUp, 1002);
  PickUpPlayersDialog form(s, search);
  form.SetKind(TransactionKind::Keeper);
  SetFee(form, true, 10);
  PickUp(form, 1, 1005);
  EXPECT_EQ(s.KeeperCount, 1);
  EXPECT_EQ(s.Doc.League.Transactions[1], (TransactionRecord{1005, 0, 1, TransactionKind::Keeper}));
  EXPECT_EQ(s.Doc.League.Transactions[2].PlayerId, 1002);
  EXPECT_EQ(s.Doc.Kitty[1].Week, 1);
  EXPECT_EQ(s.Doc.Kitty[1].Description.Str(), "Keep ANDERSEN MORTEN     ");
}

// "Replace IR " takes 11 characters and the name 20, which makes 31. The description holds 30, so
// the final T is lost.
TEST_F(PickUpDialog, IRReplacementDescriptionIsCutAtThirtyAndEndsInItsStatus) {
  f.AddPlayer(1006, kPosTE, "ABCDEFGHIJKLMNOPQRST", 1);
  Replay();
  PickUpPlayersDialog form(s, search);
  form.SetKind(TransactionKind::IRReplacement);
  SetFee(form, true, 2.5);
  PickUp(form, 3, 1006);
  EXPECT_EQ(s.Doc.Kitty[1].Description.Str(), "Replace IR ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(f.Player(1006).RosterStatus, RosterStatusCode::IRReplacement);
}

TEST_F(PickUpDialog, FullLogRecordsNothingAndChargesNoFee) {
  // Raising the count is enough to make the log look full; the slots themselves stay unfilled.
  s.Doc.League.TransCount = kMaxTransactions;
  PickUpPlayersDialog form(s, search);
  form.SetKind(TransactionKind::PickedUp);
  SetFee(form, true, 5);
  PickUp(form, 1, 1004);
  EXPECT_EQ(s.Doc.League.TransCount, kMaxTransactions);
  EXPECT_EQ(s.Doc.League.KittyCount, 0);
  EXPECT_EQ(f.Player(1004).RosterStatus, RosterStatusCode::Available);
  // A full log is reported through the host as an information message, unlike a taken player, who
  // gets a beep.
  EXPECT_EQ(f.host.Count(HostEvent::Information), 1);
}

// Letters are matched without regard to case and stored as capitals. The inner block destroys the
// first dialog before the second opens, so the text can survive only in the fixture's string.
TEST_F(PickUpDialog, TypeAheadExtendsThenRestartsAndIsKeptBetweenOpenings) {
  {
    PickUpPlayersDialog form(s, search);
    form.sfAllPlayersCharToItem("s");
    form.sfAllPlayersCharToItem("m");
    EXPECT_EQ(List(form, "sfAllPlayers").SelectedRow(), RowOf(1003));  // SMALL before SMITH
    EXPECT_EQ(Find<QLabel>(form, "slSearchString")->text(), "SM");
    // SM becomes SMI, which rules out SMALL and moves the selection on to SMITH.
    form.sfAllPlayersCharToItem("I");
    EXPECT_EQ(List(form, "sfAllPlayers").SelectedRow(), RowOf(1001));
    form.sfAllPlayersCharToItem("R");  // no SMIR...: starts again at R
    EXPECT_EQ(search, "R");
    EXPECT_EQ(List(form, "sfAllPlayers").SelectedRow(), RowOf(1004));
    // RZ matches nobody, so the search restarts at Z, which matches nobody either. The text still
    // becomes Z, and that is what the next opening shows.
    form.sfAllPlayersCharToItem("Z");  // nothing at all: the selection stays
    EXPECT_EQ(List(form, "sfAllPlayers").SelectedRow(), RowOf(1004));
  }
  PickUpPlayersDialog again(s, search);
  EXPECT_EQ(Find<QLabel>(again, "slSearchString")->text(), "Z");
}

// Closes the dialog once by its close box and once by OK. The first must leave the stored fee at
// 3, although the controls said 7; the second stores 12.5 under its own kind and must not touch
// the fee for pick-ups.
TEST_F(PickUpDialog, FeeSettingsAreStoredOnOkOnly) {
  s.Doc.League.KittyTransOn[TransactionKind::PickedUp] = true;
  s.Doc.League.KittyTransFee[TransactionKind::PickedUp] = 3;
  {
    PickUpPlayersDialog form(s, search);
    // The script has to be queued before the dialog is shown, because the checks inside it run
    // while the dialog is open.
    modal.Next([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "Pick Up a Player");
      EXPECT_EQ(Find<QPushButton>(d, "sfButton")->text(), "Pick Up");
      EXPECT_TRUE(Find<QCheckBox>(d, "sfKittyTrans")->isChecked());
      EXPECT_EQ(Find<QDoubleSpinBox>(d, "sfKittyAmount")->value(), 3.0);
      SetFee(d, false, 7);
      EXPECT_FALSE(Find<QDoubleSpinBox>(d, "sfKittyAmount")->isEnabled());
      PickUp(form, 1, 1004);
      d.reject();  // the window's close box
    });
    ui::ShowPlayerPickUp(form, s, TransactionKind::PickedUp);
  }
  // The move made before closing stays: rejecting the dialog discards the fee settings, not the
  // log.
  EXPECT_EQ(s.Doc.League.TransCount, 1);
  EXPECT_TRUE(s.Doc.League.KittyTransOn[TransactionKind::PickedUp]);
  EXPECT_FLOAT_EQ(s.Doc.League.KittyTransFee[TransactionKind::PickedUp], 3.0f);

  PickUpPlayersDialog form(s, search);
  modal.ThenAccept([](QDialog& d) { SetFee(d, true, 12.5); });
  ui::ShowPlayerPickUp(form, s, TransactionKind::IRReplacement);
  EXPECT_TRUE(s.Doc.League.KittyTransOn[TransactionKind::IRReplacement]);
  EXPECT_FLOAT_EQ(s.Doc.League.KittyTransFee[TransactionKind::IRReplacement], 12.5f);
  EXPECT_FLOAT_EQ(s.Doc.League.KittyTransFee[TransactionKind::PickedUp], 3.0f);
  EXPECT_EQ(modal.unexpected, 0);
}

TEST(RosterMoveCaptions, EachKindHasItsOwn) {
  // The texts are compared exactly, punctuation included: the pick-up and IR replacement prompts
  // end in a colon and the others do not.
  struct Case {
    TransactionKind kind;
    const char* caption;
    const char* button;
    const char* prompt;
  };
  const Case cases[] = {
      {TransactionKind::Keeper, "Keep Players from Last Season", "Keep", "Select a Player to Keep"},
      {TransactionKind::PickedUp, "Pick Up a Player", "Pick Up", "Select a Player to Pick Up:"},
      {TransactionKind::IRReplacement, "Replace a Player on IR", "Replace IR",
       "Select an IR Replacement Player:"},
      {TransactionKind::Dropped, "Drop Players", "Drop", "Select a Player to Drop"},
      {TransactionKind::PutOnIR, "Put Players on Injured Reserve List", "IR", "Select a Player to Put on IR"},
      {TransactionKind::ReactivatedFromIR, "Activate Players from Injured Reserve", "Activate",
       "Select a Player to Activate from IR"},
      {TransactionKind::PutInProtectedPool, "Put Players in the Protected Pool", "Protect",
       "Select a Player to Protect"},
      {TransactionKind::ReactivatedFromProtectedPool, "Activate Player from Protected Pool", "Activate",
       "Select a Player to Activate"},
  };
  for (const Case& c : cases) {
    const ui::MoveCaptions m = ui::CaptionsOfMove(c.kind);
    EXPECT_EQ(m.caption, c.caption);
    EXPECT_EQ(m.button, c.button);
    EXPECT_EQ(m.prompt, c.prompt);
  }
}

// ------------------------------------------------------------------- drop

class DropDialog : public MovesLeague {
 protected:
  // Team 1 keeps all three players. The keepers fill log slots 1 to 3, so the first move a test
  // makes is found in slot 4.
  DropDialog() {
    f.AddPlayer(1001, kPosQB, "AIKMAN TROY", 16);
    f.AddPlayer(1002, kPosRB, "SMITH EMMITT", 16);
    f.AddPlayer(1003, kPosWR, "RICE JERRY", 30);
    f.Keeper(1, 1001);
    f.Keeper(1, 1002);
    f.Keeper(1, 1003);
    SetCurrentWeek(s, 3);
    Replay();
  }

  // Chooses no team, because the dialog opens on team 1. Rows refer to the list as it stands at
  // the call: after a drop, the rows below move up by one.
  void Act(DropPlayersDialog& form, int row) {
    List(form, "sfTeamPlayers").SelectRow(row);
    Press(form, "sfButton");
  }
};

// Row 1 is SMITH. The list is not in name order, since he stands ahead of RICE. A dropped player
// leaves the list, which shrinks from three rows to two.
TEST_F(DropDialog, DropRemovesThePlayerAndChargesTheFee) {
  DropPlayersDialog form(s);
  form.SetKind(TransactionKind::Dropped);
  SetFee(form, true, 1);
  EXPECT_EQ(Lines(form, "sfTeamPlayers"),
            (std::vector<QString>{"QB AIKMAN TROY          Dallas Cowboys",
                                  "RB SMITH EMMITT         Dallas Cowboys",
                                  "WR RICE JERRY           San Francisco 49ers"}));
  Act(form, 1);
  EXPECT_EQ(s.Doc.League.Transactions[4], (TransactionRecord{1002, 3, 1, TransactionKind::Dropped}));
  EXPECT_EQ(f.Player(1002).RosterStatus, RosterStatusCode::Available);
  EXPECT_EQ(List(form, "sfTeamPlayers").ItemCount(), 2);
  EXPECT_EQ(s.Doc.Kitty[1].Description.Str(), "Drop SMITH EMMITT        ");
  EXPECT_EQ(s.Doc.Kitty[1].TransKind, TransactionKind::Dropped);
}

// Unlike a drop, a move to injured reserve keeps the player in his row, with the status added at
// the end of the line.
TEST_F(DropDialog, InjuredReserveThereAndBack) {
  {
    DropPlayersDialog form(s);
    form.SetKind(TransactionKind::PutOnIR);
    Act(form, 2);
    EXPECT_EQ(f.Player(1003).RosterStatus, RosterStatusCode::InjuredReserve);
    EXPECT_EQ(Lines(form, "sfTeamPlayers")[2], "WR RICE JERRY           San Francisco 49ers Injured Reserve");
    EXPECT_TRUE(List(form, "sfTeamPlayers").IsProtected(2));
    // The refused press beeps and leaves the log at four entries: three keepers and the one move.
    Act(form, 2);  // already on injured reserve
    EXPECT_EQ(script.beeps, 1);
    EXPECT_EQ(s.Doc.League.TransCount, 4);
  }
  DropPlayersDialog form(s);
  form.SetKind(TransactionKind::ReactivatedFromIR);
  // Eligibility is now reversed: the active AIKMAN is protected and RICE, on injured reserve, can
  // be chosen.
  EXPECT_TRUE(List(form, "sfTeamPlayers").IsProtected(0));
  EXPECT_FALSE(List(form, "sfTeamPlayers").IsProtected(2));
  Act(form, 2);
  EXPECT_EQ(s.Doc.League.Transactions[5].Kind, TransactionKind::ReactivatedFromIR);
  EXPECT_EQ(f.Player(1003).RosterStatus, RosterStatusCode::Active);
  EXPECT_FALSE(Find<QPushButton>(form, "sfButton")->isEnabled());  // nobody left on IR
}

TEST_F(DropDialog, ProtectedPoolThereAndBack) {
  DropPlayersDialog form(s);
  form.SetKind(TransactionKind::PutInProtectedPool);
  Act(form, 0);
  EXPECT_EQ(f.Player(1001).RosterStatus, RosterStatusCode::Protected);
  EXPECT_EQ(Lines(form, "sfTeamPlayers")[0], "QB AIKMAN TROY          Dallas Cowboys Protected");
  // Changes the kind on the open dialog, which must work out again who is eligible. Only row 0
  // qualifies now, so the press on row 1 beeps.
  form.SetKind(TransactionKind::ReactivatedFromProtectedPool);
  Act(form, 1);  // not protected
  EXPECT_EQ(script.beeps, 1);
  Act(form, 0);
  EXPECT_EQ(f.Player(1001).RosterStatus, RosterStatusCode::Active);
  // Three keepers, the move into the pool and the move out of it; the refused press adds nothing.
  EXPECT_EQ(s.Doc.League.TransCount, 5);
}

// Two different states. When nobody is eligible the list stays enabled with its rows protected and
// just the button is off; when the team has no players the list is disabled as well.
TEST_F(DropDialog, NoEligiblePlayerOrEmptyRosterDisablesTheControls) {
  DropPlayersDialog form(s);
  form.SetKind(TransactionKind::ReactivatedFromIR);
  EXPECT_FALSE(Find<QPushButton>(form, "sfButton")->isEnabled());
  EXPECT_TRUE(List(form, "sfTeamPlayers").isEnabled());
  for (int r = 0; r < 3; ++r) EXPECT_TRUE(List(form, "sfTeamPlayers").IsProtected(r));

  form.SetKind(TransactionKind::Dropped);
  ChooseTeam(form, 2);
  EXPECT_EQ(List(form, "sfTeamPlayers").ItemCount(), 0);
  EXPECT_FALSE(List(form, "sfTeamPlayers").isEnabled());
  EXPECT_FALSE(Find<QPushButton>(form, "sfButton")->isEnabled());
}

// Having no row selected is not treated as an error: the handler returns without the beep that an
// ineligible player gets.
TEST_F(DropDialog, NoSelectionDoesNothing) {
  DropPlayersDialog form(s);
  form.SetKind(TransactionKind::Dropped);
  form.sfButtonClick();
  EXPECT_EQ(s.Doc.League.TransCount, 3);
  EXPECT_EQ(script.beeps, 0);
}

// The fee for a move comes from the controls as they stand at the press, so one is charged here
// even though the setting is never stored.
TEST_F(DropDialog, CloseBoxKeepsTheMovesButNotTheFeeSettings) {
  DropPlayersDialog form(s);
  modal.Next([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Drop Players");
    SetFee(d, true, 4);
    Act(form, 0);
    d.reject();
  });
  ui::ShowPlayerDrop(form, s, TransactionKind::Dropped);
  EXPECT_EQ(s.Doc.League.TransCount, 4);
  EXPECT_EQ(s.Doc.League.KittyCount, 1);
  EXPECT_FALSE(s.Doc.League.KittyTransOn[TransactionKind::Dropped]);
  EXPECT_EQ(modal.unexpected, 0);
}

// ------------------------------------------- full log or kitty, both dialogs

struct TablesCase {
  // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  // Log and kitty counts before the dialog opens, not the expected result.
  int transCount;
  int kittyCount;
  bool fee;  // the fee box checked, with 5 dollars
  // Whether the move is expected to go through.
  bool made;
};
// GoogleTest finds this by argument lookup and prints the case's name on a failure instead of its
// raw bytes, so it has to stay in the same namespace as the struct.
void PrintTo(const TablesCase& c, std::ostream* os) {
  *os << c.name;
}

// A count of 1 in the log is the fixture's own keeper. The last two rows differ only in the fee: a
// full kitty blocks a move that must be charged, but not one that is free.
const TablesCase kTablesCases[] = {
    {"MoveWithItsFee", 1, 0, true, true},
    {"FullLog", kMaxTransactions, 0, true, false},
    {"FullKittyFeeDue", 1, kKittyCapacity, true, false},
    {"FullKittyNoFee", 1, kKittyCapacity, false, true},
};

// A move is written whole or not at all, whichever dialog makes it: the
// league saved and opened again holds the same log and kitty, and deleting
// the move finds its fee exactly when one was charged.
class MoveTables : public MovesLeague, public ::testing::WithParamInterface<std::tuple<TablesCase, bool>> {
 protected:
  // One player for each direction: AIKMAN is on team 1 and can be dropped, RICE is free and can be
  // picked up.
  MoveTables() {
    f.AddPlayer(1001, kPosQB, "AIKMAN TROY", 16);
    f.AddPlayer(1002, kPosWR, "RICE JERRY", 30);
    f.Keeper(1, 1001);
    SetCurrentWeek(s, 3);
    Replay();
  }

  // Drops team 1's keeper, or picks up the free player for team 2.
  void Move(bool drop, bool fee) {
    if (drop) {
      DropPlayersDialog form(s);
      form.SetKind(TransactionKind::Dropped);
      SetFee(form, fee, 5);
      List(form, "sfTeamPlayers").SelectRow(0);
      Press(form, "sfButton");
    } else {
      // Declared before the dialog that uses it, so it is destroyed after it.
      std::string search;
      PickUpPlayersDialog form(s, search);
      form.SetKind(TransactionKind::PickedUp);
      SetFee(form, fee, 5);
      ChooseTeam(form, 2);
      List(form, "sfAllPlayers").SelectRow(1);  // RICE, behind AIKMAN
      Press(form, "sfButton");
    }
  }
};

// Saves the league, makes one move, saves and loads it into a second State, then compares the two.
// If the move went through, it is finally deleted again from the loaded copy.
TEST_P(MoveTables, AMoveIsWrittenWithItsFeeOrNotAtAll) {
  const auto& [c, drop] = GetParam();
  // Sets the counts alone, so in the full cases most of the counted slots hold no real move or
  // fee.
  s.Doc.League.TransCount = static_cast<std::int16_t>(c.transCount);
  s.Doc.League.KittyCount = static_cast<std::int16_t>(c.kittyCount);
  // The league as its file holds it, before the dialog opens.
  TempDir dir;
  s.LeagueFileName = dir.File("MOVES.FL5");
  // Raised by hand, because the kitty count was changed directly and no move has marked it.
  s.KittyChanged = true;
  SaveLeague(s);
  // Leaves just the messages caused by the move to be counted below.
  f.host.events.clear();

  Move(drop, c.fee);
  // True for MoveWithItsFee alone. FullKittyNoFee makes the move without a charge, and the other
  // two cases make none.
  const bool charged = c.made && c.fee;
  EXPECT_EQ(f.host.Count(HostEvent::Information), c.made ? 0 : 1);
  EXPECT_EQ(script.beeps, 0);
  // Both directions in one comparison. A drop that succeeds and a pick-up that fails leave the
  // player available; a failed drop and a successful pick-up leave him active.
  EXPECT_EQ(f.Player(drop ? 1001 : 1002).RosterStatus,
            c.made == drop ? RosterStatusCode::Available : RosterStatusCode::Active);

  SaveLeague(s);
  ReleaseLeagueFiles(s);  // the program ends before the next one opens the league
  // A host of its own, so that the notices counted at the end come from the loaded league.
  RecordingHost host;
  State loaded(host);
  loaded.ProgramDir = VEXA_PROGRAM_DIR;
  LoadLeague(loaded, s.LeagueFileName);
  // A reference, so the kitty count read at the end already reflects the deletion.
  LeagueRecord& league = loaded.Doc.League;
  ASSERT_EQ(league.TransCount, c.transCount + (c.made ? 1 : 0));
  ASSERT_EQ(league.KittyCount, c.kittyCount + (charged ? 1 : 0));
  for (int n = 1; n <= league.TransCount; ++n)
    ASSERT_EQ(league.Transactions[n], s.Doc.League.Transactions[n]);
  for (int n = 1; n <= league.KittyCount; ++n) ASSERT_EQ(loaded.Doc.Kitty[n], s.Doc.Kitty[n]);
  if (!c.made) return;
  const TransactionRecord move = drop ? TransactionRecord{1001, 3, 1, TransactionKind::Dropped}
                                      : TransactionRecord{1002, 3, 2, TransactionKind::PickedUp};
  EXPECT_EQ(league.Transactions[league.TransCount], move);
  if (charged) {
    const KittyEntry& fee = loaded.Doc.Kitty[league.KittyCount];
    EXPECT_EQ(fee.Description.Str(), drop ? "Drop AIKMAN TROY         " : "Pick Up RICE JERRY          ");
    EXPECT_FLOAT_EQ(fee.Amount, 5.0f);
  }
  // A charged fee must go with its move and give one notice. In FullKittyNoFee nothing may match,
  // so the kitty has to stay full and no notice appears.
  DeleteTransaction(loaded, league.TransCount);
  EXPECT_EQ(host.Count(HostEvent::Notice), charged ? 1 : 0);
  EXPECT_EQ(league.KittyCount, c.kittyCount);
}

// Gives names such as FullLog_PickUp and FullLog_Drop; GoogleTest requires them to be unique
// within the suite.
std::string MoveTablesName(const ::testing::TestParamInfo<std::tuple<TablesCase, bool>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Drop" : "_PickUp");
}

// Four cases in two directions make eight tests.
INSTANTIATE_TEST_SUITE_P(BothDialogs, MoveTables,
                         ::testing::Combine(::testing::ValuesIn(kTablesCases), ::testing::Bool()),
                         MoveTablesName);

}  // namespace
}  // namespace vexa::test
