/*
 * Builds the NFL team table from constants that hold just the full name, abbreviation and division
 * text. City, nickname, conference and division code are cut out of those texts by position, so
 * the spelling and spacing of the constants matter. Callers of NflTeamTable() share one table,
 * built on first use.
 */
#include "engine/NflTeams.h"

#include <array>
#include <string>
#include <string_view>

namespace vexa {
namespace {

struct TeamConstants {
  std::string_view fullName;
  std::string_view abbr;
  std::string_view division;
};

// Row r is team r + 1, so the order here fixes the team numbers: Buffalo in row 0 is team 1.
constexpr std::array<TeamConstants, kNflTeamCount> kTeams = {{
    {"Buffalo Bills", "BUF", "AFC EAST"},           {"Indianapolis Colts", "IND", "AFC EAST"},
    {"Miami Dolphins", "MIA", "AFC EAST"},          {"New England Patriots", "NE ", "AFC EAST"},
    {"New York Jets", "NYJ", "AFC EAST"},           {"Cincinnati Bengals", "CIN", "AFC CENTRAL"},
    {"Cleveland Browns", "CLE", "AFC CENTRAL"},     {"Houston Oilers", "HOU", "AFC CENTRAL"},
    {"Jacksonville Jaguars", "JAC", "AFC CENTRAL"}, {"Pittsburgh Steelers", "PIT", "AFC CENTRAL"},
    {"Denver Broncos", "DEN", "AFC WEST"},          {"Kansas City Chiefs", "KC ", "AFC WEST"},
    {"Oakland Raiders", "OAK", "AFC WEST"},         {"San Diego Chargers", "SD ", "AFC WEST"},
    {"Seattle Seahawks", "SEA", "AFC WEST"},        {"Dallas Cowboys", "DAL", "NFC EAST"},
    {"New York Giants", "NYG", "NFC EAST"},         {"Philadelphia Eagles", "PHI", "NFC EAST"},
    {"Arizona Cardinals", "ARI", "NFC EAST"},       {"Washington Redskins", "WAS", "NFC EAST"},
    {"Chicago Bears", "CHI", "NFC CENTRAL"},        {"Detroit Lions", "DET", "NFC CENTRAL"},
    {"Green Bay Packers", "GB ", "NFC CENTRAL"},    {"Minnesota Vikings", "MIN", "NFC CENTRAL"},
    {"Tampa Bay Buccaneers", "TB ", "NFC CENTRAL"}, {"Atlanta Falcons", "ATL", "NFC WEST"},
    {"Carolina Panthers", "CAR", "NFC WEST"},       {"St. Louis Rams", "STL", "NFC WEST"},
    {"New Orleans Saints", "NO ", "NFC WEST"},      {"San Francisco 49ers", "SF ", "NFC WEST"},
}};

// The 1-based characters from..to of text (fewer where it is shorter).
std::string Chars(std::string_view text, std::size_t from, std::size_t to) {
  if (from < 1 || from > text.size() || to < from) return {};
  return std::string(text.substr(from - 1, to - from + 1));
}

void DeriveNames(NflTeamRecord& team) {
  const std::string full = team.FullName.Str();
  // The last blank, searched from the second-to-last character back; j is
  // 1-based and 0 when there is none.
  std::size_t j = 0;
  // p is unsigned, so the loop has to end at 1 and let p reach 0 without wrapping. Leaving out the
  // last character keeps a trailing blank from being taken as the separator.
  for (std::size_t p = full.size() >= 2 ? full.size() - 1 : 0; p >= 1; --p) {
    if (full[p - 1] == ' ') {
      j = p;
      break;
    }
  }
  // "St. Louis Rams" has its last blank at 10, which gives "St. Louis" and "Rams". Without a blank
  // the city is empty and the nickname is the whole name.
  team.City = j > 1 ? Chars(full, 1, j - 1) : std::string();
  team.Nickname = Chars(full, j + 1, full.size());
  const std::string division = team.Division.Str();
  const std::string part = Chars(division, 5, 8);
  // Characters 5 to 8 of "AFC CENTRAL" are "CENT", which matches neither test and so gives 1.
  team.DivisionCode = part == "EAST" ? 0 : part == "WEST" ? 2 : 1;
  team.Conference = Chars(division, 1, 3) == "AFC" ? 0 : 1;
}

}  // namespace

NflTeamTableArray BuildNflTeamTable() {
  NflTeamTableArray table;
  // Team 0 does not pass through DeriveNames, which would turn "None" into conference 1 and leave
  // a single blank as the nickname.
  NflTeamRecord& none = table[0];
  none.FullName = "(none)  ";
  none.Abbr = "---";
  none.Conference = 0;
  none.DivisionCode = 1;
  none.Nickname = "(none)";
  none.Division = "None";
  for (int t = 1; t <= kNflTeamCount; ++t) {
    const TeamConstants& c = kTeams[static_cast<std::size_t>(t - 1)];
    NflTeamRecord& team = table[t];
    team.FullName = c.fullName;
    team.Abbr = c.abbr;
    team.Division = c.division;
    DeriveNames(team);
  }
  return table;
}

const NflTeamTableArray& NflTeamTable() {
  static const NflTeamTableArray kTable = BuildNflTeamTable();
  return kTable;
}

}  // namespace vexa
