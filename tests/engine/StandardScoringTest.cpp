/*
 * The four standard scoring systems are run on rule blocks and checked in two ways. Parameterized
 * tests state what holds for each system: a reset ignores the old contents, a second run changes
 * nothing, quarterback rules reach the other offensive groups, and groups without standard rules
 * are left alone. Plain tests then evaluate single rules with a quantity and compare the points,
 * and one test runs the league versions on a full State. Most checks compare whole blocks or
 * rules, so an unexpected write to a field shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/StandardScoring.h"
#include "engine/State.h"

namespace vexa {
namespace {

using SystemFn = void (*)(ScoringRuleBlock&, bool);

// One test parameter. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct System {
  const char* name;
  SystemFn apply;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages; otherwise it
// would dump the struct's bytes.
void PrintTo(const System& s, std::ostream* os) {
  *os << s.name;
}

// Each setter has one overload for a rule block and one for a State; the type of the apply field
// selects the block version.
const System kSystems[] = {{"Basic", SetBasicScoring},
                           {"BigPlay", SetBigPlayScoring},
                           {"Performance", SetPerformanceScoring},
                           {"Hth", SetHthScoring}};

// A block in which every rule holds something of its own.
ScoringRuleBlock FilledBlock(unsigned seed) {
  // A given seed yields the same block on every run, and different seeds give differing contents
  // to compare.
  std::mt19937 gen(seed);
  // Small whole numbers are exact as floats, so blocks can be compared with ==.
  std::uniform_int_distribution<int> value(-20, 20);
  ScoringRuleBlock block;
  for (ScoringRule& r : block.Rules) {
    r.UseTable = static_cast<std::uint8_t>(gen() % 2);
    for (ScoringStep& s : r.Steps) s = {static_cast<float>(value(gen)), static_cast<float>(value(gen))};
    // Going through the list of member pointers fills the formula fields without naming them one
    // by one.
    for (float ScoringFormula::*f : kScoringFormulaFields) r.Formula.*f = static_cast<float>(value(gen));
  }
  return block;
}

// The block is taken by value, so the caller keeps the original to compare with the result.
ScoringRuleBlock Applied(const System& s, ScoringRuleBlock block, bool reset) {
  s.apply(block, reset);
  return block;
}

class StandardSystem : public ::testing::TestWithParam<System> {};

TEST_P(StandardSystem, ResetGivesTheSameBlockWhateverItHeld) {
  const System& s = GetParam();
  // An empty block is the reference. Random contents must vanish under a reset, and adding to an
  // empty block must give the same result, so a reset amounts to clearing and then adding.
  const ScoringRuleBlock fromEmpty = Applied(s, {}, true);
  EXPECT_EQ(Applied(s, FilledBlock(1), true), fromEmpty);
  EXPECT_EQ(Applied(s, FilledBlock(2), true), fromEmpty);
  EXPECT_EQ(Applied(s, {}, false), fromEmpty);
}

TEST_P(StandardSystem, ApplyingTwiceIsApplyingOnce) {
  const System& s = GetParam();
  for (bool reset : {true, false}) {
    const ScoringRuleBlock once = Applied(s, FilledBlock(3), reset);
    // Rules are set rather than accumulated: if points were added to what a rule held, the second
    // run would differ from the first.
    EXPECT_EQ(Applied(s, once, reset), once) << (reset ? "with reset" : "added");
  }
}

TEST_P(StandardSystem, GroupCopyCarriesEveryQbRuleWhenAdded) {
  const ScoringRuleBlock before = FilledBlock(4);
  // Without this difference beforehand, the last check below would pass even if nothing were
  // copied.
  ASSERT_NE(before.At(kPosQB, 5), before.At(kPosRB, 5));
  const ScoringRuleBlock after = Applied(GetParam(), before, false);
  for (int c = 0; c < 24; ++c)
    for (int g : {kPosRB, kPosWR, kPosTE}) EXPECT_EQ(after.At(g, c), after.At(kPosQB, c)) << g << "/" << c;
  // A QB rule that no system writes arrives unchanged in the other groups.
  EXPECT_EQ(after.At(kPosTE, 5), before.At(kPosQB, 5));
}

TEST_P(StandardSystem, GroupsWithoutStandardRulesKeepTheirRules) {
  // The random contents reveal a stray write to these six groups. The second half starts from an
  // empty block, where they must still be empty after a reset.
  const ScoringRuleBlock before = FilledBlock(5);
  const ScoringRuleBlock after = Applied(GetParam(), before, false);
  for (int g : {kPosOL, kPosHC, kPosST, kPosDL, kPosLB, kPosDB})
    for (int c = 0; c < ScoringCategoryCount(g); ++c)
      EXPECT_EQ(after.At(g, c), before.At(g, c)) << g << "/" << c;
  const ScoringRuleBlock fresh = Applied(GetParam(), {}, true);
  for (int g : {kPosOL, kPosHC, kPosST, kPosDL, kPosLB, kPosDB})
    for (int c = 0; c < ScoringCategoryCount(g); ++c) EXPECT_TRUE(fresh.At(g, c).IsEmpty()) << g << "/" << c;
}

TEST(StandardSystems, OnTheLeagueMarkScoringChangedAndLeaveTheSettings) {
  using StateFn = void (*)(State&, bool);
  // The casts pick the State overloads; a list of bare overloaded names has no type to deduce.
  for (StateFn apply : {StateFn(SetBasicScoring), StateFn(SetBigPlayScoring), StateFn(SetPerformanceScoring),
                        StateFn(SetHthScoring)}) {
    SilentHost host;
    auto state = std::make_unique<State>(host);
    // These two settings lie outside the rule block, and the setters must leave them as they are.
    state->Doc.MiscScoring.MinCmpAvg = 3;
    state->Doc.CategoryBonuses.TieMode = TieModeCode::NeitherTeam;
    apply(*state, false);
    EXPECT_TRUE(state->ScoringChanged);
    EXPECT_FALSE(state->Doc.ScoringRules == ScoringRuleBlock{});
    EXPECT_EQ(state->Doc.MiscScoring.MinCmpAvg, 3);
    EXPECT_EQ(state->Doc.CategoryBonuses.TieMode, TieModeCode::NeitherTeam);
  }
}

// The system's name replaces the index, giving names such as
// All/StandardSystem.ApplyingTwiceIsApplyingOnce/Basic.
INSTANTIATE_TEST_SUITE_P(All, StandardSystem, ::testing::ValuesIn(kSystems),
                         [](const auto& info) { return std::string(info.param.name); });

float Points(const ScoringRuleBlock& b, int group, int category, float x) {
  return EvaluateScoringRule(b.At(group, category), x, false);
}

TEST(StandardSystems, FormulaWriteKeepsStepRowsAndTableWriteKeepsFormula) {
  ScoringRuleBlock block;
  // The rule holds a table and a formula at once, so each kind of write can be seen to replace its
  // own half and keep the other.
  ScoringRule mixed;
  mixed.UseTable = 1;
  mixed.Steps[0] = {0, 9};
  mixed.Steps[30] = {300, 30};
  mixed.Formula.MaxQty = 77;
  mixed.Formula.NewIncPts = 5;
  block.At(kPosQB, 0) = mixed;  // Basic writes a formula here
  block.At(kPosK, 0) = mixed;   // Big Play writes a table here
  ScoringRuleBlock basic = block;
  SetBasicScoring(basic, false);
  EXPECT_EQ(basic.At(kPosQB, 0).UseTable, 0);
  EXPECT_EQ(basic.At(kPosQB, 0).Steps, mixed.Steps);
  // The old 77 is gone, so the formula is replaced as a whole and not merged field by field.
  EXPECT_EQ(basic.At(kPosQB, 0).Formula.MaxQty, 0);
  EXPECT_EQ(basic.At(kPosQB, 0).Formula.BasePts, 3);

  ScoringRuleBlock bigPlay = block;
  SetBigPlayScoring(bigPlay, false);
  const ScoringRule& k0 = bigPlay.At(kPosK, 0);
  EXPECT_EQ(k0.UseTable, 1);
  EXPECT_EQ(k0.Formula.MaxQty, 77);
  EXPECT_EQ(k0.Formula.NewIncPts, 5);
  EXPECT_EQ(k0.Steps[4], (ScoringStep{60, 10}));
  EXPECT_EQ(k0.Steps[30], ScoringStep{});  // rows after those named are cleared
}

TEST(StandardSystems, PerformanceWritesNoTouchdownOrExtraPointRule) {
  ScoringRuleBlock b;
  SetPerformanceScoring(b, true);
  for (int g : {kPosQB, kPosRB, kPosWR, kPosTE})
    for (int c : {0, 8, 12, 21, 22}) EXPECT_TRUE(b.At(g, c).IsEmpty()) << g << "/" << c;
  for (int c : {3, 4, 9, 14, 17}) EXPECT_TRUE(b.At(kPosK, c).IsEmpty()) << "K " << c;
  EXPECT_TRUE(b.At(kPosD, 0).IsEmpty());
  // What it does write scores as its rows say.
  EXPECT_EQ(Points(b, kPosWR, 13, 99), 3);  // 1 per 25 receiving yards
  // Full steps count: 120 yards hold two fifties, and the other 20 add nothing.
  EXPECT_EQ(Points(b, kPosK, 10, 120), 2);  // 1 per 50 passing yards
  EXPECT_EQ(Points(b, kPosD, 2, 350), -3);  // -1 per 100 yards against
  EXPECT_EQ(Points(b, kPosD, 9, 2), 2);     // fumble recoveries like interceptions
  // Row 30 carries the same pattern on: 30 times 100 yards and 30 times -1.
  EXPECT_EQ(b.At(kPosD, 2).Steps[30], (ScoringStep{3000, -30}));
}

TEST(StandardSystems, SystemsScoreAsTheirTablesSay) {
  ScoringRuleBlock basic, bigPlay, hth;
  SetBasicScoring(basic, true);
  SetBigPlayScoring(bigPlay, true);
  SetHthScoring(hth, true);

  // The tight end has this rule through the copy from the quarterback.
  EXPECT_EQ(Points(basic, kPosTE, 12, 5), 6);
  EXPECT_EQ(Points(basic, kPosK, 9, 30), 3);
  EXPECT_EQ(Points(basic, kPosK, 3, 4), 4);
  EXPECT_EQ(Points(basic, kPosD, 0, 1), 6);
  EXPECT_EQ(Points(basic, kPosD, 10, 1), 2);

  EXPECT_EQ(Points(bigPlay, kPosRB, 0, 25), 5);  // 3 plus 1 per 10 yards
  // 14 is 6 plus 1 for each of the 8 full tens.
  EXPECT_EQ(Points(bigPlay, kPosWR, 12, 80), 14);
  EXPECT_EQ(Points(bigPlay, kPosK, 0, 54), 5);
  // The row {60, 10} starts exactly at 60, so 54 still scores the 5 of a lower row.
  EXPECT_EQ(Points(bigPlay, kPosK, 0, 60), 10);
  EXPECT_EQ(Points(bigPlay, kPosK, 4, 2), -2);
  EXPECT_EQ(bigPlay.At(kPosD, 0).Steps[30], (ScoringStep{300, 36}));

  EXPECT_EQ(Points(hth, kPosQB, 0, 12), 4);
  EXPECT_EQ(Points(hth, kPosRB, 22, 98), 6);
  EXPECT_EQ(Points(hth, kPosRB, 9, 69), 2);
  EXPECT_EQ(Points(hth, kPosWR, 13, 250), 9);
  EXPECT_EQ(Points(hth, kPosQB, 1, 1), 1);
  EXPECT_EQ(Points(hth, kPosQB, 1, 612), 9);
  // A quantity of 0 is looked up like any other. It scores nothing here, but the defense's
  // categories 1 and 0 below give 5 and 6 for it.
  EXPECT_EQ(Points(hth, kPosK, 0, 0), 0);
  EXPECT_EQ(Points(hth, kPosK, 0, 49), 4);
  EXPECT_EQ(Points(hth, kPosK, 13, 2), -2);
  // This table falls as the quantity grows, from 5 at 0 through 0 at 24 to -5 at 45.
  EXPECT_EQ(Points(hth, kPosD, 1, 0), 5);
  EXPECT_EQ(Points(hth, kPosD, 1, 24), 0);
  EXPECT_EQ(Points(hth, kPosD, 1, 45), -5);
  EXPECT_EQ(Points(hth, kPosD, 2, 319), 0);
  EXPECT_EQ(Points(hth, kPosD, 0, 0), 6);
  EXPECT_EQ(Points(hth, kPosD, 8, 3), 3);
  EXPECT_EQ(Points(hth, kPosD, 10, 1), 2);
}

TEST(StandardSystems, HthConversionsScorePassOneRushAndReceptionTwo) {
  ScoringRuleBlock hth;
  SetHthScoring(hth, true);
  for (int g : {kPosQB, kPosRB, kPosWR, kPosTE}) {
    EXPECT_EQ(Points(hth, g, 18, 1), 1) << g;
    EXPECT_EQ(Points(hth, g, 19, 1), 2) << g;
    EXPECT_EQ(Points(hth, g, 20, 1), 2) << g;
  }
  // The kicker holds the same three rules under categories 6 to 8, compared here as whole rules
  // rather than by points.
  EXPECT_EQ(hth.At(kPosK, 6), hth.At(kPosQB, 18));
  EXPECT_EQ(hth.At(kPosK, 7), hth.At(kPosQB, 19));
  EXPECT_EQ(hth.At(kPosK, 8), hth.At(kPosQB, 20));
}

}  // namespace
}  // namespace vexa
