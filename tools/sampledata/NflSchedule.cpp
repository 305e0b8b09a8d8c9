#include "sampledata/NflSchedule.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "sampledata/Season1995.h"
#include "sampledata/Teams.h"

namespace vexa::sampledata {
namespace {

constexpr int kDetroit = 22;

struct Kickoff {
  const RealGame* game;
  int hour;
};

// Plausible kickoff hours (eastern time, hours after noon): Sunday 1 pm, or
// 4 pm at the western clubs, and the week's last Sunday game at night;
// Monday night 9 pm; Thursday night 8 pm, but on Thanksgiving Detroit's game
// at 12:30 (whole hours: noon) and the other at 4 pm; Saturday's games at
// 12:30 and 4 pm in turn.
std::vector<Kickoff> KickoffsOfWeek(const std::vector<const RealGame*>& games) {
  const RealGame* lastSunday = nullptr;
  int thursdays = 0;
  for (const RealGame* g : games) {
    if (g->dayCode == kSunday) lastSunday = g;
    if (g->dayCode == kThursday) ++thursdays;
  }
  std::vector<Kickoff> out;
  int saturdayGames = 0;
  for (const RealGame* g : games) {
    int hour = 1;
    switch (g->dayCode) {
      case kSunday:
        hour = g == lastSunday ? 8 : PlaysLateSundayAtHome(g->homeTeam) ? 4 : 1;
        break;
      case kMonday:
        hour = 9;
        break;
      case kThursday:
        hour = thursdays < 2 ? 8 : g->homeTeam == kDetroit ? 0 : 4;
        break;
      case kSaturday:
        hour = saturdayGames++ % 2 == 0 ? 0 : 4;
        break;
      default:
        throw std::logic_error("unexpected game day");
    }
    out.push_back({g, hour});
  }
  return out;
}

}  // namespace

std::array<WeekSlots, kScheduleWeeks> BuildNflSchedule() {
  std::array<WeekSlots, kScheduleWeeks> weeks{};
  for (int week = 1; week <= kLastRegularWeek; ++week) {
    std::vector<const RealGame*> games;
    for (const RealGame& g : Season1995Games()) {
      if (g.week == week) games.push_back(&g);
    }
    std::vector<Kickoff> kickoffs = KickoffsOfWeek(games);
    std::stable_sort(kickoffs.begin(), kickoffs.end(), [](const Kickoff& a, const Kickoff& b) {
      return std::tie(a.game->month, a.game->day, a.hour) < std::tie(b.game->month, b.game->day, b.hour);
    });

    WeekSlots& slots = weeks[static_cast<std::size_t>(week - 1)];
    std::array<bool, kTeamCount + 1> plays{};
    std::size_t n = 0;
    for (const Kickoff& k : kickoffs) {
      const RealGame& g = *k.game;
      slots.at(n++) = {g.homeTeam, g.homeScore, g.awayTeam, g.awayScore, g.dayCode, k.hour};
      plays[static_cast<std::size_t>(g.homeTeam)] = plays[static_cast<std::size_t>(g.awayTeam)] = true;
    }
    std::vector<int> off;
    for (int t = 1; t <= kTeamCount; ++t) {
      if (!plays[static_cast<std::size_t>(t)]) off.push_back(t);
    }
    for (std::size_t i = 0; i + 1 < off.size(); i += 2) {
      slots.at(n++) = {off[i], 0, off[i + 1], 0, kOpenDate, 0};
    }
    if (n != kSlotsPerWeek) throw std::logic_error("a week of 1995 does not name every club once");
  }
  return weeks;
}

}  // namespace vexa::sampledata
