#pragma once
// Copying scoring rules between positions of one kind. The quarterbacks,
// running backs, wide receivers and tight ends score by one list of
// categories, and so do the three defensive player groups, so each of them can
// take the rules of another of its kind; the other groups have none.

#include <vector>

namespace vexa {

struct ScoringRuleBlock;

// What a copy takes from its source: the rule of one category or every rule
// of the group.
enum class ScoringCopyScope {
  ThisCategory,
  AllCategories,
};

// The groups whose rules `group` can copy: the other groups of its kind, in
// position order. Empty for a group without siblings and for a code that is no
// group.
std::vector<int> ScoringCopySources(int group);

// Whether groups `a` and `b` are of one kind and so share their categories. A
// group without siblings is of no kind, not even with itself.
bool SameScoringKind(int a, int b);

// Copies the rule of `category`, or with AllCategories every rule, of group
// `source` over the same rules of group `target`. When `source` is not one of
// `target`'s siblings nothing is copied and the result is false.
bool CopyScoringRules(ScoringRuleBlock& rules, int target, int source, int category, ScoringCopyScope scope);

}  // namespace vexa
