#include "reports/WeeklyResultsReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "reports/ReportOutput.h"

namespace vexa {
namespace {

// TeamLabel values.
constexpr int kLabelTeamName = 0;
constexpr int kLabelCoachName = 1;
constexpr int kLabelTeamCode = 2;
constexpr int kLabelTeamNumber = 3;

// The highest and lowest of a run of week scores start beyond any score, so
// that a run without a counted week is recognisable and shown as 0.
constexpr float kNoHighest = -9999;
constexpr float kNoLowest = 10000;

struct Tally {
  float total = 0;
  float highest = kNoHighest;
  float lowest = kNoLowest;
  int weeks = 0;

  void Add(float points) {
    total += points;
    if (points > highest) highest = points;
    if (points < lowest) lowest = points;
    ++weeks;
  }
  float Highest() const { return highest == kNoHighest ? 0 : highest; }
  float Lowest() const { return lowest == kNoLowest ? 0 : lowest; }
  float Average() const { return weeks == 0 ? 0 : total / static_cast<float>(weeks); }
};

// A team's points scored and allowed over weeks 1..the current week. The
// weeks scored count only with an opponent unless `everyWeekScores`; the
// weeks allowed count only with an opponent.
struct TeamWeeks {
  Tally scored;
  Tally allowed;
};

TeamWeeks CountWeeks(const State& state, int team, bool everyWeekScores) {
  TeamWeeks t;
  for (int w = 1; w <= state.CurrentWeek; ++w) {
    const WeekScore& s = state.Doc.WeekScores.At(w, team);
    if (s.Opponent != 0 || everyWeekScores) t.scored.Add(s.Points);
    if (s.Opponent != 0) t.allowed.Add(s.OppPoints);
  }
  return t;
}

std::string Label(const State& state, int team) {
  const TeamRecord& t = state.Doc.League.Teams[team];
  switch (state.Doc.League.ResultsOptions.TeamLabel) {
    case kLabelTeamName:
      return t.TeamName.Str();
    case kLabelCoachName:
      return t.CoachName.Str();
    case kLabelTeamCode:
      return t.TeamCode.Str();
    case kLabelTeamNumber:
      return IntToStrW(team, 2);
    default:
      return "";
  }
}

int LabelWidth(const State& state) {
  const int label = state.Doc.League.ResultsOptions.TeamLabel;
  if (label == kLabelTeamNumber) return 2;
  if (label < kLabelTeamName || label > kLabelTeamCode) return 0;
  std::size_t width = 0;
  for (int t = 1; t <= state.Doc.League.NumTeams; ++t) width = std::max(width, Label(state, t).size());
  return static_cast<int>(width);
}

// A column of the total-points layouts: right-aligned in `width`, and always
// with a blank before it, so that a value or label wider than its column
// pushes the rest of the row along instead of running into its neighbour.
std::string Column(const std::string& text, int width) {
  const int blanks = std::max(1, width - static_cast<int>(text.size()));
  return RepeatChar(' ', blanks) + text;
}

// A whole number as a column: the total-points layouts have fixed heads,
// which decimals would not fit under.
std::string Whole(float value, int width) {
  return Column(RealToStrW(value, 0, 0), width);
}

// The run of equal results that the team's last game ends ("W3", "L1",
// "T2"), weeks without a game not breaking it; "-" before the first game.
std::string Streak(const State& state, int team) {
  char last = 0;
  int run = 0;
  for (int w = 1; w <= state.CurrentWeek; ++w) {
    const WeekScore& s = state.Doc.WeekScores.At(w, team);
    if (s.Opponent == 0) continue;
    const char result = s.Points > s.OppPoints ? 'W' : s.Points < s.OppPoints ? 'L' : 'T';
    run = result == last ? run + 1 : 1;
    last = result;
  }
  return run == 0 ? "-" : std::string(1, last) + std::to_string(run);
}

// The label of the team's opponent in next week's schedule; "-" when it has
// none or the season is over.
std::string NextOpponent(const State& state, int team) {
  const int next = state.CurrentWeek + 1;
  if (next > kMaxWeeks) return "-";
  const auto& games = state.Doc.League.Schedule[next];
  int opponent = 0;
  for (int g = 1; g <= state.Doc.League.NumTeams / 2; ++g) {
    if (games[g].HomeTeam == team)
      opponent = games[g].AwayTeam;
    else if (games[g].AwayTeam == team)
      opponent = games[g].HomeTeam;
  }
  return opponent == 0 ? "-" : Label(state, opponent);
}

void WriteHeadings(const State& state, Report& out, int labelWidth) {
  const ResultsReportOptions& options = state.Doc.League.ResultsOptions;
  switch (state.Doc.League.CompetitionType) {
    case CompetitionTypeCode::HeadToHead: {
      const std::string lead = RepeatChar(' ', labelWidth + 1);
      std::string line = lead + "  Record   ";
      if (options.ShowPointsFor) line += "Points For    ";
      if (options.ShowPointsAgainst) line += "Points Against";
      out.WriteLine(line);
      const std::string heads = out.PadRight("Tot", 4) + out.PadRight("Max", 4) + out.PadRight("Min", 4);
      line = lead + "  W  L  T  ";
      if (options.ShowPointsFor) line += heads;
      if (options.ShowPointsAgainst) line += heads;
      out.WriteLine(line);
      const int extra = out.DecimalScoring() ? 9 : 0;
      line = lead + " ========  ";
      if (options.ShowPointsFor) line += RepeatChar('=', 11 + extra);
      if (options.ShowPointsAgainst) line += RepeatChar('=', 10 + extra);
      out.WriteLine(line);
      break;
    }
    case CompetitionTypeCode::TotalPoints:
      out.WriteLine("Tm   Total Avg Max Min");
      out.WriteLine("==   =================");
      break;
    case CompetitionTypeCode::TotalPointsPlusHeadToHead:
      out.WriteLine("Tm    Points For      Record   Points Against  Margin   Current   Next   ");
      out.WriteLine(" #  Tot Avg Max Min   W  L  T  Tot Avg Max Min Win Los  Streak    Victim ");
      out.WriteLine("==  ===============  ========  =============== =======  ========  =======");
      break;
    default:
      break;
  }
}

// One standings row. The columns of the total-points layouts end under the
// last letter of their heads when teams are labelled by number.
void WriteRow(const State& state, Report& out, const StandingsRow& row, int labelWidth) {
  const ResultsReportOptions& options = state.Doc.League.ResultsOptions;
  const int team = row.Team;
  const std::string label = Label(state, team);
  switch (state.Doc.League.CompetitionType) {
    case CompetitionTypeCode::HeadToHead: {
      const TeamWeeks weeks = CountWeeks(state, team, false);
      std::string line = PadToWidth(label, labelWidth + 1);
      line += IntToStrW(row.Wins, 3) + IntToStrW(row.Losses, 3) + IntToStrW(row.Ties, 3) + " ";
      const auto points = [&out](const Tally& t) {
        return out.ScoreToStr(t.total, 4) + out.ScoreToStr(t.Highest(), 4) + out.ScoreToStr(t.Lowest(), 4);
      };
      if (options.ShowPointsFor) line += points(weeks.scored);
      if (options.ShowPointsAgainst) line += points(weeks.allowed);
      out.WriteLine(line);
      break;
    }
    case CompetitionTypeCode::TotalPoints: {
      const Tally scored = CountWeeks(state, team, true).scored;
      out.WriteLine(PadToWidth(label, labelWidth + 1) + Whole(scored.total, 7) + Whole(scored.Average(), 4) +
                    Whole(scored.Highest(), 4) + Whole(scored.Lowest(), 4));
      break;
    }
    case CompetitionTypeCode::TotalPointsPlusHeadToHead: {
      const TeamWeeks weeks = CountWeeks(state, team, true);
      const auto points = [](const Tally& t) {
        return Whole(t.total, 5) + Whole(t.Average(), 4) + Whole(t.Highest(), 4) + Whole(t.Lowest(), 4);
      };
      const auto count = [](int value, int width) { return Column(std::to_string(value), width); };
      out.WriteLine(PadToWidth(label, labelWidth) + points(weeks.scored) + count(row.Wins, 4) +
                    count(row.Losses, 3) + count(row.Ties, 3) + points(weeks.allowed) +
                    Whole(row.WinMargin, 4) + Whole(row.LossMargin, 4) + Column(Streak(state, team), 8) +
                    Column(NextOpponent(state, team), 10));
      break;
    }
    default:
      out.WriteLine(label);
      break;
  }
}

}  // namespace

void ReportWeeklyResults(const State& state, Report& out) {
  out.Open();
  const ResultsReportOptions& options = state.Doc.League.ResultsOptions;
  if (options.PrintWeeklyScores) WriteWeekResults(state, out);
  if (options.PrintStandings) {
    out.WriteLine("");
    WriteStandings(state, out);
  }
  out.Close();
}

void WriteWeekResults(const State& state, Report& out) {
  const LeagueRecord& league = state.Doc.League;
  const int week = state.CurrentWeek;
  out.WriteLine(league.LeagueName.Str() + " Results for WEEK #" + std::to_string(week), Underline::Dashes);
  if (!PlaysHeadToHead(league.CompetitionType)) return;
  const auto& games = league.Schedule[week];
  for (int g = 1; g <= league.NumTeams / 2; ++g) {
    const int home = games[g].HomeTeam;
    if (home == 0) continue;
    const WeekScore& h = state.Doc.WeekScores.At(week, home);
    const int away = h.Opponent;
    if (away == 0) continue;
    const WeekScore& a = state.Doc.WeekScores.At(week, away);
    out.WriteLine(FantasyTeamName(state, home, true) + " (" + out.ScoreToStr(h.Points, 2) + ")  " +
                  FantasyTeamName(state, away, true) + " (" + out.ScoreToStr(a.Points, 2) + ")");
  }
}

void WriteStandings(const State& state, Report& out) {
  const LeagueRecord& league = state.Doc.League;
  out.WriteLine(league.LeagueName.Str() + " Standings after WEEK #" + std::to_string(state.CurrentWeek),
                Underline::Dashes);
  const int labelWidth = LabelWidth(state);
  const int divisions = league.NumDivisions;
  // A block without a name when `name` is null.
  const auto block = [&](const std::string* name, auto inBlock) {
    out.WriteLine("");
    if (name != nullptr) out.WriteLine(*name, Underline::Dashes);
    WriteHeadings(state, out, labelWidth);
    for (int i = 1; i <= league.NumTeams; ++i) {
      const StandingsRow& row = state.Standings[i];
      if (inBlock(league.Teams[row.Team].Division)) WriteRow(state, out, row, labelWidth);
    }
  };
  for (int d = 1; d <= divisions; ++d) {
    const std::string name = league.DivisionNames[d].Str();
    block(divisions > 1 ? &name : nullptr, [d](int division) { return division == d; });
  }
  // A team of none of the league's divisions would be in no block at all.
  const auto outside = [divisions](int division) { return division < 1 || division > divisions; };
  bool anyOutside = false;
  for (int t = 1; t <= league.NumTeams; ++t) anyOutside = anyOutside || outside(league.Teams[t].Division);
  if (anyOutside) block(nullptr, outside);
  out.WriteLine("");
}

}  // namespace vexa
