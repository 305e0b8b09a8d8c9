#pragma once
// The team fees of the kitty: one entry of week 0 per team, made when the
// league's fee is set and kept in step with it afterwards.

namespace vexa {

struct State;

// For every team 1..numTeams (at most 20): each kitty entry of the team with
// week 0 takes the fee as its amount, and a team without one gets a new
// "Team Fee" debit of week 0. Teams above numTeams keep their entries as they
// are; a fee of 0 or below, or no teams, changes nothing. Sets KittyChanged
// when an entry changes. When the kitty fills up, the entries that found no
// room are left out (AddKittyEntry says so once). Returns the number of
// entries added.
int ApplyTeamFees(State& state, float fee, int numTeams);

}  // namespace vexa
