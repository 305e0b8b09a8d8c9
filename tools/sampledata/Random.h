#pragma once
// A small pseudo-random generator with a fixed algorithm (SplitMix64), so the
// sample data comes out byte for byte the same on every machine and run. The
// standard library's distributions are not used: their results differ
// between library implementations.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace vexa::sampledata {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A whole number from lo..hi, both included.
  int Between(int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(Next() % span);
  }

  // True with the given chance in percent.
  bool Percent(int chance) { return Between(1, 100) <= chance; }

  // An index into `weights`, each drawn in proportion to its weight.
  template <class W>
  std::size_t Weighted(std::span<const W> weights) {
    std::uint64_t total = 0;
    for (W w : weights) total += static_cast<std::uint64_t>(w);
    std::uint64_t pick = Next() % total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      const auto w = static_cast<std::uint64_t>(weights[i]);
      if (pick < w) return i;
      pick -= w;
    }
    return weights.size() - 1;
  }
  std::size_t Weighted(std::initializer_list<int> weights) {
    return Weighted(std::span<const int>(weights.begin(), weights.size()));
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Next() % i)]);
    }
  }

  // An independent generator for one part of the data, so that changing how
  // one part draws does not reshuffle every other part.
  Random Fork(std::uint64_t salt) { return Random(Next() ^ (salt * 0xD1B54A32D192ED03ull)); }

 private:
  std::uint64_t state_;
};

}  // namespace vexa::sampledata
