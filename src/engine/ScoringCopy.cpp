/*
 * Finds which position groups share a list of scoring categories and copies rules among them.
 * KindOf is the one lookup behind both the list of sources and the check that guards a copy, so a
 * source that is offered is also accepted.
 */
#include "engine/ScoringCopy.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/PositionCodes.h"
#include "engine/ScoringRules.h"

namespace vexa {

namespace {

// The kinds of group, each in position order.
constexpr int kOffensivePlayers[] = {kPosQB, kPosRB, kPosWR, kPosTE};
constexpr int kDefensivePlayers[] = {kPosDL, kPosLB, kPosDB};
constexpr std::array<std::span<const int>, 2> kKinds = {kOffensivePlayers, kDefensivePlayers};

// The kind `group` belongs to; empty for none.
std::span<const int> KindOf(int group) {
  for (std::span<const int> kind : kKinds)
    if (std::ranges::find(kind, group) != kind.end()) return kind;
  return {};
}

}  // namespace

std::vector<int> ScoringCopySources(int group) {
  std::vector<int> sources;
  for (int g : KindOf(group))
    if (g != group) sources.push_back(g);
  return sources;
}

bool SameScoringKind(int a, int b) {
  const std::span<const int> kind = KindOf(a);
  return !kind.empty() && std::ranges::find(kind, b) != kind.end();
}

bool CopyScoringRules(ScoringRuleBlock& rules, int target, int source, int category, ScoringCopyScope scope) {
  if (source == target || !SameScoringKind(target, source)) return false;
  if (scope == ScoringCopyScope::AllCategories) {
    // Groups of one kind have equal category counts, so the target's count bounds the source's
    // indexes too.
    for (int c = 0; c < ScoringCategoryCount(target); ++c) rules.At(target, c) = rules.At(source, c);
  } else {
    // A category outside the group's list is a range-check error from At, raised before anything
    // is copied.
    rules.At(target, category) = rules.At(source, category);
  }
  return true;
}

}  // namespace vexa
