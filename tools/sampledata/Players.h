#pragma once
// The invented players of the player database: the current rosters of the 30
// teams, with careers that reach back into the earlier seasons, and retired
// players who fill the rosters of those seasons.

#include <string>
#include <vector>

#include "engine/PositionCodes.h"
#include "sampledata/Random.h"

namespace vexa::sampledata {

inline constexpr int kFirstPlayerId = 1000;
inline constexpr int kCurrentSeason = 95;
inline constexpr int kFirstSeason = 90;

struct Player {
  int id = 0;
  int prevId = 0;    // id in the 1994 numbering; 0 for rookies and retired players
  std::string name;  // "LAST, FIRST", upper case, at most 20 characters
  int position = 0;
  int team = 0;         // 1995 team; a retired player's last team
  int formerTeam = 0;   // the team he played for through 1994, when not `team`
  int earlierTeam = 0;  // the team before that, through 1992
  int draftYear = 0;    // year he entered the league (drafted or not), minus 1900
  int draftRound = 0;   // 0: not drafted
  int draftPick = 0;
  int draftTeam = 0;
  int college = 0;  // 1-based index into the college table
  int jersey = 0;
  int height = 0;  // inches
  int weight = 0;  // pounds
  int birthYear = 0, birthMonth = 0, birthDay = 0;
  int lastSeason = kCurrentSeason;
  int talent = 0;  // 1..99: how good he is; orders the depth charts
};

struct PlayerDatabase {
  std::vector<Player> players;        // ids ascending
  std::vector<std::string> colleges;  // the college table, index 1 first
};

PlayerDatabase GeneratePlayers(Random& random);

// The team a player played for in a season (two-digit year).
int TeamInSeason(const Player& player, int season);

// Whether the player's career covers the season. Head coaches have no
// statistics and no career in this sense.
bool PlaysInSeason(const Player& player, int season);

}  // namespace vexa::sampledata
