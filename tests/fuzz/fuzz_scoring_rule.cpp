// Any rule from a scoring file, and any quantity, evaluates without undefined
// behaviour in both scoring modes.
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/ScoringRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < vexa::ScoringRule::kSize + 4) return 0;
  const std::span<const std::uint8_t> bytes(data, size);
  const auto rule = vexa::DecodeRecord<vexa::ScoringRule>(bytes);
  float x;
  std::memcpy(&x, data + vexa::ScoringRule::kSize, sizeof x);
  volatile float sink = vexa::EvaluateScoringRule(rule, x, false);
  sink = vexa::EvaluateScoringRule(rule, x, true);
  (void)sink;
  return 0;
}
