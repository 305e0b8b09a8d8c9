#pragma once
// One fantasy week: the head-to-head pairings, every team's score from its
// starters, the category bonuses of the games, and the standings through the
// week from the stored week scores.

namespace vexa {

struct State;
struct WeekRosters;

// Computes `week` (1..21; callers pass the current week): the opponents from
// the schedule, every player's points, the team scores with their bonuses,
// each team's opponent's points, and the standings over weeks 1..week as
// stored (rows in team order; OrderStandings ranks them). Marks the week
// scores changed. Replays the rosters once for the whole week.
void ComputeWeek(State& state, int week);
// The same on rosters already replayed for the current week, which the
// caller goes on to use for the week's line-ups.
void ComputeWeek(State& state, int week, const WeekRosters& rosters);

// Rebuilds TeamTotals from each team's starters (total points and the
// category sums of quarterbacks, running backs, receivers and tight ends) and
// stores every team's Points of `week`; a team without a game scores 0 in a
// head-to-head league. Then, in the two head-to-head types, the category
// bonuses. Reads the opponents of `week` and the player points and stat
// events of the computed NFL week.
void ComputeTeamScores(State& state, int week);
void ComputeTeamScores(State& state, int week, const WeekRosters& rosters);

// For every game of `week` with both teams set, and every category with a
// non-zero bonus (game by game, categories ascending), awards the bonus on
// the two teams' category sums.
void ApplyCategoryBonuses(State& state, int week);

// Adds `bonus` to the Points of `week` of the team with the higher value; on
// equal values the league's tie mode decides (0 both, 2 half each, otherwise
// neither).
void AwardCategoryBonus(State& state, int week, float bonus, int home, int away, float homeValue,
                        float awayValue);

// Ranks standings rows 1..NumTeams by the league's competition type with an
// exchange over every pair of rows; the order of rows equal on the keys is
// the one that exchange gives from team order.
void OrderStandings(State& state);

}  // namespace vexa
