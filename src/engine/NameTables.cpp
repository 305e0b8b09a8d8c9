/*
 * Turns two constant lists into tables indexed by position code and by roster status, each built
 * at its first request and then shared by reference for the rest of the run.
 */
#include "engine/NameTables.h"

#include <array>
#include <string_view>

namespace vexa {
namespace {

PositionTableArray BuildPositionTable() {
  static constexpr std::array<std::array<std::string_view, 2>, 13> kPositions = {{
      {"Unassigned", "? "},
      {"Quarterback", "QB"},
      {"Running Back", "RB"},
      {"Wide Receiver", "WR"},
      {"Tight End", "TE"},
      {"Kicker", "K "},
      {"Team Offense", "OL"},
      {"Head Coach", "HC"},
      {"Special Teams", "ST"},
      {"Team Defense", "D "},
      {"Defensive Lineman", "DL"},
      {"Linebacker", "LB"},
      {"Defensive Back", "DB"},
  }};
  // The list has 13 rows for codes 0..12, a row's place being its code; the table's last entry,
  // 13, is left as constructed.
  PositionTableArray table;
  for (int p = 0; p < static_cast<int>(kPositions.size()); ++p) {
    table[p].Name = kPositions[static_cast<std::size_t>(p)][0];
    table[p].Abbr = kPositions[static_cast<std::size_t>(p)][1];
  }
  return table;
}

RosterStatusNameArray BuildRosterStatusNames() {
  static constexpr std::array<std::string_view, 5> kNames = {"Available", "Active", "Injured Reserve",
                                                             "IR Replacement", "Protected"};
  RosterStatusNameArray names;
  for (int s = 0; s < static_cast<int>(kNames.size()); ++s) names[s] = kNames[static_cast<std::size_t>(s)];
  return names;
}

}  // namespace

const PositionTableArray& PositionTable() {
  // A local static is initialized once, even with several threads calling, so later calls return
  // the same table without building it again.
  static const PositionTableArray kTable = BuildPositionTable();
  return kTable;
}

const RosterStatusNameArray& RosterStatusNames() {
  static const RosterStatusNameArray kNames = BuildRosterStatusNames();
  return kNames;
}

}  // namespace vexa
