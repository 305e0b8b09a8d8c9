#pragma once
// The 1995 schedule as the NFL information file holds it: per regular-season
// week 15 slots that name every club once, the games in kickoff order and
// then the clubs on their bye paired into open-date slots.

#include <array>

namespace vexa::sampledata {

inline constexpr int kScheduleWeeks = 22;
inline constexpr int kSlotsPerWeek = 15;

struct ScheduleSlot {
  int homeTeam = 0, homeScore = 0;
  int awayTeam = 0, awayScore = 0;
  int day = 0;
  int kickoffHour = 0;  // hours after noon
};

using WeekSlots = std::array<ScheduleSlot, kSlotsPerWeek>;

// Weeks 1..22 (index 0 is week 1); the play-off weeks stay empty.
std::array<WeekSlots, kScheduleWeeks> BuildNflSchedule();

}  // namespace vexa::sampledata
