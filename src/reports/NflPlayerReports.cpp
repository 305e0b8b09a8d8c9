/*
 * Prints lists drawn from the player table as text reports. The report functions open the output,
 * sort, write the lines and close. The shared Write functions take a const state, so they cannot
 * sort and rely on the order their caller set up. Lists by name walk the records as they stand,
 * while those by position or draft pick read them through SortedPlayerIndex. Each list scans the
 * whole table and skips the players that do not belong.
 */
#include "reports/NflPlayerReports.h"

#include <string>

#include "engine/NameTables.h"
#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/PlayerSort.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

constexpr int kLastListedPosition = kPosDB;  // 12
// Two digits, compared with NflDraftYear as stored. The rookie report's title spells out its year
// separately, so the two have to change together.
constexpr int kRookieDraftYear = 95;

const char* SelectionSubtitle(int selection) {
  switch (selection) {
    case kSelectActivePlayers:
      return "(Active Fantasy Players Only)";
    case kSelectFreeAgents:
      return "(Free Agent Fantasy Players Only)";
    default:
      return " * indicates the player is available";
  }
}

// The plural of a position name is the name and an "s", whatever the name.
std::string PositionPlural(int position) {
  return PositionTable()[position].Name.Str() + "s";
}

}  // namespace

// The selection is checked before the report is opened, so a value outside 0..2 is caught ahead of
// any output.
void ReportPlayersAlphabetical(State& state, Report& out, int selection) {
  CheckRange(selection, kSelectActivePlayers, kSelectBoth);
  out.Open();
  SortPlayers(state, PlayerSortOrder::Name);
  out.WriteLine("Alphabetical List of NFL Players", Underline::Equals);
  out.WriteLine(SelectionSubtitle(selection));
  for (int i = 1; i <= state.PlayerCount; ++i) {
    const PlayerRecord& player = state.Players[i];
    if (!PassesSelection(player, selection)) continue;
    out.line.Clear();
    // Only the list of everyone has this one-character column. The blank for a player who is taken
    // keeps the names aligned with the starred ones.
    if (selection == kSelectBoth) out.line += player.RosterStatus == RosterStatusCode::Available ? '*' : ' ';
    out.line += PlayerNameById(state, player.Id);
    out.line += " " + PositionTable()[player.Position].Abbr.Str();
    out.line += "  " + NFLTeamName(state, player.NflTeam, false, false);
    out.WriteReportLine();
  }
  out.Close();
}

void WritePositionPlayers(const State& state, Report& out, int position) {
  CheckRange(position, 1, kLastListedPosition);
  out.WriteLine("Alphabetical List of NFL " + PositionPlural(position), Underline::Equals);
  for (int i = 1; i <= state.PlayerCount; ++i) {
    const PlayerRecord& player = state.Players[i];
    // Matches come out in stored order, which is alphabetical only because both callers sort by
    // name first.
    if (player.Position != position) continue;
    out.WriteLine(PlayerNameById(state, player.Id) + "  " + NFLTeamName(state, player.NflTeam, false, false));
  }
}

void ReportPositionPlayers(State& state, Report& out, int position) {
  out.Open();
  SortPlayers(state, PlayerSortOrder::Name);
  WritePositionPlayers(state, out, position);
  out.Close();
}

void ReportAllPositionPlayers(State& state, Report& out) {
  out.Open();
  // One sort serves all twelve positions, since writing a position leaves the table untouched.
  SortPlayers(state, PlayerSortOrder::Name);
  for (int position = 1; position <= kLastListedPosition; ++position) {
    WritePositionPlayers(state, out, position);
    out.WriteLine("");
  }
  out.Close();
}

void WriteNflTeamRoster(const State& state, Report& out, int team) {
  CheckRange(team, 1, kNflTeamCount);
  out.WriteLine("Team Roster for the " + NflTeamTable()[team].FullName.Str(), Underline::Equals);
  // No player has position 13, so the first player listed gets his lead.
  int previousPosition = kMaxPositionCode;
  for (int k = 1; k <= state.PlayerCount; ++k) {
    const PlayerRecord& player = state.Players[SortedPlayerIndex(state, PlayerSortOrder::PositionName, k)];
    if (player.NflTeam != team) continue;
    // Each position's abbreviation stands once, before its first player.
    out.line =
        player.Position != previousPosition ? PositionTable()[player.Position].Abbr.Str() + ":" : "   ";
    // Reached only by players of this team, so others in between do not disturb the grouping.
    // Listed positions 1, 1, 2 give an abbreviation, three blanks, then the next abbreviation.
    previousPosition = player.Position;
    out.line += " " + PlayerNameById(state, player.Id);
    out.WriteReportLine();
  }
}

void ReportNflTeamRoster(State& state, Report& out, int team) {
  out.Open();
  SortPlayers(state, PlayerSortOrder::PositionName);
  WriteNflTeamRoster(state, out, team);
  out.Close();
}

void ReportAllNflTeamRosters(State& state, Report& out) {
  // The order covers the whole table and not one team, so sorting once is enough for the thirty
  // rosters.
  SortPlayers(state, PlayerSortOrder::PositionName);
  out.Open();
  for (int team = 1; team <= kNflTeamCount; ++team) {
    WriteNflTeamRoster(state, out, team);
    out.WriteLine("");
  }
  out.Close();
}

void ReportRookieList(State& state, Report& out) {
  SortPlayers(state, PlayerSortOrder::DraftPick);
  out.Open();
  state.NflTeamNameStyle = kNflTeamNameNickname;
  out.WriteLine("1995 NFL Rookie List by Position", Underline::Equals);
  for (int position = 1; position <= kLastListedPosition; ++position) {
    out.WriteLine("");
    // Written before the search, so a position without rookies still shows its heading.
    out.WriteLine(PositionPlural(position), Underline::Dashes);
    // A full pass for each position: the sort order is by draft pick, and the filter on position
    // makes the groups.
    for (int k = 1; k <= state.PlayerCount; ++k) {
      const PlayerRecord& player = state.Players[SortedPlayerIndex(state, PlayerSortOrder::DraftPick, k)];
      if (player.Position != position || player.NflDraftYear != kRookieDraftYear) continue;
      out.line = PlayerNameById(state, player.Id);
      out.line += NFLTeamName(state, player.NflTeam, true, false);
      out.line +=
          OrdinalStr(player.NflDraftRound, 0) + " Rnd, " + OrdinalStr(player.NflDraftPick, 0) + " overall";
      // Height is in inches: 74 prints as 6'2". A height of 0 leaves out the whole bracket, weight
      // included.
      if (player.Height != 0) {
        out.line += " (" + std::to_string(player.Height / 12) + "'" + std::to_string(player.Height % 12) +
                    "\" " + std::to_string(WeightInPounds(player)) + " lbs) ";
      }
      out.WriteReportLine();
    }
  }
  out.Close();
}

// Any status other than Available counts as active, so the first two selections split the table
// without overlap. Numbers outside the three selections would pass everyone, which is why the
// alphabetical report checks its argument first.
bool PassesSelection(const PlayerRecord& player, int selection) {
  switch (selection) {
    case kSelectActivePlayers:
      return player.RosterStatus != RosterStatusCode::Available;
    case kSelectFreeAgents:
      return player.RosterStatus == RosterStatusCode::Available;
    default:
      return true;
  }
}

}  // namespace vexa
