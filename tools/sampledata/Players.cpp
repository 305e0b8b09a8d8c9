/*
 * Invents the players and coaches of all clubs, with careers that also staff the earlier seasons.
 * Generator holds everyone in one vector and passes over it in a fixed order: current rosters,
 * club changes, gaps in 1994 and before, draft data, and ids last. Which club a player belonged to
 * in a season is not stored per season but worked out by TeamInSeason from at most three club
 * fields, and the passes share that function and PlaysInSeason with outside callers. Years are
 * two-digit numbers.
 */
#include "sampledata/Players.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "sampledata/Names.h"
#include "sampledata/Teams.h"

namespace vexa::sampledata {
namespace {

// What a position needs to be generated and staffed. The minimums drive CoverRecentSeason and
// FillEarlierSeasons; a minimum of 0 means that neither adds or moves anyone there.
struct PositionProfile {
  int position;
  int perTeam;  // roster size at the position
  int heightLo, heightHi;
  int weightLo, weightHi;
  std::array<std::pair<int, int>, 2> jerseys;  // preferred range first
  int minOld, minRecent;                       // players a team needs in 1990..93 and in 1994
};

// The order of the positions is also the order of the ids within a team.
constexpr std::array<PositionProfile, 9> kProfiles{{
    {kPosQB, 3, 72, 78, 200, 235, {{{1, 19}, {1, 19}}}, 2, 2},
    {kPosRB, 4, 68, 74, 190, 245, {{{20, 49}, {20, 49}}}, 3, 3},
    {kPosWR, 5, 68, 76, 170, 215, {{{80, 89}, {10, 19}}}, 4, 3},
    {kPosTE, 3, 75, 79, 235, 265, {{{80, 89}, {40, 49}}}, 2, 1},
    {kPosK, 1, 68, 75, 170, 215, {{{1, 19}, {1, 19}}}, 1, 1},
    {kPosDL, 8, 74, 80, 260, 320, {{{60, 79}, {90, 99}}}, 0, 0},
    {kPosLB, 6, 72, 77, 220, 255, {{{50, 59}, {90, 99}}}, 0, 0},
    {kPosDB, 8, 69, 74, 175, 210, {{{20, 49}, {20, 49}}}, 0, 0},
    {kPosHC, 1, 68, 76, 170, 250, {{{0, 0}, {0, 0}}}, 0, 0},
}};

const PositionProfile& Profile(int position) {
  for (const auto& p : kProfiles) {
    if (p.position == position) return p;
  }
  throw std::logic_error("unknown position");
}

// The index in kProfiles, 0 for kPosQB up to 8 for kPosHC, which AssignIds uses as a sort key;
// reordering the table therefore renumbers the players.
std::size_t PositionOrder(int position) {
  for (std::size_t i = 0; i < kProfiles.size(); ++i) {
    if (kProfiles[i].position == position) return i;
  }
  throw std::logic_error("unknown position");
}

constexpr int kRookiesPerTeam = 7;  // one per round of the 1995 draft
constexpr int kRoundsBefore93 = 12;

int DraftRounds(int year) {
  return year <= 92 ? kRoundsBefore93 : year == 93 ? 8 : 7;
}

// The month runs from 1 to 12. February has 28 days whatever the year, so nobody is born on the
// 29th.
int DaysInMonth(int month) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[static_cast<std::size_t>(month - 1)];
}

std::string Upper(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

class Generator {
 public:
  // The weights are copied into plain int vectors because Weighted takes a span of ints. Each
  // vector runs parallel to its name table, so a drawn index fits both.
  explicit Generator(Random& random)
      : random_(random), firstNames_(FirstNames()), lastNames_(LastNames()), colleges_(Colleges()) {
    for (const auto& n : firstNames_) firstWeights_.push_back(n.weight);
    for (const auto& n : lastNames_) lastWeights_.push_back(n.weight);
    for (const auto& c : colleges_) collegeWeights_.push_back(c.weight);
  }

  // The order matters. CoverRecentSeason counts by the clubs that AssignTeamHistories set, and
  // FillEarlierSeasons counts after the moves for 1994, which also change who played where before.
  // Draft data needs the final histories, and AssignIds has to see every player. The players are
  // moved out at the end, so a Generator serves for one run.
  PlayerDatabase Run() {
    for (int team = 1; team <= kTeamCount; ++team) BuildRoster(team);
    AssignTeamHistories();
    CoverRecentSeason();
    FillEarlierSeasons();
    AssignDraftData();
    AssignIds();
    PlayerDatabase db;
    db.players = std::move(players_);
    for (const auto& c : colleges_) db.colleges.emplace_back(c.name);
    return db;
  }

 private:
  std::string NewName() {
    for (;;) {
      const auto& last = lastNames_[random_.Weighted(std::span<const int>(lastWeights_))];
      const auto& first = firstNames_[random_.Weighted(std::span<const int>(firstWeights_))];
      std::string name = Upper(last.name) + ", " + Upper(first.name);
      // The insertion stands last so that a name refused for another reason is not recorded as
      // used. With ten letters at most in a surname and eight in a first name, the comma and space
      // bring the longest name to exactly 20, which passes.
      if (name.size() > 20 || IsReservedName(name) || !usedNames_.insert(name).second) continue;
      return name;
    }
  }

  // The position must be set before the call, since it selects the ranges. The birth year is left
  // to the caller, because it depends on the draft year.
  void SetPerson(Player& p) {
    const PositionProfile& prof = Profile(p.position);
    p.name = NewName();
    p.college = 1 + static_cast<int>(random_.Weighted(std::span<const int>(collegeWeights_)));
    p.height = random_.Between(prof.heightLo, prof.heightHi);
    p.weight = random_.Between(prof.weightLo, prof.weightHi);
    p.birthMonth = random_.Between(1, 12);
    p.birthDay = random_.Between(1, DaysInMonth(p.birthMonth));
  }

  // Age at which a player enters the league.
  int EntryAge() { return 21 + static_cast<int>(random_.Weighted({10, 55, 30, 5})); }

  void BuildRoster(int team) {
    // Which roster places the seven draft picks take, with caps so that a
    // team does not draft three quarterbacks.
    std::map<int, int> rookieCaps{{kPosQB, 1}, {kPosRB, 2}, {kPosWR, 2}, {kPosTE, 1},
                                  {kPosDL, 3}, {kPosLB, 2}, {kPosDB, 3}};
    std::vector<int> rookiePositions;
    while (static_cast<int>(rookiePositions.size()) < kRookiesPerTeam) {
      static constexpr std::array<int, 7> kPositions{kPosQB, kPosRB, kPosWR, kPosTE, kPosDL, kPosLB, kPosDB};
      const int pos = kPositions[random_.Weighted({2, 4, 5, 2, 6, 4, 6})];
      // A draw for a position whose cap is used up is repeated. The caps add up to 14, twice the
      // picks needed, so the loop can always finish.
      if (rookieCaps[pos] == 0) continue;
      --rookieCaps[pos];
      rookiePositions.push_back(pos);
    }
    // One round for each rookie, shuffled so that the round does not depend on the position. No
    // cap exceeds the roster size of its position, so all seven are handed out below.
    std::vector<int> rounds{1, 2, 3, 4, 5, 6, 7};
    random_.Shuffle(rounds);

    for (const PositionProfile& prof : kProfiles) {
      const int rookies =
          static_cast<int>(std::count(rookiePositions.begin(), rookiePositions.end(), prof.position));
      for (int i = 0; i < prof.perTeam; ++i) {
        Player p;
        p.position = prof.position;
        p.team = team;
        SetPerson(p);
        if (prof.position == kPosHC) {
          p.birthYear = random_.Between(30, 55);
          players_.push_back(p);
          continue;
        }
        if (i < rookies) {
          p.draftYear = kCurrentSeason;
          p.draftRound = rounds.back();
          rounds.pop_back();
          p.draftTeam = team;
          static constexpr std::array<std::pair<int, int>, 7> kRookieTalent{
              {{65, 92}, {55, 85}, {50, 80}, {40, 72}, {35, 70}, {35, 66}, {30, 62}}};
          const auto [lo, hi] = kRookieTalent[static_cast<std::size_t>(p.draftRound - 1)];
          p.talent = random_.Between(lo, hi);
          p.birthYear = p.draftYear - EntryAge();
        } else {
          // Years in the league before 1995; quarterbacks and kickers last longer.
          const bool longCareer = prof.position == kPosQB || prof.position == kPosK;
          // The drawn index starts at 0, so a veteran has at least one year; the long list reaches
          // 16 years, the other 15.
          const int years =
              1 + static_cast<int>(
                      longCareer ? random_.Weighted({9, 9, 9, 9, 8, 8, 7, 7, 6, 6, 5, 4, 4, 3, 3, 2})
                                 : random_.Weighted({14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2, 1}));
          p.draftYear = kCurrentSeason - years;
          // The lower bound keeps veterans from being older than 38 in the current season; it
          // makes a long-serving player younger at entry rather than shortening his career.
          p.birthYear = std::max(p.draftYear - EntryAge(), kCurrentSeason - 38);
          p.talent = random_.Between(35, 95);
        }
        players_.push_back(p);
      }
    }
    AssignJerseys(team);
  }

  void AssignJerseys(int team) {
    std::set<int> used;
    for (Player& p : players_) {
      if (p.team != team || p.position == kPosHC) continue;
      const PositionProfile& prof = Profile(p.position);
      std::vector<int> free;
      // The second range is considered only when the first has no free number. kPosWR and kPosTE
      // share 80 to 89, where their 5 and 3 players fit.
      for (const auto& [lo, hi] : prof.jerseys) {
        for (int n = lo; n <= hi; ++n) {
          if (!used.count(n)) free.push_back(n);
        }
        if (!free.empty()) break;
      }
      if (free.empty()) throw std::logic_error("no jersey number left");
      p.jersey = free[static_cast<std::size_t>(random_.Between(0, static_cast<int>(free.size()) - 1))];
      used.insert(p.jersey);
    }
  }

  int OtherOldTeam(int notThis) {
    for (;;) {
      const int t = random_.Between(1, kTeamCount);
      if (t != notThis && TeamExisted(t, 94)) return t;
    }
  }

  // Veterans of the two new clubs came from the others; a few veterans of
  // the other clubs changed teams too.
  void AssignTeamHistories() {
    for (Player& p : players_) {
      // Leaves out coaches, who have no draft year, and rookies, who had no earlier club.
      if (p.draftYear == 0 || p.draftYear >= kCurrentSeason) continue;
      if (!TeamExisted(p.team, 94) || random_.Percent(10)) p.formerTeam = OtherOldTeam(p.team);
      // earlierTeam counts for seasons up to 92, hence the early draft year. The club of 93 is
      // excluded, and it already reflects the formerTeam set just above, so the change is a real
      // one.
      if (p.draftYear <= 90 && random_.Percent(5)) p.earlierTeam = OtherOldTeam(TeamInSeason(p, 93));
    }
  }

  int Count(int team, int season, int position) const {
    int n = 0;
    for (const Player& p : players_) {
      if (p.position == position && PlaysInSeason(p, season) && TeamInSeason(p, season) == team) ++n;
    }
    return n;
  }

  // Every club of 1994 needs its core players among the current veterans
  // (a 1994 player who is not in the 1995 database would not be skipped by
  // its loader): where one is missing, a veteran of a club with a spare one
  // becomes a player who changed clubs after 1994.
  void CoverRecentSeason() {
    for (int team : TeamsOfSeason(94)) {
      for (const PositionProfile& prof : kProfiles) {
        while (Count(team, 94, prof.position) < prof.minRecent) {
          std::vector<std::size_t> candidates;
          for (std::size_t i = 0; i < players_.size(); ++i) {
            const Player& p = players_[i];
            if (p.position != prof.position || p.team == team || !PlaysInSeason(p, 94)) continue;
            // The donor club must have more than its minimum, so that giving one player away opens
            // no new gap: with a minimum of 3 it needs at least 4.
            if (Count(TeamInSeason(p, 94), 94, p.position) > Profile(p.position).minRecent)
              candidates.push_back(i);
          }
          if (candidates.empty()) throw std::logic_error("cannot staff the 1994 rosters");
          Player& moved = players_[candidates[static_cast<std::size_t>(
              random_.Between(0, static_cast<int>(candidates.size()) - 1))]];
          moved.formerTeam = team;
          // With 0 here TeamInSeason falls through to formerTeam, which gives the same club.
          if (moved.earlierTeam == team) moved.earlierTeam = 0;
        }
      }
    }
  }

  // The rosters of 1990..1993 are completed with players who have retired
  // since; the loader skips them, but their statistics stay in the files
  // of their seasons.
  void FillEarlierSeasons() {
    // Goes backwards so that a player added for one season also fills earlier ones: one who ends
    // in 93 and was drafted in 88 counts for 90 to 93 as well.
    for (int season = 93; season >= kFirstSeason; --season) {
      for (int team : TeamsOfSeason(season)) {
        for (const PositionProfile& prof : kProfiles) {
          while (Count(team, season, prof.position) < prof.minOld) {
            Player p;
            p.position = prof.position;
            p.team = team;
            p.lastSeason = season;
            p.draftYear = std::max(78, season - random_.Between(1, 8));
            p.talent = random_.Between(40, 85);
            SetPerson(p);
            p.birthYear = p.draftYear - EntryAge();
            const auto [lo, hi] = prof.jerseys[0];
            p.jersey = random_.Between(lo, hi);
            players_.push_back(p);
          }
        }
      }
    }
  }

  // Draft rounds and picks: 28 clubs pick in a fixed order per year before
  // 1995, 30 in 1995. A player's round follows his talent; about one veteran
  // in seven was not drafted.
  void AssignDraftData() {
    std::map<int, std::vector<int>> slots;  // year -> draft slot of each team
    auto slotOf = [&](int year, int team) {
      auto& order = slots[year];
      // An empty list means that the year has not been drawn yet. The order is shuffled once per
      // year and then kept, so a club has the same slot in each round.
      if (order.empty()) {
        std::vector<int> teams = TeamsOfSeason(year);
        random_.Shuffle(teams);
        if (year == kCurrentSeason) {
          // The new clubs had the first picks.
          std::erase(teams, kCarolina);
          std::erase(teams, kJacksonville);
          teams.insert(teams.begin(), {kCarolina, kJacksonville});
        }
        order.assign(kTeamCount + 1, 0);
        for (std::size_t i = 0; i < teams.size(); ++i)
          order[static_cast<std::size_t>(teams[i])] = static_cast<int>(i) + 1;
      }
      return order[static_cast<std::size_t>(team)];
    };
    std::set<std::tuple<int, int, int>> taken;  // year, team, round
    for (Player& p : players_) {
      if (p.position == kPosHC) continue;
      const int clubs = static_cast<int>(TeamsOfSeason(p.draftYear).size());
      if (p.draftYear == kCurrentSeason) {
        // Picks are numbered through the whole draft: with 30 clubs, slot 5 in round 3 is pick 2 *
        // 30 + 5 = 65.
        p.draftPick = (p.draftRound - 1) * clubs + slotOf(p.draftYear, p.draftTeam);
        continue;
      }
      if (random_.Percent(14)) continue;  // undrafted
      const int team = TeamInSeason(p, p.draftYear);
      const int rounds = DraftRounds(p.draftYear);
      // Lower talent gives a later round, with some chance. For talent 60, a draw of 15 and 12
      // rounds, (39 + 15) * 12 / 100 is 6, so round 7. If the club already used that round in that
      // year, the next free one is taken.
      int round = std::clamp(1 + (99 - p.talent + random_.Between(0, 30)) * rounds / 100, 1, rounds);
      while (round <= rounds && taken.count({p.draftYear, team, round})) ++round;
      // No free round was left, so he counts as undrafted.
      if (round > rounds) continue;
      taken.insert({p.draftYear, team, round});
      p.draftRound = round;
      p.draftTeam = team;
      p.draftPick = (round - 1) * clubs + slotOf(p.draftYear, team);
    }
  }

  // Ids: the current players team by team and position by position, the
  // best first; then the retired players. The 1994 numbering went by the
  // 1994 clubs in the same way.
  void AssignIds() {
    // false sorts before true, which puts current players first, and the negated talent puts the
    // best first. Names are unique, so no two players tie. The club is a parameter because the two
    // numberings group by different clubs.
    auto rank = [](const Player& p, int team) {
      return std::make_tuple(p.lastSeason < kCurrentSeason, team, PositionOrder(p.position), -p.talent,
                             p.name);
    };
    std::stable_sort(players_.begin(), players_.end(),
                     [&](const Player& a, const Player& b) { return rank(a, a.team) < rank(b, b.team); });
    int id = kFirstPlayerId;
    for (Player& p : players_) p.id = id++;

    // Pointers are sorted here so that players_ keeps its id order; they stay valid because the
    // vector no longer changes.
    std::vector<Player*> veterans;
    for (Player& p : players_) {
      if (p.lastSeason < kCurrentSeason) continue;
      // A coach has no draft year to go by, so he counts as a veteran if his club existed in 1994.
      if (p.position == kPosHC ? TeamExisted(p.team, 94) : p.draftYear < kCurrentSeason)
        veterans.push_back(&p);
    }
    auto team94 = [](const Player& p) { return p.position == kPosHC ? p.team : TeamInSeason(p, 94); };
    std::stable_sort(veterans.begin(), veterans.end(), [&](const Player* a, const Player* b) {
      return rank(*a, team94(*a)) < rank(*b, team94(*b));
    });
    int prevId = kFirstPlayerId;
    for (Player* p : veterans) p->prevId = prevId++;
  }

  Random& random_;
  std::vector<WeightedName> firstNames_, lastNames_, colleges_;
  std::vector<int> firstWeights_, lastWeights_, collegeWeights_;
  std::set<std::string> usedNames_;
  std::vector<Player> players_;
};

}  // namespace

// Later changes are checked first. A player with all three fields set belongs to team from the
// current season on, to formerTeam in 93 and 94, and to earlierTeam up to 92. Whether he played at
// all is for PlaysInSeason to say.
int TeamInSeason(const Player& player, int season) {
  if (season >= kCurrentSeason) return player.team;
  if (season <= 92 && player.earlierTeam != 0) return player.earlierTeam;
  if (player.formerTeam != 0) return player.formerTeam;
  return player.team;
}

bool PlaysInSeason(const Player& player, int season) {
  return player.position != kPosHC && player.draftYear <= season && season <= player.lastSeason;
}

PlayerDatabase GeneratePlayers(Random& random) {
  return Generator(random).Run();
}

}  // namespace vexa::sampledata
