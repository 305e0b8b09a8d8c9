/*
 * Prints the blank draft worksheet and the two lists of picks. Both lists come from WritePickList
 * and differ only in their title, so whether player names appear depends on the picks stored so
 * far. State is only read.
 */
#include "reports/DraftReports.h"

#include <string>

#include "engine/LeagueFiles.h"
#include "engine/NameTables.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

// Follows a position of two columns, so the first rule starts in column 4, under "Player Name".
constexpr char kWritingLine[] = " __________________  ______________  ___";

void WritePickList(const State& state, Report& out, const std::string& title) {
  const LeagueRecord& league = state.Doc.League;
  out.Open();
  out.WriteLine(title + league.LeagueName.Str(), Underline::Equals);
  for (int r = 1; r <= league.NumRounds; ++r) {
    const DraftRound& round = league.DraftRounds[r];
    out.WriteLine("");
    out.WriteLine("Round #" + std::to_string(r), Underline::Dashes);
    for (int k = 1; k <= round.PickCount; ++k) {
      const DraftPick& pick = round.Picks[k];
      out.line = "Pick #" + IntToStrW(k, 2) + ": ";
      // "(none)" is one column narrower than a named team's column.
      out.line += pick.Team == 0 ? "(none)" + RepeatChar(' ', 24)
                                 : PadToWidth(league.Teams[pick.Team].TeamName.Str(), 31);
      // A pick not yet made has player 0 and shows the team alone.
      if (pick.PlayerId != 0) out.line += PlayerNameById(state, pick.PlayerId);
      // Prices are stored under the same round and pick numbers as the picks themselves.
      if (league.AuctionDraft)
        out.line += " $" + RealToStrW(state.Doc.Auction.Amounts[r][k].ToDouble(), 11, 2);
      out.WriteReportLine();
    }
  }
  out.Close();
}

}  // namespace

void ReportDraftWorksheet(const State& state, Report& out) {
  const LeagueRecord& league = state.Doc.League;
  out.Open();
  out.WriteLine("Fantasy Team Draft Worksheet for " + league.LeagueName.Str(), Underline::Equals);
  out.WriteLine("");
  out.WriteLine("   Player Name         NFL Team       Round       Notes         ", Underline::Dashes);
  for (int p = 1; p <= 12; ++p) {
    if (!league.ValidPositions[p]) continue;
    out.WriteLine("");
    out.WriteLine(PadToWidth(PositionTable()[p].Abbr.Str(), 2) + kWritingLine);
    // Starts at 1 because the line with the abbreviation is already the first: a RosterMax of 4
    // gives four lines, while 0 and 1 both give one.
    for (int extra = 1; extra < league.RosterMax[p]; ++extra) out.WriteLine(std::string("  ") + kWritingLine);
  }
  out.Close();
}

void ReportDraftOrder(const State& state, Report& out) {
  WritePickList(state, out, "Draft Order for ");
}

void ReportDraftPickSummary(const State& state, Report& out) {
  WritePickList(state, out, "Draft Pick Summary for ");
}

}  // namespace vexa
