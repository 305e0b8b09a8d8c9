/*
 * Produces the events of a whole season, grouped by week. The current season replays the real
 * games and fits a scoring plan to each known score; earlier seasons get a generated schedule and
 * random scoring. Either way BuildSeasonStats plays each game with the depth charts of the two
 * teams and appends its events to the week's list.
 */
#include "sampledata/Seasons.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "sampledata/Season1995.h"
#include "sampledata/Teams.h"

namespace vexa::sampledata {
namespace {

// An even number, so byes in full groups leave an even number of clubs to pair when the league
// itself is even.
constexpr int kClubsPerByeWeek = 4;
constexpr int kMostMeetings = 2;  // division rivals meet twice

// Pairs the clubs of one week, avoiding a third meeting of any pair.
std::vector<std::pair<int, int>> PairWeek(std::vector<int> clubs,
                                          const std::map<std::pair<int, int>, int>& met, Random& random) {
  // Tries up to 200 random orders and keeps the one with the fewest pairs that have already met
  // twice, stopping at the first with none. If no such order turns up, the best one is used, third
  // meetings included.
  std::vector<std::pair<int, int>> best;
  int bestRepeats = 1 << 30;
  for (int attempt = 0; attempt < 200 && bestRepeats > 0; ++attempt) {
    random.Shuffle(clubs);
    std::vector<std::pair<int, int>> pairs;
    int repeats = 0;
    // Neighbours in the shuffled list play each other; with an odd count the last club gets no
    // game.
    for (std::size_t i = 0; i + 1 < clubs.size(); i += 2) {
      pairs.emplace_back(clubs[i], clubs[i + 1]);
      // The smaller number goes first, so a pair has one key whichever club is listed first.
      const auto it = met.find(std::minmax(clubs[i], clubs[i + 1]));
      if (it != met.end() && it->second >= kMostMeetings) ++repeats;
    }
    if (repeats < bestRepeats) {
      bestRepeats = repeats;
      best = pairs;
    }
  }
  return best;
}

}  // namespace

int WeeksInSeason(int season) {
  return season == 93 ? 18 : 17;
}

std::vector<ScheduledGame> GenerateSchedule(int season, Random& random) {
  const std::vector<int> clubs = TeamsOfSeason(season);
  const int weeks = WeeksInSeason(season);
  // Each club is meant to play 16 games, and the remaining weeks are its byes: two in season 93,
  // otherwise one.
  const int byes = weeks - 16;
  const int firstByeWeek = byes == 1 ? 4 : 3;

  std::map<int, std::set<int>> byeClubs;  // week -> clubs off
  for (int round = 0; round < byes; ++round) {
    std::vector<int> order = clubs;
    random.Shuffle(order);
    const int weeksPerRound = static_cast<int>(order.size()) / kClubsPerByeWeek;
    for (std::size_t i = 0; i < order.size(); ++i) {
      // Each round deals the shuffled clubs out in fours over consecutive weeks. With 28 clubs and
      // two rounds, the first covers weeks 3 to 9 and the second weeks 10 to 16.
      byeClubs[firstByeWeek + round * weeksPerRound + static_cast<int>(i) / kClubsPerByeWeek].insert(
          order[i]);
    }
  }

  std::vector<ScheduledGame> games;
  std::map<std::pair<int, int>, int> met;
  std::map<std::pair<int, int>, int> lastHome;
  for (int week = 1; week <= weeks; ++week) {
    std::vector<int> playing;
    for (int c : clubs) {
      if (!byeClubs[week].count(c)) playing.push_back(c);
    }
    for (auto [a, b] : PairWeek(playing, met, random)) {
      const auto key = std::minmax(a, b);
      int home = random.Percent(50) ? a : b;
      // A rematch goes to the other club's field. The coin above is tossed even then, so each game
      // uses one draw here.
      if (auto it = lastHome.find(key); it != lastHome.end()) home = it->second == a ? b : a;
      lastHome[key] = home;
      ++met[key];
      games.push_back({week, home == a ? b : a, home});
    }
  }
  return games;
}

std::vector<std::vector<Event>> BuildSeasonStats(int season, const PlayerDatabase& db, Random& random) {
  std::map<int, DepthChart> charts;
  for (int team : TeamsOfSeason(season)) charts.emplace(team, BuildDepthChart(db, team, season));
  const bool twoPoint = season >= 94;

  std::vector<std::vector<Event>> weeks;
  auto play = [&](int week, int away, int home, const ScoringPlan& awayPlan, const ScoringPlan& homePlan) {
    // Grows the list to the highest week played so far; a skipped week would stay as an empty
    // entry.
    if (static_cast<int>(weeks.size()) < week) weeks.resize(static_cast<std::size_t>(week));
    // The pointers into charts stay valid because the map is filled before the first game and not
    // changed afterwards. A team outside TeamsOfSeason makes at() throw.
    const auto events = PlayGame({&charts.at(away), awayPlan}, {&charts.at(home), homePlan}, random);
    auto& out = weeks[static_cast<std::size_t>(week - 1)];
    out.insert(out.end(), events.begin(), events.end());
  };

  if (season == kCurrentSeason) {
    for (const RealGame& g : Season1995Games()) {
      play(g.week, g.awayTeam, g.homeTeam, PlanForScore(g.awayScore, twoPoint, random),
           PlanForScore(g.homeScore, twoPoint, random));
    }
  } else {
    for (const ScheduledGame& g : GenerateSchedule(season, random)) {
      play(g.week, g.awayTeam, g.homeTeam, RandomPlan(twoPoint, random), RandomPlan(twoPoint, random));
    }
  }
  // Checked once all games are in, since several games share a week's list.
  for (std::size_t w = 0; w < weeks.size(); ++w) {
    if (weeks[w].size() > static_cast<std::size_t>(kMaxEventsPerWeek)) {
      throw std::logic_error("season " + std::to_string(season) + " week " + std::to_string(w + 1) + " has " +
                             std::to_string(weeks[w].size()) + " events");
    }
  }
  return weeks;
}

}  // namespace vexa::sampledata
