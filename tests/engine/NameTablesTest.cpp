/*
 * Looks up position and roster status names by numeric code and checks the stored text exactly,
 * including the blank that fills a one-letter abbreviation to two characters.
 */
#include <gtest/gtest.h>

#include "engine/NameTables.h"

namespace vexa {
namespace {

TEST(PositionTable, NamesAndAbbreviationsByCode) {
  const struct {
    int code;
    const char* name;
    const char* abbr;
  } cases[] = {{0, "Unassigned", "? "},      {1, "Quarterback", "QB"},
               {5, "Kicker", "K "},          {6, "Team Offense", "OL"},
               {9, "Team Defense", "D "},    {10, "Defensive Lineman", "DL"},
               {12, "Defensive Back", "DB"}, {13, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(PositionTable()[c.code].Name.Str(), c.name) << c.code;
    EXPECT_EQ(PositionTable()[c.code].Abbr.Str(), c.abbr) << c.code;
  }
  // Code 13 is still a valid index with empty texts; 14 is the first one past the end.
  EXPECT_THROW(PositionTable()[14], RunError);
}

TEST(RosterStatusNames, NamesByCode) {
  const char* names[] = {"Available", "Active", "Injured Reserve", "IR Replacement", "Protected", ""};
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(RosterStatusNames()[s].Str(), names[s]) << s;
}

}  // namespace
}  // namespace vexa
