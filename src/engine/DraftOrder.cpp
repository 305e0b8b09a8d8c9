/*
 * Rewrites which team owns each pick, working directly on the league's rounds. Counts are clamped
 * to the round's pick table before they bound a loop, and player ids are left alone, so a drafted
 * player stays at his pick number even when its team changes.
 */
#include "engine/DraftOrder.h"

#include <algorithm>
#include <utility>

namespace vexa {
namespace {

// The picks that a count names, kept inside the round's 20 picks.
int PicksOf(int count) {
  return std::clamp(count, 0, kMaxPicksPerRound);
}

}  // namespace

void GiveNewRoundsStandardOrder(LeagueRecord& league, int newNumRounds) {
  const int teams = PicksOf(league.NumTeams);
  const int last = std::min(newNumRounds, kMaxDraftRounds);
  // Going from 10 to 12 rounds fills rounds 11 and 12; a number not above the current one runs no
  // loop and changes nothing.
  for (int r = std::max(league.NumRounds + 1, 1); r <= last; ++r) {
    DraftRound& round = league.DraftRounds[r];
    for (int k = 1; k <= teams; ++k) round.Picks[k].Team = static_cast<std::int8_t>(k);
    round.PickCount = static_cast<std::int8_t>(league.NumTeams);
  }
}

void DrawRandomPickOrder(DraftRound& round, int numTeams, RandomSource& random, const DrawWatcher& watcher) {
  const int teams = PicksOf(numTeams);
  DrawWatcher writing;
  writing.attempt = [&](int pick, int attempt) {
    // The old team is cleared on the first attempt only, so the pick holds 0 until its draw
    // succeeds.
    if (attempt == 1) round.Picks[pick].Team = 0;
    if (watcher.attempt) watcher.attempt(pick, attempt);
  };
  writing.drawn = [&](int pick, int team) {
    round.Picks[pick].Team = static_cast<std::int8_t>(team);
    if (watcher.drawn) watcher.drawn(pick, team);
  };
  DrawDistinct(teams, teams, random, writing);
}

void ReverseRoundOrder(DraftRound& round) {
  const int n = PicksOf(round.PickCount);
  // With 5 picks, 1 swaps with 5 and 2 with 4.
  for (int i = 1; i <= n / 2; ++i) std::swap(round.Picks[i].Team, round.Picks[n + 1 - i].Team);
}

void CopyRoundOrderToLaterRounds(LeagueRecord& league, int round) {
  const DraftRound& source = league.DraftRounds[round];
  const int n = PicksOf(source.PickCount);
  for (int r = round + 1; r <= std::min<int>(league.NumRounds, kMaxDraftRounds); ++r) {
    DraftRound& target = league.DraftRounds[r];
    target.PickCount = source.PickCount;
    for (int k = 1; k <= n; ++k) target.Picks[k].Team = source.Picks[k].Team;
  }
}

}  // namespace vexa
