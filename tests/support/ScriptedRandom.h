#pragma once
// A random source that answers from a queue, so that tests know every draw.

#include <deque>
#include <stdexcept>

#include "engine/RandomDraw.h"

namespace vexa::test {

class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::initializer_list<int> draws) : draws(draws) {}

  void SeedFromClock() override { ++seeds; }
  // The next queued value; a draw with nothing queued is a fault of the test.
  int Draw(int n) override {
    if (draws.empty()) throw std::logic_error("no draw queued");
    lastN = n;
    const int value = draws.front();
    draws.pop_front();
    ++drawCount;
    return value;
  }

  std::deque<int> draws;
  int seeds = 0;
  int drawCount = 0;
  int lastN = 0;
};

}  // namespace vexa::test
