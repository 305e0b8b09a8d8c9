#pragma once
// The pseudo-random draws of the draft order and the schedule: whole numbers
// drawn uniformly from 1..n, the generator reseeded from the clock at every
// press of the button that draws. The source is an interface so that tests can
// script the draws.

#include <functional>
#include <random>
#include <vector>

namespace vexa {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Starts a new sequence from the time of day.
  virtual void SeedFromClock() = 0;
  // A whole number drawn uniformly from 1..n; n is at least 1.
  virtual int Draw(int n) = 0;
};

// The program's generator.
class ClockRandom final : public RandomSource {
 public:
  void SeedFromClock() override;
  int Draw(int n) override;

 private:
  std::mt19937 engine_;
};

// Draws `count` distinct numbers of 1..n in order, drawing again while a
// value repeats one drawn before; a count above n is cut to n, so the draws
// always end. The watcher, when given, sees every draw for the i-th number
// (both counted from 1) before it is made, and each number once it is found.
struct DrawWatcher {
  std::function<void(int i, int attempt)> attempt;
  std::function<void(int i, int value)> drawn;
};
std::vector<int> DrawDistinct(int count, int n, RandomSource& random, const DrawWatcher& watcher = {});

}  // namespace vexa
