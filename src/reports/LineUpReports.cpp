/*
 * Prints line-ups, transactions and rosters for the current week, and transactions for the weeks
 * before it. Line-ups and rosters are built by BuildTeamRoster when their block is written, then
 * turned into text and set in two columns. The Report functions open and close the output, while
 * the Write functions add a block to a report that is already open. ReportRosters is the one that
 * also changes State.
 */
#include "reports/LineUpReports.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/NameTables.h"
#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

constexpr int kLineUpColumn = 40;
constexpr int kRosterColumn = 41;
// Starters are a subset of the roster, so its capacity bounds both the list of ids and the rows
// printed.
constexpr int kMaxLineUpRows = kRosterCapacity;

// Ids are not indexes into Players, hence the search. The reference points into `state` and lasts
// only as long as that table does.
const PlayerRecord& PlayerById(const State& state, int playerId) {
  return state.Players[FindPlayerIndex(state, playerId)];
}

std::string PositionAbbr(int position) {
  return PositionTable()[position].Abbr.Str();
}

// "QB: " + name + nickname, the starter's text of a line-up column.
std::string StarterText(const State& state, int playerId) {
  const PlayerRecord& player = PlayerById(state, playerId);
  // No separator is added between name and nickname, so any gap must come from PlayerNameById.
  return PositionAbbr(player.Position) + ": " + PlayerNameById(state, playerId) +
         NflTeamTable()[player.NflTeam].Nickname.Str();
}

// The ids of `team`'s starters in roster order; none for team 0.
std::vector<std::int16_t> StarterIds(const State& state, int team) {
  std::vector<std::int16_t> ids;
  // Team 0 is the empty side of a game and has no roster to build.
  if (team == 0) return ids;
  const RosterList roster = BuildTeamRoster(state, team);
  for (int k = 1; k <= roster.Count && static_cast<int>(ids.size()) < kMaxLineUpRows; ++k) {
    if (roster[k].IsStarter != 0) ids.push_back(roster[k].PlayerId);
  }
  return ids;
}

// A roster column: each player's text, the position abbreviation only where
// the position changes.
std::vector<std::string> RosterColumn(const State& state, const RosterList& roster) {
  std::vector<std::string> rows;
  int previous = -1;  // no position yet: the first player always shows his
  for (int k = 1; k <= roster.Count; ++k) {
    const int id = roster[k].PlayerId;
    const PlayerRecord& player = PlayerById(state, id);
    // Positions QB, QB, RB print as "QB: ", four blanks and "RB: ". Only the player just before is
    // compared, so a position that returns later in the roster is labelled again.
    std::string text = player.Position != previous ? PositionAbbr(player.Position) + ": " : "    ";
    previous = player.Position;
    rows.push_back(text + PlayerNameById(state, id) + NFLTeamName(state, player.NflTeam, true, false));
  }
  return rows;
}

}  // namespace

void ReportStartingLineUps(const State& state, Report& out) {
  out.Open();
  out.WriteLine("Starting Line-Ups for Week #" + std::to_string(state.CurrentWeek), Underline::Equals);
  out.WriteLine("");
  const auto& games = state.Doc.League.Schedule[state.CurrentWeek];
  for (int g = 1; g <= state.Doc.League.NumTeams / 2; ++g) {
    // Without a home team there is no team to head the block with.
    if (games[g].HomeTeam == 0) continue;
    // The away team may be 0; the block then has only its left column.
    WriteTeamLineUp(state, out, games[g].HomeTeam, games[g].AwayTeam);
  }
  out.Close();
}

void WriteTeamLineUp(const State& state, Report& out, int teamA, int teamB) {
  const TeamRecord& a = state.Doc.League.Teams[teamA];
  const std::vector<std::int16_t> startersA = StarterIds(state, teamA);
  const std::vector<std::int16_t> startersB = StarterIds(state, teamB);

  std::string line = PadToWidth("Team " + std::to_string(teamA) + ": " + a.TeamName.Str(), kLineUpColumn);
  // Also keeps Teams from being indexed with 0.
  if (teamB != 0)
    line += "Team " + std::to_string(teamB) + ": " + state.Doc.League.Teams[teamB].TeamName.Str();
  out.WriteLine(line);
  line = PadToWidth("Coach " + a.CoachName.Str(), kLineUpColumn);
  if (teamB != 0) line += "Coach " + state.Doc.League.Teams[teamB].CoachName.Str();
  out.WriteLine(line);

  // Rows run until neither team has a starter left, so the block ends with
  // a blank row unless it is cut at the roster capacity.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxLineUpRows); ++i) {
    const bool hasA = i < startersA.size();
    const bool hasB = i < startersB.size();
    line = PadToWidth(hasA ? StarterText(state, startersA[i]) : "", kLineUpColumn);
    if (hasB) line += StarterText(state, startersB[i]);
    out.WriteLine(line);
    // Tested after the write, which is what gives the blank row: 9 starters against 8 fill nine
    // rows, and the tenth is empty.
    if (!hasA && !hasB) break;
  }
}

void WriteWeekTransactions(const State& state, Report& out, int week) {
  const LeagueRecord& league = state.Doc.League;
  out.WriteLine(league.LeagueName.Str() + " Transactions for Week #" + IntToStrW(week, 2), Underline::Dashes);
  bool any = false;
  for (int t = 1; t <= league.TransCount; ++t) {
    const TransactionRecord& trans = league.Transactions[t];
    // A test on a range of the enumeration: a kind is listed only if its value lies between these
    // two, so reordering the kinds changes what is printed.
    if (trans.Week != week || trans.Kind < TransactionKind::PickedUp ||
        trans.Kind > TransactionKind::ReactivatedFromProtectedPool)
      continue;
    const PlayerRecord& player = PlayerById(state, trans.PlayerId);
    // One more blank below team 10 keeps the position column in line.
    out.WriteLine(" Team #" + std::to_string(trans.Team) + (trans.Team < 10 ? " " : "") + " " +
                  PositionAbbr(player.Position) + " " + PlayerNameById(state, trans.PlayerId) +
                  NFLTeamName(state, player.NflTeam, true, false) + " - " +
                  std::string(TransactionKindName(trans.Kind)));
    // Set only past the filter, so a week with nothing but other kinds of transaction still gets
    // the message below.
    any = true;
  }
  if (!any) out.WriteLine("No Transactions this week.");
  out.WriteLine("");
}

void ReportTransactionsThisWeek(const State& state, Report& out) {
  out.Open();
  WriteWeekTransactions(state, out, state.CurrentWeek);
  out.Close();
}

void ReportTransactionsToDate(const State& state, Report& out) {
  out.Open();
  // The whole list is read again for each week, so the output is grouped by week even if the
  // records are not; within a week it keeps their stored order.
  for (int week = 1; week <= state.CurrentWeek; ++week) WriteWeekTransactions(state, out, week);
  out.Close();
}

void ReportRosters(State& state, Report& out) {
  out.Open();
  out.WriteLine(
      state.Doc.League.LeagueName.Str() + " Rosters as of WEEK #" + std::to_string(state.CurrentWeek),
      Underline::Dashes);
  // Set before the first block is written, and still in force when the report is done. This write
  // is why `state` is not const here.
  state.NflTeamNameStyle = kNflTeamNameNickname;
  const int teams = state.Doc.League.NumTeams;
  // Rounds up so that an odd last team is not lost: 9 teams give five pairs, the last of them 9
  // and 10.
  for (int p = 1; p <= (teams + 1) / 2; ++p) WriteRosterPair(state, out, 2 * p - 1, 2 * p);
  out.Close();
}

void WriteRosterPair(const State& state, Report& out, int teamA, int teamB) {
  const LeagueRecord& league = state.Doc.League;
  // For an odd last team the caller passes a number past the league's count. The block then has
  // one column, and `b` below is null.
  const bool hasB = teamB >= 1 && teamB <= league.NumTeams;
  const RosterList rosterA = BuildTeamRoster(state, teamA);
  const RosterList rosterB = hasB ? BuildTeamRoster(state, teamB) : RosterList{};
  const TeamRecord& a = league.Teams[teamA];
  const std::string week = std::to_string(state.CurrentWeek);
  // With a single team the left text goes out without padding. The right-hand text is built before
  // the call, so each caller has to test `b` itself.
  const auto pair = [&](const std::string& left, const std::string& right) {
    out.WriteLine(hasB ? PadToWidth(left, kRosterColumn) + right : left);
  };

  out.WriteLine("");
  const TeamRecord* b = hasB ? &league.Teams[teamB] : nullptr;
  pair(" Team #" + std::to_string(teamA) + "  " + a.TeamName.Str(),
       b ? " Team #" + std::to_string(teamB) + "  " + b->TeamName.Str() : "");
  pair(" " + std::to_string(rosterA.Count) + " Players as of Week #" + week,
       b ? " " + std::to_string(rosterB.Count) + " Players as of Week #" + week : "");
  pair(" Coach " + a.CoachName.Str(), b ? " Coach " + b->CoachName.Str() : "");
  out.WriteLine("");

  const std::vector<std::string> left = RosterColumn(state, rosterA);
  // An empty roster gives no rows, so the loop needs no test for a missing second team.
  const std::vector<std::string> right = RosterColumn(state, rosterB);
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    std::string line = i < left.size() ? left[i] : "";
    // Pads only where a right-hand text follows. With 15 and 12 players, rows 13 to 15 hold the
    // left text alone; with 12 and 15, their left half is blank.
    if (i < right.size()) line = PadToWidth(line, kRosterColumn) + right[i];
    out.WriteLine(line);
  }
}

}  // namespace vexa
