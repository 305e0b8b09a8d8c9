#pragma once
// What the live draft reads and writes in the league: stepping through the
// picks in draft order, the money a team has left in an auction draft, the
// players per position on a roster, whether a draft is refused, and recording
// or clearing a pick. The board dialog is a thin view over these.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/LeagueRecord.h"
#include "engine/RosterReplay.h"

namespace vexa {

struct State;

// A pick named by its round and its number within the round; 0, 0 is none.
struct DraftPickRef {
  int Round = 0;
  int Pick = 0;
  friend bool operator==(const DraftPickRef&, const DraftPickRef&) = default;
};

// Whether the pick is one of the draft: round 1..NumRounds, pick
// 1..the round's PickCount.
bool IsDraftPick(const LeagueRecord& league, DraftPickRef pick);

// The pick before `current` in draft order, stepping over rounds without
// picks; none on the first pick of the draft.
DraftPickRef FindPrevPick(const LeagueRecord& league, DraftPickRef current);
// The pick after `current`; none at the end of the draft. Rounds above
// NumRounds are never entered, whatever they hold.
DraftPickRef FindNextPick(const LeagueRecord& league, DraftPickRef current);

// The pick the board opens on: the saved resume point, round 1 when the
// saved round is 0 or above NumRounds, and pick 1 when the saved pick is 0 or
// above its round's pick count. A point that is still no pick of the draft
// (its round has no picks) moves on to the next pick that exists, or to the
// first pick of the draft, so that a player is never drafted into a pick that
// nothing lists.
DraftPickRef DraftResumePick(const LeagueRecord& league);

// TeamSalary less the auction prices of the picks of `team` that come before
// `current` in draft order, made or not; the current pick's own price and the
// picks after it are not counted.
double AuctionMoneyLeft(const State& state, int team, DraftPickRef current);

// Players per position 1..12 on `roster`; entry 0 and 13 stay 0. With
// `teEqualWr` the tight ends are counted with the wide receivers.
using RosterPositionCounts = std::array<std::int8_t, kMaxPositionCode + 1>;
RosterPositionCounts CountRosterPositions(const State& state, const RosterList& roster, bool teEqualWr);

// The position a draft counts a player at: his own, or wide receiver for a
// tight end when tight ends count as wide receivers.
int DraftLimitPosition(const LeagueRecord& league, int position);

// Why the board refuses to draft a player, in the order it looks. Only a full
// position can be overridden by the commissioner.
enum class DraftRefusal {
  None,
  NoPlayer,      // no player chosen
  NoTeam,        // no team chosen
  PlayerTaken,   // the player is on a roster already
  PositionFull,  // the team holds its maximum at the player's draft position
};

// Checks a draft of the player at table index `playerIndex` (0 when none is
// chosen) for `team` (0 or below when none is), whose roster holds `counts`
// players per position (CountRosterPositions). A player of no counted
// position (0 or 13) has no maximum to pass.
DraftRefusal CheckDraftPick(const State& state, int playerIndex, int team,
                            const RosterPositionCounts& counts);

// The message the board shows for a refusal; empty for none and for a taken
// player, who is refused by a beep alone.
std::string_view DraftRefusalText(DraftRefusal refusal);

// Gives the pick to the player at table index `playerIndex` for `team`: the
// player who held the pick before becomes available, the new one active.
void RecordDraftPick(State& state, DraftPickRef pick, int playerIndex, int team);
// The same, and in an auction draft the pick's price becomes `auctionPrice`,
// held against neither the money left nor the minimum bid.
void RecordDraftPick(State& state, DraftPickRef pick, int playerIndex, int team, double auctionPrice);
// Clears the pick's player and makes him available; the pick's team and its
// auction price stay.
void ClearDraftPick(State& state, DraftPickRef pick);

// Line `index - 1` of the board's player list: the name in 20 characters
// (a rookie's ending in "(R)"), the position abbreviation and the NFL team's
// nickname.
std::string DraftPlayerLine(const State& state, int index);

}  // namespace vexa
