/*
 * The league's transaction log, trade table and kitty are checked here, together with the roster
 * status that is replayed from them. The Ledgers tests write entries directly into the tables and
 * then add, delete or sort, checking the counts, the order, the change flags and the notices. The
 * MoveLeague tests go through whole files: they save a new league, perform roster moves with or
 * without a fee, and reopen the file to see that log and kitty still agree. All the tables are
 * 1-based and stay without gaps, and a full table, an ineligible move and an invalid count are
 * refused in different ways.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Kitty.h"
#include "engine/LeagueFiles.h"
#include "engine/PlayerLookup.h"
#include "engine/Transactions.h"
#include "support/PlayerFixtures.h"
#include "support/RosterFixture.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using test::HostEvent;
using test::RosterFixture;

// The notices are compared as whole texts, so these must match the engine's wording exactly.
const std::string kKittyNotice = "A Matching Kitty Transaction was Deleted";
const std::string kTradeNotice = "A Matching Trade Record was Deleted";

class Ledgers : public RosterFixture, public ::testing::Test {
 protected:
  // The week is left at its default because AddTransaction sets it. Being static, the function can
  // be called from the captureless lambdas in the table of full-table cases.
  static TransactionRecord Move(int team, TransactionKind kind, std::int16_t id) {
    TransactionRecord move;
    move.Team = static_cast<std::int8_t>(team);
    move.Kind = kind;
    move.PlayerId = id;
    return move;
  }
  // A roster-move fee as the pick-up and drop dialogs file it.
  void Fee(int week, int team, TransactionKind kind, std::int16_t id, float amount = 5.0f) {
    // The entry goes straight into the table and KittyChanged is left alone, so the tests can tell
    // whether the engine set it. Different amounts serve as marks that show which entries survive.
    KittyEntry& e = s.Doc.Kitty[++s.Doc.League.KittyCount];
    e = KittyEntry{};
    e.Week = static_cast<std::uint8_t>(week);
    e.Team = static_cast<std::uint8_t>(team);
    e.TransKind = kind;
    e.PlayerId = id;
    e.Amount = amount;
  }
  std::vector<float> KittyAmounts() {
    std::vector<float> v;
    for (int k = 1; k <= s.Doc.League.KittyCount; ++k) v.push_back(s.Doc.Kitty[k].Amount);
    return v;
  }
  std::vector<std::int16_t> LogIds() {
    std::vector<std::int16_t> v;
    for (int k = 1; k <= s.Doc.League.TransCount; ++k) v.push_back(s.Doc.League.Transactions[k].PlayerId);
    return v;
  }
};

TEST_F(Ledgers, AddTransactionStampsTheWeekAndCountsKeepers) {
  SetCurrentWeek(s, 5);
  TransactionRecord keeper = Move(3, TransactionKind::Keeper, 1000);
  // The week given by the caller is ignored: a keeper is filed under 0, other moves under the
  // current week.
  keeper.Week = 9;
  ASSERT_TRUE(AddTransaction(s, keeper));
  ASSERT_TRUE(AddTransaction(s, Move(3, TransactionKind::PickedUp, 1001)));

  EXPECT_EQ(s.Doc.League.TransCount, 2);
  EXPECT_EQ(s.KeeperCount, 1);
  EXPECT_TRUE(s.LeagueChanged);
  EXPECT_EQ(s.Doc.League.Transactions[1].Week, 0);
  EXPECT_EQ(s.Doc.League.Transactions[1].PlayerId, 1000);
  EXPECT_EQ(s.Doc.League.Transactions[2].Week, 5);
  EXPECT_EQ(s.Doc.League.Transactions[2].Team, 3);
  EXPECT_EQ(s.Doc.League.Transactions[2].Kind, TransactionKind::PickedUp);
}

TEST_F(Ledgers, SortIsStableByWeekWithKeepersFirstAndReplays) {
  // As the log stands after trades were appended behind later weeks and a
  // keeper was entered late.
  Log(1, 1, TransactionKind::PickedUp, 1001);
  Log(3, 1, TransactionKind::PickedUp, 1002);
  Log(0, 2, TransactionKind::Keeper, 1003);
  Log(1, 1, TransactionKind::Trade, 1004);
  Log(3, 2, TransactionKind::PickedUp, 1005);
  Log(1, 2, TransactionKind::PickedUp, 1006);
  Log(0, 4, TransactionKind::Keeper, 1007);
  // Of the logged players just this one is in the player table; the replay has to pass over the
  // others.
  AddPlayer(1003);

  SortTransactionsByWeek(s);
  // Week 0 holds 1003 and 1007, week 1 holds 1001, 1004 and 1006, week 3 holds 1002 and 1005, each
  // in the order of entry and whatever the team.
  EXPECT_EQ(LogIds(), (std::vector<std::int16_t>{1003, 1007, 1001, 1004, 1006, 1002, 1005}));
  // No separate rebuild is called, so this team comes from the replay that the sort runs.
  EXPECT_EQ(Player(1003).FantasyTeam, 2);
}

TEST_F(Ledgers, SortingAnAlmostEmptyLogStillReplays) {
  AddPlayer(1000);
  PlayerRecord& stale = s.Players[1];
  // Neither an empty log nor a single entry needs sorting, but returning early would leave the
  // stale team and status in place. The second pass adds a drop to the same log.
  for (int count : {0, 1}) {
    if (count == 1) Log(1, 3, TransactionKind::Dropped, 1000);
    stale.FantasyTeam = 9;
    stale.RosterStatus = RosterStatusCode::Active;
    SortTransactionsByWeek(s);
    EXPECT_EQ(s.Doc.League.TransCount, count);
    EXPECT_EQ(stale.FantasyTeam, 0);
    EXPECT_EQ(stale.RosterStatus, RosterStatusCode::Available);
  }
}

TEST_F(Ledgers, DeletingMovesTheRestDownAndCountsKeepers) {
  Keeper(1, 1000);
  Keeper(2, 1001);
  Log(1, 1, TransactionKind::PickedUp, 1002);
  Log(1, 1, TransactionKind::Dropped, 1003);

  DeleteTransaction(s, 4);  // the last: nothing moves
  EXPECT_EQ(LogIds(), (std::vector<std::int16_t>{1000, 1001, 1002}));
  EXPECT_EQ(s.KeeperCount, 2);
  EXPECT_TRUE(s.LeagueChanged);

  DeleteTransaction(s, 1);
  EXPECT_EQ(LogIds(), (std::vector<std::int16_t>{1001, 1002}));
  // Deleting a keeper lowers KeeperCount with the log, while deleting the drop above left it at 2.
  EXPECT_EQ(s.KeeperCount, 1);
  // No fee or trade record matched, so nothing is reported and the kitty flag stays clear.
  EXPECT_TRUE(host.events.empty());
  EXPECT_FALSE(s.KittyChanged);

  // Valid numbers run from 1 to TransCount, now 2. A refused number leaves the log as it was.
  EXPECT_THROW(DeleteTransaction(s, 0), RunError);
  EXPECT_THROW(DeleteTransaction(s, 3), RunError);
  EXPECT_EQ(s.Doc.League.TransCount, 2);
}

TEST_F(Ledgers, DeletingAMoveTakesEveryMatchingFeeWithIt) {
  Log(2, 1, TransactionKind::PickedUp, 1000);
  Fee(2, 1, TransactionKind::PickedUp, 1000, 1.0f);
  Fee(2, 1, TransactionKind::PickedUp, 1000, 2.0f);  // stands right behind the first
  Fee(3, 1, TransactionKind::PickedUp, 1000, 3.0f);  // another week
  Fee(2, 2, TransactionKind::PickedUp, 1000, 4.0f);  // another team
  Fee(2, 1, TransactionKind::Dropped, 1000, 5.0f);   // another kind
  Fee(2, 1, TransactionKind::PickedUp, 1001, 6.0f);  // another player
  Fee(2, 1, TransactionKind::PickedUp, 1000, 7.0f);
  // A stale copy of a matching fee behind the last entry is never examined.
  s.Doc.Kitty[s.Doc.League.KittyCount + 1] = s.Doc.Kitty[1];

  // Each deletion moves the later entries down, so the fee of 2.0 slides into the slot just
  // examined. A scan that stepped on after deleting would miss it.
  DeleteTransaction(s, 1);
  // Week, team, kind and player must all match: 1, 2 and 7 go, while the four that differ in one
  // field stay in order.
  EXPECT_EQ(KittyAmounts(), (std::vector<float>{3.0f, 4.0f, 5.0f, 6.0f}));
  EXPECT_EQ(host.events, std::vector<HostEvent>(3, {HostEvent::Notice, kKittyNotice}));
  EXPECT_TRUE(s.KittyChanged);
  EXPECT_EQ(s.Doc.League.TransCount, 0);
}

TEST_F(Ledgers, DeletingAKeeperTakesItsFeeFiledUnderWeekOne) {
  Keeper(4, 1000);
  Fee(1, 4, TransactionKind::Keeper, 1000, 10.0f);
  Fee(1, 4, TransactionKind::PickedUp, 1000, 20.0f);

  // The log has the keeper in week 0 but his fee is in week 1, so the search must translate the
  // week. The pick-up fee differs in kind and stays.
  DeleteTransaction(s, 1);
  EXPECT_EQ(KittyAmounts(), std::vector<float>{20.0f});
  EXPECT_EQ(host.Count(HostEvent::Notice), 1);
  EXPECT_EQ(s.KeeperCount, 0);
}

TEST_F(Ledgers, DeletingATradeTakesItsTradeRecord) {
  Trade(2, 1, 4, 1000);
  Trade(2, 1, 5, 1001);
  Trade(3, 1, 4, 1000);

  // The trade record is found by week, team and player. The second differs in player and the third
  // in week, so both remain.
  DeleteTransaction(s, 1);
  ASSERT_EQ(s.Doc.League.TradeCount, 2);
  EXPECT_EQ(s.Doc.League.Trades[1].PlayerId, 1001);
  EXPECT_EQ(s.Doc.League.Trades[2].Week, 3);
  EXPECT_EQ(host.events, (std::vector<HostEvent>{{HostEvent::Notice, kTradeNotice}}));
  EXPECT_FALSE(s.KittyChanged);
}

TEST_F(Ledgers, DeletingAnotherMoveOfATradedPlayerKeepsTheTradeRecord) {
  // Team 1 picks him up and trades him to team 4 in the same week; undoing a
  // mistaken drop entered for him must not undo the trade.
  AddPlayer(1000);
  Log(2, 1, TransactionKind::PickedUp, 1000);
  Trade(2, 1, 4, 1000);
  Log(2, 1, TransactionKind::Dropped, 1000);

  // Entry 3 is the drop. Week, team and player also fit the trade record, so the kind of the
  // deleted move has to decide whether a trade is looked for.
  DeleteTransaction(s, 3);
  EXPECT_EQ(s.Doc.League.TradeCount, 1);
  EXPECT_TRUE(host.events.empty());
  SetCurrentWeek(s, 2);
  RebuildRosterStatus(s);
  // The replay takes the pick-up by team 1 and then the trade, which leaves him with team 4.
  EXPECT_EQ(Player(1000).FantasyTeam, 4);
}

TEST_F(Ledgers, DeleteTradeMovesTheRestDown) {
  Trade(1, 1, 2, 1000);
  Trade(1, 1, 2, 1001);
  Trade(1, 1, 2, 1002);
  DeleteTrade(s, 2);
  ASSERT_EQ(s.Doc.League.TradeCount, 2);
  EXPECT_EQ(s.Doc.League.Trades[2].PlayerId, 1002);
  // The first deletion moved 1002 into slot 2, which is now the last, so this one has nothing to
  // move. After it, number 2 is out of range.
  DeleteTrade(s, 2);
  EXPECT_EQ(s.Doc.League.TradeCount, 1);
  EXPECT_THROW(DeleteTrade(s, 2), RunError);
}

TEST_F(Ledgers, AddTradeWritesTheRecordAndItsTransactionWithoutSorting) {
  AddPlayer(1000);
  Pick(1, 1, 1000);
  // This later week stands before the trade. The trade of week 3 must still become entry 2, since
  // AddTrade appends and leaves sorting to its caller.
  Log(5, 2, TransactionKind::PickedUp, 1001);
  SetCurrentWeek(s, 3);
  ASSERT_TRUE(AddTrade(s, 1, 2, 1000));

  ASSERT_EQ(s.Doc.League.TradeCount, 1);
  const TradeRecord& trade = s.Doc.League.Trades[1];
  EXPECT_EQ(trade.Week, 3);
  EXPECT_EQ(trade.FromTeam, 1);
  EXPECT_EQ(trade.ToTeam, 2);
  EXPECT_EQ(trade.PlayerId, 1000);
  ASSERT_EQ(s.Doc.League.TransCount, 2);
  // The transaction belongs to the team that gives the player away; the receiving team is found in
  // the trade record alone.
  EXPECT_EQ(s.Doc.League.Transactions[2], (TransactionRecord{1000, 3, 1, TransactionKind::Trade}));
  EXPECT_TRUE(s.LeagueChanged);
  EXPECT_EQ(Roster(2), std::vector<std::int16_t>{1000});
}

TEST_F(Ledgers, AddKittyEntryFilesSeasonEntriesUnderWeekZero) {
  SetCurrentWeek(s, 7);
  KittyEntry entry;
  entry.Team = 2;
  entry.Description = "Team Fee";
  entry.Amount = 50.0f;
  // This week is overwritten both times: the true argument files the entry under 0, false under
  // the current week 7.
  entry.Week = 12;
  ASSERT_TRUE(AddKittyEntry(s, entry, true));
  entry.Description = "Player Payment";
  ASSERT_TRUE(AddKittyEntry(s, entry, false));

  EXPECT_EQ(s.Doc.League.KittyCount, 2);
  EXPECT_TRUE(s.KittyChanged);
  EXPECT_EQ(s.Doc.Kitty[1].Week, 0);
  EXPECT_EQ(s.Doc.Kitty[1].Description.Str(), "Team Fee");
  EXPECT_EQ(s.Doc.Kitty[2].Week, 7);
  EXPECT_EQ(s.Doc.Kitty[2].Amount, 50.0f);
}

// A league made by New League over a small player database, so that a move
// can be saved and opened again.
class MoveLeague : public ::testing::Test {
 protected:
  MoveLeague() {
    // The first name is long on purpose, so that a fee description built from it exceeds its
    // limit.
    programDir.Write("PLAYERS.F95", test::DatabaseImage(
                                        {test::MakeFileRecord(1001, "WORTHINGTON-SMYTHE, BARNABY", kPosQB, 3),
                                         test::MakeFileRecord(1002, "RICE, JERRY", kPosWR, 30)}));
  }

  // A new league of four teams in week 5 whose log and kitty hold
  // `transCount` and `kittyCount` entries, saved, so that its change flags
  // are clear and the files hold what the state holds.
  std::unique_ptr<State> SavedLeague(int transCount = 0, int kittyCount = 0) {
    auto s = std::make_unique<State>(host);
    s->ProgramDir = programDir.Path();
    CreateNewLeague(*s);
    s->Doc.League.NumTeams = 4;
    // The counts alone are set, so the entries themselves are blank. That is enough to make a
    // table full without appending thousands of entries.
    s->Doc.League.TransCount = static_cast<std::int16_t>(transCount);
    s->Doc.League.KittyCount = static_cast<std::int16_t>(kittyCount);
    SetCurrentWeek(*s, 5);
    RebuildRosterStatus(*s);
    s->LeagueFileName = dataDir.File("MOVES.FL5");
    // Setting the count by hand raises no flag, so the flag is raised here for the kitty to be
    // saved with the league.
    s->KittyChanged = true;
    SaveLeague(*s);
    // Messages from creating and saving the league are dropped, so a test counts just those of its
    // own moves.
    host.events.clear();
    return s;
  }

  // Saves `s` and opens its file again in a fresh state.
  std::unique_ptr<State> Reopen(State& s) {
    // Saving clears the change flags, so a test that checks them must do so before it reopens the
    // league.
    SaveLeague(s);
    ReleaseLeagueFiles(s);  // the program ends before the next one opens the league
    // The reopened state reports to its own host, which keeps its messages apart from those of the
    // first.
    auto loaded = std::make_unique<State>(reopenHost);
    loaded->ProgramDir = programDir.Path();
    LoadLeague(*loaded, s.LeagueFileName);
    return loaded;
  }

  static RosterStatusCode StatusOf(const State& s, std::int16_t id) {
    return s.Players[FindPlayerIndex(s, id)].RosterStatus;
  }

  // States refer to these hosts, so a state made by the helpers must not outlive the test object.
  test::RecordingHost host;
  test::RecordingHost reopenHost;
  test::TempDir programDir;
  test::TempDir dataDir;
};

// Every check comes before any write: a move refused for a full table leaves
// no half of it behind, and one that is made keeps its fee beside it.
TEST_F(MoveLeague, ARosterMoveAndItsFeeAreWrittenTogetherOrNotAtAll) {
  struct Case {
    const char* what;
    int transCount;
    int kittyCount;
    double fee;
    RosterMoveResult result;
    const char* message;  // the start of the refusal's message
  };
  // A full kitty stops a move just when there is a fee to file, while a full log stops it with or
  // without one. The refusals show that room in both tables is checked before either is written.
  const Case cases[] = {
      {"a move with its fee", 0, 0, 7.5, RosterMoveResult::Made, nullptr},
      {"full log", kMaxTransactions, 0, 7.5, RosterMoveResult::NoRoom, "The transaction log is full (3000"},
      {"full log, no fee", kMaxTransactions, 0, 0.0, RosterMoveResult::NoRoom,
       "The transaction log is full (3000"},
      {"full kitty, fee due", 0, kKittyCapacity, 7.5, RosterMoveResult::NoRoom, "The kitty is full (1000"},
      {"full kitty, no fee", 0, kKittyCapacity, 0.0, RosterMoveResult::Made, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SavedLeague clears the other host's events, but this one lasts over all cases and would
    // carry its notices into the next.
    reopenHost.events.clear();
    std::unique_ptr<State> s = SavedLeague(c.transCount, c.kittyCount);
    // The copy covers the log and the counts of all tables, the kitty's included, so a
    // half-written move would show in the comparison.
    const LeagueRecord before = s->Doc.League;

    EXPECT_EQ(PerformRosterMove(*s, 1001, TransactionKind::IRReplacement, 3, {c.fee, "Replace IR"}),
              c.result);
    const bool made = c.result == RosterMoveResult::Made;
    const bool charged = made && c.fee != 0.0;
    if (c.message) {
      EXPECT_TRUE(s->Doc.League == before);
      ASSERT_EQ(host.Count(HostEvent::Information), 1);
      EXPECT_TRUE(host.events.back().text.starts_with(c.message)) << host.events.back().text;
      EXPECT_EQ(StatusOf(*s, 1001), RosterStatusCode::Available);
    } else {
      EXPECT_EQ(host.Count(HostEvent::Information), 0);
      EXPECT_EQ(StatusOf(*s, 1001), RosterStatusCode::IRReplacement);
    }
    // A refused move leaves both flags clear. A move without a fee changes the league but not the
    // kitty.
    EXPECT_EQ(s->LeagueChanged, made);
    EXPECT_EQ(s->KittyChanged, charged);

    std::unique_ptr<State> loaded = Reopen(*s);
    // This is a reference, so the checks after DeleteTransaction below see the changed counts.
    const LeagueRecord& league = loaded->Doc.League;
    ASSERT_EQ(league.TransCount, c.transCount + (made ? 1 : 0));
    ASSERT_EQ(league.KittyCount, c.kittyCount + (charged ? 1 : 0));
    EXPECT_TRUE(league == s->Doc.League);
    if (!made) continue;
    EXPECT_EQ(league.Transactions[league.TransCount],
              (TransactionRecord{1001, 5, 3, TransactionKind::IRReplacement}));
    if (charged) {
      const KittyEntry& e = loaded->Doc.Kitty[league.KittyCount];
      EXPECT_EQ(e.Week, 5);
      EXPECT_EQ(e.Team, 3);
      EXPECT_EQ(e.PlayerId, 1001);
      EXPECT_EQ(e.TransKind, TransactionKind::IRReplacement);
      EXPECT_EQ(e.Payment, 0);
      // "Replace IR " takes 11 of the 30 characters and leaves 19 for the name.
      EXPECT_FLOAT_EQ(e.Amount, 7.5f);
      // The description holds 30 characters: the name is cut, not the action.
      EXPECT_EQ(e.Description.Str(), ("Replace IR " + PlayerNameById(*s, 1001)).substr(0, 30));
    }
    // The log and the kitty agree: deleting the move finds its fee, if any.
    DeleteTransaction(*loaded, league.TransCount);
    // A charged move gives one notice when its fee is found, and the kitty is back to its starting
    // count. Without a fee there is nothing to find and no notice.
    EXPECT_EQ(reopenHost.Count(HostEvent::Notice), charged ? 1 : 0);
    EXPECT_EQ(league.KittyCount, c.kittyCount);
  }
}

// One player through every kind of move, then a keeper: each leaves the
// status the replay gives it, and a move the status does not allow writes
// nothing and shows nothing.
TEST_F(MoveLeague, EachMoveLeavesItsStatusAndRefusesThePlayersItCannotTake) {
  using Kind = TransactionKind;
  using Status = RosterStatusCode;
  struct Step {
    std::int16_t id;
    Kind kind;
    int team;
    bool made;
    Status status;  // the player's status after the step
    int fantasyTeam;
  };
  // The steps build on each other: each starts from the status the one before left, so their order
  // matters. Eight of the twelve are made and four are refused.
  const Step steps[] = {
      {1001, Kind::PickedUp, 2, true, Status::Active, 2},
      {1001, Kind::PickedUp, 3, false, Status::Active, 2},  // taken
      {1001, Kind::ReactivatedFromIR, 2, false, Status::Active, 2},
      {1001, Kind::PutOnIR, 2, true, Status::InjuredReserve, 2},
      {1001, Kind::PutOnIR, 2, false, Status::InjuredReserve, 2},
      {1001, Kind::ReactivatedFromIR, 2, true, Status::Active, 2},
      {1001, Kind::PutInProtectedPool, 2, true, Status::Protected, 2},
      {1001, Kind::ReactivatedFromProtectedPool, 2, true, Status::Active, 2},
      {1001, Kind::Trade, 2, false, Status::Active, 2},  // the trade dialog's, not a roster move
      {1001, Kind::Dropped, 2, true, Status::Available, 0},
      {1001, Kind::IRReplacement, 3, true, Status::IRReplacement, 3},
      {1002, Kind::Keeper, 1, true, Status::Active, 1},
  };
  std::unique_ptr<State> s = SavedLeague();
  int logged = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(step.kind));
    const std::size_t shown = host.events.size();
    // The empty last argument means no fee, so the kitty stays empty throughout.
    EXPECT_EQ(PerformRosterMove(*s, step.id, step.kind, step.team, {}),
              step.made ? RosterMoveResult::Made : RosterMoveResult::NotEligible);
    logged += step.made;
    EXPECT_EQ(s->Doc.League.TransCount, logged);
    // Neither a made move nor an ineligible one shows a message; the result alone tells the
    // caller. Messages are for tables without room.
    EXPECT_EQ(host.events.size(), shown);
    const PlayerRecord& p = s->Players[FindPlayerIndex(*s, step.id)];
    EXPECT_EQ(p.RosterStatus, step.status);
    EXPECT_EQ(p.FantasyTeam, step.fantasyTeam);
  }
  // The keeper, made last, is sorted to the front under week 0.
  EXPECT_EQ(s->Doc.League.Transactions[1], (TransactionRecord{1002, 0, 1, Kind::Keeper}));
  EXPECT_EQ(s->KeeperCount, 1);
  EXPECT_EQ(s->Doc.League.KittyCount, 0);

  std::unique_ptr<State> loaded = Reopen(*s);
  EXPECT_TRUE(loaded->Doc.League == s->Doc.League);
  // KeeperCount lies outside the league record compared above, so it needs a check of its own
  // after loading.
  EXPECT_EQ(loaded->KeeperCount, 1);
  // A fresh replay of the reopened log must give the statuses that the moves left, even though the
  // keeper now stands first.
  RebuildRosterStatus(*loaded);
  EXPECT_EQ(StatusOf(*loaded, 1001), Status::IRReplacement);
  EXPECT_EQ(StatusOf(*loaded, 1002), Status::Active);
}

TEST_F(Ledgers, DeleteKittyEntryMovesTheRestDownAndLeavesTheFlagToItsCaller) {
  for (float amount : {1.0f, 2.0f, 3.0f}) Fee(1, 1, TransactionKind::None, 0, amount);
  DeleteKittyEntry(s, 1);
  EXPECT_EQ(KittyAmounts(), (std::vector<float>{2.0f, 3.0f}));
  DeleteKittyEntry(s, 2);
  EXPECT_EQ(KittyAmounts(), std::vector<float>{2.0f});
  // DeleteTransaction sets this flag itself when it removes fees; a direct caller of
  // DeleteKittyEntry must do so.
  EXPECT_FALSE(s.KittyChanged);
  // One entry is left, so number 2 is out of range.
  EXPECT_THROW(DeleteKittyEntry(s, 2), RunError);
}

// A full table refuses the append with a message and changes nothing.
TEST_F(Ledgers, FullTablesRefuseTheAppend) {
  // Plain function pointers suffice, because the lambdas below capture nothing and work on the
  // state passed in.
  struct Case {
    const char* what;
    void (*fill)(State&);
    bool (*append)(State&);
  };
  // A trade writes to two tables, so it appears twice, once with each of them full. Both need room
  // before the first write, or a trade record could stay behind without its transaction.
  const Case cases[] = {
      {"log", [](State& st) { st.Doc.League.TransCount = kMaxTransactions; },
       [](State& st) { return AddTransaction(st, Move(1, TransactionKind::Keeper, 1000)); }},
      {"log, by a trade", [](State& st) { st.Doc.League.TransCount = kMaxTransactions; },
       [](State& st) { return AddTrade(st, 1, 2, 1000); }},
      {"trade table", [](State& st) { st.Doc.League.TradeCount = kMaxTrades; },
       [](State& st) { return AddTrade(st, 1, 2, 1000); }},
      {"kitty", [](State& st) { st.Doc.League.KittyCount = kKittyCapacity; },
       [](State& st) { return AddKittyEntry(st, KittyEntry{}, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own fixture, so a count filled by one case cannot affect the next.
    RosterFixture f;
    c.fill(f.s);
    const LeagueRecord before = f.s.Doc.League;
    const std::int16_t keepers = f.s.KeeperCount;

    EXPECT_FALSE(c.append(f.s));
    EXPECT_TRUE(f.s.Doc.League == before);
    // The refused log entry is a keeper, so a count raised before the check for room would show
    // here.
    EXPECT_EQ(f.s.KeeperCount, keepers);
    EXPECT_FALSE(f.s.LeagueChanged);
    EXPECT_FALSE(f.s.KittyChanged);
    ASSERT_EQ(f.host.events.size(), 1u);
    EXPECT_EQ(f.host.events[0].kind, HostEvent::Information);
    EXPECT_NE(f.host.events[0].text.find("full"), std::string::npos);
  }
}

// Counts come from the league file: one beyond its table is a range error,
// never a walk or a write beyond the table.
TEST_F(Ledgers, CountsBeyondTheirTablesAreRangeErrors) {
  // One more than the capacity is invalid, unlike the capacity itself, which is a full table and
  // gets a message. Even a deletion with a valid number is refused.
  s.Doc.League.TransCount = kMaxTransactions + 1;
  EXPECT_THROW(AddTransaction(s, Move(1, TransactionKind::PickedUp, 1000)), RunError);
  EXPECT_THROW(DeleteTransaction(s, 1), RunError);
  EXPECT_THROW(SortTransactionsByWeek(s), RunError);
  EXPECT_THROW(RebuildRosterStatus(s), RunError);
  EXPECT_THROW(BuildTeamRoster(s, 1), RunError);
  // Each bad count is put back before the next is set, so every error comes from the count being
  // tested.
  s.Doc.League.TransCount = 0;
  s.Doc.League.KittyCount = kKittyCapacity + 1;
  EXPECT_THROW(AddKittyEntry(s, KittyEntry{}, false), RunError);
  EXPECT_THROW(DeleteKittyEntry(s, 1), RunError);
  s.Doc.League.KittyCount = 0;
  s.Doc.League.NumRounds = kMaxDraftRounds + 1;
  EXPECT_THROW(RebuildRosterStatus(s), RunError);
  s.Doc.League.NumRounds = 0;
  AddPlayer(1000);
  // Teams run from 1 to kMaxTeams, and the numbers just outside both ends are refused by an error,
  // not by a NotEligible result.
  for (int team : {0, kMaxTeams + 1})
    EXPECT_THROW(PerformRosterMove(s, 1000, TransactionKind::PickedUp, team, {}), RunError);
  s.Doc.League.TransCount = kMaxTransactions + 1;
  EXPECT_THROW(PerformRosterMove(s, 1000, TransactionKind::PickedUp, 1, {}), RunError);
  s.Doc.League.TransCount = 0;
  s.Doc.League.KittyCount = kKittyCapacity + 1;
  // No fee is due here, yet the bad kitty count still throws, while a kitty that is exactly full
  // lets a move without a fee pass.
  EXPECT_THROW(PerformRosterMove(s, 1000, TransactionKind::PickedUp, 1, {}), RunError);
  // The kitty's count was checked before the log was written, so no entry is left behind.
  EXPECT_EQ(s.Doc.League.TransCount, 0);
}

}  // namespace
}  // namespace vexa
