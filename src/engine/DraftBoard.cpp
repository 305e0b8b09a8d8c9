/*
 * Steps through the draft's picks, adds up auction spending and roster positions, and moves
 * players in and out of picks. A drafted player is held in two places, the pick's PlayerId and the
 * player's RosterStatus, so recording and clearing change both. The calls build on each other: the
 * roster is counted, the counts decide whether a draft is refused, and only then is the pick
 * recorded, since recording itself refuses nothing.
 */
#include "engine/DraftBoard.h"

#include <algorithm>

#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"

namespace vexa {

namespace {

// The clamp keeps loops over the rounds inside the table, whatever count the record holds; a
// negative count means no rounds.
int RoundsInUse(const LeagueRecord& league) {
  return std::clamp<int>(league.NumRounds, 0, kMaxDraftRounds);
}

int PicksOf(const LeagueRecord& league, int round) {
  return std::clamp<int>(league.DraftRounds[round].PickCount, 0, kMaxPicksPerRound);
}

constexpr std::int8_t kRookieYear = 95;

}  // namespace

bool IsDraftPick(const LeagueRecord& league, DraftPickRef pick) {
  return pick.Round >= 1 && pick.Round <= RoundsInUse(league) && pick.Pick >= 1 &&
         pick.Pick <= PicksOf(league, pick.Round);
}

DraftPickRef FindPrevPick(const LeagueRecord& league, DraftPickRef current) {
  if (current.Pick > 1) return {current.Round, current.Pick - 1};
  // A current round past the end starts the search at the last round in use: with 10 rounds and
  // current 12, 1, min(12, 11) - 1 gives round 10.
  for (int r = std::min(current.Round, RoundsInUse(league) + 1) - 1; r >= 1; --r) {
    if (PicksOf(league, r) > 0) return {r, PicksOf(league, r)};
  }
  return {};
}

DraftPickRef FindNextPick(const LeagueRecord& league, DraftPickRef current) {
  // The round is tested first because it indexes the table. The empty pick 0, 0 fails here and
  // enters the loop at round 1, which yields the draft's first pick.
  if (current.Round >= 1 && current.Round <= kMaxDraftRounds && current.Pick < PicksOf(league, current.Round))
    return {current.Round, current.Pick + 1};
  for (int r = std::max(current.Round, 0) + 1; r <= RoundsInUse(league); ++r) {
    if (PicksOf(league, r) > 0) return {r, 1};
  }
  return {};
}

DraftPickRef DraftResumePick(const LeagueRecord& league) {
  DraftPickRef pick{league.ResumeRound, league.ResumePick};
  if (pick.Round == 0 || pick.Round > league.NumRounds) pick.Round = 1;
  if (pick.Pick == 0 || pick.Pick > league.DraftRounds[pick.Round].PickCount) pick.Pick = 1;
  if (!IsDraftPick(league, pick)) {
    // No round has more than kMaxPicksPerRound picks, so passing that as the current pick makes
    // the search leave this round at once.
    DraftPickRef next = FindNextPick(league, {pick.Round, kMaxPicksPerRound});
    if (next.Round == 0) next = FindNextPick(league, {});
    // In a draft without picks both searches find nothing and the adjusted point is returned, for
    // which IsDraftPick is still false.
    if (next.Round != 0) pick = next;
  }
  return pick;
}

double AuctionMoneyLeft(const State& state, int team, DraftPickRef current) {
  const LeagueRecord& league = state.Doc.League;
  double left = league.TeamSalary.ToDouble();
  for (int r = 1; r <= std::min(current.Round, RoundsInUse(league)); ++r) {
    // Earlier rounds count in full, the current one only up to the pick before. For current 3, 5
    // that is rounds 1 and 2 and picks 1 to 4 of round 3.
    const int last = r < current.Round ? PicksOf(league, r) : std::min(current.Pick - 1, PicksOf(league, r));
    for (int k = 1; k <= last; ++k) {
      if (league.DraftRounds[r].Picks[k].Team == team) left -= state.Doc.Auction.Amounts[r][k].ToDouble();
    }
  }
  return left;
}

RosterPositionCounts CountRosterPositions(const State& state, const RosterList& roster, bool teEqualWr) {
  RosterPositionCounts counts{};
  for (int i = 1; i <= roster.Count; ++i) {
    const int position = state.Players[FindPlayerIndex(state, roster[i].PlayerId)].Position;
    if (position >= kPosQB && position <= kPosDB) ++counts[static_cast<std::size_t>(position)];
  }
  // Must agree with DraftLimitPosition, which looks up a tight end's maximum under wide receiver.
  // 3 receivers and 2 tight ends become 5 and 0.
  if (teEqualWr) {
    counts[kPosWR] = static_cast<std::int8_t>(counts[kPosWR] + counts[kPosTE]);
    counts[kPosTE] = 0;
  }
  return counts;
}

int DraftLimitPosition(const LeagueRecord& league, int position) {
  return position == kPosTE && league.TEequalWR ? kPosWR : position;
}

DraftRefusal CheckDraftPick(const State& state, int playerIndex, int team,
                            const RosterPositionCounts& counts) {
  const LeagueRecord& league = state.Doc.League;
  // Comes first because the index is used to read the player table below.
  if (playerIndex < 1 || playerIndex > state.PlayerCount) return DraftRefusal::NoPlayer;
  if (team <= 0) return DraftRefusal::NoTeam;
  const PlayerRecord& player = state.Players[playerIndex];
  if (player.RosterStatus != RosterStatusCode::Available) return DraftRefusal::PlayerTaken;
  const int position = DraftLimitPosition(league, player.Position);
  // The counts are those before this pick, so reaching the maximum already refuses: with a maximum
  // of 2, a team holding 2 is full. The range test also keeps the position within both arrays.
  if (position >= kPosQB && position <= kPosDB &&
      counts[static_cast<std::size_t>(position)] >= league.RosterMax[position])
    return DraftRefusal::PositionFull;
  return DraftRefusal::None;
}

std::string_view DraftRefusalText(DraftRefusal refusal) {
  switch (refusal) {
    case DraftRefusal::NoPlayer:
      return "You need to Select a Player";
    case DraftRefusal::NoTeam:
      return "You need to Select a Team";
    case DraftRefusal::PositionFull:
      return "You can't Draft any more Players at this Position";
    case DraftRefusal::None:
    case DraftRefusal::PlayerTaken:
      break;
  }
  return {};
}

void RecordDraftPick(State& state, DraftPickRef pick, int playerIndex, int team) {
  DraftPick& slot = state.Doc.League.DraftRounds[pick.Round].Picks[pick.Pick];
  // The old player is released before the new one is activated. In the other order, recording the
  // same player in his own pick again would leave him available.
  if (slot.PlayerId != 0)
    state.Players[FindPlayerIndex(state, slot.PlayerId)].RosterStatus = RosterStatusCode::Available;
  PlayerRecord& player = state.Players[playerIndex];
  player.RosterStatus = RosterStatusCode::Active;
  slot.PlayerId = player.Id;
  slot.Team = static_cast<std::int8_t>(team);
}

void RecordDraftPick(State& state, DraftPickRef pick, int playerIndex, int team, double auctionPrice) {
  RecordDraftPick(state, pick, playerIndex, team);
  if (state.Doc.League.AuctionDraft)
    state.Doc.Auction.Amounts[pick.Round][pick.Pick] = Real6::FromDouble(auctionPrice);
}

void ClearDraftPick(State& state, DraftPickRef pick) {
  DraftPick& slot = state.Doc.League.DraftRounds[pick.Round].Picks[pick.Pick];
  // Looked up before the slot is cleared, while the id is still there.
  const int index = FindPlayerIndex(state, slot.PlayerId);
  slot.PlayerId = 0;
  state.Players[index].RosterStatus = RosterStatusCode::Available;
}

std::string DraftPlayerLine(const State& state, int index) {
  const PlayerRecord& player = state.Players[index];
  std::string line = UnpackStr(player.Name);
  line.resize(kPackedNameChars, ' ');
  // The bracket overwrites the last name column and "R)" follows it; other players get two spaces
  // instead, so the position starts in the same column on every line.
  if (player.NflDraftYear == kRookieYear) {
    line.back() = '(';
    line += "R)";
  } else {
    line += "  ";
  }
  const int position = std::clamp<int>(player.Position, 0, kMaxPositionCode);
  const int nflTeam = player.NflTeam >= 0 && player.NflTeam <= kNflTeamCount ? player.NflTeam : 0;
  return line + PositionTable()[position].Abbr.Str() + " " + NflTeamTable()[nflTeam].Nickname.Str();
}

}  // namespace vexa
