/*
 * Tests copying scoring rules from one position group to another of the same kind. The first tests
 * settle which groups count as siblings, and the copy tests then compare the whole rule block with
 * an untouched one, so a stray write shows up wherever it lands. The last test takes a copied
 * group through a save and a load into a second state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/LeagueFiles.h"
#include "engine/ScoringCopy.h"
#include "engine/ScoringRules.h"
#include "engine/State.h"
#include "support/PlayerFixtures.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

TEST(ScoringCopySources, AreTheOtherGroupsOfTheSameKindInPositionOrder) {
  struct Case {
    int group;
    std::vector<int> sources;
  };
  // A group is missing from its own list. Groups without siblings, and numbers outside the groups
  // such as 0, 13 and -1, give an empty list instead of an error.
  const Case cases[] = {
      {kPosQB, {kPosRB, kPosWR, kPosTE}},
      {kPosRB, {kPosQB, kPosWR, kPosTE}},
      {kPosTE, {kPosQB, kPosRB, kPosWR}},
      {kPosDL, {kPosLB, kPosDB}},
      {kPosLB, {kPosDL, kPosDB}},
      {kPosDB, {kPosDL, kPosLB}},
      {kPosK, {}},
      {kPosOL, {}},
      {kPosHC, {}},
      {kPosST, {}},
      {kPosD, {}},
      {0, {}},
      {13, {}},
      {-1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoringCopySources(c.group), c.sources) << c.group;
}

TEST(SameScoringKind, HoldsWithinEachKindOnly) {
  struct Case {
    int a, b;
    bool same;
  };
  // The relation is not reflexive for groups without siblings: kPosWR matches itself, but kPosK
  // does not.
  const Case cases[] = {
      {kPosQB, kPosTE, true}, {kPosWR, kPosWR, true}, {kPosDB, kPosDL, true}, {kPosTE, kPosDL, false},
      {kPosTE, kPosK, false}, {kPosK, kPosK, false},  {kPosD, kPosDB, false}, {kPosHC, kPosHC, false},
      {0, 0, false},          {kPosQB, 13, false},
  };
  // Both argument orders are tried, since the answer must not depend on which group is the target.
  for (const Case& c : cases) {
    EXPECT_EQ(SameScoringKind(c.a, c.b), c.same) << c.a << "/" << c.b;
    EXPECT_EQ(SameScoringKind(c.b, c.a), c.same) << c.b << "/" << c.a;
  }
}

// Every rule told apart from every other.
ScoringRuleBlock MarkedRules() {
  ScoringRuleBlock rules;
  // Rule 0 gets 1 and -1, rule 163 gets 164 and -164. The marks sit in the last table row and the
  // last formula field, so a copy that stops early is noticed too.
  for (int i = 0; i < kScoringRuleCount; ++i) {
    rules[i].UseTable = static_cast<std::uint8_t>(i % 2);
    rules[i].Steps[30].Qty = static_cast<float>(i + 1);
    rules[i].Formula.MaxPts = static_cast<float>(-i - 1);
  }
  return rules;
}

// The copy writes exactly the target's rules it names and leaves every other
// rule, the source's included, as it was; a source of another kind copies
// nothing.
TEST(CopyScoringRules, CopiesTheNamedRulesOfASiblingAndNothingElse) {
  struct Case {
    int target, source, category;
    ScoringCopyScope scope;
    bool copied;
  };
  const Case cases[] = {
      {kPosQB, kPosRB, 7, ScoringCopyScope::ThisCategory, true},
      {kPosTE, kPosQB, 23, ScoringCopyScope::ThisCategory, true},
      {kPosWR, kPosTE, 0, ScoringCopyScope::AllCategories, true},
      {kPosDB, kPosDL, 2, ScoringCopyScope::ThisCategory, true},
      {kPosLB, kPosDB, 6, ScoringCopyScope::AllCategories, true},
      {kPosQB, kPosQB, 0, ScoringCopyScope::AllCategories, false},
      {kPosQB, kPosDL, 0, ScoringCopyScope::ThisCategory, false},
      {kPosDL, kPosD, 0, ScoringCopyScope::AllCategories, false},
      {kPosK, kPosQB, 0, ScoringCopyScope::AllCategories, false},
      {kPosQB, kPosK, 0, ScoringCopyScope::ThisCategory, false},
  };
  const ScoringRuleBlock before = MarkedRules();
  for (const Case& c : cases) {
    // Each case starts from the unchanged block, so one case's copy can't hide or cause a mismatch
    // in the next.
    ScoringRuleBlock rules = before;
    EXPECT_EQ(CopyScoringRules(rules, c.target, c.source, c.category, c.scope), c.copied) << c.target;
    for (int g = kFirstScoringGroup; g <= kLastScoringGroup; ++g) {
      for (int k = 0; k < ScoringCategoryCount(g); ++k) {
        // When the copy is refused this is false throughout, so the loop then demands an unchanged
        // block.
        const bool named =
            c.copied && g == c.target && (c.scope == ScoringCopyScope::AllCategories || k == c.category);
        // The wanted rule comes from the block before the copy, under the same category number in
        // the source group. Siblings therefore need matching category numbers.
        const ScoringRule& want = named ? before.At(c.source, k) : before.At(g, k);
        EXPECT_TRUE(rules.At(g, k) == want) << c.target << " from " << c.source << ": rule " << g << "/" << k;
      }
    }
  }
}

TEST(CopyScoringRules, ACopiedGroupSurvivesSavingAndOpening) {
  test::RecordingHost host;
  test::TempDir programDir;
  test::TempDir dataDir;
  programDir.Write("PLAYERS.F95", test::DatabaseImage({test::MakeFileRecord(1001, "SMITH, BOB", kPosQB, 3)}));
  State s(host);
  s.ProgramDir = programDir.Path();
  CreateNewLeague(s);
  s.Doc.ScoringRules = MarkedRules();
  // An assertion that stops the test, because the reload checks below mean nothing if the copy was
  // refused.
  ASSERT_TRUE(CopyScoringRules(s.Doc.ScoringRules, kPosRB, kPosWR, 0, ScoringCopyScope::AllCategories));
  s.LeagueFileName = dataDir.File("COPY.FL5");
  // Set by hand: the copy receives just the rule block, so it can't mark the state as changed.
  s.ScoringChanged = true;
  SaveLeague(s);
  ReleaseLeagueFiles(s);  // the program ends before the next one opens the league

  State reopened(host);
  reopened.ProgramDir = programDir.Path();
  LoadLeague(reopened, dataDir.File("COPY.FL5"));
  // Built afresh, so the reloaded rules are compared with known marks and not with the state that
  // was saved.
  const ScoringRuleBlock marked = MarkedRules();
  for (int k = 0; k < ScoringCategoryCount(kPosRB); ++k) {
    EXPECT_TRUE(reopened.Doc.ScoringRules.At(kPosRB, k) == marked.At(kPosWR, k)) << k;
    EXPECT_TRUE(reopened.Doc.ScoringRules.At(kPosWR, k) == marked.At(kPosWR, k)) << k;
  }
  // A group that was neither target nor source keeps its own mark.
  EXPECT_TRUE(reopened.Doc.ScoringRules.At(kPosQB, 3) == marked.At(kPosQB, 3));
}

}  // namespace
}  // namespace vexa
