/*
 * Maps a position group and category to its rule and name, and turns a quantity into points by one
 * rule. EvaluateScoringRule picks the step table or the formula, and both return an unrounded
 * value that it truncates when decimal scoring is off. The index, count and name tables describe
 * the same categories and have to change together.
 */
#include "engine/ScoringRules.h"

#include <cmath>

#include "engine/RunError.h"

namespace vexa {

namespace {

// First flat index and number of categories of each group; entry 0 unused.
constexpr std::array<int, 13> kGroupFirstIndex = {0, 0, 24, 48, 72, 96, 119, 125, 126, 131, 143, 150, 157};
// Each first index is the previous group's first index plus its count, and the last group ends at
// 157 + 7 = 164, the size of the rule block. Changing one count therefore shifts every later
// group.
constexpr std::array<int, 13> kGroupCategoryCount = {0, 24, 24, 24, 24, 23, 6, 1, 5, 12, 7, 7, 7};

// The position in a list is the category number, so reordering names would attach them to other
// rules.
constexpr std::string_view kPlayerCategories[] = {
    "Passing TD",
    "Passing Yardage",
    "Average Yards per Pass",
    "Pass Attempts",
    "Pass Completions",
    "Pass Completion Percentage",
    "Pass Interception",
    "Pass Rating",
    "Rushing TD",
    "Rushing Yardage",
    "Average Yards per Rush",
    "Number of Rushes",
    "Receiving TD",
    "Receiving Yardage",
    "Average Yards per Reception",
    "Number of Receptions",
    "Total Yardage",
    "Average Yards per Touch",
    "Make 2 Pt Conversion (Pass)",
    "Make 2 Pt Conversion (Rush)",
    "Make 2 Pt Conversion (Reception)",
    "Return a Punt for a TD",
    "Return a Kickoff for a TD",
    "Fumble",
};

// The same name can have another number here: "Passing TD" is category 0 for the players and 9 for
// a kicker, so a category number means nothing without its group.
constexpr std::string_view kKickerCategories[] = {
    "Field Goal (Made)",
    "Field Goal (Missed)",
    "Field Goal Percentage",
    "Make an Extra Point",
    "Miss an Extra Point",
    "Extra Point Percentage",
    "Make 2 Pt Conversion (Pass)",
    "Make 2 Pt Conversion (Rush)",
    "Make 2 Pt Conversion (Reception)",
    "Passing TD",
    "Passing Yardage",
    "Pass Attempts",
    "Pass Completions",
    "Pass Interception",
    "Rushing TD",
    "Rushing Yardage",
    "Number of Rushes",
    "Receiving TD",
    "Receiving Yardage",
    "Number of Receptions",
    "Total Yardage",
    "Average Yards",
    "Fumble",
};

constexpr std::string_view kTeamOffenseCategories[] = {
    "Point Differential in Score",
    "Points Scored",
    "Rushing Yardage",
    "Passing Yardage",
    "Total Yardage",
    "Sacks Allowed",
};

constexpr std::string_view kHeadCoachCategories[] = {"Point Differential in Score"};

constexpr std::string_view kSpecialTeamsCategories[] = {
    "Return a Punt for a TD", "Return a Kickoff for a TD", "Punt/Kickoff Return Yardage",
    "Make a 2 Pt Conversion", "Miss a 2 Pt Conversion",
};

constexpr std::string_view kTeamDefenseCategories[] = {
    "Defensive TD",
    "Points Against",
    "Total Yards Against",
    "Passing Yards Against",
    "Rushing Yards Against",
    "Number of TDs Allowed",
    "Number of 1st Downs Allowed",
    "Interception",
    "Sack",
    "Fumble Recovery",
    "Safety",
    "Point Differential in Score",
};

constexpr std::string_view kDefenderCategories[] = {
    "Defensive TD", "Interception", "Sack", "Fumble Recovery", "Safety", "Tackle", "Assist",
};

// Whole increments of q in d without decimal scoring (Trunc(d) div Trunc(q)),
// the exact ratio with it. An increment whose whole part is 0 counts none
// rather than dividing by zero. The integer division is done in double, which
// is exact for every whole number a single can hold below 2^53.
float Increments(float d, float q, bool decimalScoring) {
  // EvaluateFormula calls this only with an increment above 0, so q is no zero divisor here.
  if (decimalScoring) return d / q;
  const double wholeQ = std::trunc(static_cast<double>(q));
  if (wholeQ == 0.0) return 0.0f;
  // Both operands lose their fractions before the division: d 20 with q 2.9 counts 20 / 2 = 10
  // increments, not the 6 of the plain quotient.
  return static_cast<float>(std::trunc(std::trunc(static_cast<double>(d)) / wholeQ));
}

float EvaluateTable(const ScoringRule& rule, float x) {
  const auto& steps = rule.Steps;
  if (x < steps[0].Qty) return 0.0f;
  // The table is the run of strictly increasing quantities from row 0; within
  // it the last row not above x gives the points.
  std::size_t k = 0;
  // The first quantity that does not rise ends the table, which keeps unused zero rows out. With
  // quantities 0, 100, 200, 0 a value of 150 stops at row 1, and 250 stops at row 2 because 0 is
  // not above 200.
  for (std::size_t i = 1; i < steps.size() && steps[i].Qty > steps[i - 1].Qty && steps[i].Qty <= x; ++i)
    k = i;
  return steps[k].Pts;
}

float EvaluateFormula(const ScoringFormula& r, float x, bool decimalScoring) {
  // Written as a negated comparison so that a quantity that is not a number also earns 0.
  if (!(x >= r.BaseQty)) return 0.0f;
  float result;
  // The second tier replaces the first and does not add to it: from NewBaseQty on, NewBasePts is
  // the whole starting amount. A NewBaseQty not above BaseQty switches the tier off.
  if (r.NewBaseQty > r.BaseQty && x >= r.NewBaseQty) {
    result = r.NewBasePts;
    if (r.NewIncQty > 0.0f) result += Increments(x - r.NewBaseQty, r.NewIncQty, decimalScoring) * r.NewIncPts;
  } else {
    result = r.BasePts;
    if (r.IncQty > 0.0f) result += Increments(x - r.BaseQty, r.IncQty, decimalScoring) * r.IncPts;
  }
  // The maximum also replaces the result, and it counts only when it lies above both bases; with
  // all quantities 0 it is off.
  if (r.MaxQty > r.BaseQty && r.MaxQty > r.NewBaseQty && x >= r.MaxQty) result = r.MaxPts;
  return result;
}

}  // namespace

bool ScoringRule::IsEmpty() const {
  for (const ScoringStep& s : Steps)
    if (s.Qty != 0.0f || s.Pts != 0.0f) return false;
  for (float ScoringFormula::*field : kScoringFormulaFields)
    if (Formula.*field != 0.0f) return false;
  return true;
}

int ScoringCategoryCount(int group) {
  if (group < kFirstScoringGroup || group > kLastScoringGroup) return 0;
  return kGroupCategoryCount[static_cast<std::size_t>(group)];
}

int ScoringRuleIndex(int group, int category) {
  const int count = ScoringCategoryCount(group);
  if (count == 0 || category < 0 || category >= count) throw RunError(RunErrorKind::RangeCheck);
  // For example, group 2 with category 3 is rule 24 + 3 = 27.
  return kGroupFirstIndex[static_cast<std::size_t>(group)] + category;
}

// The spans view constant arrays, so they stay valid for the whole run.
std::span<const std::string_view> ScoringCategoryNames(int group) {
  switch (group) {
    case kPosQB:
    case kPosRB:
    case kPosWR:
    case kPosTE:
      return kPlayerCategories;
    case kPosK:
      return kKickerCategories;
    case kPosOL:
      return kTeamOffenseCategories;
    case kPosHC:
      return kHeadCoachCategories;
    case kPosST:
      return kSpecialTeamsCategories;
    case kPosD:
      return kTeamDefenseCategories;
    case kPosDL:
    case kPosLB:
    case kPosDB:
      return kDefenderCategories;
    default:
      return {};
  }
}

bool MiscScoringSettings::CountsYardage(int group, int kind) const {
  CheckRange(group, 1, 6);
  // Kind 4 passes because each group's row holds five flags.
  CheckRange(kind, 0, 4);
  return YardageCounts[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(kind)];
}

void MiscScoringSettings::SetCountsYardage(int group, int kind, bool counts) {
  CheckRange(group, 1, 6);
  CheckRange(kind, 0, 4);
  YardageCounts[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(kind)] = counts;
}

float EvaluateScoringRule(const ScoringRule& rule, float quantity, bool decimalScoring) {
  float result = rule.UseTable != 0 ? EvaluateTable(rule, quantity)
                                    : EvaluateFormula(rule.Formula, quantity, decimalScoring);
  // Only the final sum is truncated, not each increment's points: 3 increments of 0.5 give 1.5 and
  // then 1, where truncating each would give 0.
  if (!decimalScoring) result = std::trunc(result);
  // No negative zero: a truncated -0.5 is plain 0.
  return result == 0.0f ? 0.0f : result;
}

}  // namespace vexa
