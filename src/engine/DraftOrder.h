#pragma once
// Changes of the draft's picking order in the league record, as the draft
// setup and draft order dialogs make them. Only the teams that own the picks
// and the pick counts change; the players already drafted stay.

#include "engine/LeagueRecord.h"
#include "engine/RandomDraw.h"

namespace vexa {

// Raising the number of rounds to `newNumRounds` (at most 50) gives each
// round above the current NumRounds the standard order: pick k owned by team
// k for k = 1..NumTeams, and NumTeams picks. Picks above NumTeams and every
// player id keep what they hold. NumRounds itself is not changed.
void GiveNewRoundsStandardOrder(LeagueRecord& league, int newNumRounds);

// Picks 1..numTeams of the round receive a random order of the teams, drawn
// as DrawDistinct draws; picks above numTeams keep their teams, whatever the
// round's pick count. Each pick's team is written as soon as it is drawn,
// before the watcher hears of it.
void DrawRandomPickOrder(DraftRound& round, int numTeams, RandomSource& random,
                         const DrawWatcher& watcher = {});

// Exchanges the teams of picks i and n + 1 - i for n = the round's pick count
// (an odd middle pick stays).
void ReverseRoundOrder(DraftRound& round);

// Gives every round after `round` up to NumRounds the pick count of `round`
// and the teams of its picks 1..that count.
void CopyRoundOrderToLaterRounds(LeagueRecord& league, int round);

}  // namespace vexa
