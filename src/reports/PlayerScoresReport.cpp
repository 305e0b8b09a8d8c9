/*
 * Prints the fantasy points of each team's players for the current week, with starters and bench
 * totalled apart and, if the league asks for it, a line of statistics under each player. A team
 * block joins three sources: the roster gives the order, the line-up analysis gives points and
 * flags by roster slot, and the event index gives the statistics by player. The full report
 * indexes the events once for all teams, while the single-team and single-player writers gather
 * what they need themselves. The writers other than ReportIndividualScores expect the report to be
 * open.
 */
#include "reports/PlayerScoresReport.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LineUp.h"
#include "engine/NameTables.h"
#include "engine/PlayerLookup.h"
#include "engine/RosterReplay.h"
#include "engine/RunError.h"
#include "engine/StatEventIndex.h"
#include "engine/StatEventKinds.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

// The value of BreakdownSelect that lists bench players too; with any other value only starters
// get lines.
constexpr int kStartersAndBench = 0;

// One part of a statistics line: at most 60 characters, the rest cut.
class StatPart {
 public:
  static constexpr std::size_t kMaxLength = 60;

  explicit StatPart(std::string_view start = "") { Set(start); }
  void Set(std::string_view text) { text_ = text.substr(0, std::min(text.size(), kMaxLength)); }
  StatPart& operator+=(std::string_view text) {
    // Takes only what still fits: with 55 characters present, 5 more are added, and with 60 none.
    // The inner min keeps the unsigned subtraction from wrapping around.
    text_ += text.substr(0, kMaxLength - std::min(text_.size(), kMaxLength));
    return *this;
  }
  const std::string& Text() const { return text_; }
  // The text with its last "," turned into the closing ")".
  std::string Closed() const {
    // Each entry is added with a comma behind it, so "  (FG: 42, -51," comes back as "  (FG: 42,
    // -51)". A text without a comma is returned unchanged.
    std::string closed = text_;
    if (const std::size_t comma = closed.rfind(','); comma != std::string::npos) closed[comma] = ')';
    return closed;
  }

 private:
  std::string text_;
};

std::string N(int value) {
  return std::to_string(value);
}

// The line-up row of roster entry `slot`; a zero row for a slot the analysis
// did not list.
LineUpRow RowOfSlot(const LineUpTable& lineUp, const RosterList& roster, int slot) {
  // The analysis keeps its own row order, so the row is found by its Slot and not by position in
  // the table.
  for (int r = 1; r <= roster.Count; ++r)
    if (lineUp[r].Slot == slot) return lineUp[r];
  // With no flags and 0 points the player is treated as a bench player who adds nothing.
  return {};
}

// Declared ahead because the public functions below call it before its definition. Both unnamed
// namespaces are the same one within this source file.
void WriteTeamBlock(const State& state, Report& out, int team, const RosterList& roster,
                    const EventsByPlayer& events);
void WriteStatDetail(Report& out, std::span<const StatEvent> events, int position);

}  // namespace

// The rosters come from the caller, unlike in WriteTeamPlayerScores, which builds the one it
// needs.
void ReportIndividualScores(const State& state, Report& out, const WeekRosters& rosters) {
  out.Open();
  out.WriteLine(state.Doc.League.LeagueName.Str() + " Individual Player Scores for WEEK #" +
                std::to_string(state.CurrentWeek));
  if (state.Doc.League.BreakdownOptions.BreakdownSelect == kStartersAndBench) {
    out.WriteLine("(an * indicates a player started)");
    out.WriteLine("(an ! indicates a player should have started)");
  }
  // One index of the events serves every team's block.
  const EventsByPlayer events(state.WeekStats);
  for (int team = 1; team <= state.Doc.League.NumTeams; ++team)
    WriteTeamBlock(state, out, team, rosters.Teams[team], events);
  out.Close();
}

void WriteTeamPlayerScores(const State& state, Report& out, int team) {
  CheckRange(team, 1, kMaxTeams);
  // The roster and the event index are temporaries that live until the call returns, so the block
  // may hold references to them.
  WriteTeamBlock(state, out, team, BuildTeamRoster(state, team), EventsByPlayer(state.WeekStats));
}

// Copies the player's events in file order instead of building an index for one lookup. The
// position comes from the caller and decides which parts are printed. A player without events gets
// no line.
void WritePlayerStatDetail(const State& state, Report& out, int playerId, int position) {
  std::vector<StatEvent> own;
  const WeekStatRecord& stats = state.WeekStats;
  for (int k = 1; k <= stats.Count; ++k)
    if (stats.Events[k].PlayerId == playerId) own.push_back(stats.Events[k]);
  WriteStatDetail(out, own, position);
}

namespace {

void WriteTeamBlock(const State& state, Report& out, int team, const RosterList& roster,
                    const EventsByPlayer& events) {
  const LeagueRecord& league = state.Doc.League;
  const TeamRecord& t = league.Teams[team];
  const bool withBench = league.BreakdownOptions.BreakdownSelect == kStartersAndBench;
  out.WriteLine("");
  out.WriteLine(
      "Team #" + std::to_string(team) + ": " + t.TeamName.Str() + " (Coach " + t.CoachName.Str() + ")",
      Underline::Equals);
  // The lines follow the roster's order.
  const LineUpTable lineUp = AnalyzeLineUp(state, team, roster);
  // Both sums cover the whole roster, so the bench total is printed even where the bench players
  // themselves are not.
  float starters = 0;
  float bench = 0;
  int previous = 0;
  for (int i = 1; i <= roster.Count; ++i) {
    const int id = roster[i].PlayerId;
    const PlayerRecord& player = state.Players[FindPlayerIndex(state, id)];
    const std::string abbr = PositionTable()[player.Position].Abbr.Str() + ":";
    // With the bench listed, a position's abbreviation stands only at the start of its group. A
    // starters-only report begins with the abbreviation instead, since the player who opened the
    // group may be one who is not printed.
    std::string label = withBench ? "   " : abbr;
    if (player.Position != previous) {
      previous = player.Position;
      // With TEequalWR the tight ends continue the wide receivers' group.
      label = player.Position == kPosTE && league.TEequalWR ? "   " : abbr;
    }
    const LineUpRow row = RowOfSlot(lineUp, roster, i);
    const bool started = (row.Flags & kLineUpStarted) != 0;
    std::string line = label + PlayerNameById(state, id) + NFLTeamName(state, player.NflTeam, true, false) +
                       out.ScoreToStr(row.Points, 3);
    // The mark takes the first of two closing characters, so marked and unmarked lines keep the
    // same length.
    bool marked = false;
    if (started) {
      starters += row.Points;
      if (withBench) {
        line += '*';
        marked = true;
      }
    } else {
      bench += row.Points;
      if ((row.Flags & kLineUpShouldStart) != 0) {
        line += '!';
        marked = true;
      }
    }
    line += marked ? " " : "  ";
    // A bench player left out of a starters-only report takes his
    // statistics line with him.
    if (withBench || started) {
      out.WriteLine(line);
      if (league.BreakdownOptions.BreakdownStatsDetail)
        WriteStatDetail(out, events.Of(static_cast<std::int16_t>(id)), player.Position);
    }
  }
  out.WriteLine("");
  out.WriteLine("  --> Score for Starters :" + out.ScoreToStr(starters, 3) + "  ");
  out.WriteLine("  --> Score for Bench    :" + out.ScoreToStr(bench, 3));
}

// Sorts all events into parts first and joins them afterwards, because the order on the line
// depends on the position and not on the file. Parts filled with Set keep the last event of their
// kind, while those using += collect several.
void WriteStatDetail(Report& out, std::span<const StatEvent> events, int position) {
  StatPart passing, rushing, receiving, extraPoints, returns;
  StatPart fieldGoals("  (FG:"), defense("  ("), touchdowns("  (TDs:"), twoPoint("  (2pt Conv:");
  // Remembered so that the end can tell whether any conversion was added to the opening text.
  const std::size_t twoPointStart = twoPoint.Text().size();
  int rushingYardsAllowed = 0;
  int passingYardsAllowed = 0;
  bool anyEvent = false;
  bool anyFieldGoal = false;
  bool anyTouchdown = false;

  for (const StatEvent& e : events) {
    // Set for every kind, even one the switch ignores, so such a player still gets a line.
    anyEvent = true;
    const std::string v = N(e.Value);
    const auto touchdown = [&](std::string_view prefix) {
      // A 12-yard passing and a 3-yard rushing touchdown collect as " P12, R3," and close as "
      // (TDs: P12, R3)".
      touchdowns += std::string(prefix) + v + ",";
      anyTouchdown = true;
    };
    switch (e.Kind) {
      case StatEventKind::PassingTd:
        touchdown(" P");
        break;
      case StatEventKind::Passing:
        // The order is B6, B5, B7, yards: 20, 31, 1 and 240 print as "(Pass: 20-31-1-240)".
        passing.Set("  (Pass: " + N(e.B6) + "-" + N(e.B5) + "-" + N(e.B7) + "-" + v + ")");
        break;
      case StatEventKind::RushingTd:
        touchdown(" R");
        break;
      case StatEventKind::Rushing:
        rushing.Set("  (Rush: " + N(e.B5) + "-" + v + ")");
        break;
      case StatEventKind::ReceivingTd:
        touchdown(" C");
        break;
      case StatEventKind::Receiving:
        receiving.Set("  (Rec: " + N(e.B5) + "-" + v + ")");
        break;
      case StatEventKind::DefenseRushing:
        defense += N(e.B5) + " Int, " + N(e.B6) + " FR, " + N(e.B7) + " Sak, ";
        // Yards are kept as numbers and not appended here, so they end the line together whichever
        // of the two defense events comes first.
        rushingYardsAllowed = e.Value;
        break;
      case StatEventKind::DefensePassing:
        defense += N(e.B6) + " Saf, " + N(e.B5) + "/" + N(e.B7) + " PA, ";
        passingYardsAllowed = e.Value;
        break;
      case StatEventKind::DefensiveTd:
      case StatEventKind::SpecialTeamsTd:
        touchdown("");
        break;
      case StatEventKind::FieldGoal:
        fieldGoals += " " + v + ",";  // a missed kick has its distance negative
        anyFieldGoal = true;
        break;
      case StatEventKind::ExtraPoints:
        extraPoints += "  (Extra Points: " + N(e.B5) + "/" + N(e.B5 + e.B6) + ")";
        break;
      case StatEventKind::SpecialTeams: {
        std::string text = "  (Return Yardage: " + v;
        if (e.B5 != 0 || e.B6 != 0) text += ",  2-pt Conversions: " + N(e.B5) + "/" + N(e.B5 + e.B6);
        returns.Set(text + ")");
        break;
      }
      case StatEventKind::PuntReturnTd:
        touchdown(" PR");
        break;
      case StatEventKind::KickoffReturnTd:
        touchdown(" KR");
        break;
      case StatEventKind::TwoPointConversions:
        // Counts of 0 are skipped: B5 = 1 and B7 = 2 give "Pass(1)Catch(2)" and the closing
        // bracket.
        if (e.B5 > 0) twoPoint += "Pass(" + N(e.B5) + ")";
        if (e.B6 > 0) twoPoint += "Rush(" + N(e.B6) + ")";
        if (e.B7 > 0) twoPoint += "Catch(" + N(e.B7) + ")";
        twoPoint += ")";
        break;
      default:
        break;
    }
  }
  if (!anyEvent) return;

  std::string line = "  ";
  // Parts a position does not name are dropped, such as a field goal by anyone but a kicker.
  // Touchdowns and two-point conversions follow for all positions.
  switch (position) {
    case kPosQB:
      line += passing.Text() + rushing.Text() + receiving.Text();
      break;
    case kPosRB:
      line += rushing.Text() + receiving.Text() + passing.Text();
      break;
    case kPosWR:
    case kPosTE:
      line += receiving.Text() + rushing.Text() + passing.Text();
      break;
    case kPosK:
      line += extraPoints.Text();
      if (anyFieldGoal) line += fieldGoals.Closed();
      break;
    case kPosST:
      line += returns.Text();
      break;
    case kPosD:
      // The yards and the closing bracket are joined on outside the StatPart, so its 60-character
      // limit cannot cut them off.
      line += defense.Text() + N(rushingYardsAllowed) + " RYA, " + N(passingYardsAllowed) + " PYA)";
      break;
    default:
      break;
  }
  if (anyTouchdown) line += touchdowns.Closed();
  // Only when a count was added: more than the start and one ")".
  if (twoPoint.Text().size() > twoPointStart + 1) line += twoPoint.Text();
  out.WriteLine(line);
}

}  // namespace
}  // namespace vexa
