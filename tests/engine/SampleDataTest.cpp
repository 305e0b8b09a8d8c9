// Checks of the NFL data files that the build generates into the program
// directory: the real 1995 schedule and scores, statistics that add up to
// them, a player database the loader can use, and the schedule templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/FileIO.h"
#include "engine/InitGlobals.h"
#include "engine/NamePacking.h"
#include "engine/NflDataFiles.h"
#include "engine/NflDataRecords.h"
#include "engine/PlayerLookup.h"
#include "engine/PlayerPoints.h"
#include "engine/RosterReplay.h"
#include "engine/ScheduleTemplates.h"
#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "engine/WeekCompute.h"
#include "sampledata/SampleFiles.h"
#include "sampledata/Season1995.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

using sampledata::RealGame;
using sampledata::Season1995Games;

// File names are appended to this directly, so the path supplied by the build has to end with a
// separator.
const std::string kProgramDir = VEXA_PROGRAM_DIR;
// Code 9, which the league test drafts as the defense, is not expected in the player file.
constexpr int kDatabasePositions[] = {1, 2, 3, 4, 5, 7, 10, 11, 12};

// Splits a file into records of R::kSize bytes. A leftover tail is reported as a failure but not
// decoded, since the loop stops when less than a whole record remains.
template <class R>
std::vector<R> ReadRecords(const std::string& name) {
  const auto bytes = ReadWholeFile(kProgramDir + name);
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot be used
  // in a function that returns a vector.
  EXPECT_EQ(bytes.size() % R::kSize, 0u) << name;
  std::vector<R> records;
  for (std::size_t at = 0; at + R::kSize <= bytes.size(); at += R::kSize) {
    records.push_back(DecodeRecord<R>(std::span(bytes).subspan(at)));
  }
  return records;
}

struct SampleData {
  NflInfoBlock info;
  std::vector<PlayerFileRecord> players;  // the records after the header
  // Points into players, so that vector must not be changed once the map is filled.
  std::map<int, const PlayerFileRecord*> byId;
  std::map<int, std::vector<WeekStatRecord>> seasons;
};

// The files are read once, on the first call, and every test shares the result. Returning d from
// the lambda at most moves it, and a moved vector keeps its elements in place, so the pointers in
// byId stay good. A copy would leave them pointing into the old vector.
const SampleData& Data() {
  static const SampleData data = [] {
    SampleData d;
    d.info = DecodeRecord<NflInfoBlock>(ReadWholeFile(kProgramDir + kNflInfoFileName));
    d.players = ReadRecords<PlayerFileRecord>(kPlayersFileName);
    // The header record goes before byId is filled; erasing it later would shift every record and
    // make each pointer name the next player.
    d.players.erase(d.players.begin());
    for (const auto& p : d.players) d.byId[p.Id] = &p;
    for (int season = 90; season <= 95; ++season) {
      d.seasons[season] = ReadRecords<WeekStatRecord>(sampledata::StatsFileName(season));
    }
    return d;
  }();
  return data;
}

// Seasons are two-digit years, so this keeps players whose last season was 94 or later. The
// loading test expects LoadPlayers to keep the same ones.
bool Loadable(const PlayerFileRecord& p) {
  return p.LastSeason > 93;
}

std::vector<StatEvent> EventsOf(const WeekStatRecord& week) {
  std::vector<StatEvent> events;
  // Events count from 1. The cap keeps an oversized Count from reading past the array; the tests
  // check Count itself separately.
  for (int i = 1; i <= std::min<int>(week.Count, kMaxWeekStatEvents); ++i) events.push_back(week.Events[i]);
  return events;
}

// What one club's events of one week add up to.
struct ClubTotals {
  int points = 0;
  int rushYards = 0, passYards = 0, receivingYards = 0, interceptionsThrown = 0;
  int passTouchdowns = 0, receivingTouchdowns = 0, defensiveTouchdowns = 0;
  int specialTeamsTouchdowns = 0, returnerTouchdowns = 0;
  int twoPointMade = 0, twoPointFailed = 0, twoPointByPassOrRush = 0, twoPointByPass = 0, twoPointCaught = 0;
  int defenseEntries = 0, pointsAgainst = 0, pointsAllowed = 0, rushAllowed = 0, passAllowed = 0,
      interceptions = 0;
};

// A club's events run from its defense entries through its players to its
// special-teams entries, so each player event belongs to the club of the
// last team entry before it. `clubOf` receives each player's club.
std::map<int, ClubTotals> Clubs(const WeekStatRecord& week, std::map<int, int>* clubOf = nullptr) {
  std::map<int, ClubTotals> clubs;
  int club = 0;
  for (const StatEvent& e : EventsOf(week)) {
    // Ids below 1000 are team entries and switch the current club; players that follow are
    // credited to it. After a team entry 5, for example, player 1040 counts for club 5 until
    // another team entry comes. Events before the first team entry would land under club 0.
    if (e.PlayerId < 1000) club = e.PlayerId;
    if (clubOf != nullptr && e.PlayerId >= 1000) (*clubOf)[e.PlayerId] = club;
    ClubTotals& c = clubs[club];
    switch (e.Kind) {
      case StatEventKind::PassingTd:
        // Adds no points: the same touchdown also appears as a ReceivingTd event, which brings the
        // six.
        c.passTouchdowns += 1;
        break;
      case StatEventKind::Passing:
        c.passYards += e.Value;
        c.interceptionsThrown += e.B7;
        break;
      case StatEventKind::RushingTd:
        c.points += 6;
        break;
      case StatEventKind::Rushing:
        c.rushYards += e.Value;
        break;
      case StatEventKind::ReceivingTd:
        c.points += 6;
        c.receivingTouchdowns += 1;
        break;
      case StatEventKind::Receiving:
        c.receivingYards += e.Value;
        break;
      case StatEventKind::DefenseRushing:
        c.defenseEntries += 1;
        // Assigned and not added up, since a club has one such entry a week. The defenseEntries
        // count lets ExpectConsistentGame notice a second one, which would overwrite these
        // figures.
        c.rushAllowed = e.Value;
        c.interceptions = e.B5;
        break;
      case StatEventKind::DefensePassing:
        c.points += 2 * e.B6;
        c.passAllowed = e.Value;
        c.pointsAgainst = e.B5;
        c.pointsAllowed = e.B7;
        break;
      case StatEventKind::DefensiveTd:
        c.points += 6;
        c.defensiveTouchdowns += 1;
        break;
      case StatEventKind::FieldGoal:
        // A field goal event with a Value of zero or less is worth nothing.
        c.points += e.Value > 0 ? 3 : 0;
        break;
      case StatEventKind::ExtraPoints:
        c.points += e.B5;
        break;
      case StatEventKind::SpecialTeamsTd:
        // The club's own entry brings the six points. The returner's event for the same score is
        // only tallied below, so that it is not counted twice.
        c.points += 6;
        c.specialTeamsTouchdowns += 1;
        break;
      case StatEventKind::SpecialTeams:
        c.points += 2 * e.B5;
        // Conversions score through this team entry as well; the players' TwoPointConversions
        // events only provide counts to compare with it.
        c.twoPointMade += e.B5;
        c.twoPointFailed += e.B6;
        break;
      case StatEventKind::PuntReturnTd:
      case StatEventKind::KickoffReturnTd:
        c.returnerTouchdowns += 1;
        break;
      case StatEventKind::TwoPointConversions:
        c.twoPointByPassOrRush += e.B5 + e.B6;
        c.twoPointByPass += e.B5;
        c.twoPointCaught += e.B7;
        break;
      default:
        // A kind not handled above fails the test, so new events cannot slip past the totals
        // unnoticed.
        ADD_FAILURE() << "event kind " << static_cast<int>(e.Kind);
    }
  }
  return clubs;
}

// The figures of a club's defense are those of the opponent's offense, and
// its scoring events make one consistent story.
void ExpectConsistentGame(const ClubTotals& us, const ClubTotals& them, const std::string& where) {
  // Checks one side only, so callers run it twice with the clubs swapped.
  EXPECT_EQ(us.defenseEntries, 1) << where;
  EXPECT_EQ(us.pointsAgainst, them.points) << where;
  // Points allowed leave out touchdowns by the opponent's defense and special teams, but only the
  // six points of each. Against 27 points that include one interception returned for a touchdown,
  // 21 are allowed.
  EXPECT_EQ(us.pointsAllowed, them.points - 6 * (them.defensiveTouchdowns + them.specialTeamsTouchdowns))
      << where;
  EXPECT_EQ(us.rushAllowed, them.rushYards) << where;
  EXPECT_EQ(us.passAllowed, them.passYards) << where;
  EXPECT_EQ(us.interceptions, them.interceptionsThrown) << where;
  EXPECT_EQ(us.passTouchdowns, us.receivingTouchdowns) << where;
  EXPECT_EQ(us.passYards, us.receivingYards) << where;
  EXPECT_EQ(us.specialTeamsTouchdowns, us.returnerTouchdowns) << where;
  // Each conversion made must belong to a passer or a runner, and each one passed must also have a
  // catcher.
  EXPECT_EQ(us.twoPointMade, us.twoPointByPassOrRush) << where;
  EXPECT_EQ(us.twoPointByPass, us.twoPointCaught) << where;
}

// Each player's events of a week are listed together.
void ExpectPlayersListedTogether(const WeekStatRecord& week, const std::string& where) {
  std::set<int> finished;
  int previous = 0;
  for (const StatEvent& e : EventsOf(week)) {
    if (e.PlayerId != previous) {
      // Only players are remembered, as a club's team entries may stand both before and after its
      // players. In the sequence 1040, 1052, 1040 the first change marks 1040 as finished, so its
      // return is reported.
      if (previous >= 1000) finished.insert(previous);
      EXPECT_FALSE(finished.count(e.PlayerId)) << where << ": player " << e.PlayerId << " listed twice";
      previous = e.PlayerId;
    }
  }
}

TEST(SampleData, NflScheduleIsTheRealRegularSeasonWithEveryClubOncePerWeek) {
  const auto& schedule = Data().info.NflSchedule;
  std::set<std::tuple<int, int, int, int, int, int>> expected, found;
  for (const RealGame& g : Season1995Games()) {
    // The playoff weeks are left out here; the schedule must be blank from week 18 on.
    if (g.week <= 17) expected.insert({g.week, g.homeTeam, g.homeScore, g.awayTeam, g.awayScore, g.dayCode});
  }
  for (int w = 1; w <= 17; ++w) {
    std::multiset<int> clubs;
    for (const NflGame& g : schedule[w]) {
      // Counted before the open-date check, because an open-date row holds two idle clubs, and
      // they too must appear once in the week.
      clubs.insert(g.HomeTeam);
      clubs.insert(g.AwayTeam);
      if (g.Day == kNflDayOpenDate) {
        EXPECT_EQ(g.HomeScore + g.AwayScore, 0) << "week " << w;
        continue;
      }
      found.insert({w, g.HomeTeam, g.HomeScore, g.AwayTeam, g.AwayScore, g.Day});
      const std::map<int, std::set<int>> hours{{0, {1, 4, 8}}, {1, {9}}, {2, {0, 4}}, {3, {0, 4, 8}}};
      // A day code missing from the map makes at() throw, which also fails the test.
      EXPECT_TRUE(hours.at(g.Day).count(g.KickoffHour)) << "week " << w << " day " << int{g.Day};
    }
    // A multiset keeps repeats, so a club listed twice is noticed even when all 30 are present.
    std::multiset<int> all;
    for (int t = 1; t <= 30; ++t) all.insert(t);
    EXPECT_EQ(clubs, all) << "week " << w;
  }
  EXPECT_EQ(found, expected);
  for (int w = 18; w <= kNflScheduleWeeks; ++w) {
    for (const NflGame& g : schedule[w]) EXPECT_EQ(g, NflGame{}) << "week " << w;
  }
}

TEST(SampleData, CollegeTableNamesRealProgramsFromTheFirstEntryOn) {
  const auto& colleges = Data().info.Colleges;
  std::set<std::string> names;
  int count = 0;
  while (count < kMaxColleges && !colleges[count + 1].Empty()) names.insert(colleges[++count].Str());
  EXPECT_GE(count, 100);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(count)) << "college names repeat";
  // Everything after the first empty entry must be empty too, so the list has no gaps and count is
  // its true length.
  for (int c = count + 1; c <= kMaxColleges; ++c) EXPECT_TRUE(colleges[c].Empty()) << c;
  for (const char* college : {"Alabama", "Notre Dame", "Miss. Valley St."})
    EXPECT_TRUE(names.count(college)) << college;
  for (const PlayerFileRecord& p : Data().players) {
    EXPECT_TRUE(p.College >= 1 && p.College <= count) << p.Id;
  }
}

TEST(SampleData, PlayerDatabaseFitsThePlayerTableAndStaffsEveryClub) {
  std::set<int> ids;
  std::map<std::pair<int, int>, int> perClubAndPosition;
  int loadable = 0, retired = 0;
  for (const PlayerFileRecord& p : Data().players) {
    // Lower ids are left to team entries, which is how Clubs tells the two apart.
    EXPECT_GE(p.Id, 1000);
    EXPECT_TRUE(ids.insert(p.Id).second) << "id " << p.Id << " repeats";
    if (!Loadable(p)) {
      ++retired;
      continue;
    }
    ++loadable;
    ++perClubAndPosition[{p.NflTeam, p.Position}];
  }
  // With the 150 NFL team entries and 50 league-defined players the player
  // table of 1500 must still hold everyone.
  EXPECT_GE(loadable, 1100);
  EXPECT_LE(loadable + 150 + 50, 1500);
  // Some players must be too old to load; otherwise the loader's filter would never be put to use.
  EXPECT_GT(retired, 0);
  for (int team = 1; team <= 30; ++team) {
    for (int position : kDatabasePositions) {
      // The extra parentheses are needed: without them the macro would split its arguments at the
      // comma inside the braces.
      EXPECT_GE((perClubAndPosition[{team, position}]), 1) << "team " << team << " position " << position;
    }
    EXPECT_EQ((perClubAndPosition[{team, 7}]), 1) << "head coach of team " << team;
  }
}

TEST(SampleData, PlayerNamesArePackedLastCommaFirstAndUnique) {
  std::set<std::string> names, lastNames;
  for (const PlayerFileRecord& p : Data().players) {
    ASSERT_EQ(p.Name.Length(), kPackedNameBytes) << p.Id;
    const std::string name = UnpackStr(p.Name.Str());
    const std::size_t comma = name.find(", ");
    ASSERT_NE(comma, std::string::npos) << name;
    // Last names are capital letters only, with no blank or apostrophe before the comma.
    EXPECT_TRUE(std::all_of(name.begin(), name.begin() + static_cast<long>(comma), [](char c) {
      return c >= 'A' && c <= 'Z';
    })) << name;
    EXPECT_TRUE(names.insert(name).second) << name << " repeats";
    lastNames.insert(name.substr(0, comma));
  }
  // Some players must share a last name, so that the first name is needed to tell them apart.
  EXPECT_LT(lastNames.size(), names.size()) << "no shared last names";
}

TEST(SampleData, RookiesHaveUniqueDraftPicksThatRiseWithTheRound) {
  std::map<int, int> roundOfPick;
  for (const PlayerFileRecord& p : Data().players) {
    if (p.NflDraftYear != 95) continue;
    EXPECT_TRUE(p.NflDraftRound >= 1 && p.NflDraftRound <= 7) << p.Id;
    EXPECT_EQ(p.NflDraftTeam, p.NflTeam) << p.Id;
    EXPECT_EQ(p.PrevId, 0) << p.Id;
    // emplace refuses a pick that is already present, which exposes a repeat. The map also sorts
    // the picks for the walk below.
    EXPECT_TRUE(roundOfPick.emplace(p.NflDraftPick, p.NflDraftRound).second)
        << "pick " << p.NflDraftPick << " repeats";
  }
  EXPECT_EQ(roundOfPick.size(), 7u * 30u);
  int round = 1;
  for (auto [pick, r] : roundOfPick) {
    // Going through the picks in rising order, the round may stay the same or grow but never fall
    // back.
    EXPECT_GE(r, round) << "pick " << pick;
    round = r;
  }
}

TEST(SampleData, VeteransCarryThePreviousNumberingAndPlausibleDetails) {
  std::set<int> prevIds;
  std::set<std::pair<int, int>> draftPicks, jerseys;
  int undrafted = 0, formerTeams = 0;
  for (const PlayerFileRecord& p : Data().players) {
    if (!Loadable(p)) continue;
    const bool coach = p.Position == 7;
    // Coaches are exempt from the draft checks, and rookies have no previous id to look for.
    if (!coach && p.NflDraftYear < 95) {
      EXPECT_NE(p.PrevId, 0) << p.Id;
      if (p.NflDraftRound == 0) {
        ++undrafted;
      } else {
        // Picks need be unique only within one draft year. Undrafted players, marked by round 0,
        // are counted instead.
        EXPECT_TRUE(draftPicks.insert({p.NflDraftYear, p.NflDraftPick}).second) << p.Id;
      }
    }
    if (p.PrevId != 0) {
      EXPECT_TRUE(prevIds.insert(p.PrevId).second) << "previous id " << p.PrevId << " repeats";
    }
    for (int alt : {int{p.AltNflTeam1}, int{p.AltNflTeam2}}) {
      if (alt == 0) continue;
      ++formerTeams;
      EXPECT_NE(alt, p.NflTeam) << p.Id;
      // Clubs 9 and 27 cannot be anyone's former club, since they play no game in the seasons
      // before 1995.
      EXPECT_TRUE(alt <= 30 && alt != 9 && alt != 27) << p.Id;
    }
    EXPECT_TRUE(p.Height >= 68 && p.Height <= 80) << p.Id;
    EXPECT_TRUE(p.BirthMonth >= 1 && p.BirthMonth <= 12 && p.BirthDay >= 1 && p.BirthDay <= 31) << p.Id;
    // A coach has no age, weight or jersey rule; position 7 is also absent from the numbers map,
    // so at() would throw for him.
    if (coach) continue;
    EXPECT_TRUE(95 - p.BirthYear >= 21 && 95 - p.BirthYear <= 38) << p.Id;
    // Weight is stored less 100, so 170 pounds is held as 70.
    EXPECT_TRUE(p.Weight + 100 >= 170 && p.Weight + 100 <= 320) << p.Id;
    EXPECT_TRUE(jerseys.insert({p.NflTeam, p.Jersey}).second)
        << "jersey " << int{p.Jersey} << " of team " << int{p.NflTeam};
    const std::map<int, std::vector<std::pair<int, int>>> numbers{{1, {{1, 19}}},
                                                                  {2, {{20, 49}}},
                                                                  {3, {{80, 89}, {10, 19}}},
                                                                  {4, {{80, 89}, {40, 49}}},
                                                                  {5, {{1, 19}}},
                                                                  {10, {{60, 79}, {90, 99}}},
                                                                  {11, {{50, 59}, {90, 99}}},
                                                                  {12, {{20, 49}}}};
    const auto& ranges = numbers.at(p.Position);
    EXPECT_TRUE(std::any_of(ranges.begin(), ranges.end(),
                            [&](auto r) { return p.Jersey >= r.first && p.Jersey <= r.second; }))
        << p.Id << " jersey " << int{p.Jersey};
  }
  // Both cases must occur at least once, or the checks on them above would pass without testing
  // anything.
  EXPECT_GT(undrafted, 0);
  EXPECT_GT(formerTeams, 0);
}

TEST(SampleData, StatsOf1995AddUpToEveryRealScore) {
  const auto& weeks = Data().seasons.at(95);
  // Fatal on a mismatch, because the loop indexes all 21 weeks: 17 of the regular season and 4 of
  // the playoffs.
  ASSERT_EQ(weeks.size(), 21u);
  std::map<int, std::vector<const RealGame*>> games;
  // Keeps pointers to the games past the end of this loop, which relies on Season1995Games handing
  // out storage that lasts.
  for (const RealGame& g : Season1995Games()) games[g.week].push_back(&g);
  for (int w = 1; w <= 21; ++w) {
    const WeekStatRecord& week = weeks[static_cast<std::size_t>(w - 1)];
    EXPECT_LE(week.Count, kMaxWeekStatEvents);
    std::map<int, int> clubOf;
    const auto clubs = Clubs(week, &clubOf);
    std::set<int> played;
    for (const RealGame* g : games[w]) {
      const std::string where = "week " + std::to_string(w) + " game " + std::to_string(g->awayTeam) +
                                " at " + std::to_string(g->homeTeam);
      played.insert({g->awayTeam, g->homeTeam});
      // A club without events is given empty totals, so the failure shows up as a wrong score
      // instead of an exception from at().
      const ClubTotals away = clubs.count(g->awayTeam) ? clubs.at(g->awayTeam) : ClubTotals{};
      const ClubTotals home = clubs.count(g->homeTeam) ? clubs.at(g->homeTeam) : ClubTotals{};
      EXPECT_EQ(away.points, g->awayScore) << where;
      EXPECT_EQ(home.points, g->homeScore) << where;
      ExpectConsistentGame(away, home, where);
      ExpectConsistentGame(home, away, where);
    }
    std::set<int> withEvents;
    for (const auto& [club, totals] : clubs) withEvents.insert(club);
    // Catches clubs that have events but no game, and also club 0, where events without a team
    // entry end up.
    EXPECT_EQ(withEvents, played) << "week " << w << ": clubs with events are the clubs that played";
    for (auto [id, club] : clubOf) {
      ASSERT_TRUE(Data().byId.count(id)) << "week " << w << ": player " << id << " is not in the database";
      const PlayerFileRecord& p = *Data().byId.at(id);
      EXPECT_TRUE(Loadable(p)) << id;
      // In 1995 every player must appear for his current club. The earlier seasons also accept his
      // two former ones.
      EXPECT_EQ(p.NflTeam, club) << "week " << w << ": player " << id;
    }
    ExpectPlayersListedTogether(week, "week " + std::to_string(w));
  }
}

TEST(SampleData, EarlierSeasonsHoldConsistentGamesOfTheirPlayers) {
  for (int season = 90; season <= 94; ++season) {
    const auto& weeks = Data().seasons.at(season);
    // The 1993 season ran 18 weeks, giving each club two weeks off from its 16 games.
    ASSERT_EQ(weeks.size(), season == 93 ? 18u : 17u) << season;
    std::map<int, int> games;
    for (std::size_t w = 0; w < weeks.size(); ++w) {
      const std::string where = "season " + std::to_string(season) + " week " + std::to_string(w + 1);
      EXPECT_LE(weeks[w].Count, kMaxWeekStatEvents) << where;
      std::map<int, int> clubOf;
      const auto clubs = Clubs(weeks[w], &clubOf);
      // The events come game by game: the away club, then the home club.
      std::vector<int> order;
      for (const StatEvent& e : EventsOf(weeks[w])) {
        // Each club has exactly one DefenseRushing event a week, so these events list the clubs in
        // file order and neighbours form a game.
        if (e.Kind == StatEventKind::DefenseRushing) order.push_back(e.PlayerId);
      }
      // An odd count would make the pairing below read past the end, so it stops the test.
      ASSERT_EQ(order.size() % 2, 0u) << where;
      for (std::size_t i = 0; i < order.size(); i += 2) {
        ExpectConsistentGame(clubs.at(order[i]), clubs.at(order[i + 1]), where);
        ExpectConsistentGame(clubs.at(order[i + 1]), clubs.at(order[i]), where);
      }
      for (const auto& [club, totals] : clubs) {
        EXPECT_TRUE(club != 9 && club != 27) << where;
        if (season < 94) {
          // The NFL introduced the two-point conversion in 1994, so earlier seasons may have
          // neither made nor failed attempts.
          EXPECT_EQ(totals.twoPointMade + totals.twoPointFailed, 0) << where;
        }
        // Clubs lists a club once a week, so this counts its games.
        ++games[club];
      }
      for (auto [id, club] : clubOf) {
        ASSERT_TRUE(Data().byId.count(id)) << where << ": player " << id << " is not in the database";
        const PlayerFileRecord& p = *Data().byId.at(id);
        // The player must have been active in that season, from his draft year up to his last
        // season.
        EXPECT_TRUE(p.NflDraftYear <= season && season <= p.LastSeason) << where << ": player " << id;
        EXPECT_TRUE(club == p.NflTeam || club == p.AltNflTeam1 || club == p.AltNflTeam2)
            << where << ": player " << id;
      }
      ExpectPlayersListedTogether(weeks[w], where);
    }
    // All 30 clubs except 9 and 27.
    EXPECT_EQ(games.size(), 28u) << season;
    for (auto [club, n] : games) EXPECT_EQ(n, 16) << "season " << season << " team " << club;
  }
}

TEST(SampleData, ScheduleTemplatesAreBalancedRoundRobins) {
  const ScheduleTemplateFile file = LoadScheduleTemplates(kProgramDir + kScheduleTemplateFileName);
  for (int t = 1; t <= 7; ++t) {
    // Template 1 serves 4 teams, template 7 serves 16, always in steps of two.
    const int n = 2 * t + 2;
    std::map<int, int> home, away;
    std::map<std::pair<int, int>, int> hosted;
    for (int w = 1; w <= kScheduleTemplateWeeks; ++w) {
      const std::string where = "template " + std::to_string(t) + " week " + std::to_string(w);
      std::multiset<int> teams;
      std::vector<std::pair<int, int>> games;
      for (int j = 1; j <= kScheduleTemplateTeams; ++j) {
        // A positive entry means that team j hosts that opponent; otherwise j is away or has no
        // game, and the row is skipped.
        const int opponent = file.At(t, w, j);
        if (opponent <= 0) continue;
        ASSERT_TRUE(j <= n && opponent <= n && opponent != j) << where;
        teams.insert(j);
        teams.insert(opponent);
        games.emplace_back(j, opponent);
      }
      EXPECT_LE(games.size(), 10u) << where;
      std::multiset<int> all;
      for (int j = 1; j <= n; ++j) all.insert(j);
      EXPECT_EQ(teams, all) << where << ": every team plays once";
      // A league of n - 1 teams plays the first games and leaves team n's
      // opponent a bye.
      ASSERT_FALSE(games.empty());
      // Games are collected by rising host number, so this requires team n to be the host in every
      // week.
      EXPECT_EQ(games.back().first, n) << where;
      for (auto [h, a] : games) {
        // Team n always hosts, so its games are left out of the balance counts; including them
        // would distort the away counts of its opponents.
        if (h == n) continue;
        ++home[h];
        ++away[a];
        ++hosted[{h, a}];
      }
    }
    for (int j = 1; j < n; ++j) {
      EXPECT_LE(std::abs(home[j] - away[j]), 3) << "template " << t << " team " << j;
      for (int k = j + 1; k < n; ++k) {
        // Two teams may meet several times, but neither may host the other more than once oftener
        // than the reverse.
        EXPECT_LE(std::abs(hosted[{j, k}] - hosted[{k, j}]), 1)
            << "template " << t << " teams " << j << ", " << k;
      }
    }
  }
  for (int t = 8; t <= 10; ++t) {
    for (int w = 1; w <= kScheduleTemplateWeeks; ++w) {
      for (int j = 1; j <= kScheduleTemplateTeams; ++j) EXPECT_EQ(file.At(t, w, j), 0);
    }
  }
}

TEST(SampleData, TextFilesAreSampleDataThatFitsTheViewer) {
  for (const char* name : {"PRESEAS.F95", "VEXAW95A.DOC"}) {
    const auto bytes = ReadWholeFile(kProgramDir + name);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("SAMPLE DATA"), std::string::npos) << name;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      // Every line needs its CR LF, the last one included. The test must stop here, since the
      // arithmetic below would be meaningless without a line end.
      ASSERT_NE(end, std::string::npos) << name << ": last line without CR LF";
      const std::string line = text.substr(start, end - start);
      EXPECT_LE(line.size(), 80u) << name << ": " << line;
      // Only printable ASCII is allowed, which rules out tabs as well.
      EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; }))
          << name << ": " << line;
      start = end + 2;
    }
  }
}

TEST(SampleData, LoadsThroughTheProgramsLoadersAndScoresEveryWeek) {
  test::RecordingHost host;
  auto state = std::make_unique<State>(host);
  ASSERT_TRUE(InitGlobals(*state, kProgramDir + "vexawin"));
  EXPECT_EQ(host.Count(test::HostEvent::Error), 0);
  // The program's own loading must arrive at the same block as the direct decoding in Data().
  EXPECT_EQ(state->NflInfo, Data().info);

  // Every position is switched on, so that the player count depends only on the last season and
  // the team entries.
  for (int p = 0; p <= kMaxPositionCode; ++p) state->Doc.League.PlayerDbPositions[p] = true;
  state->Doc.League.UseTeamQB = true;
  state->Doc.League.UseTeamKicker = true;
  LoadPlayers(*state);
  const auto loadable = std::count_if(Data().players.begin(), Data().players.end(), Loadable);
  // Besides the players, the table receives five team entries for each of the 30 clubs.
  EXPECT_EQ(state->PlayerCount, loadable + 5 * 30);

  SetBasicScoring(*state, true);
  for (int season = 90; season <= 95; ++season) {
    const int weeks = season == 95 ? 21 : season == 93 ? 18 : 17;
    for (int w = 1; w <= weeks; ++w) {
      ComputePlayerPoints(*state, season, w);
      const auto& rows = state->PlayerPoints;
      EXPECT_GT(rows[1].Points, 0) << "season " << season << " week " << w << ": nobody scored";
      // Only 1995 can be checked by lookup: an earlier season may score players who have since
      // retired and were not loaded.
      if (season != 95) continue;
      for (const PlayerPointsRow& row : rows) {
        // The first row without a player id ends the filled part of the list.
        if (row.PlayerId == 0) break;
        EXPECT_GT(FindPlayerIndex(*state, row.PlayerId), 0) << "week " << w << ": player " << row.PlayerId;
      }
    }
  }
  EXPECT_EQ(host.Count(test::HostEvent::Beep), 0) << "a statistics file is missing";
  EXPECT_EQ(host.Count(test::HostEvent::Error), 0);
}

// A twelve-team head-to-head league on the standard schedule, each team
// starting a quarterback, two backs, two receivers, a tight end, a kicker and
// a defense, plays its regular season.
TEST(SampleData, AFullLeaguePlaysItsSeasonOnTheSampleData) {
  test::RecordingHost host;
  auto state = std::make_unique<State>(host);
  ASSERT_TRUE(InitGlobals(*state, kProgramDir + "vexawin"));
  LeagueRecord& league = state->Doc.League;
  constexpr int kTeams = 12, kWeeks = 13;
  league.NumTeams = kTeams;
  league.SeasonLength = kWeeks;
  league.CompetitionType = CompetitionTypeCode::HeadToHead;
  for (int p = 0; p <= kMaxPositionCode; ++p) league.PlayerDbPositions[p] = true;
  LoadPlayers(*state);
  SetBasicScoring(*state, true);

  const ScheduleTemplateFile templates = LoadScheduleTemplates(kProgramDir + kScheduleTemplateFileName);
  const int t = ScheduleTemplateForTeams(kTeams);
  for (int w = 1; w <= kWeeks; ++w) {
    // Packs the hosts' games into places 1, 2, 3 and so on, dropping the template's empty rows.
    int game = 0;
    for (int j = 1; j <= kScheduleTemplateTeams; ++j) {
      const int away = templates.At(t, w, j);
      if (away > 0)
        league.Schedule[w][++game] = {static_cast<std::int8_t>(j), static_cast<std::int8_t>(away)};
    }
  }

  // The draft: round by round the next players of the round's position in
  // table order, each starting every week.
  const int positions[] = {1, 2, 2, 3, 3, 4, 5, 9};
  // Carries on from round to round and is never set back to the start; the search wraps around
  // when it reaches the end of the table.
  int next = 1;
  for (int r = 1; r <= 8; ++r) {
    league.NumRounds = static_cast<std::int8_t>(r);
    for (int team = 1; team <= kTeams; ++team) {
      // A starter flag for week 1 also marks a player as already drafted, since every pick gets
      // flags for all weeks. The search ends only because enough players remain at each position.
      while (state->Players[next].Position != positions[r - 1] || state->Players[next].StarterFlags[1] != 0) {
        // Steps through 1 to PlayerCount: from the last index the remainder is 0, so the next one
        // is 1 and entry zero is never visited.
        next = next % state->PlayerCount + 1;
      }
      PlayerRecord& player = state->Players[next];
      for (int w = 1; w <= kMaxWeeks; ++w) player.StarterFlags[w] = 1;
      DraftRound& round = league.DraftRounds[r];
      round.Picks[++round.PickCount] = {static_cast<std::int8_t>(team), player.Id};
    }
  }
  // Turns the finished draft into team membership, so it has to come after the last pick and
  // before the weeks are computed.
  RebuildRosterStatus(*state);

  for (int w = 1; w <= kWeeks; ++w) {
    ComputeWeek(*state, w);
    float total = 0;
    for (int team = 1; team <= kTeams; ++team) {
      const WeekScore& score = state->Doc.WeekScores.At(w, team);
      EXPECT_NE(score.Opponent, 0) << "week " << w << " team " << team;
      // The opponent's points must equal the score stored for that team in the same week.
      EXPECT_EQ(score.OppPoints, state->Doc.WeekScores.At(w, score.Opponent).Points) << "week " << w;
      total += score.Points;
    }
    // Asks for an average of more than three points a team, 36 in all, to show that starters and
    // statistics really meet.
    EXPECT_GT(total, 3 * kTeams) << "week " << w << ": the starters hardly scored";
  }
  int wins = 0, losses = 0;
  for (int team = 1; team <= kTeams; ++team) {
    const StandingsRow& row = state->Standings[team];
    // With 12 teams nobody has a bye, so each team must show 13 results.
    EXPECT_EQ(row.Wins + row.Losses + row.Ties, kWeeks) << "team " << team;
    wins += row.Wins;
    losses += row.Losses;
  }
  // Every win is another team's loss, while ties touch neither sum.
  EXPECT_EQ(wins, losses);
  EXPECT_EQ(host.Count(test::HostEvent::Error), 0);
}

TEST(SampleData, GeneratingAgainGivesTheSameBytes) {
  test::TempDir dir;
  // Writes a second set into a temporary directory and leaves the program's files alone. Byte
  // equality means that the generator may not depend on the clock, on an unseeded random source or
  // on the directory it writes to.
  sampledata::WriteSampleData(dir.Path());
  for (std::string name : {"NFLINFO.F95", "PLAYERS.F95", "STATS90.F95", "STATS93.F95", "STATS95.F95",
                           "FFLINFO.F95", "PRESEAS.F95", "VEXAW95A.DOC"}) {
    EXPECT_EQ(dir.Read(name), ReadWholeFile(kProgramDir + name)) << name;
  }
}

}  // namespace
}  // namespace vexa
