#include "sampledata/Teams.h"

#include <array>
#include <stdexcept>

namespace vexa::sampledata {
namespace {

constexpr std::array<std::string_view, kTeamCount> kNames{
    "Buffalo Bills",        "Indianapolis Colts",  "Miami Dolphins",     "New England Patriots",
    "New York Jets",        "Cincinnati Bengals",  "Cleveland Browns",   "Houston Oilers",
    "Jacksonville Jaguars", "Pittsburgh Steelers", "Denver Broncos",     "Kansas City Chiefs",
    "Oakland Raiders",      "San Diego Chargers",  "Seattle Seahawks",   "Dallas Cowboys",
    "New York Giants",      "Philadelphia Eagles", "Arizona Cardinals",  "Washington Redskins",
    "Chicago Bears",        "Detroit Lions",       "Green Bay Packers",  "Minnesota Vikings",
    "Tampa Bay Buccaneers", "Atlanta Falcons",     "Carolina Panthers",  "St. Louis Rams",
    "New Orleans Saints",   "San Francisco 49ers"};

}  // namespace

std::string_view TeamName(int team) {
  if (team < 1 || team > kTeamCount) throw std::out_of_range("NFL team number");
  return kNames[static_cast<std::size_t>(team - 1)];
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
