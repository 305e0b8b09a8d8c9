/*
 * Fills a scoring rule block with one of four ready-made rule sets. Each routine on the block
 * clears it if asked, writes the quarterback rules, copies that whole group to RB, WR and TE, and
 * then sets the kicker and defense rules, partly by copying from the quarterback. A copy takes the
 * rule as it stands at that moment, so a source has to be written before the lines that copy it.
 * The overloads taking the State mark the scoring as changed and pass the league's own rules to
 * the block versions.
 */
#include "engine/StandardScoring.h"

#include <initializer_list>

#include "engine/State.h"

namespace vexa {

namespace {

using StepRows = std::array<ScoringStep, kScoringStepCount>;

// The formula method with these fields (those not named are 0); the step rows
// keep their values.
void WriteFormula(ScoringRule& r, const ScoringFormula& f) {
  // The rows of an earlier table stay stored behind the formula, ready if the rule is switched to
  // the table again.
  r.UseTable = 0;
  r.Formula = f;
}

// The table method with these rows, every later row (0, 0); the formula
// fields keep their values.
void WriteTable(ScoringRule& r, std::initializer_list<ScoringStep> rows) {
  r.UseTable = 1;
  // Clearing first keeps the tail of a longer earlier table from surviving. When the three
  // field-goal rows of the HTH system replace the five of Big Play, (55, 6) and (60, 10) would
  // otherwise remain.
  r.Steps.fill(ScoringStep{});
  std::size_t i = 0;
  // The list must not hold more than kScoringStepCount rows; the longest one passed in here has
  // 11.
  for (const ScoringStep& s : rows) r.Steps[i++] = s;
}

// The formula method with a table stored beside it for a later switch.
void WriteFormulaAndTable(ScoringRule& r, const ScoringFormula& f, const StepRows& rows) {
  r.UseTable = 0;
  r.Formula = f;
  r.Steps = rows;
}

// All 31 rows (qtyStep * i, firstPts + ptsStep * i).
StepRows LinearRows(float qtyStep, float firstPts, float ptsStep) {
  // For example, LinearRows(10, 3, 1) gives (0, 3), (10, 4), (20, 5) and so on up to (300, 33) in
  // row 30.
  StepRows rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto n = static_cast<float>(i);
    rows[i] = {qtyStep * n, firstPts + ptsStep * n};
  }
  return rows;
}

// Assigns the whole rule: method switch, formula and table rows. The two rules are independent
// afterwards, so a later write to the source does not reach the copy.
void Copy(ScoringRuleBlock& rules, int group, int category, int fromGroup, int fromCategory) {
  rules.At(group, category) = rules.At(fromGroup, fromCategory);
}

// RB, WR and TE become the QB group as it stands, every category.
void CopyQbGroup(ScoringRuleBlock& rules) {
  // Categories that the current system did not write are copied too. Without a reset, RB, WR and
  // TE therefore lose rules of their own and take whatever the quarterback has there. Call this
  // after the last quarterback write.
  for (int group : {kPosRB, kPosWR, kPosTE})
    for (int c = 0; c < ScoringCategoryCount(kPosQB); ++c) Copy(rules, group, c, kPosQB, c);
}

// Without the reset, a system is laid over the rules already present. Performance applied over
// Basic keeps the touchdown rules of Basic but replaces its field-goal rule.
void ResetIf(ScoringRuleBlock& rules, bool resetFirst) {
  if (resetFirst) rules.Clear();
}

// The field-goal table that Big Play and Performance share.
void WriteBigPlayFieldGoals(ScoringRule& r) {
  WriteTable(r, {{1, 3}, {40, 4}, {50, 5}, {55, 6}, {60, 10}});
}

// Player and kicker categories used below.
enum : int {
  // These numbers hold for QB, RB, WR and TE alike, which is what lets CopyQbGroup use one
  // category number on both sides.
  kPassingTd = 0,
  kPassingYards = 1,
  kPassInterception = 6,
  kRushingTd = 8,
  kRushingYards = 9,
  kReceivingTd = 12,
  kReceivingYards = 13,
  kTwoPointPass = 18,
  kTwoPointRush = 19,
  kTwoPointReception = 20,
  kPuntReturnTd = 21,
  kKickoffReturnTd = 22,
};
// The kicker group numbers its categories differently: a passing touchdown is 9 here and 0 for the
// quarterback. Kicker rules are therefore copied one by one with both numbers given, never through
// CopyQbGroup.
enum : int {
  kKFieldGoalMade = 0,
  kKMakeExtraPoint = 3,
  kKMissExtraPoint = 4,
  kKTwoPointPass = 6,
  kKTwoPointRush = 7,
  kKTwoPointReception = 8,
  kKPassingTd = 9,
  kKPassingYards = 10,
  kKPassInterception = 13,
  kKRushingTd = 14,
  kKRushingYards = 15,
  kKReceivingTd = 17,
  kKReceivingYards = 18,
};
// The defense has a third numbering, so these constants are valid with kPosD alone.
enum : int {
  kDDefensiveTd = 0,
  kDPointsAgainst = 1,
  kDTotalYardsAgainst = 2,
  kDInterception = 7,
  kDSack = 8,
  kDFumbleRecovery = 9,
  kDSafety = 10,
};

}  // namespace

void SetBasicScoring(ScoringRuleBlock& rules, bool resetFirst) {
  ResetIf(rules, resetFirst);
  // Fields left out of the braces are 0, so this rule has a base of 3 points and no increment.
  WriteFormula(rules.At(kPosQB, kPassingTd), {.BaseQty = 1, .BasePts = 3});
  WriteFormula(rules.At(kPosQB, kRushingTd), {.BaseQty = 1, .BasePts = 6});
  Copy(rules, kPosQB, kReceivingTd, kPosQB, kRushingTd);
  CopyQbGroup(rules);
  WriteFormula(rules.At(kPosK, kKFieldGoalMade), {.BaseQty = 1, .BasePts = 3});
  WriteFormula(rules.At(kPosK, kKMakeExtraPoint), {.IncQty = 1, .IncPts = 1});
  Copy(rules, kPosK, kKPassingTd, kPosQB, kPassingTd);
  Copy(rules, kPosK, kKRushingTd, kPosQB, kRushingTd);
  Copy(rules, kPosK, kKReceivingTd, kPosQB, kReceivingTd);
  // The defensive touchdown takes over the rushing rule with its 6 base points.
  Copy(rules, kPosD, kDDefensiveTd, kPosQB, kRushingTd);
  WriteFormula(rules.At(kPosD, kDSafety), {.IncQty = 1, .IncPts = 2});
}

void SetBigPlayScoring(ScoringRuleBlock& rules, bool resetFirst) {
  ResetIf(rules, resetFirst);
  // Formula and table are built from the same numbers: row 3 is (30, 6), which is the base of 3
  // plus three increments of 1. When changing one, change the other, or switching the method will
  // change the scoring.
  WriteFormulaAndTable(rules.At(kPosQB, kPassingTd), {.BaseQty = 0, .IncQty = 10, .BasePts = 3, .IncPts = 1},
                       LinearRows(10, 3, 1));
  WriteFormulaAndTable(rules.At(kPosQB, kRushingTd), {.BaseQty = 0, .IncQty = 10, .BasePts = 6, .IncPts = 1},
                       LinearRows(10, 6, 1));
  // The copy carries the stored table along with the formula, so receiving touchdowns can be
  // switched to the table as well.
  Copy(rules, kPosQB, kReceivingTd, kPosQB, kRushingTd);
  CopyQbGroup(rules);
  WriteBigPlayFieldGoals(rules.At(kPosK, kKFieldGoalMade));
  WriteFormula(rules.At(kPosK, kKMakeExtraPoint), {.IncQty = 1, .IncPts = 1});
  WriteFormula(rules.At(kPosK, kKMissExtraPoint), {.IncQty = 1, .IncPts = -1});
  Copy(rules, kPosK, kKPassingTd, kPosQB, kPassingTd);
  Copy(rules, kPosK, kKRushingTd, kPosQB, kRushingTd);
  Copy(rules, kPosK, kKReceivingTd, kPosQB, kReceivingTd);
  // Same values as the rushing touchdown above, a base of 6 and 1 more per step of 10, but held as
  // a separate rule.
  WriteFormulaAndTable(rules.At(kPosD, kDDefensiveTd),
                       {.BaseQty = 0, .IncQty = 10, .BasePts = 6, .IncPts = 1}, LinearRows(10, 6, 1));
  WriteFormula(rules.At(kPosD, kDSafety), {.IncQty = 1, .IncPts = 2});
}

// Writes yardage, interception, field-goal and defensive rules but none for touchdowns or extra
// points. After a reset those stay cleared; without one, the quarterback's existing touchdown
// rules remain and are spread to RB, WR and TE by CopyQbGroup.
void SetPerformanceScoring(ScoringRuleBlock& rules, bool resetFirst) {
  ResetIf(rules, resetFirst);
  // The base is 0 in both fields, so the table starts at (0, 0); row 6 is (300, 6).
  WriteFormulaAndTable(rules.At(kPosQB, kPassingYards), {.IncQty = 50, .IncPts = 1}, LinearRows(50, 0, 1));
  WriteFormulaAndTable(rules.At(kPosQB, kRushingYards), {.IncQty = 25, .IncPts = 1}, LinearRows(25, 0, 1));
  Copy(rules, kPosQB, kReceivingYards, kPosQB, kRushingYards);
  WriteFormula(rules.At(kPosQB, kPassInterception), {.IncQty = 1, .IncPts = -1});
  CopyQbGroup(rules);
  WriteBigPlayFieldGoals(rules.At(kPosK, kKFieldGoalMade));
  Copy(rules, kPosK, kKPassingYards, kPosQB, kPassingYards);
  Copy(rules, kPosK, kKRushingYards, kPosQB, kRushingYards);
  Copy(rules, kPosK, kKReceivingYards, kPosQB, kReceivingYards);
  Copy(rules, kPosK, kKPassInterception, kPosQB, kPassInterception);
  // The points fall as the yards rise: row 4 is (400, -4).
  WriteFormulaAndTable(rules.At(kPosD, kDTotalYardsAgainst), {.IncQty = 100, .IncPts = -1},
                       LinearRows(100, 0, -1));
  WriteFormula(rules.At(kPosD, kDInterception), {.IncQty = 1, .IncPts = 1});
  Copy(rules, kPosD, kDSack, kPosD, kDInterception);
  Copy(rules, kPosD, kDFumbleRecovery, kPosD, kDInterception);
}

// The fullest of the four systems. It uses tables where the steps are uneven, and the kicker
// receives the quarterback's touchdown, interception, conversion and yardage rules, though not the
// return touchdowns.
void SetHthScoring(ScoringRuleBlock& rules, bool resetFirst) {
  ResetIf(rules, resetFirst);
  WriteFormula(rules.At(kPosQB, kPassingTd), {.BaseQty = 1, .BasePts = 4});
  WriteFormula(rules.At(kPosQB, kRushingTd), {.BaseQty = 1, .BasePts = 6});
  Copy(rules, kPosQB, kReceivingTd, kPosQB, kRushingTd);
  Copy(rules, kPosQB, kPuntReturnTd, kPosQB, kRushingTd);
  Copy(rules, kPosQB, kKickoffReturnTd, kPosQB, kRushingTd);
  WriteFormula(rules.At(kPosQB, kPassInterception), {.IncQty = 1, .IncPts = -1});
  WriteFormula(rules.At(kPosQB, kTwoPointRush), {.IncQty = 1, .IncPts = 2});
  // A conversion caught is worth what one run in is.
  WriteFormula(rules.At(kPosQB, kTwoPointReception), {.IncQty = 1, .IncPts = 2});
  WriteFormula(rules.At(kPosQB, kTwoPointPass), {.IncQty = 1, .IncPts = 1});
  // The steps are 20 or 30 yards wide, so a single increment could not express them. This is a
  // table without a matching formula; the formula fields keep what they held before.
  WriteTable(rules.At(kPosQB, kRushingYards),
             {{0, 0}, {20, 1}, {40, 2}, {70, 3}, {100, 4}, {120, 5}, {140, 6}, {160, 7}, {180, 8}, {200, 9}});
  Copy(rules, kPosQB, kReceivingYards, kPosQB, kRushingYards);
  // The row at 1 separates no yards, worth 0, from the first yard, worth 1; the next step comes at
  // 100.
  WriteTable(
      rules.At(kPosQB, kPassingYards),
      {{0, 0}, {1, 1}, {100, 2}, {200, 3}, {250, 4}, {300, 5}, {350, 6}, {400, 7}, {450, 8}, {500, 9}});
  CopyQbGroup(rules);
  WriteTable(rules.At(kPosK, kKFieldGoalMade), {{1, 3}, {40, 4}, {50, 5}});
  WriteFormula(rules.At(kPosK, kKMakeExtraPoint), {.IncQty = 1, .IncPts = 1});
  Copy(rules, kPosK, kKPassingTd, kPosQB, kPassingTd);
  Copy(rules, kPosK, kKRushingTd, kPosQB, kRushingTd);
  Copy(rules, kPosK, kKReceivingTd, kPosQB, kReceivingTd);
  Copy(rules, kPosK, kKPassInterception, kPosQB, kPassInterception);
  Copy(rules, kPosK, kKTwoPointRush, kPosQB, kTwoPointRush);
  Copy(rules, kPosK, kKTwoPointReception, kPosQB, kTwoPointReception);
  Copy(rules, kPosK, kKTwoPointPass, kPosQB, kTwoPointPass);
  Copy(rules, kPosK, kKRushingYards, kPosQB, kRushingYards);
  Copy(rules, kPosK, kKReceivingYards, kPosQB, kReceivingYards);
  Copy(rules, kPosK, kKPassingYards, kPosQB, kPassingYards);
  // The points go from 5 down to -5 and cross zero at 300. The steps are 50 yards wide from 100 to
  // 300 and 20 yards wide after that.
  WriteTable(rules.At(kPosD, kDTotalYardsAgainst), {{0, 5},
                                                    {100, 4},
                                                    {150, 3},
                                                    {200, 2},
                                                    {250, 1},
                                                    {300, 0},
                                                    {320, -1},
                                                    {340, -2},
                                                    {360, -3},
                                                    {380, -4},
                                                    {400, -5}});
  WriteTable(
      rules.At(kPosD, kDPointsAgainst),
      {{0, 5}, {1, 4}, {7, 3}, {11, 2}, {17, 1}, {21, 0}, {25, -1}, {28, -2}, {31, -3}, {33, -4}, {35, -5}});
  // BaseQty is 0 here but 1 in the rushing touchdown rule, so copying that rule would not give the
  // same result.
  WriteFormula(rules.At(kPosD, kDDefensiveTd), {.BaseQty = 0, .BasePts = 6});
  WriteFormula(rules.At(kPosD, kDSack), {.IncQty = 1, .IncPts = 1});
  WriteFormula(rules.At(kPosD, kDInterception), {.IncQty = 1, .IncPts = 2});
  // Safeties and fumble recoveries take the 2 points of the interception rule, which must already
  // be written.
  Copy(rules, kPosD, kDSafety, kPosD, kDInterception);
  Copy(rules, kPosD, kDFumbleRecovery, kPosD, kDInterception);
}

// In this and the three overloads below, the flag is set on each call, even if the rules end up
// the same as before.
void SetBasicScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetBasicScoring(state.Doc.ScoringRules, resetFirst);
}

void SetBigPlayScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetBigPlayScoring(state.Doc.ScoringRules, resetFirst);
}

void SetPerformanceScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetPerformanceScoring(state.Doc.ScoringRules, resetFirst);
}

void SetHthScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetHthScoring(state.Doc.ScoringRules, resetFirst);
}

}  // namespace vexa
