#pragma once
// A report test over a small fantasy league written straight into the state:
// named teams, players kept by a team, starters of a week, transactions and
// the week's stat events, so that each test states only what it needs.
//
//   TEST_F(FantasyLeagueTest, Something) {
//     Teams({"Bears", "Wolves"});
//     Keep(1, Add(1001, kPosQB, "ANN ARBOR", 3), {2});  // starts in week 2
//     ...
//   }

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/LeagueRecord.h"
#include "engine/NamePacking.h"
#include "engine/NflDataRecords.h"
#include "engine/PlayerRecord.h"
#include "reports/ReportTest.h"

namespace vexa::test {

class FantasyLeagueTest : public ReportTest {
 protected:
  void SetUp() override {
    state.Doc.League.LeagueName = "Test League";
    state.Doc.League.NumDivisions = 1;
    state.Doc.League.DivisionNames[1] = "All";
    for (auto& team : state.Doc.League.Teams) team.Division = 1;
    state.ProgramDir = dir.Path();
  }

  // Teams 1..n with these names; coach "Coach t", code "Ct".
  void Teams(const std::vector<std::string>& names) {
    state.Doc.League.NumTeams = static_cast<std::uint8_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      TeamRecord& team = state.Doc.League.Teams[static_cast<int>(i + 1)];
      team.TeamName = names[i];
      team.CoachName = "Coach " + std::to_string(i + 1);
      team.TeamCode = "C" + std::to_string(i + 1);
    }
  }

  // Appends a player to the table; returns his id.
  std::int16_t Add(int id, int position, const std::string& name, int nflTeam) {
    PlayerRecord& p = state.Players[++state.PlayerCount];
    p.Id = static_cast<std::int16_t>(id);
    p.Position = static_cast<std::int8_t>(position);
    p.Name = PackStr(name, kPackedNameBytes);
    p.NflTeam = p.StoredNflTeam = static_cast<std::int8_t>(nflTeam);
    state.PlayerSort.ClearFlags();
    return p.Id;
  }

  PlayerRecord& Player(int id) {
    for (int i = 1; i <= state.PlayerCount; ++i)
      if (state.Players[i].Id == id) return state.Players[i];
    throw std::logic_error("no player " + std::to_string(id));
  }

  void Log(int week, int team, TransactionKind kind, int id) {
    TransactionRecord& t = state.Doc.League.Transactions[++state.Doc.League.TransCount];
    t.PlayerId = static_cast<std::int16_t>(id);
    t.Week = static_cast<std::int8_t>(week);
    t.Team = static_cast<std::int8_t>(team);
    t.Kind = kind;
  }

  // `id` is a keeper of `team`, starting in `startWeeks`.
  void Keep(int team, int id, std::initializer_list<int> startWeeks = {}) {
    Log(0, team, TransactionKind::Keeper, id);
    ++state.KeeperCount;
    for (int w : startWeeks) Player(id).StarterFlags[w] = 1;
  }

  // A trade record with its kind-9 transaction, as the trade dialog writes them.
  void Trade(int week, int from, int to, int id) {
    TradeRecord& t = state.Doc.League.Trades[++state.Doc.League.TradeCount];
    t.Week = static_cast<std::int8_t>(week);
    t.FromTeam = static_cast<std::int8_t>(from);
    t.ToTeam = static_cast<std::int8_t>(to);
    t.PlayerId = static_cast<std::int16_t>(id);
    Log(week, from, TransactionKind::Trade, id);
  }

  // The season's statistics file in the program directory, holding `events`
  // in NFL week `week` and nothing in the weeks before it.
  void WriteStats(int week, const std::vector<StatEvent>& events) {
    std::vector<WeekStatRecord> weeks(static_cast<std::size_t>(week));
    WeekStatRecord& last = weeks.back();
    for (const StatEvent& e : events) last.Events[++last.Count] = e;
    ByteWriter bytes;
    for (const WeekStatRecord& w : weeks) EncodeRecord(w, bytes);
    dir.Write("STATS95.F95", bytes.Take());
  }

  void Game(int week, int game, int home, int away) {
    ScheduleGame& g = state.Doc.League.Schedule[week][game];
    g.HomeTeam = static_cast<std::int8_t>(home);
    g.AwayTeam = static_cast<std::int8_t>(away);
  }
};

}  // namespace vexa::test
