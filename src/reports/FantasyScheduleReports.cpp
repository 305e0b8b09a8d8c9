/*
 * Prints the stored head-to-head schedule as a list of games by team name or as a grid of
 * opponents' numbers. Both layouts read slots 1..NumTeams / 2 of a week, where team 0 is an empty
 * side. WriteWeekSchedule expects a report that is already open and leaves it open.
 */
#include "reports/FantasyScheduleReports.h"

#include <string>

#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {

void ReportWeeklySchedule(const State& state, Report& out) {
  out.Open();
  out.WriteLine(state.Doc.League.LeagueName.Str() + " Weekly Schedule", Underline::Equals);
  for (int week = 1; week <= kMaxWeeks; ++week) WriteWeekSchedule(state, out, week);
  out.Close();
}

void WriteWeekSchedule(const State& state, Report& out, int week) {
  const LeagueRecord& league = state.Doc.League;
  const auto& games = league.Schedule[week];
  const int slots = league.NumTeams / 2;
  out.WriteLine("");
  out.WriteLine("Week #" + std::to_string(week));
  bool any = false;
  // A game with only one side set counts as scheduled, and the loop below prints it too.
  for (int g = 1; g <= slots; ++g) any = any || games[g].HomeTeam != 0 || games[g].AwayTeam != 0;
  if (!any) {
    out.WriteLine(" No FFL Schedule for this week yet.");
    return;
  }
  for (int g = 1; g <= slots; ++g) {
    const ScheduleGame& game = games[g];
    if (game.HomeTeam == 0 && game.AwayTeam == 0) continue;
    out.WriteLine(" " + FantasyTeamName(state, game.AwayTeam, true) + " at " +
                  FantasyTeamName(state, game.HomeTeam, true));
  }
}

void ReportTeamSchedules(const State& state, Report& out) {
  const LeagueRecord& league = state.Doc.League;
  // After six leading columns, 16 teams at width 4 end at column 70; 20 teams would need 86, but
  // at width 3 they end at 66.
  const int width = league.NumTeams > 16 ? 3 : 4;
  const int slots = league.NumTeams / 2;
  out.Open();
  out.line = "Team #";
  for (int team = 1; team <= league.NumTeams; ++team) out.line += IntToStrW(team, width);
  out.WriteReportLine(Underline::Dashes);
  for (int week = 1; week <= kMaxWeeks; ++week) {
    const auto& games = league.Schedule[week];
    // Six columns, as wide as "Team #", so the opponents stand under their team numbers.
    out.line = "Wk#" + IntToStrW(week, 2) + ":";
    for (int team = 1; team <= league.NumTeams; ++team) {
      // A later slot naming the team overrides an earlier one.
      int opponent = 0;
      for (int g = 1; g <= slots; ++g) {
        if (games[g].HomeTeam == team) {
          opponent = games[g].AwayTeam;
        } else if (games[g].AwayTeam == team) {
          opponent = games[g].HomeTeam;
        }
      }
      // A week without a game shows as 0.
      out.line += IntToStrW(opponent, width);
    }
    out.WriteReportLine();
  }
  out.Close();
}

}  // namespace vexa
