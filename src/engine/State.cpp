/*
 * Creates and destroys the State and sets the current week together with its text.
 */
#include "engine/State.h"

#include "engine/LeagueFileSet.h"
#include "engine/RunError.h"

namespace vexa {

State::State(Host& h) : host(h) {}
// Defined here because the unique_ptr member needs the complete HeldLeagueFiles type to delete it.
State::~State() = default;

void SetCurrentWeek(State& state, int week) {
  CheckRange(week, 1, kMaxWeeks);
  state.CurrentWeek = static_cast<std::uint8_t>(week);
  // Week 7 gives " 7" and week 12 gives "12".
  state.WeekText = (week < 10 ? " " : "") + std::to_string(week);
}

}  // namespace vexa
