/*
 * Composes two text documents in memory and returns each as one string; writing them out is left
 * to the caller. The preseason schedule is computed: a seeded shuffle orders the teams, a rotation
 * pairs them week by week, and a fixed calendar hands each pairing a day and a kickoff time. The
 * release notes are literal text. Both pass through the same small helpers, which end lines, pad
 * columns and centre headings.
 */
#include "sampledata/Texts.h"

#include <array>
#include <string_view>
#include <vector>

#include "sampledata/Random.h"
#include "sampledata/Teams.h"

namespace vexa::sampledata {
namespace {

// The generator starts from this constant on every call, so the shuffle and the home and away
// draws do not vary with the caller. Another value gives different pairings.
constexpr std::uint64_t kPreseasonSeed = 0x50524553454153ull;

// Ends every line with CR LF, the last one included, so results can be appended to each other
// directly. The views may point at temporaries such as the result of Centered, because they are
// copied before the calling expression ends.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// Pads on the right and never cuts: text longer than the width is returned whole and pushes the
// later columns right.
std::string Padded(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// Centres within 78 columns, rounding the left margin down: the 13 characters of "Release Notes"
// get (78 - 13) / 2 = 32 spaces. The length test also keeps the unsigned subtraction from
// wrapping; text of 78 characters or more starts at the margin.
std::string Centered(std::string_view text) {
  const std::size_t lead = text.size() < 78 ? (78 - text.size()) / 2 : 0;
  return std::string(lead, ' ') + std::string(text);
}

struct PreseasonDay {
  std::string_view heading;
  int games;
  std::array<std::string_view, 3> times;  // cycled through the day's games
};

// A preseason week runs from Friday to Monday.
struct PreseasonWeek {
  std::array<PreseasonDay, 4> days;
};

// The game counts of each week must add up to 15, half of the 30 teams, as in 4 + 8 + 2 + 1 for
// the first. A larger sum would read past the end of the week's pairings, and a smaller one would
// silently leave some unprinted. Days are printed in the order given here.
constexpr std::array<PreseasonWeek, 4> kWeeks{{
    {{{{"Friday, August 4", 4, {"7:30 pm", "8:00 pm", "7:30 pm"}},
       {"Saturday, August 5", 8, {"7:00 pm", "7:30 pm", "8:00 pm"}},
       {"Sunday, August 6", 2, {"1:00 pm", "4:00 pm", "8:00 pm"}},
       {"Monday, August 7", 1, {"9:00 pm", "9:00 pm", "9:00 pm"}}}}},
    {{{{"Friday, August 11", 3, {"7:30 pm", "8:00 pm", "7:30 pm"}},
       {"Saturday, August 12", 9, {"7:00 pm", "7:30 pm", "8:00 pm"}},
       {"Sunday, August 13", 2, {"4:00 pm", "8:00 pm", "8:00 pm"}},
       {"Monday, August 14", 1, {"9:00 pm", "9:00 pm", "9:00 pm"}}}}},
    {{{{"Friday, August 18", 4, {"7:30 pm", "8:00 pm", "7:30 pm"}},
       {"Saturday, August 19", 8, {"7:00 pm", "7:30 pm", "8:00 pm"}},
       {"Sunday, August 20", 2, {"1:00 pm", "8:00 pm", "8:00 pm"}},
       {"Monday, August 21", 1, {"9:00 pm", "9:00 pm", "9:00 pm"}}}}},
    {{{{"Thursday, August 24", 2, {"8:00 pm", "7:30 pm", "8:00 pm"}},
       {"Friday, August 25", 5, {"7:30 pm", "8:00 pm", "7:00 pm"}},
       {"Saturday, August 26", 7, {"7:00 pm", "7:30 pm", "8:00 pm"}},
       {"Sunday, August 27", 1, {"8:00 pm", "8:00 pm", "8:00 pm"}}}}},
}};

// Columns are 4 for the indent, 22 for each name, 4 for the separator and 8 for the time, 60 in
// all. Times are right-aligned, so "7:30 pm" gets one leading space and lines up with "12:00 pm".
std::string GameLine(int away, int home, bool neutral, std::string_view time) {
  std::string line =
      "    " + Padded(TeamName(away), 22) + (neutral ? "vs  " : "at  ") + Padded(TeamName(home), 22);
  if (time.size() < 8) line.append(8 - time.size(), ' ');
  return line + std::string(time);
}

}  // namespace

std::string PreseasonScheduleText() {
  std::string text = Lines({
      "",
      Centered("1995 NFL PRESEASON SCHEDULE"),
      Centered("SAMPLE DATA - generated for VEXA for Windows, not the official schedule"),
      "",
      "  All times are eastern.",
      "",
      "HALL OF FAME GAME (Canton, Ohio)",
      "  Saturday, July 29",
      GameLine(kCarolina, kJacksonville, true, "12:00 pm"),
  });

  // Four rounds of a round robin (circle method) on a shuffled order of the
  // 30 teams, so no pair meets twice.
  Random random(kPreseasonSeed);
  std::vector<int> order = TeamsOfSeason(95);
  // The shuffle has to come before the home and away draws, since both take from the same
  // generator; moving or adding a draw changes everything after it.
  random.Shuffle(order);
  const std::size_t n = order.size();
  for (std::size_t w = 0; w < kWeeks.size(); ++w) {
    std::vector<std::pair<int, int>> games;
    // The last team in the shuffled order stays put and meets order[w], while the other 29 rotate
    // around it. This needs an even number of teams.
    games.emplace_back(order[n - 1], order[w]);
    for (std::size_t k = 1; k < n / 2; ++k) {
      // Positions equally far either side of w meet, modulo 29. In the first week these are 1-28,
      // 2-27 and so on to 14-15, which with 29-0 uses every team once. Adding n - 1 before
      // subtracting k keeps the unsigned index from wrapping.
      games.emplace_back(order[(w + k) % (n - 1)], order[(w + n - 1 - k) % (n - 1)]);
    }
    text += Lines({"", "WEEK " + std::to_string(w + 1)});
    // Runs on through all the days of the week, whereas i restarts with each day, so the pairings
    // are dealt out in sequence.
    std::size_t g = 0;
    for (const PreseasonDay& day : kWeeks[w].days) {
      text += Lines({"  " + std::string(day.heading)});
      for (int i = 0; i < day.games; ++i, ++g) {
        // The binding is a copy, so the swap below affects only the printed line and not the list
        // of pairings.
        auto [a, b] = games[g];
        if (random.Percent(50)) std::swap(a, b);
        // With three times, the fourth game of a day takes the first time again.
        const std::string_view time = day.times[static_cast<std::size_t>(i) % day.times.size()];
        text += Lines({GameLine(a, b, false, time)});
      }
    }
  }
  text += Lines({"", "  The regular season opens on Sunday, September 3."});
  return text;
}

// Nothing here is derived from the program: file names, limits and menu paths are typed in and
// have to be updated by hand when those change. Lines does not wrap, so each literal must itself
// stay within the 80 columns.
std::string ReleaseNotesText() {
  return Lines({
      "",
      Centered("VEXA for Windows - 1995 Season"),
      Centered("Release Notes"),
      "",
      "WHAT THE PROGRAM DOES",
      "",
      "  VEXA for Windows is the commissioner's tool for running a fantasy football",
      "  league through the 1995 NFL season: up to 20 fantasy teams and 21 fantasy",
      "  weeks. With it you set the league up (teams and owners, divisions, the",
      "  positions in use, roster and starter limits, the head-to-head schedule and",
      "  the scoring rules), hold the draft with its pick clock, record the weekly",
      "  roster moves (keepers, pick-ups, drops, injured reserve, the protected pool",
      "  and trades), keep the kitty, set each team's starting line-up, and print",
      "  the league and NFL reports: scores and standings, line-ups, rosters,",
      "  transactions, schedules, the kitty, draft lists, NFL schedules and rosters,",
      "  rookies, player profiles and player statistics.",
      "",
      "THE NFL DATA THAT COMES WITH THE PROGRAM",
      "",
      "  The NFL files in the program directory are SAMPLE DATA generated for this",
      "  edition:",
      "",
      "    NFLINFO.F95           the 1995 NFL schedule and the college names",
      "    PLAYERS.F95           the player database",
      "    STATS95.F95           the weekly statistics of 1995, weeks 1 to 21",
      "    STATS90.F95 to        the statistics of the seasons 1990 to 1994, for",
      "    STATS94.F95           the player statistics report",
      "    FFLINFO.F95           the standard fantasy schedules for 4 to 16 teams",
      "    PRESEAS.F95           a 1995 preseason schedule",
      "",
      "  The 1995 season is the real one: every regular-season game on its real",
      "  day with its real final score, and in the statistics the play-off games",
      "  as NFL weeks 18 to 21 (wild card, divisional play-offs, conference",
      "  championships and the Super Bowl). Everything else is invented: the",
      "  players and their names, colleges and draft data, every individual and",
      "  team statistic, the schedules of the seasons 1990 to 1994 and the",
      "  preseason schedule. The statistics of each game add up to its final",
      "  score, so a week's fantasy results look like a real week's. Kickoff",
      "  times are plausible, not the real ones.",
      "",
      "STARTING A LEAGUE",
      "",
      "  1. File, New creates an empty league.",
      "  2. League, Setup League: enter the Basic Information (league name,",
      "     commissioner, number of teams, length of the regular season, type",
      "     of competition), then the Teams, Divisions, Positions and Starters.",
      "  3. League, Setup League, Schedule: the Standard button fills the regular",
      "     season from the standard schedule for your number of teams.",
      "  4. Scoring, Use Standard picks one of the standard scoring systems; the",
      "     Scoring menu lets you change any rule afterwards.",
      "  5. League, Setup/Edit Draft: set up the draft rounds and the draft order,",
      "     then League, Draft Players holds the draft in fantasy week 1.",
      "  6. File, Save writes the league. Each week set the starting line-ups",
      "     (Players, Starters), record the roster moves, and run Fantasy,",
      "     Scores/Standings for the week's results; League, Next Week moves on.",
      "",
      "WHAT THE PROGRAM DOES NOT DO",
      "",
      "  - It does not fetch or import NFL statistics: the weekly statistics are",
      "    those of the files above, and File, Update Stats only shows a notice.",
      "  - Commissioner Notes, Manual Scores, Scoring Teams, Consolidate, History",
      "    and All Stars are not available yet; they show \"Under Construction\".",
      "  - The NFL schedule reports cover the regular season only; the play-off",
      "    weeks show a note instead of a schedule.",
      "  - It runs one league at a time for one user; it does not share a league",
      "    over a network.",
      "  - Printed reports have no page headers, page numbers or margins of their",
      "    own.",
      "",
  });
}

}  // namespace vexa::sampledata
