/*
 * Prints the teams' contact data and the kitty accounts from the league data, which it only reads.
 * ReportLeagueInfo takes the teams two at a time, lets TeamColumn build a list of lines for each
 * and joins the two lists row by row. ReportKittyTransactions opens the report once and has
 * WriteTeamKitty add a block per team.
 */
#include "reports/LeagueReports.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

constexpr int kColumnWidth = 40;

// A team's lines of the team information report, empty fields left out.
std::vector<std::string> TeamColumn(const LeagueRecord& league, int team) {
  const TeamRecord& t = league.Teams[team];
  std::vector<std::string> lines;
  lines.push_back("Team #" + std::to_string(team) + ": " + t.TeamName.Str());
  if (league.NumDivisions > 1) {
    // A team left without a division (none chosen after the divisions were
    // cut back) is still listed, with an empty name.
    const bool named = t.Division >= 1 && t.Division <= kMaxDivisions;
    std::string division = "(" + (named ? league.DivisionNames[t.Division].Str() : std::string()) + ")";
    // Cut to 38 characters plus the closing bracket, 39 in all, which leaves one blank before the
    // right-hand column.
    if (division.size() > kColumnWidth) division = division.substr(0, 38) + ")";
    lines.push_back(division);
  }
  lines.push_back("Coach " + t.CoachName.Str());
  for (const auto* address : {&t.Address1, &t.Address2, &t.Address3}) {
    if (!address->Empty()) lines.push_back(" " + address->Str());
  }
  if (!t.HomePhone.Empty()) lines.push_back("Home:" + t.HomePhone.Str());
  if (!t.WorkPhone.Empty()) lines.push_back("Work:" + t.WorkPhone.Str());
  if (!t.FaxPhone.Empty()) lines.push_back(" Fax:" + t.FaxPhone.Str());
  if (!t.Comment1.Empty()) lines.push_back(t.Comment1.Str());
  if (!t.Comment2.Empty()) lines.push_back(t.Comment2.Str());
  return lines;
}

}  // namespace

void ReportLeagueInfo(const State& state, Report& out) {
  const LeagueRecord& league = state.Doc.League;
  out.Open();
  const std::string name = league.LeagueName.Str();
  // Held as int so that the subtraction below stays signed; in size_t a name longer than the line
  // would wrap to a huge number of blanks.
  const int nameLength = static_cast<int>(name.size());
  // Centres the name in 80 columns: 20 characters get 30 blanks in front.
  out.WriteLine(PadToWidth(RepeatChar(' ', (80 - nameLength) / 2) + name, 80), Underline::Equals);
  const std::string commissioner = league.Commissioner.Str();
  const int commissionerLength = static_cast<int>(commissioner.size());
  // 67 equals 80 less the 13 characters of "Commissioner:" without its trailing blank. A name of
  // 17 characters gets 25 blanks in front.
  out.WriteLine(RepeatChar(' ', (67 - commissionerLength) / 2) + "Commissioner: " + commissioner);

  // Visits teams 1, 3, 5 and so on. With 9 teams the last pass has team 9 on the left and an empty
  // list on the right.
  for (int first = 1; first <= league.NumTeams; first += 2) {
    out.WriteLine("");
    const std::vector<std::string> left = TeamColumn(league, first);
    const std::vector<std::string> right =
        first + 1 <= league.NumTeams ? TeamColumn(league, first + 1) : std::vector<std::string>{};
    // Lines are paired by number, not by meaning: a team without an address
    // has its phones beside the other team's address.
    const std::size_t rows = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < rows; ++i) {
      const std::string l = i < left.size() ? left[i] : "";
      const std::string r = i < right.size() ? right[i] : "";
      out.WriteLine(PadToWidth(l, kColumnWidth) + r);
    }
  }
  out.Close();
}

void ReportKittyTransactions(const State& state, Report& out) {
  const LeagueRecord& league = state.Doc.League;
  out.Open();
  out.WriteLine("Kitty Transactions for " + league.LeagueName.Str(), Underline::Equals);
  // A team without entries still gets its block, with a total of 0.00.
  for (int team = 1; team <= league.NumTeams; ++team) WriteTeamKitty(state, out, team);
  out.WriteLine("");
  out.Close();
}

void WriteTeamKitty(const State& state, Report& out, int team) {
  const LeagueRecord& league = state.Doc.League;
  const TeamRecord& t = league.Teams[team];
  out.WriteLine("Team #" + std::to_string(team) + ": " + t.TeamName.Str() + " (Coach " + t.CoachName.Str() +
                ")");
  double balance = 0;
  for (int i = 1; i <= league.KittyCount; ++i) {
    const KittyEntry& entry = state.Doc.Kitty[i];
    if (entry.Team != team) continue;
    // The amount is printed as stored, for a payment too; Payment only decides its sign in the
    // balance.
    out.WriteLine("Week #" + IntToStrW(entry.Week, 2) + ": " + PadToWidth(entry.Description.Str(), 31) + "$" +
                  RealToStrW(entry.Amount, 8, 2));
    // What the team still owes: charges of 20 and 5 and a payment of 15 leave 10. A negative
    // balance means that more was paid than charged.
    balance += entry.Payment ? -double{entry.Amount} : double{entry.Amount};
  }
  out.WriteLine("                                         ---------");
  // The same balance twice: in 8 columns to stand under the amounts, then at width 1 to sit in the
  // brackets without padding.
  out.WriteLine("              --->  Total for Team #" + IntToStrW(team, 2) + ":  $" +
                RealToStrW(balance, 8, 2) + "  ($" + RealToStrW(balance, 1, 2) + " Due)");
  out.WriteLine("");
}

}  // namespace vexa
