#include "engine/StandardScoring.h"

#include <initializer_list>

#include "engine/State.h"

namespace vexa {

namespace {

using StepRows = std::array<ScoringStep, kScoringStepCount>;

// The formula method with these fields (those not named are 0); the step rows
// keep their values.
void WriteFormula(ScoringRule& r, const ScoringFormula& f) {
  r.UseTable = 0;
  r.Formula = f;
}

// The table method with these rows, every later row (0, 0); the formula
// fields keep their values.
void WriteTable(ScoringRule& r, std::initializer_list<ScoringStep> rows) {
  r.UseTable = 1;
  r.Steps.fill(ScoringStep{});
  std::size_t i = 0;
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
  StepRows rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto n = static_cast<float>(i);
    rows[i] = {qtyStep * n, firstPts + ptsStep * n};
  }
  return rows;
}

void Copy(ScoringRuleBlock& rules, int group, int category, int fromGroup, int fromCategory) {
  rules.At(group, category) = rules.At(fromGroup, fromCategory);
}

// RB, WR and TE become the QB group as it stands, every category.
void CopyQbGroup(ScoringRuleBlock& rules) {
  for (int group : {kGroupRB, kGroupWR, kGroupTE})
    for (int c = 0; c < ScoringCategoryCount(kGroupQB); ++c) Copy(rules, group, c, kGroupQB, c);
}

void ResetIf(ScoringRuleBlock& rules, bool resetFirst) {
  if (resetFirst) rules.Clear();
}

// The field-goal table that Big Play and Performance share.
void WriteBigPlayFieldGoals(ScoringRule& r) {
  WriteTable(r, {{1, 3}, {40, 4}, {50, 5}, {55, 6}, {60, 10}});
}

// Player and kicker categories used below.
enum : int {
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
  WriteFormula(rules.At(kGroupQB, kPassingTd), {.BaseQty = 1, .BasePts = 3});
  WriteFormula(rules.At(kGroupQB, kRushingTd), {.BaseQty = 1, .BasePts = 6});
  Copy(rules, kGroupQB, kReceivingTd, kGroupQB, kRushingTd);
  CopyQbGroup(rules);
  WriteFormula(rules.At(kGroupK, kKFieldGoalMade), {.BaseQty = 1, .BasePts = 3});
  WriteFormula(rules.At(kGroupK, kKMakeExtraPoint), {.IncQty = 1, .IncPts = 1});
  Copy(rules, kGroupK, kKPassingTd, kGroupQB, kPassingTd);
  Copy(rules, kGroupK, kKRushingTd, kGroupQB, kRushingTd);
  Copy(rules, kGroupK, kKReceivingTd, kGroupQB, kReceivingTd);
  Copy(rules, kGroupD, kDDefensiveTd, kGroupQB, kRushingTd);
  WriteFormula(rules.At(kGroupD, kDSafety), {.IncQty = 1, .IncPts = 2});
}

void SetBigPlayScoring(ScoringRuleBlock& rules, bool resetFirst) {
  ResetIf(rules, resetFirst);
  WriteFormulaAndTable(rules.At(kGroupQB, kPassingTd),
                       {.BaseQty = 0, .IncQty = 10, .BasePts = 3, .IncPts = 1}, LinearRows(10, 3, 1));
  WriteFormulaAndTable(rules.At(kGroupQB, kRushingTd),
                       {.BaseQty = 0, .IncQty = 10, .BasePts = 6, .IncPts = 1}, LinearRows(10, 6, 1));
  Copy(rules, kGroupQB, kReceivingTd, kGroupQB, kRushingTd);
  CopyQbGroup(rules);
  WriteBigPlayFieldGoals(rules.At(kGroupK, kKFieldGoalMade));
  WriteFormula(rules.At(kGroupK, kKMakeExtraPoint), {.IncQty = 1, .IncPts = 1});
  WriteFormula(rules.At(kGroupK, kKMissExtraPoint), {.IncQty = 1, .IncPts = -1});
  Copy(rules, kGroupK, kKPassingTd, kGroupQB, kPassingTd);
  Copy(rules, kGroupK, kKRushingTd, kGroupQB, kRushingTd);
  Copy(rules, kGroupK, kKReceivingTd, kGroupQB, kReceivingTd);
  WriteFormulaAndTable(rules.At(kGroupD, kDDefensiveTd),
                       {.BaseQty = 0, .IncQty = 10, .BasePts = 6, .IncPts = 1}, LinearRows(10, 6, 1));
  WriteFormula(rules.At(kGroupD, kDSafety), {.IncQty = 1, .IncPts = 2});
}

void SetPerformanceScoring(ScoringRuleBlock& rules, bool resetFirst) {
  ResetIf(rules, resetFirst);
  WriteFormulaAndTable(rules.At(kGroupQB, kPassingYards), {.IncQty = 50, .IncPts = 1}, LinearRows(50, 0, 1));
  WriteFormulaAndTable(rules.At(kGroupQB, kRushingYards), {.IncQty = 25, .IncPts = 1}, LinearRows(25, 0, 1));
  Copy(rules, kGroupQB, kReceivingYards, kGroupQB, kRushingYards);
  WriteFormula(rules.At(kGroupQB, kPassInterception), {.IncQty = 1, .IncPts = -1});
  CopyQbGroup(rules);
  WriteBigPlayFieldGoals(rules.At(kGroupK, kKFieldGoalMade));
  Copy(rules, kGroupK, kKPassingYards, kGroupQB, kPassingYards);
  Copy(rules, kGroupK, kKRushingYards, kGroupQB, kRushingYards);
  Copy(rules, kGroupK, kKReceivingYards, kGroupQB, kReceivingYards);
  Copy(rules, kGroupK, kKPassInterception, kGroupQB, kPassInterception);
  WriteFormulaAndTable(rules.At(kGroupD, kDTotalYardsAgainst), {.IncQty = 100, .IncPts = -1},
                       LinearRows(100, 0, -1));
  WriteFormula(rules.At(kGroupD, kDInterception), {.IncQty = 1, .IncPts = 1});
  Copy(rules, kGroupD, kDSack, kGroupD, kDInterception);
  Copy(rules, kGroupD, kDFumbleRecovery, kGroupD, kDInterception);
}

void SetHthScoring(ScoringRuleBlock& rules, bool resetFirst) {
  ResetIf(rules, resetFirst);
  WriteFormula(rules.At(kGroupQB, kPassingTd), {.BaseQty = 1, .BasePts = 4});
  WriteFormula(rules.At(kGroupQB, kRushingTd), {.BaseQty = 1, .BasePts = 6});
  Copy(rules, kGroupQB, kReceivingTd, kGroupQB, kRushingTd);
  Copy(rules, kGroupQB, kPuntReturnTd, kGroupQB, kRushingTd);
  Copy(rules, kGroupQB, kKickoffReturnTd, kGroupQB, kRushingTd);
  WriteFormula(rules.At(kGroupQB, kPassInterception), {.IncQty = 1, .IncPts = -1});
  WriteFormula(rules.At(kGroupQB, kTwoPointRush), {.IncQty = 1, .IncPts = 2});
  // A conversion caught is worth what one run in is.
  WriteFormula(rules.At(kGroupQB, kTwoPointReception), {.IncQty = 1, .IncPts = 2});
  WriteFormula(rules.At(kGroupQB, kTwoPointPass), {.IncQty = 1, .IncPts = 1});
  WriteTable(rules.At(kGroupQB, kRushingYards),
             {{0, 0}, {20, 1}, {40, 2}, {70, 3}, {100, 4}, {120, 5}, {140, 6}, {160, 7}, {180, 8}, {200, 9}});
  Copy(rules, kGroupQB, kReceivingYards, kGroupQB, kRushingYards);
  WriteTable(
      rules.At(kGroupQB, kPassingYards),
      {{0, 0}, {1, 1}, {100, 2}, {200, 3}, {250, 4}, {300, 5}, {350, 6}, {400, 7}, {450, 8}, {500, 9}});
  CopyQbGroup(rules);
  WriteTable(rules.At(kGroupK, kKFieldGoalMade), {{1, 3}, {40, 4}, {50, 5}});
  WriteFormula(rules.At(kGroupK, kKMakeExtraPoint), {.IncQty = 1, .IncPts = 1});
  Copy(rules, kGroupK, kKPassingTd, kGroupQB, kPassingTd);
  Copy(rules, kGroupK, kKRushingTd, kGroupQB, kRushingTd);
  Copy(rules, kGroupK, kKReceivingTd, kGroupQB, kReceivingTd);
  Copy(rules, kGroupK, kKPassInterception, kGroupQB, kPassInterception);
  Copy(rules, kGroupK, kKTwoPointRush, kGroupQB, kTwoPointRush);
  Copy(rules, kGroupK, kKTwoPointReception, kGroupQB, kTwoPointReception);
  Copy(rules, kGroupK, kKTwoPointPass, kGroupQB, kTwoPointPass);
  Copy(rules, kGroupK, kKRushingYards, kGroupQB, kRushingYards);
  Copy(rules, kGroupK, kKReceivingYards, kGroupQB, kReceivingYards);
  Copy(rules, kGroupK, kKPassingYards, kGroupQB, kPassingYards);
  WriteTable(rules.At(kGroupD, kDTotalYardsAgainst), {{0, 5},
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
      rules.At(kGroupD, kDPointsAgainst),
      {{0, 5}, {1, 4}, {7, 3}, {11, 2}, {17, 1}, {21, 0}, {25, -1}, {28, -2}, {31, -3}, {33, -4}, {35, -5}});
  WriteFormula(rules.At(kGroupD, kDDefensiveTd), {.BaseQty = 0, .BasePts = 6});
  WriteFormula(rules.At(kGroupD, kDSack), {.IncQty = 1, .IncPts = 1});
  WriteFormula(rules.At(kGroupD, kDInterception), {.IncQty = 1, .IncPts = 2});
  Copy(rules, kGroupD, kDSafety, kGroupD, kDInterception);
  Copy(rules, kGroupD, kDFumbleRecovery, kGroupD, kDInterception);
}

void SetBasicScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetBasicScoring(state.ScoringRules, resetFirst);
}

void SetBigPlayScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetBigPlayScoring(state.ScoringRules, resetFirst);
}

void SetPerformanceScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetPerformanceScoring(state.ScoringRules, resetFirst);
}

void SetHthScoring(State& state, bool resetFirst) {
  state.ScoringChanged = true;
  SetHthScoring(state.ScoringRules, resetFirst);
}

}  // namespace vexa
