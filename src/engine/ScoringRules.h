#pragma once
// The league's scoring rules: the rule record, the block of 164 rules addressed
// by (position group, category), the category names, the two settings records
// stored beside the rules in the scoring file, and the evaluation of one rule.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/BinaryIO.h"
#include "engine/PositionCodes.h"

namespace vexa {

// The rules' position groups are the position codes QB..DB.
inline constexpr int kFirstScoringGroup = kPosQB;
inline constexpr int kLastScoringGroup = kPosDB;

inline constexpr int kScoringRuleCount = 164;
inline constexpr int kScoringStepCount = 31;

struct ScoringStep {
  float Qty = 0.0f;
  float Pts = 0.0f;
  friend bool operator==(const ScoringStep&, const ScoringStep&) = default;
};

template <class Io>
void Transfer(Io& io, ScoringStep& s) {
  io(s.Qty, s.Pts);
}

// The formula method: a first tier from BaseQty, a second from NewBaseQty and
// a maximum from MaxQty, each a quantity and its points.
struct ScoringFormula {
  float BaseQty = 0.0f;
  float IncQty = 0.0f;
  float NewBaseQty = 0.0f;
  float NewIncQty = 0.0f;
  float MaxQty = 0.0f;
  float BasePts = 0.0f;
  float IncPts = 0.0f;
  float NewBasePts = 0.0f;
  float NewIncPts = 0.0f;
  float MaxPts = 0.0f;

  friend bool operator==(const ScoringFormula&, const ScoringFormula&) = default;
};

// The ten fields in their order on file, for code that walks them all.
inline constexpr std::array<float ScoringFormula::*, 10> kScoringFormulaFields = {
    &ScoringFormula::BaseQty,   &ScoringFormula::IncQty,     &ScoringFormula::NewBaseQty,
    &ScoringFormula::NewIncQty, &ScoringFormula::MaxQty,     &ScoringFormula::BasePts,
    &ScoringFormula::IncPts,    &ScoringFormula::NewBasePts, &ScoringFormula::NewIncPts,
    &ScoringFormula::MaxPts};

template <class Io>
void Transfer(Io& io, ScoringFormula& f) {
  io(f.BaseQty, f.IncQty, f.NewBaseQty, f.NewIncQty, f.MaxQty, f.BasePts, f.IncPts, f.NewBasePts, f.NewIncPts,
     f.MaxPts);
}

// One rule: a step table or a two-tier formula with a maximum. Both sets of
// fields are kept whichever method is chosen, so switching keeps the other.
struct ScoringRule {
  static constexpr std::size_t kSize = 289;

  std::uint8_t UseTable = 0;  // non-zero: table method; kept as the byte read
  std::array<ScoringStep, kScoringStepCount> Steps{};
  ScoringFormula Formula;

  // All 72 singles are 0.0 (UseTable is not looked at): such a rule is not
  // stored in the scoring file.
  bool IsEmpty() const;

  friend bool operator==(const ScoringRule&, const ScoringRule&) = default;
};

template <class Io>
void Transfer(Io& io, ScoringRule& r) {
  io(r.UseTable, r.Steps, r.Formula);
}

// Number of categories of a group (24, 23, 6, 1, 5, 12 or 7); 0 for a
// position code that has no group (0, 13, anything else).
int ScoringCategoryCount(int group);

// Flat index 0..163 of the rule of (group, category); a range-check error for
// a pair that names no rule.
int ScoringRuleIndex(int group, int category);

// The league's 164 rules. Moved and compared whole.
struct ScoringRuleBlock {
  std::array<ScoringRule, kScoringRuleCount> Rules{};

  // A flat index outside 0..163 is a range-check error.
  ScoringRule& operator[](int flatIndex) {
    CheckRange(flatIndex, 0, kScoringRuleCount - 1);
    return Rules[static_cast<std::size_t>(flatIndex)];
  }
  const ScoringRule& operator[](int flatIndex) const {
    CheckRange(flatIndex, 0, kScoringRuleCount - 1);
    return Rules[static_cast<std::size_t>(flatIndex)];
  }
  ScoringRule& At(int group, int category) { return Rules[ScoringRuleIndex(group, category)]; }
  const ScoringRule& At(int group, int category) const { return Rules[ScoringRuleIndex(group, category)]; }

  // Every byte of every rule 0 (every UseTable 0 as well).
  void Clear() { Rules.fill(ScoringRule{}); }

  friend bool operator==(const ScoringRuleBlock&, const ScoringRuleBlock&) = default;
};

// The category names of a group, in the rule editor's order (at most 32
// characters each); groups 1..4 share one list and so do 10..12. Empty for a
// code without a group.
std::span<const std::string_view> ScoringCategoryNames(int group);

// Indexes of the second dimension of MiscScoringSettings::YardageCounts.
enum YardageKind : int {
  kYardsPassing = 0,
  kYardsRushing = 1,
  kYardsReceiving = 2,
  kYardsFieldGoal = 3,
};

// How a tied game is to be decided (MiscScoringSettings::TieBreaker). It is
// stored and shown only: no scoring reads it. The numbers are a file format:
// never change them. A byte that names no choice is kept as read.
enum class TieBreakerCode : std::uint8_t {
  None = 0,  // decided by hand
  HomeTeam = 1,
  BenchScore = 2,
};

// The league's scoring options, record 0 (and 1) of the scoring file.
struct MiscScoringSettings {
  static constexpr std::size_t kSize = 292;

  Reserved<1> Unused0;
  // [p - 1][k]: p 1 QB, 2 RB, 3 WR, 4 TE, 5 K, 6 team offense; k a YardageKind
  // (k 4 not used). Whether that yardage counts toward "Total Yardage".
  std::array<std::array<Bool8, 5>, 6> YardageCounts{};
  TieBreakerCode TieBreaker{};
  Bool8 DecimalScoring;
  Bool8 SubtractDefense;
  Bool8 DefPointsAgainst;
  float HomeTeamPoints = 0.0f;
  Bool8 UsePlayerMinScore;
  Bool8 UseTeamMinScore;
  float PlayerMinScore = 0.0f;
  float TeamMinScore = 0.0f;
  std::int8_t MinCmpAvg = 0;
  std::int8_t MinCmpPct = 0;
  std::int8_t MinRushAvg = 0;
  std::int8_t MinRecAvg = 0;
  std::int8_t MinFGAtt = 0;
  std::int8_t MinEPAtt = 0;
  std::int8_t MinTouchAvg = 0;
  Reserved<236> Unused56;

  // YardageCounts of group 1..6 (a range-check error otherwise) and kind k.
  bool CountsYardage(int group, int kind) const;
  void SetCountsYardage(int group, int kind, bool counts);

  friend bool operator==(const MiscScoringSettings&, const MiscScoringSettings&) = default;
};

template <class Io>
void Transfer(Io& io, MiscScoringSettings& s) {
  io(s.Unused0, s.YardageCounts, s.TieBreaker, s.DecimalScoring, s.SubtractDefense, s.DefPointsAgainst,
     s.HomeTeamPoints, s.UsePlayerMinScore, s.UseTeamMinScore, s.PlayerMinScore, s.TeamMinScore, s.MinCmpAvg,
     s.MinCmpPct, s.MinRushAvg, s.MinRecAvg, s.MinFGAtt, s.MinEPAtt, s.MinTouchAvg, s.Unused56);
}

inline constexpr int kTeamCategoryCount = 57;

// Who gets a category bonus when both teams of a game have the same value in
// it (CategoryBonusSettings::TieMode). The numbers are a file format: never
// change them. A byte that names no mode is kept as read, and a tie then earns
// neither team the bonus.
enum class TieModeCode : std::int8_t {
  BothTeams = 0,
  NeitherTeam = 1,
  HalfEach = 2,
};

// The head-to-head category bonuses, record 2 of the scoring file.
struct CategoryBonusSettings {
  static constexpr std::size_t kSize = 292;

  Reserved<1> Unused0;
  TieModeCode TieMode{};
  std::array<float, kTeamCategoryCount> CategoryBonus{};  // 0.0: no contest in the category
  Reserved<62> Unused230;

  friend bool operator==(const CategoryBonusSettings&, const CategoryBonusSettings&) = default;
};

template <class Io>
void Transfer(Io& io, CategoryBonusSettings& s) {
  io(s.Unused0, s.TieMode, s.CategoryBonus, s.Unused230);
}

// The points that `rule` gives for `quantity`. Without decimal scoring only
// whole increments count and the result is truncated toward zero; with it
// nothing is rounded. Computed in single precision throughout, so boundary
// quantities fall where the stored singles put them.
float EvaluateScoringRule(const ScoringRule& rule, float quantity, bool decimalScoring);

}  // namespace vexa
