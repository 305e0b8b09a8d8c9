/*
 * Turns a scoring plan fixed beforehand into the stat events of one game: the plan says how each
 * club scored, and the code here draws who did it and how many yards it took. BuildDepthChart
 * ranks a club's players for a season, and ClubGameBuilder spreads the plan over them as one line
 * per player. PlayGame completes both clubs before it emits either, because each defense is
 * described by the other club's figures. Every draw comes from the one Random passed in, so
 * adding, dropping or moving a draw changes the results that follow.
 */
#include "sampledata/GameStats.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <span>
#include <stdexcept>

namespace vexa::sampledata {
namespace {

// A player's rating in one season: his talent, less for a rookie or a
// second-year player, and less as he ages.
int SeasonRating(const Player& p, int season) {
  // A back with talent 80 rates 68 as a rookie, 75 in his second year and, at 32, two years past
  // his peak, 80 - 3 * 2 = 74. Age is the difference of calendar years.
  int rating = p.talent;
  const int year = season - p.draftYear;
  if (year == 0) rating -= 12;
  if (year == 1) rating -= 5;
  const int age = season - p.birthYear;
  const int peak = (p.position == kPosRB || p.position == kPosWR) ? 30 : 32;
  if (age > peak) rating -= 3 * (age - peak);
  return rating;
}

// A length or distance drawn from buckets of (weight, lo, hi).
struct Bucket {
  // The weight counts relative to the other buckets of the same table; lo and hi are yards, and
  // both can be drawn.
  int weight, lo, hi;
};
// Makes two draws, first the bucket by its weight and then a length within it. The table must not
// be empty.
int FromBuckets(std::span<const Bucket> buckets, Random& random) {
  std::vector<int> weights;
  for (const Bucket& b : buckets) weights.push_back(b.weight);
  const Bucket& b = buckets[random.Weighted(std::span<const int>(weights))];
  return random.Between(b.lo, b.hi);
}

// The weights of each table here add up to 100, so they read as percentages: 35 of 100 rushing
// touchdowns are 1 or 2 yards long.
constexpr Bucket kRushTdLength[] = {{35, 1, 2},   {25, 3, 5},  {15, 6, 10},
                                    {12, 11, 20}, {9, 21, 40}, {4, 41, 80}};
constexpr Bucket kPassTdLength[] = {{15, 1, 5}, {30, 6, 15}, {27, 16, 30}, {18, 31, 50}, {10, 51, 80}};
constexpr Bucket kDefenseTdLength[] = {{30, 1, 20}, {35, 21, 50}, {35, 51, 99}};
constexpr Bucket kPuntReturnLength[] = {{100, 40, 90}};
constexpr Bucket kKickReturnLength[] = {{100, 85, 100}};
constexpr Bucket kFieldGoalMade[] = {{30, 18, 29}, {35, 30, 39}, {28, 40, 49}, {7, 50, 54}};
constexpr Bucket kFieldGoalMissed[] = {{15, 25, 34}, {35, 35, 44}, {25, 45, 49}, {25, 50, 57}};

// An ordinary carry gives -2 to 9 yards; summing two draws makes the middle likelier than the
// ends. The 4 percent of long runs add 10 to 50, for at most 59.
int CarryYards(Random& random) {
  int yards = random.Between(-2, 6) + random.Between(0, 3);
  if (random.Percent(4)) yards += random.Between(10, 50);
  return yards;
}

// Without the long gain a back makes -1 to 11 yards, a tight end 2 to 16 and a receiver 3 to 20.
int CatchYards(int position, Random& random) {
  int yards = position == kPosRB   ? random.Between(-1, 7) + random.Between(0, 4)
              : position == kPosTE ? random.Between(2, 10) + random.Between(0, 6)
                                   : random.Between(3, 12) + random.Between(0, 8);
  if (random.Percent(position == kPosWR ? 7 : 3)) yards += random.Between(15, 50);
  return yards;
}

// One player's line in one game.
struct Line {
  const Player* player = nullptr;
  int attempts = 0, completions = 0, passYards = 0, interceptions = 0;
  // Touchdown lengths are listed one by one and are also counted in the yards of the same kind;
  // the same holds for rushing and receiving.
  std::vector<int> passTouchdowns;
  int carries = 0, rushYards = 0;
  std::vector<int> rushTouchdowns;
  int receptions = 0, receivingYards = 0;
  std::vector<int> receivingTouchdowns;
  std::vector<int> puntReturnTouchdowns, kickReturnTouchdowns;
  int twoPointPass = 0, twoPointRush = 0, twoPointReception = 0;
  // Distances in yards, negative for a miss: -47 is a failed kick from 47.
  std::vector<int> fieldGoals;
  int extraPointsMade = 0, extraPointsMissed = 0;
};

// What one club did on offense and special teams, and what its defense
// scored, before the defense lines (which need the opponent's figures) are
// put together.
struct ClubGame {
  int team = 0;
  int points = 0;
  std::deque<Line> lines;  // a deque keeps references to lines valid as lines are added
  // These three stay zero until Build sums them over the finished lines.
  int rushYards = 0, passYards = 0, interceptionsThrown = 0;
  // Kept apart from the players' lines because the opposing defense is not charged for these
  // touchdowns.
  std::vector<int> defensiveTouchdowns, returnTouchdowns;
  int safeties = 0;
  int returnYards = 0, twoPointMade = 0, twoPointFailed = 0;
};

// The players who take part in the game, in the order their lines are
// listed, with weights for who gets the ball.
class Participants {
 public:
  Participants(const DepthChart& club, Random& random) {
    // Takes up to `count` players in depth order. Each is skipped with a 3 percent chance and the
    // next man moves up: with the first quarterback out, the second becomes the passer at index 0.
    auto available = [&](int position, std::size_t count) {
      std::vector<const Player*> out;
      for (const Player* p : club.At(position)) {
        if (out.size() == count) break;
        if (random.Percent(3)) continue;  // out this week
        out.push_back(p);
      }
      // With everyone else out, the starter plays hurt.
      if (out.empty() && !club.At(position).empty()) out.push_back(club.At(position).front());
      return out;
    };
    qbs = available(kPosQB, 2);
    rbs = available(kPosRB, 3);
    wrs = available(kPosWR, 4);
    tes = available(kPosTE, 2);
    // The kicker is the first on the chart, with no draw for missing the game.
    if (!club.At(kPosK).empty()) kicker = club.At(kPosK).front();
    // The builder relies on this check: it uses the first quarterback and the kicker without
    // testing for them, and its weighted picks need at least one candidate.
    if (qbs.empty() || rbs.empty() || wrs.size() + tes.size() < 2 || kicker == nullptr) {
      throw std::logic_error("a club has too few players for a game");
    }
    // The returner is a reserve back or receiver.
    std::vector<const Player*> reserves;
    for (int position : {kPosRB, kPosWR}) {
      const auto& all = club.At(position);
      // Skips the first two backs and the first three receivers of the full chart, so the returner
      // may be someone who has no line yet.
      for (std::size_t i = position == kPosRB ? 2 : 3; i < all.size(); ++i) reserves.push_back(all[i]);
    }
    returner =
        reserves.empty()
            ? rbs.back()
            : reserves[static_cast<std::size_t>(random.Between(0, static_cast<int>(reserves.size()) - 1))];
  }

  std::vector<const Player*> qbs, rbs, wrs, tes;
  const Player* kicker = nullptr;
  const Player* returner = nullptr;
};

int TalentWeight(const Player* p, int base) {
  return base * (p->talent + 50) / 10;
}

// Builds one club's game and is good for a single Build, which moves the result out. It keeps
// references to the plan and the random source, so both must outlive it.
class ClubGameBuilder {
 public:
  ClubGameBuilder(const DepthChart& club, const ScoringPlan& plan, Random& random)
      : random_(random), who_(club, random), plan_(plan) {
    game_.team = club.team;
    game_.points = Points(plan);
    // Creating the lines up front fixes their order in the output; otherwise it would follow who
    // happened to touch the ball first. Lines that stay empty emit nothing.
    for (const Player* p : who_.qbs) LineOf(p);
    for (const Player* p : who_.rbs) LineOf(p);
    for (const Player* p : who_.wrs) LineOf(p);
    for (const Player* p : who_.tes) LineOf(p);
    LineOf(who_.kicker);
  }

  ClubGame Build() {
    Passing();
    Rushing();
    Conversions();
    Kicking();
    Returns();
    // The totals can be taken only after Passing and Rushing have filled the lines.
    for (const Line& l : game_.lines) {
      game_.rushYards += l.rushYards;
      game_.passYards += l.passYards;
      game_.interceptionsThrown += l.interceptions;
    }
    return std::move(game_);
  }

 private:
  // Returns the player's line, appending one if he has none, so nobody gets two. After the
  // constructor only the returner can still need a new one.
  Line& LineOf(const Player* p) {
    for (Line& l : game_.lines) {
      if (l.player == p) return l;
    }
    game_.lines.push_back(Line{});
    game_.lines.back().player = p;
    return game_.lines.back();
  }

  int Count(Touchdown kind) const {
    return static_cast<int>(std::count(plan_.touchdowns.begin(), plan_.touchdowns.end(), kind));
  }

  const Player* Pick(const std::vector<std::pair<const Player*, int>>& choices) {
    std::vector<int> weights;
    for (const auto& c : choices) weights.push_back(c.second);
    return choices[random_.Weighted(std::span<const int>(weights))].first;
  }

  // Pairs bases with players by depth. With two receivers and the bases 26, 18, 8 and 2, only the
  // first two bases are used; players beyond the last base get no entry.
  static void Add(std::vector<std::pair<const Player*, int>>& out, const std::vector<const Player*>& players,
                  std::initializer_list<int> bases) {
    std::size_t i = 0;
    for (int base : bases) {
      if (i < players.size()) out.emplace_back(players[i], TalentWeight(players[i], base));
      ++i;
    }
  }

  // With all places filled and equal talent, the touchdown bases add up to 84, so the first
  // receiver gets 26 of 84, about 31 percent.
  std::vector<std::pair<const Player*, int>> Targets(bool touchdown) const {
    std::vector<std::pair<const Player*, int>> out;
    if (touchdown) {
      Add(out, who_.wrs, {26, 18, 8, 2});
      Add(out, who_.tes, {16, 3});
      Add(out, who_.rbs, {7, 3, 1});
    } else {
      Add(out, who_.wrs, {24, 18, 9, 3});
      Add(out, who_.tes, {12, 3});
      Add(out, who_.rbs, {8, 5, 1});
    }
    return out;
  }

  // Near the goal the quarterback counts for more: base 12 of 93 for a touchdown against 6 of 95
  // for other carries, given equal talent and a full set of players.
  std::vector<std::pair<const Player*, int>> Rushers(bool touchdown) const {
    std::vector<std::pair<const Player*, int>> out;
    if (touchdown) {
      Add(out, who_.rbs, {55, 20, 5});
      Add(out, who_.qbs, {12});
      Add(out, who_.wrs, {1});
    } else {
      Add(out, who_.rbs, {60, 22, 6});
      Add(out, who_.qbs, {6});
      Add(out, who_.wrs, {1});
    }
    return out;
  }

  // Draws all catches first and credits them afterwards, giving passer and receiver the same
  // yards, so a club's passing and receiving totals always agree.
  void Passing() {
    struct Catch {
      const Player* receiver;
      int yards;
      bool touchdown;
    };
    std::vector<Catch> catches;
    const int touchdowns = Count(Touchdown::Pass);
    for (int i = 0; i < touchdowns; ++i)
      catches.push_back({Pick(Targets(true)), FromBuckets(kPassTdLength, random_), true});
    const int others = random_.Between(10, 24);
    for (int i = 0; i < others; ++i) {
      const Player* r = Pick(Targets(false));
      catches.push_back({r, CatchYards(r->position, random_), false});
    }
    // Touchdowns were added first; without the shuffle the backup, who takes the end of the list,
    // would hardly ever throw one.
    random_.Shuffle(catches);

    // The starter throws everything unless the backup comes in for the
    // last part of the game.
    std::size_t reliefFrom = catches.size();
    if (who_.qbs.size() > 1 && random_.Percent(7)) {
      // With 18 catches the backup gets the last 1 to 6, so reliefFrom lies between 12 and 17. If
      // it stays at the size of the list, the starter throws everything.
      reliefFrom -=
          static_cast<std::size_t>(random_.Between(1, std::max(1, static_cast<int>(catches.size()) / 3)));
    }
    for (std::size_t i = 0; i < catches.size(); ++i) {
      Line& passer = LineOf(who_.qbs[i < reliefFrom ? 0 : 1]);
      Line& receiver = LineOf(catches[i].receiver);
      passer.completions += 1;
      passer.passYards += catches[i].yards;
      receiver.receptions += 1;
      receiver.receivingYards += catches[i].yards;
      if (catches[i].touchdown) {
        passer.passTouchdowns.push_back(catches[i].yards);
        receiver.receivingTouchdowns.push_back(catches[i].yards);
      }
    }
    const int interceptions = static_cast<int>(random_.Weighted({35, 37, 20, 8}));
    for (int i = 0; i < interceptions; ++i) {
      // The 30 percent draw is made only if the backup has come in, so a quarterback who never
      // played cannot be charged with an interception.
      const bool backup = reliefFrom < catches.size() && random_.Percent(30);
      LineOf(who_.qbs[backup ? 1 : 0]).interceptions += 1;
    }
    for (const Player* qb : who_.qbs) {
      Line& l = LineOf(qb);
      if (l.completions > 0 || l.interceptions > 0) {
        // Adds 30 to 85 percent of the completions as incomplete passes: 20 completions, 1
        // interception and a draw of 50 give 20 + 1 + 10 = 31. Attempts therefore never fall below
        // completions plus interceptions.
        l.attempts = l.completions + l.interceptions + l.completions * random_.Between(30, 85) / 100;
      }
    }
  }

  void Rushing() {
    const int touchdowns = Count(Touchdown::Rush);
    for (int i = 0; i < touchdowns; ++i) {
      Line& l = LineOf(Pick(Rushers(true)));
      const int length = FromBuckets(kRushTdLength, random_);
      // The scoring run is a carry too, and comes on top of the 16 to 31 ordinary ones.
      l.carries += 1;
      l.rushYards += length;
      l.rushTouchdowns.push_back(length);
    }
    const int others = random_.Between(16, 31);
    for (int i = 0; i < others; ++i) {
      Line& l = LineOf(Pick(Rushers(false)));
      l.carries += 1;
      l.rushYards += CarryYards(random_);
    }
  }

  void Conversions() {
    for (Conversion c : plan_.conversions) {
      switch (c) {
        case Conversion::KickGood:
          LineOf(who_.kicker).extraPointsMade += 1;
          break;
        case Conversion::KickMissed:
          LineOf(who_.kicker).extraPointsMissed += 1;
          break;
        case Conversion::PassGood:
          game_.twoPointMade += 1;
          // The starter is credited even if the backup finished the game. The receiver is drawn
          // with the touchdown weights.
          LineOf(who_.qbs.front()).twoPointPass += 1;
          LineOf(Pick(Targets(true))).twoPointReception += 1;
          break;
        case Conversion::RushGood:
          game_.twoPointMade += 1;
          LineOf(Pick(Rushers(true))).twoPointRush += 1;
          break;
        case Conversion::TwoPointFailed:
          // A failed try is counted for the club only; no player's line records it.
          game_.twoPointFailed += 1;
          break;
      }
    }
  }

  void Kicking() {
    std::vector<int>& kicks = LineOf(who_.kicker).fieldGoals;
    for (int i = 0; i < plan_.fieldGoalsMade; ++i) kicks.push_back(FromBuckets(kFieldGoalMade, random_));
    for (int i = 0; i < plan_.fieldGoalsMissed; ++i) kicks.push_back(-FromBuckets(kFieldGoalMissed, random_));
    // Mixes made and missed kicks, which were added in two blocks.
    random_.Shuffle(kicks);
  }

  void Returns() {
    // Passing and rushing touchdowns in the plan are passed over here, since they already have
    // their lines.
    for (Touchdown td : plan_.touchdowns) {
      if (td == Touchdown::Defense)
        game_.defensiveTouchdowns.push_back(FromBuckets(kDefenseTdLength, random_));
      if (td == Touchdown::PuntReturn || td == Touchdown::KickReturn) {
        const bool punt = td == Touchdown::PuntReturn;
        const int length = FromBuckets(
            punt ? std::span<const Bucket>(kPuntReturnLength) : std::span<const Bucket>(kKickReturnLength),
            random_);
        Line& l = LineOf(who_.returner);
        (punt ? l.puntReturnTouchdowns : l.kickReturnTouchdowns).push_back(length);
        game_.returnTouchdowns.push_back(length);
        game_.returnYards += length;
      }
    }
    // Ordinary returns add 30 to 160 yards to the touchdown lengths: a 40-yard punt return and a
    // draw of 100 make 140.
    game_.returnYards += random_.Between(30, 160);
    game_.safeties = plan_.safeties;
  }

  Random& random_;
  Participants who_;
  const ScoringPlan& plan_;
  ClubGame game_;
};

// What b5 to b7 mean depends on the kind; values a kind does not use stay 0.
void Emit(std::vector<Event>& out, int id, StatEventKind kind, int value, int b5 = 0, int b6 = 0,
          int b7 = 0) {
  out.push_back({id, value, kind, b5, b6, b7});
}

void EmitLine(std::vector<Event>& out, const Line& l) {
  const int id = l.player->id;
  for (int length : l.passTouchdowns) Emit(out, id, StatEventKind::PassingTd, length);
  // Tests attempts rather than yards, so a passer with zero or negative yards still gets his
  // event; carries and receptions work the same way.
  if (l.attempts > 0)
    Emit(out, id, StatEventKind::Passing, l.passYards, l.attempts, l.completions, l.interceptions);
  for (int length : l.rushTouchdowns) Emit(out, id, StatEventKind::RushingTd, length);
  if (l.carries > 0) Emit(out, id, StatEventKind::Rushing, l.rushYards, l.carries);
  for (int length : l.receivingTouchdowns) Emit(out, id, StatEventKind::ReceivingTd, length);
  if (l.receptions > 0) Emit(out, id, StatEventKind::Receiving, l.receivingYards, l.receptions);
  for (int distance : l.fieldGoals) Emit(out, id, StatEventKind::FieldGoal, distance);
  if (l.extraPointsMade + l.extraPointsMissed > 0)
    Emit(out, id, StatEventKind::ExtraPoints, 0, l.extraPointsMade, l.extraPointsMissed);
  for (int length : l.puntReturnTouchdowns) Emit(out, id, StatEventKind::PuntReturnTd, length);
  for (int length : l.kickReturnTouchdowns) Emit(out, id, StatEventKind::KickoffReturnTd, length);
  if (l.twoPointPass + l.twoPointRush + l.twoPointReception > 0) {
    Emit(out, id, StatEventKind::TwoPointConversions, 0, l.twoPointPass, l.twoPointRush, l.twoPointReception);
  }
}

void EmitClub(std::vector<Event>& out, const ClubGame& us, const ClubGame& them, Random& random) {
  // Club events carry the team number in the field where a player's events carry his id.
  const int t = us.team;
  // Sets a floor for the fumbles: two defensive touchdowns against one interception thrown require
  // at least 2 - 1 = 1.
  const int defensiveTds = static_cast<int>(us.defensiveTouchdowns.size());
  // A defensive touchdown needs a turnover to return.
  const int fumbles =
      std::max(static_cast<int>(random.Weighted({45, 35, 15, 5})), defensiveTds - them.interceptionsThrown);
  const int sacks = static_cast<int>(random.Weighted({12, 22, 25, 18, 11, 7, 3, 2}));
  Emit(out, t, StatEventKind::DefenseRushing, them.rushYards, them.interceptionsThrown, fumbles, sacks);
  // The second points figure leaves out what the defense could not help:
  // the opponent's return and defensive touchdowns.
  const int notAllowed = 6 * static_cast<int>(them.defensiveTouchdowns.size() + them.returnTouchdowns.size());
  // An opponent with 27 points, one return touchdown and one defensive touchdown gives 27 and 27 -
  // 12 = 15. Only the six points of each touchdown are left out, not the conversion after it.
  Emit(out, t, StatEventKind::DefensePassing, them.passYards, them.points, us.safeties,
       them.points - notAllowed);
  for (int length : us.defensiveTouchdowns) Emit(out, t, StatEventKind::DefensiveTd, length);
  for (const Line& l : us.lines) EmitLine(out, l);
  for (int length : us.returnTouchdowns) Emit(out, t, StatEventKind::SpecialTeamsTd, length);
  Emit(out, t, StatEventKind::SpecialTeams, us.returnYards, us.twoPointMade, us.twoPointFailed);
}

}  // namespace

DepthChart BuildDepthChart(const PlayerDatabase& db, int team, int season) {
  DepthChart chart;
  chart.team = team;
  for (const Player& p : db.players) {
    if (PlaysInSeason(p, season) && TeamInSeason(p, season) == team) {
      // The chart points into the database, which must stay alive and keep its player list
      // unchanged while the chart is in use.
      chart.byPosition[static_cast<std::size_t>(p.position)].push_back(&p);
    }
  }
  for (auto& players : chart.byPosition) {
    // A stable sort leaves players of equal rating in database order, so the same data always
    // gives the same chart.
    std::stable_sort(players.begin(), players.end(), [season](const Player* a, const Player* b) {
      return SeasonRating(*a, season) > SeasonRating(*b, season);
    });
  }
  return chart;
}

std::vector<Event> PlayGame(const GameSide& away, const GameSide& home, Random& random) {
  // Separate statements fix the order of the draws: the away club is built completely before the
  // home club, and its events also come first.
  const ClubGame a = ClubGameBuilder(*away.club, away.plan, random).Build();
  const ClubGame h = ClubGameBuilder(*home.club, home.plan, random).Build();
  std::vector<Event> events;
  EmitClub(events, a, h, random);
  EmitClub(events, h, a, random);
  return events;
}

}  // namespace vexa::sampledata
