/*
 * Answers questions about clubs by team number: full names from the engine's table, the clubs of a
 * season, and which teams host late on Sundays.
 */
#include "sampledata/Teams.h"

#include <stdexcept>

#include "engine/NflTeams.h"

namespace vexa::sampledata {

std::string TeamName(int team) {
  // The number indexes the table directly, without a shift to zero-based, so 0 and 31 throw.
  if (team < 1 || team > kTeamCount) throw std::out_of_range("NFL team number");
  return NflTeamTable()[team].FullName.Str();
}

std::vector<int> TeamsOfSeason(int season) {
  std::vector<int> teams;
  for (int t = 1; t <= kTeamCount; ++t) {
    if (TeamExisted(t, season)) teams.push_back(t);
  }
  return teams;
}

bool PlaysLateSundayAtHome(int team) {
  switch (team) {
    case 11:  // Denver
    case 13:  // Oakland
    case 14:  // San Diego
    case 15:  // Seattle
    case 19:  // Arizona
    case 30:  // San Francisco
      return true;
    default:
      return false;
  }
}

}  // namespace vexa::sampledata
