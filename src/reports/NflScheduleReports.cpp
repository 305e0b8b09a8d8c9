/*
 * Prints the NFL schedule held in the state, either as the games of a week or as the season of one
 * team. Both views read the same table of game slots by week, numbered from 1, and add scores once
 * a game counts as played. The week view prints every slot under day headings; the team view
 * searches every slot for the team and builds one line a week. The Report functions add opening,
 * titles and closing around these two writers.
 */
#include "reports/NflScheduleReports.h"

#include <string>

#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

// There is no separate flag for a finished game: one score other than 0 is enough, and 0 to 0
// prints like a game still to come.
bool Played(const NflGame& game) {
  return game.HomeScore != 0 || game.AwayScore != 0;
}

std::string Score(int score) {
  return "(" + IntToStrW(score, 2) + ")";
}

// A day code outside the list yields an empty heading and not an error.
std::string DayName(int day) {
  switch (day) {
    case kNflDaySunday:
      return "Sunday";
    case kNflDayMonday:
      return "Monday";
    case kNflDaySaturday:
      return "Saturday";
    case kNflDayThursday:
      return "Thursday";
    case kNflDayFriday:
      return "Friday";
    case kNflDayOpenDate:
      return "Open Date";
    default:
      return "";
  }
}

// The kickoff, stored as hours after noon, as "hh:mm am/pm". An hour that
// does not fall within the day has no time of day to print.
std::string KickoffTime(int hoursAfterNoon) {
  // Valid input runs from -12 to 11. For example, 1 becomes hour 13 and prints "01:00 pm", 0 is
  // noon and prints "12:00 pm", and -12 is midnight, "12:00 am".
  const int hour = hoursAfterNoon + 12;
  if (hour < 0 || hour > 23) throw RunError(RunErrorKind::Other, "Invalid argument to time encode");
  const int clock = hour % 12 == 0 ? 12 : hour % 12;
  std::string text = clock < 10 ? "0" : "";
  text += std::to_string(clock) + ":00 " + (hour < 12 ? "am" : "pm");
  return text;
}

}  // namespace

// The playoff test comes before the table is indexed, so weeks past the regular season never reach
// the schedule array.
void WriteNflWeekSchedule(const State& state, Report& out, int week) {
  if (week > kLastNflRegularWeek) {
    out.WriteLine("This is an NFL Playoff Week - no schedule yet.");
    return;
  }
  const auto& games = state.NflInfo.NflSchedule[week];
  for (int g = 1; g <= kNflGamesPerWeek; ++g) {
    // The first slot has no predecessor, so the heading test below asks for g == 1 before it looks
    // at the slot before.
    const NflGame& game = games[g];
    // Slots keep their stored order, so alternating days repeat a heading.
    if (g == 1 || game.Day != games[g - 1].Day) out.WriteLine(DayName(game.Day));
    const bool played = Played(game);
    // An open date pairs two teams that do not meet: blanks as wide as " at " part the names, and
    // KickoffTime is not called, so the stored hour cannot raise an error there.
    const bool openDate = game.Day == kNflDayOpenDate;
    out.line = "  ";
    out.line += NFLTeamName(state, game.AwayTeam, true, false);
    if (played) out.line += Score(game.AwayScore);
    out.line += openDate ? "    " : " at ";
    out.line += NFLTeamName(state, game.HomeTeam, true, false);
    if (played) out.line += Score(game.HomeScore);
    if (!openDate) out.line += " " + KickoffTime(game.KickoffHour);
    out.WriteReportLine();
  }
}

void ReportNflWeekSchedule(const State& state, Report& out) {
  out.Open();
  out.WriteLine("1995 NFL Schedule for Week #" + std::to_string(state.CurrentWeek), Underline::Dashes);
  WriteNflWeekSchedule(state, out, state.CurrentWeek);
  out.Close();
}

void ReportNflSeasonSchedule(const State& state, Report& out) {
  out.Open();
  out.WriteLine("NFL 1995 Regular Season Schedule", Underline::Equals);
  // Runs past the regular season on purpose of the loop bound: the later weeks get their heading
  // and the playoff line.
  for (int week = 1; week <= kMaxWeeks; ++week) {
    out.WriteLine("Week #" + std::to_string(week), Underline::Dashes);
    WriteNflWeekSchedule(state, out, week);
    out.WriteLine("");
  }
  out.Close();
}

void WriteNflTeamSchedule(const State& state, Report& out, int team) {
  CheckRange(team, 1, kNflTeamCount);
  out.WriteLine("1995 NFL Schedule for the " + NflTeamTable()[team].FullName.Str(), Underline::Equals);
  for (int week = 1; week <= kLastNflRegularWeek; ++week) {
    out.line = "Week #" + std::to_string(week) + ":  ";
    const auto& games = state.NflInfo.NflSchedule[week];
    // The search does not stop at a match. A week in which the team has no slot leaves just the
    // week label on the line.
    for (int g = 1; g <= kNflGamesPerWeek; ++g) {
      const NflGame& game = games[g];
      const bool played = Played(game);
      const bool openDate = game.Day == kNflDayOpenDate;
      // The team's own score first, then its opponent's.
      if (game.HomeTeam == team) {
        // A home team that won 24 to 17 reads "(24) vs", the opponent, "(17)". Before the game is
        // played the opponent's name stands alone, without "vs".
        if (played) out.line += Score(game.HomeScore) + " vs ";
        out.line += openDate ? std::string("Bye") : NFLTeamName(state, game.AwayTeam, false, false);
        if (played) out.line += " " + Score(game.AwayScore) + " ";
      } else if (game.AwayTeam == team) {
        // Away games carry "at" with or without a score, which tells them from home games before
        // they are played.
        if (played) out.line += Score(game.AwayScore) + " ";
        out.line += openDate ? std::string("Bye") : "at " + NFLTeamName(state, game.HomeTeam, false, false);
        if (played) out.line += " " + Score(game.HomeScore) + " ";
      }
    }
    out.WriteReportLine();
  }
}

void ReportNflTeamSchedule(const State& state, Report& out, int team) {
  out.Open();
  WriteNflTeamSchedule(state, out, team);
  out.Close();
}

void ReportAllNflTeamSchedules(const State& state, Report& out) {
  out.Open();
  for (int team = 1; team <= kNflTeamCount; ++team) {
    WriteNflTeamSchedule(state, out, team);
    out.WriteLine("");
  }
  out.Close();
}

}  // namespace vexa
