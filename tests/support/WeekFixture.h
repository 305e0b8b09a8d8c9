#pragma once
// A small league for the week computation and line-up tests: players kept by
// their teams, started or on the bench in the current week, with their week
// points and stat events written straight into the state.

#include <cstdint>

#include "engine/State.h"
#include "support/RosterFixture.h"

namespace vexa::test {

class WeekFixture : public RosterFixture {
 public:
  explicit WeekFixture(int numTeams = 4, int week = 1) {
    s.Doc.League.NumTeams = static_cast<std::uint8_t>(numTeams);
    SetCurrentWeek(s, week);
  }

  // A player kept by `team`, started or on the bench, with `points` this week.
  void Starter(int team, std::int16_t id, std::int8_t position, float points) {
    Join(team, id, position, true);
    AddPoints(id, points);
  }
  void Bench(int team, std::int16_t id, std::int8_t position, float points) {
    Join(team, id, position, false);
    AddPoints(id, points);
  }
  // A player without a row in the points table.
  void Join(int team, std::int16_t id, std::int8_t position, bool starts) {
    const int i = AddPlayer(id, position);
    s.Players[i].StarterFlags[s.CurrentWeek] = starts ? 1 : 0;
    Keeper(team, id);
  }
  void AddPoints(std::int16_t id, float points) { s.PlayerPoints[++pointRows] = {id, points}; }

  void Event(std::int16_t id, StatEventKind kind, std::int16_t value, std::uint8_t b5 = 0,
             std::uint8_t b6 = 0, std::uint8_t b7 = 0) {
    StatEvent& e = s.WeekStats.Events[++s.WeekStats.Count];
    e.PlayerId = id;
    e.Value = value;
    e.Kind = kind;
    e.B5 = b5;
    e.B6 = b6;
    e.B7 = b7;
  }

  void Game(int week, int game, int home, int away) {
    ScheduleGame& g = s.Doc.League.Schedule[week][game];
    g.HomeTeam = static_cast<std::int8_t>(home);
    g.AwayTeam = static_cast<std::int8_t>(away);
  }

  WeekScore& Score(int week, int team) { return s.Doc.WeekScores.At(week, team); }

  int pointRows = 0;
};

}  // namespace vexa::test
