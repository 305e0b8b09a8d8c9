#pragma once
// The NFL teams by their numbers in the program's NFL team table.

#include <string>
#include <vector>

namespace vexa::sampledata {

inline constexpr int kTeamCount = 30;
inline constexpr int kJacksonville = 9;
inline constexpr int kCarolina = 27;

// Full club name of team 1..30.
std::string TeamName(int team);

// Jacksonville and Carolina joined the league in 1995.
inline bool TeamExisted(int team, int season) {
  return season >= 95 || (team != kJacksonville && team != kCarolina);
}

// The teams of a season in team-number order.
std::vector<int> TeamsOfSeason(int season);

// Teams west of the central time zone, whose Sunday home games kick off in
// the late afternoon (eastern time).
bool PlaysLateSundayAtHome(int team);

}  // namespace vexa::sampledata
