/*
 * Builds round-robin schedules by rotation, one template at a time. Weeks must be filled in order,
 * because home advantage depends on the meetings and home games counted so far.
 */
#include "sampledata/Templates.h"

#include <map>
#include <utility>
#include <vector>

namespace vexa::sampledata {
namespace {

// Circle method: the highest team n stays put, teams 1..n-1 rotate.
void FillTemplate(ScheduleTemplateFile& file, int t) {
  const int n = 2 * t + 2;
  const int m = n - 1;
  std::vector<int> homeGames(static_cast<std::size_t>(n + 1), 0);
  std::vector<int> games(static_cast<std::size_t>(n + 1), 0);
  std::map<std::pair<int, int>, int> lastHome;
  for (int w = 1; w <= kScheduleTemplateWeeks; ++w) {
    const int r = (w - 1) % m;
    file.At(t, w, n) = static_cast<std::int8_t>(1 + r);
    for (int k = 1; k <= (m - 1) / 2; ++k) {
      // The teams k steps either side of r meet; adding m keeps the operand of % from going
      // negative. With n = 4, week 1 gives 4-1 and 2-3, week 2 gives 4-2 and 3-1.
      const int a = 1 + (r + k) % m;
      const int b = 1 + (r - k + m) % m;
      const auto key = std::minmax(a, b);
      int home;
      if (auto it = lastHome.find(key); it != lastHome.end()) {
        home = it->second == a ? b : a;
      } else {
        const auto ua = static_cast<std::size_t>(a);
        const auto ub = static_cast<std::size_t>(b);
        // Twice the home games less all games equals home minus away, and a tie goes to a. Games
        // against n are not counted.
        home = 2 * homeGames[ua] - games[ua] <= 2 * homeGames[ub] - games[ub] ? a : b;
      }
      const int away = home == a ? b : a;
      lastHome[key] = home;
      ++homeGames[static_cast<std::size_t>(home)];
      ++games[static_cast<std::size_t>(a)];
      ++games[static_cast<std::size_t>(b)];
      file.At(t, w, home) = static_cast<std::int8_t>(away);
    }
  }
}

}  // namespace

ScheduleTemplateFile BuildScheduleTemplates() {
  ScheduleTemplateFile file;
  for (int t = 1; t <= 7; ++t) FillTemplate(file, t);
  return file;
}

}  // namespace vexa::sampledata
