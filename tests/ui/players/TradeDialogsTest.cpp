// The trade dialog moves one player per press between two teams, and the
// deletion dialog lists the moves after the keepers and deletes one with what
// belongs to it.
#include <gtest/gtest.h>

#include <QLabel>

#include "engine/LeagueFiles.h"
#include "engine/NflDataFiles.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/TempDir.h"
#include "ui/players/DeleteTransactionsDialog.h"
#include "ui/players/TradeDialog.h"
#include "ui/support/MovesLeague.h"

namespace vexa::test {
namespace {

using ui::DeleteTransactionsDialog;
using ui::TradeDialog;

// Team 1 keeps AIKMAN and SMITH, team 2 keeps RICE, and the other teams are empty. The three
// keepers take log slots 1 to 3. The deletion tests build on the same league.
class TradeForm : public MovesLeague {
 protected:
  TradeForm() {
    f.AddPlayer(1001, kPosQB, "AIKMAN TROY", 16);
    f.AddPlayer(1002, kPosRB, "SMITH EMMITT", 16);
    f.AddPlayer(1003, kPosWR, "RICE JERRY", 30);
    f.Keeper(1, 1001);
    f.Keeper(1, 1002);
    f.Keeper(2, 1003);
    SetCurrentWeek(s, 4);
    Replay();
  }

  // The list and the button are passed separately and must belong to the same side: sfTeam1Players
  // with sfTradeA, sfTeam2Players with sfTradeB.
  void Trade(TradeDialog& form, const char* list, int row, const char* button) {
    List(form, list).SelectRow(row);
    Press(form, button);
  }
};

TEST_F(TradeForm, TradeMovesThePlayerBothWaysAndLogsEachMove) {
  TradeDialog form(s);
  EXPECT_EQ(form.TeamA(), 1);
  EXPECT_EQ(form.TeamB(), 2);
  EXPECT_EQ(Find<QPushButton>(form, "sfTradeA")->text(), "Trade 'Em");
  EXPECT_EQ(Lines(form, "sfTeam1Players"),
            (std::vector<QString>{"QB AIKMAN TROY          Cowboys", "RB SMITH EMMITT         Cowboys"}));

  // One press writes two records: an entry in Trades that names both teams, and a log entry that
  // names just the team giving the player up.
  Trade(form, "sfTeam1Players", 1, "sfTradeA");
  ASSERT_EQ(s.Doc.League.TradeCount, 1);
  EXPECT_EQ(s.Doc.League.Trades[1].Week, 4);
  EXPECT_EQ(s.Doc.League.Trades[1].FromTeam, 1);
  EXPECT_EQ(s.Doc.League.Trades[1].ToTeam, 2);
  EXPECT_EQ(s.Doc.League.Trades[1].PlayerId, 1002);
  EXPECT_EQ(s.Doc.League.Transactions[4], (TransactionRecord{1002, 4, 1, TransactionKind::Trade}));
  EXPECT_EQ(Lines(form, "sfTeam1Players"), std::vector<QString>{"QB AIKMAN TROY          Cowboys"});
  EXPECT_EQ(Lines(form, "sfTeam2Players"),
            (std::vector<QString>{"RB SMITH EMMITT         Cowboys", "WR RICE JERRY           49ers"}));
  EXPECT_TRUE(s.LeagueChanged);

  // And back in the same week, from B's side.
  Trade(form, "sfTeam2Players", 0, "sfTradeB");
  // The giving team is now 2. The earlier trade stays in the log, so the return is a second entry
  // and not an undo.
  EXPECT_EQ(s.Doc.League.Transactions[5], (TransactionRecord{1002, 4, 2, TransactionKind::Trade}));
  EXPECT_EQ(f.Roster(1), (std::vector<std::int16_t>{1001, 1002}));
  EXPECT_EQ(f.Roster(2), std::vector<std::int16_t>{1003});
  // Neither of the two trades puts a fee in the kitty.
  EXPECT_EQ(s.Doc.League.KittyCount, 0);
  EXPECT_EQ(script.boxes.size(), 0u);
}

// After a trade neither list has a row chosen: each row now holds another
// player (B's first row the one just received), so a second press of either
// button, or an impatient double press, trades nobody.
TEST_F(TradeForm, APressWithoutANewChoiceAfterATradeTradesNobody) {
  TradeDialog form(s);
  List(form, "sfTeam2Players").SelectRow(0);  // RICE, until SMITH arrives ahead of him
  Trade(form, "sfTeam1Players", 1, "sfTradeA");
  EXPECT_EQ(List(form, "sfTeam1Players").SelectedRow(), -1);
  EXPECT_EQ(List(form, "sfTeam2Players").SelectedRow(), -1);
  // With nothing selected both presses pass silently: no beep, no box and no second trade.
  Press(form, "sfTradeA");
  Press(form, "sfTradeB");
  EXPECT_EQ(s.Doc.League.TradeCount, 1);
  EXPECT_EQ(s.Doc.League.TransCount, 4);
  EXPECT_EQ(script.beeps, 0);
  EXPECT_TRUE(script.boxes.empty());

  // The league as the next run reads it: the one trade, and SMITH on team 2.
  TempDir dir;
  // The second fixture adds no players itself, so its program directory gets a player file holding
  // the same three ids.
  dir.Write(kPlayersFileName, DatabaseImage({MakeFileRecord(1001, "AIKMAN TROY", kPosQB, 16),
                                             MakeFileRecord(1002, "SMITH EMMITT", kPosRB, 16),
                                             MakeFileRecord(1003, "RICE JERRY", kPosWR, 30)}));
  for (int position : {kPosQB, kPosRB, kPosWR}) s.Doc.League.PlayerDbPositions[position] = true;
  s.LeagueFileName = dir.File("TRADE.FL5");
  SaveLeague(s);
  ReleaseLeagueFiles(s);
  // Starts from an empty league, so whatever is checked below came out of the files.
  RosterFixture back;
  back.s.ProgramDir = dir.Path();
  LoadLeague(back.s, s.LeagueFileName);
  const LeagueRecord& league = back.s.Doc.League;
  ASSERT_EQ(league.TradeCount, 1);
  EXPECT_EQ(league.Trades[1].Week, 4);
  EXPECT_EQ(league.Trades[1].FromTeam, 1);
  EXPECT_EQ(league.Trades[1].ToTeam, 2);
  EXPECT_EQ(league.Trades[1].PlayerId, 1002);
  ASSERT_EQ(league.TransCount, 4);
  EXPECT_EQ(league.Transactions[4], (TransactionRecord{1002, 4, 1, TransactionKind::Trade}));
  EXPECT_EQ(back.s.CurrentWeek, 4);
  // Replays the loaded log before the rosters are read: SMITH is kept by team 1, and the trade in
  // slot 4 then takes him to team 2.
  RebuildRosterStatus(back.s);
  EXPECT_EQ(back.Roster(1), std::vector<std::int16_t>{1001});
  EXPECT_EQ(back.Roster(2), (std::vector<std::int16_t>{1002, 1003}));
}

// Both sides now show team 1. The two buttons refuse with the same text and a beep each, but A
// shows a notice and B an error box, so the order of the presses decides which box comes first.
TEST_F(TradeForm, SameTeamIsRefusedWithANoticeFromAAndAnErrorBoxFromB) {
  TradeDialog form(s);
  ChooseTeam(form, 1, "sfTeam2Name");
  Trade(form, "sfTeam1Players", 0, "sfTradeA");
  Trade(form, "sfTeam2Players", 0, "sfTradeB");
  EXPECT_EQ(script.beeps, 2);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].kind, ui::BoxKind::Notice);
  EXPECT_EQ(script.boxes[1].kind, ui::BoxKind::Error);
  for (const ui::ShownBox& box : script.boxes)
    EXPECT_EQ(box.text, "You can't Make a Trade with the Same Team!");
  EXPECT_EQ(s.Doc.League.TradeCount, 0);
  EXPECT_EQ(s.Doc.League.TransCount, 3);
}

// Team 3 has no players, so side B is switched off while side A stays usable.
TEST_F(TradeForm, EmptyRosterDisablesItsSideAndNoSelectionTradesNothing) {
  TradeDialog form(s);
  ChooseTeam(form, 3, "sfTeam2Name");
  EXPECT_FALSE(Find<QPushButton>(form, "sfTradeB")->isEnabled());
  EXPECT_FALSE(List(form, "sfTeam2Players").isEnabled());
  EXPECT_TRUE(Find<QPushButton>(form, "sfTradeA")->isEnabled());
  // Calls the handler directly with no row selected; it returns without a beep or a trade.
  form.sfTradeAClick();
  EXPECT_EQ(s.Doc.League.TradeCount, 0);
  EXPECT_EQ(script.beeps, 0);
}

TEST_F(TradeForm, FullTradeTableWritesNothing) {
  // Just the trade table is full; the log still has room. The log must nevertheless stay at three
  // entries, or it would hold a trade with no matching trade record.
  s.Doc.League.TradeCount = kMaxTrades;
  TradeDialog form(s);
  Trade(form, "sfTeam1Players", 0, "sfTradeA");
  EXPECT_EQ(s.Doc.League.TradeCount, kMaxTrades);
  EXPECT_EQ(s.Doc.League.TransCount, 3);
  EXPECT_EQ(f.host.Count(HostEvent::Information), 1);
  EXPECT_EQ(Lines(form, "sfTeam1Players").size(), 2u);
}

// ------------------------------------------------------------ deletion

class ZapDialog : public TradeForm {
 protected:
  // Fills the list before reading it. Tests call it once after opening the dialog; after a
  // deletion they read the list directly, because the dialog refreshes it by itself.
  std::vector<QString> Shown(DeleteTransactionsDialog& form) {
    form.ShowTransactions();
    return Lines(form, "sfTransactions");
  }
};

// Week and team are each right-aligned to two characters, as in " 3-12" and "11- 2". A player who
// cannot be found shows his id, with "(none)" as the team inside the usual parentheses. The
// keepers in slots 1 to 3 do not appear.
TEST_F(ZapDialog, ListsTheMovesAfterTheKeepers) {
  f.Log(2, 3, TransactionKind::PickedUp, 1001);
  f.Log(3, 12, TransactionKind::Dropped, 777);  // no longer in the player table
  f.Trade(4, 1, 2, 1002);
  f.Trade(4, 2, 1, 1002);
  f.Log(11, 2, TransactionKind::ReactivatedFromProtectedPool, 1003);
  DeleteTransactionsDialog form(s);
  EXPECT_EQ(Find<QLabel>(form, "sfTransactionsHeader")->text(),
            "Wk-Tm-Player               (NFL Team) Transaction Type");
  EXPECT_EQ(Shown(form), (std::vector<QString>{
                             " 2- 3 AIKMAN TROY          (Cowboys) Picked Up",
                             " 3-12 777 ((none)) Dropped",
                             " 4- 1 SMITH EMMITT         (Cowboys) Trade1 > 2",
                             " 4- 2 SMITH EMMITT         (Cowboys) Trade2 > 1",
                             "11- 2 RICE JERRY           (49ers) Reactivated from Protected Pool",
                         }));
}

TEST(ZapTransKinds, EachKindHasItsText) {
  // Indexed by the numeric value of the kind, so renumbering the enum breaks this table. Values 0
  // and 10 lie just outside the named kinds and give an empty text.
  const char* texts[] = {"",
                         "Keeper",
                         "Picked Up",
                         "Dropped",
                         "Put on IR",
                         "IR Replacement",
                         "Reactivated from IR",
                         "Put in Protected Pool",
                         "Reactivated from Protected Pool",
                         "Trade",
                         ""};
  for (int kind = 0; kind <= 10; ++kind)
    EXPECT_EQ(ui::TransactionKindText(static_cast<TransactionKind>(kind)), texts[kind]) << kind;
}

TEST_F(ZapDialog, ZappingATradeTakesItsTradeRecordAndThePlayerGoesBack) {
  f.Log(2, 3, TransactionKind::PickedUp, 1001);
  f.Trade(4, 1, 2, 1002);
  DeleteTransactionsDialog form(s);
  ASSERT_EQ(Shown(form).size(), 2u);
  // Rows start after the keepers: row 1 is log slot 5, behind three keepers and the pick-up in
  // slot 4.
  List(form, "sfTransactions").SelectRow(1);
  Press(form, "sfZapTrans");
  EXPECT_EQ(s.Doc.League.TradeCount, 0);
  EXPECT_EQ(s.Doc.League.TransCount, 4);
  EXPECT_EQ(f.host.events,
            (std::vector<HostEvent>{{HostEvent::Notice, "A Matching Trade Record was Deleted"}}));
  EXPECT_EQ(Lines(form, "sfTransactions").size(), 1u);
  EXPECT_EQ(f.Roster(1), (std::vector<std::int16_t>{1001, 1002}));
}

// Row 0 is slot 4, directly behind the last keeper, so an index off by one would delete a keeper
// or the drop. The drop must then move up from slot 5 to slot 4.
TEST_F(ZapDialog, ZappingTheFirstMoveKeepsTheKeepersAndTakesItsFee) {
  f.Log(2, 3, TransactionKind::PickedUp, 1001);
  f.Log(2, 3, TransactionKind::Dropped, 1001);
  // Kitty slots count from 1, hence the increment before use. Team, week, kind and player repeat
  // those of the pick-up, which is how the fee is matched to it.
  KittyEntry& fee = s.Doc.Kitty[++s.Doc.League.KittyCount];
  fee.Team = 3;
  fee.Week = 2;
  fee.TransKind = TransactionKind::PickedUp;
  fee.PlayerId = 1001;
  DeleteTransactionsDialog form(s);
  // Called just to fill the list; without it there would be no row to select.
  Shown(form);
  List(form, "sfTransactions").SelectRow(0);
  Press(form, "sfZapTrans");
  EXPECT_EQ(s.KeeperCount, 3);
  EXPECT_EQ(s.Doc.League.Transactions[4], (TransactionRecord{1001, 2, 3, TransactionKind::Dropped}));
  EXPECT_EQ(s.Doc.League.KittyCount, 0);
  EXPECT_EQ(f.host.events,
            (std::vector<HostEvent>{{HostEvent::Notice, "A Matching Kitty Transaction was Deleted"}}));
}

TEST_F(ZapDialog, OnlyKeepersGiveAnEmptyList) {
  DeleteTransactionsDialog form(s);
  EXPECT_TRUE(Shown(form).empty());
  // With no row to select, the handler must leave the three keepers alone.
  form.sfZapTransClick();
  EXPECT_EQ(s.Doc.League.TransCount, 3);
}

}  // namespace
}  // namespace vexa::test
