/*
 * Supplies random whole numbers from a clock-seeded generator and builds lists without repeats
 * from any source. DrawDistinct never seeds, so its caller does that first.
 */
#include "engine/RandomDraw.h"

#include <algorithm>
#include <chrono>

namespace vexa {

void ClockRandom::SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  engine_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

int ClockRandom::Draw(int n) {
  return std::uniform_int_distribution<int>(1, std::max(n, 1))(engine_);
}

std::vector<int> DrawDistinct(int count, int n, RandomSource& random, const DrawWatcher& watcher) {
  // The inner maximum keeps the clamp bounds in order when n is negative. A count of 5 with n = 3
  // becomes 3; with n = 0 nothing is drawn and the source is not called.
  count = std::clamp(count, 0, std::max(n, 0));
  std::vector<int> drawn;
  drawn.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    int value = 0;
    for (int attempt = 1;; ++attempt) {
      if (watcher.attempt) watcher.attempt(i, attempt);
      value = random.Draw(n);
      // A value outside 1..n (a faulty source) counts as a repeat.
      if (value >= 1 && value <= n && std::find(drawn.begin(), drawn.end(), value) == drawn.end()) break;
    }
    drawn.push_back(value);
    if (watcher.drawn) watcher.drawn(i, value);
  }
  return drawn;
}

}  // namespace vexa
