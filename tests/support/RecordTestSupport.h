#pragma once
// Helpers for the record layout tests.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/BinaryIO.h"

namespace vexa::test {

inline std::vector<std::uint8_t> RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<std::uint8_t> bytes(count);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(gen));
  return bytes;
}

// Arbitrary bytes decode and encode again to the same bytes, and the record
// has the size of its layout.
template <class R>
void ExpectRoundTripsArbitraryBytes() {
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto bytes = RandomBytes(R::kSize, seed);
    EXPECT_EQ(EncodeRecord(DecodeRecord<R>(bytes)), bytes) << "seed " << seed;
  }
  EXPECT_EQ(EncodeRecord(R{}), std::vector<std::uint8_t>(R::kSize, 0));
}

// A byte expected at an offset of an encoded record.
struct Probe {
  std::size_t offset;
  std::uint8_t value;
  const char* field;
};

inline void ExpectProbes(const std::vector<std::uint8_t>& bytes, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    ASSERT_LT(p.offset, bytes.size()) << p.field;
    EXPECT_EQ(bytes[p.offset], p.value) << p.field << " at offset " << p.offset;
  }
}

}  // namespace vexa::test
