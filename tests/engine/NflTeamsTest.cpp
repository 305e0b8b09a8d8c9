/*
 * Compares the NFL team table with a written-out list of all 30 teams, then checks the entry for
 * no team, the single shared instance and the index bounds. The table works these values out from
 * full names and division texts, so a wrong split or code shows up under the number of its team.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/NflTeams.h"

namespace vexa {
namespace {

// Expected values of one team. Conference 0 is the AFC and 1 the NFC; division codes 0, 1 and 2
// are East, Central and West. San Francisco with 1 and 2 is thus in the NFC WEST.
struct DerivedTeam {
  int team;
  const char* abbr;
  const char* city;
  const char* nickname;
  int conference;
  int divisionCode;
};

// The values derived from each full name and division text.
constexpr DerivedTeam kDerived[] = {
    {1, "BUF", "Buffalo", "Bills", 0, 0},         {2, "IND", "Indianapolis", "Colts", 0, 0},
    {3, "MIA", "Miami", "Dolphins", 0, 0},        {4, "NE ", "New England", "Patriots", 0, 0},
    {5, "NYJ", "New York", "Jets", 0, 0},         {6, "CIN", "Cincinnati", "Bengals", 0, 1},
    {7, "CLE", "Cleveland", "Browns", 0, 1},      {8, "HOU", "Houston", "Oilers", 0, 1},
    {9, "JAC", "Jacksonville", "Jaguars", 0, 1},  {10, "PIT", "Pittsburgh", "Steelers", 0, 1},
    {11, "DEN", "Denver", "Broncos", 0, 2},       {12, "KC ", "Kansas City", "Chiefs", 0, 2},
    {13, "OAK", "Oakland", "Raiders", 0, 2},      {14, "SD ", "San Diego", "Chargers", 0, 2},
    {15, "SEA", "Seattle", "Seahawks", 0, 2},     {16, "DAL", "Dallas", "Cowboys", 1, 0},
    {17, "NYG", "New York", "Giants", 1, 0},      {18, "PHI", "Philadelphia", "Eagles", 1, 0},
    {19, "ARI", "Arizona", "Cardinals", 1, 0},    {20, "WAS", "Washington", "Redskins", 1, 0},
    {21, "CHI", "Chicago", "Bears", 1, 1},        {22, "DET", "Detroit", "Lions", 1, 1},
    {23, "GB ", "Green Bay", "Packers", 1, 1},    {24, "MIN", "Minnesota", "Vikings", 1, 1},
    {25, "TB ", "Tampa Bay", "Buccaneers", 1, 1}, {26, "ATL", "Atlanta", "Falcons", 1, 2},
    {27, "CAR", "Carolina", "Panthers", 1, 2},    {28, "STL", "St. Louis", "Rams", 1, 2},
    {29, "NO ", "New Orleans", "Saints", 1, 2},   {30, "SF ", "San Francisco", "49ers", 1, 2},
};

TEST(NflTeamTable, DerivesCityNicknameConferenceAndDivisionOfEveryTeam) {
  const NflTeamTableArray& table = NflTeamTable();
  for (const DerivedTeam& d : kDerived) {
    SCOPED_TRACE(d.team);
    const NflTeamRecord& t = table[d.team];
    EXPECT_EQ(t.Abbr.Str(), d.abbr);
    // A city can contain a blank itself, so the nickname is what follows the last one: "St. Louis
    // Rams" gives "St. Louis" and "Rams".
    EXPECT_EQ(t.City.Str(), d.city);
    EXPECT_EQ(t.Nickname.Str(), d.nickname);
    EXPECT_EQ(t.FullName.Str(), std::string(d.city) + " " + d.nickname);
    EXPECT_EQ(t.Conference, d.conference);
    EXPECT_EQ(t.DivisionCode, d.divisionCode);
  }
  EXPECT_EQ(table[9].Division.Str(), "AFC CENTRAL");
  EXPECT_EQ(table[30].Division.Str(), "NFC WEST");
  EXPECT_EQ(table[9].FullName.Str().size(), 20u);  // "Jacksonville Jaguars" fills its field
}

TEST(NflTeamTable, TeamZeroStandsForNoTeam) {
  const NflTeamRecord& none = NflTeamTable()[0];
  EXPECT_EQ(none.FullName.Str(), "(none)  ");
  EXPECT_EQ(none.Abbr.Str(), "---");
  EXPECT_EQ(none.Nickname.Str(), "(none)");
  EXPECT_EQ(none.Division.Str(), "None");
  EXPECT_EQ(none.City.Str(), "");
  // These are also the codes of an AFC Central team such as Cleveland, so conference and division
  // alone cannot tell team 0 from a real one.
  EXPECT_EQ(none.Conference, 0);
  EXPECT_EQ(none.DivisionCode, 1);
}

TEST(NflTeamTable, IsBuiltOnceAndOutOfRangeTeamsAreRangeErrors) {
  // Equal addresses show that both calls return the same table; the next line builds another one
  // and compares the contents.
  EXPECT_EQ(&NflTeamTable(), &NflTeamTable());
  EXPECT_EQ(BuildNflTeamTable(), NflTeamTable());
  EXPECT_THROW(NflTeamTable()[31], RunError);
  EXPECT_THROW(NflTeamTable()[-1], RunError);
}

}  // namespace
}  // namespace vexa
