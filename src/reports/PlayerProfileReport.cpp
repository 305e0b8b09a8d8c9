/*
 * Prints one player's season, a block for each week with his fantasy points and the statistics
 * behind them. The state holds the statistics and points of a single week at a time, so each week
 * is made current, scored, printed from that data and followed by a roster replay before the next.
 * The player's position decides which writer turns his stat events into lines. The current week is
 * changed along the way and has to be put back on every way out.
 */
#include "reports/PlayerProfileReport.h"

#include <cmath>
#include <string>

#include "engine/PlayerLookup.h"
#include "engine/PlayerPoints.h"
#include "engine/RosterReplay.h"
#include "engine/StatEventKinds.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

constexpr int kProfileSeason = 95;

std::string Num(long long value) {
  return std::to_string(value);
}

// The player's events of the loaded week, in file order.
class PlayerWeek {
 public:
  // Keeps a reference to the week's record and copies nothing, so an instance is good only while
  // that week stays loaded. WriteWeek makes a new one for each week.
  PlayerWeek(const WeekStatRecord& week, int playerId) : week_(week), playerId_(playerId) {}

  template <class F>
  void ForEach(F&& f) const {
    // Events are numbered from 1 to Count.
    for (int i = 1; i <= week_.Count; ++i) {
      const StatEvent& e = week_.Events[i];
      if (e.PlayerId == playerId_) f(e);
    }
  }

  // "  TD Yardage: " and the lengths of the week's touchdowns of `kind`;
  // empty when there are none.
  std::string TouchdownList(StatEventKind kind) const {
    // Touchdowns of 12 and 3 yards give "  TD Yardage: 12,3": the empty list tells the first entry
    // to bring the caption, and later ones bring a comma.
    std::string list;
    ForEach([&](const StatEvent& e) {
      if (e.Kind != kind) return;
      list += list.empty() ? "  TD Yardage: " : ",";
      list += Num(e.Value);
    });
    return list;
  }

 private:
  const WeekStatRecord& week_;
  int playerId_;
};

// Walks the events once and starts a second walk for the touchdown lengths of a line. Those
// lengths therefore appear only beside their Passing, Rushing or Receiving event. Kicks are
// gathered and written as one line after the walk, since a week can hold many field goal events.
void WriteOffenseAndKickerLines(Report& out, const PlayerWeek& week) {
  std::string extraPoints, made, missed;
  week.ForEach([&](const StatEvent& e) {
    switch (e.Kind) {
      case StatEventKind::Passing:
        // With B6 = 20, B5 = 31, Value = 240 and B7 = 1 this prints "20 of 31 for 240 yards (1
        // Int)".
        out.WriteLine(" Passing: " + Num(e.B6) + " of " + Num(e.B5) + " for " + Num(e.Value) + " yards" +
                      " (" + Num(e.B7) + " Int)" + week.TouchdownList(StatEventKind::PassingTd));
        break;
      case StatEventKind::Rushing:
        out.WriteLine(" Rushing: " + Num(e.B5) + " for " + Num(e.Value) + " yards" +
                      week.TouchdownList(StatEventKind::RushingTd));
        break;
      case StatEventKind::Receiving:
        out.WriteLine(" Receiving: " + Num(e.B5) + " for " + Num(e.Value) + " yards" +
                      week.TouchdownList(StatEventKind::ReceivingTd));
        break;
      case StatEventKind::PuntReturnTd:
        out.WriteLine(" Returned a Punt " + Num(e.Value) + " yards for a Touchdown");
        break;
      case StatEventKind::KickoffReturnTd:
        out.WriteLine(" Returned a Kickoff " + Num(e.Value) + " yards for a Touchdown");
        break;
      case StatEventKind::TwoPointConversions:
        out.WriteLine(" 2-Point Conversions: " + Num(e.B5) + " Passing,  " + Num(e.B6) + " Rushing,  " +
                      Num(e.B7) + " Receiving");
        break;
      case StatEventKind::ExtraPoints:  // the week's last one counts
        // The second number is the sum of both counts: B5 = 3 and B6 = 1 print 3/4.
        extraPoints = "Extra Points: " + Num(e.B5) + "/" + Num(e.B5 + e.B6) + "  ";
        break;
      case StatEventKind::FieldGoal:
        // The sign tells a made kick from a missed one: 42 joins the made list, -51 the missed
        // list as 51, and 0 neither.
        if (e.Value > 0) {
          made += (made.empty() ? "" : ",") + Num(e.Value);
        } else if (e.Value < 0) {
          missed += (missed.empty() ? "" : ",") + Num(-e.Value);
        }
        break;
      default:
        break;
    }
  });
  std::string fieldGoals;
  if (!made.empty()) fieldGoals = "Field Goals Made: " + made;
  if (!missed.empty()) fieldGoals += "  Missed FGs: " + missed;
  if (!extraPoints.empty() || !fieldGoals.empty()) out.WriteLine(extraPoints + fieldGoals);
}

void WriteSpecialTeamsLines(Report& out, const PlayerWeek& week) {
  week.ForEach([&](const StatEvent& e) {
    // An event with 0 return yards gives no line, so its conversions and touchdown lengths are
    // left out too.
    if (e.Kind != StatEventKind::SpecialTeams || e.Value == 0) return;
    out.WriteLine(Num(e.Value) + " Return Yards   2-Point Conv:" + IntToStrW(e.B5, 2) + "/" +
                  IntToStrW(e.B5 + e.B6, 2) + week.TouchdownList(StatEventKind::SpecialTeamsTd));
  });
}

void WriteDefenseLines(Report& out, const PlayerWeek& week) {
  // Carries the yards from the rushing event to the passing event that follows it in the file.
  // With 95 and 210 the line reads 305 yards, 95 rushing and 210 passing.
  int rushingAllowed = 0;
  std::string pending;  // begun by the rushing line, completed by the passing line
  bool started = false;
  week.ForEach([&](const StatEvent& e) {
    if (e.Kind == StatEventKind::DefenseRushing && e.Value != 0) {
      rushingAllowed = e.Value;
      pending = Num(e.B7) + " Sacks, " + Num(e.B5) + " Ints, " + Num(e.B6) + " Fumble Recoveries, ";
      started = true;
    } else if (e.Kind == StatEventKind::DefensePassing && e.Value != 0) {
      // Without a rushing event before it, pending is empty and the line holds the safeties alone.
      out.WriteLine(pending + Num(e.B6) + " Safeties");
      pending.clear();
      started = false;
      out.WriteLine("Allowed " + Num(e.B5) + " Points and " + Num(rushingAllowed + e.Value) + " Yards" +
                    " (" + Num(rushingAllowed) + " Rushing, " + Num(e.Value) + " Passing)" +
                    week.TouchdownList(StatEventKind::DefensiveTd));
    }
  });
  // A rushing line that no passing line completed still belongs to its week.
  if (started) out.WriteLine(pending);
}

void WriteWeek(State& state, Report& out, int playerId, int week) {
  // Has to come first: the points looked up next and the events printed below are those this
  // scoring leaves in the state.
  ComputePlayerPoints(state, kProfileSeason, week);
  // Row 0 means the player has no entry in the points table, which prints as 0 points.
  const int row = FindPlayerPointsIndex(state, playerId);
  const double points = row == 0 ? 0.0 : state.PlayerPoints[row].Points;
  out.WriteLine("");
  out.line = "Week " + Num(week) + ": ";
  // Whole-number scoring cuts the fraction off toward zero and does not round: 7.9 prints as 7.
  out.line += out.DecimalScoring() ? RealToStrW(points, 5, 2)
                                   : IntToStrW(static_cast<long long>(std::trunc(points)), 3);
  out.line += " FFL points ";
  out.WriteReportLine();
  if (state.WeekStats.Count > 0) {
    const PlayerWeek events(state.WeekStats, playerId);
    switch (state.Players[FindPlayerIndex(state, playerId)].Position) {
      case kPosQB:
      case kPosRB:
      case kPosWR:
      case kPosTE:
      case kPosK:
        WriteOffenseAndKickerLines(out, events);
        break;
      case kPosST:
        WriteSpecialTeamsLines(out, events);
        break;
      case kPosD:
        WriteDefenseLines(out, events);
        break;
      default:
        break;
    }
  }
}

}  // namespace

void ReportPerformanceInfo(State& state, Report& out, int playerId) {
  out.Open();
  // Needed for the title only, and read before the weekly scoring begins to change the state.
  const PlayerRecord& player = state.Players[FindPlayerIndex(state, playerId)];
  out.WriteLine("Performance Info for " + PlayerNameById(state, playerId) + " of " +
                    NFLTeamName(state, player.NflTeam, false, true) + " thru Week #" + Num(state.CurrentWeek),
                Underline::Equals);
  WritePlayerWeeklyPerformance(state, out, playerId);
  out.Close();
  RebuildRosterStatus(state);
}

void WritePlayerWeeklyPerformance(State& state, Report& out, int playerId) {
  // Saved because the loop overwrites state.CurrentWeek. It is both the loop's fixed end and the
  // value to restore.
  const int currentWeek = state.CurrentWeek;
  try {
    for (int week = 1; week <= currentWeek; ++week) {
      // The week is set before scoring, and the replay after it brings the rosters to that same
      // week.
      SetCurrentWeek(state, week);
      WriteWeek(state, out, playerId, week);
      RebuildRosterStatus(state);
    }
  } catch (...) {
    // Otherwise the program would stay on the week that failed, with rosters
    // replayed for the week before it, and the next save would store that.
    SetCurrentWeek(state, currentWeek);
    RebuildRosterStatus(state);
    throw;
  }
  // No replay is needed here: the last pass of the loop has already left the rosters at this week.
  SetCurrentWeek(state, currentWeek);
}

}  // namespace vexa
