/*
 * Tests the scoring records as bytes, the numbering of the rules in their block, and the points a
 * rule gives for a quantity. The record tests set fields and look at fixed offsets, then go back
 * through the decoder, so an error shared by both directions can't cancel out. The evaluation
 * tests run one parameterized check over two lists of cases, one for rules that use the step table
 * and one for rules that use the formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <set>
#include <string>

#include "engine/ScoringRules.h"

namespace vexa {
namespace {

// The seed fixes the sequence, so a failure repeats on the next run.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<std::uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(gen());
  return bytes;
}

// Copies the bytes because the singles lie at odd offsets such as 1 and 249, where reading through
// a float pointer would be misaligned.
float SingleAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  float v;
  std::memcpy(&v, bytes.data() + offset, 4);  // the test host is little-endian
  return v;
}

template <class R>
void ExpectRandomBytesRoundTrip() {
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto bytes = RandomBytes(R::kSize, seed);
    // Compares bytes, not records: random bits can form a NaN, which is unequal to itself even
    // when it was kept perfectly. Bytes that no named field covers have to survive as well.
    EXPECT_EQ(EncodeRecord(DecodeRecord<R>(bytes)), bytes);
  }
}

TEST(ScoringRecords, RandomBytesRoundTripUnchanged) {
  ExpectRandomBytesRoundTrip<ScoringRule>();
  ExpectRandomBytesRoundTrip<MiscScoringSettings>();
  ExpectRandomBytesRoundTrip<CategoryBonusSettings>();
}

TEST(ScoringRecords, ShortInputIsReadBeyondEnd) {
  // One byte less than the 289 of a rule.
  const std::vector<std::uint8_t> bytes(288);
  EXPECT_THROW(DecodeRecord<ScoringRule>(bytes), RunError);
}

TEST(ScoringRule, FieldsAtTheirOffsets) {
  ScoringRule r;
  r.UseTable = 7;
  // Quantities run from 100 and points from 200, so swapped members or a shifted row give a wrong
  // number.
  for (std::size_t i = 0; i < r.Steps.size(); ++i) r.Steps[i] = {100.0f + i, 200.0f + i};
  r.Formula.BaseQty = 1;
  r.Formula.IncQty = 2;
  r.Formula.NewBaseQty = 3;
  r.Formula.NewIncQty = 4;
  r.Formula.MaxQty = 5;
  r.Formula.BasePts = 6;
  r.Formula.IncPts = 7;
  r.Formula.NewBasePts = 8;
  r.Formula.NewIncPts = 9;
  r.Formula.MaxPts = 10;
  const auto bytes = EncodeRecord(r);
  ASSERT_EQ(bytes.size(), 289u);
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(SingleAt(bytes, 1), 100.0f);
  EXPECT_EQ(SingleAt(bytes, 5), 200.0f);
  // Row 30 is the last: the pairs take 8 bytes each from offset 1, so it starts at 241 and the
  // formula follows at 249.
  EXPECT_EQ(SingleAt(bytes, 1 + 8 * 30), 130.0f);
  EXPECT_EQ(SingleAt(bytes, 5 + 8 * 30), 230.0f);
  // The ten formula singles were numbered 1 to 10 in file order; the last starts at 285 and ends
  // the record at 289.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(SingleAt(bytes, 249 + 4 * k), k + 1.0f) << "formula field " << k;
  EXPECT_EQ(DecodeRecord<ScoringRule>(bytes), r);
}

TEST(ScoringRule, EmptyMeansAllSinglesZeroWhateverTheMethod) {
  ScoringRule r;
  r.UseTable = 1;
  EXPECT_TRUE(r.IsEmpty());
  // The last row and, below, the last formula field are used, so a check that stops early would
  // still call the rule empty. The method byte alone does not count as content.
  r.Steps[30].Pts = 1;
  EXPECT_FALSE(r.IsEmpty());
  r = {};
  r.Formula.MaxPts = -1;
  EXPECT_FALSE(r.IsEmpty());
}

TEST(MiscScoringSettings, FieldsAtTheirOffsets) {
  MiscScoringSettings s;
  // Groups count from 1 and yardage kinds from 0, five to a group. The three calls reach the first
  // byte, one in the middle and the last: 1, 24 and 30.
  s.SetCountsYardage(1, kYardsPassing, true);
  s.SetCountsYardage(5, kYardsFieldGoal, true);
  s.SetCountsYardage(6, 4, true);
  s.TieBreaker = TieBreakerCode::BenchScore;
  s.DecimalScoring = true;
  s.DefPointsAgainst = true;
  s.HomeTeamPoints = 1.5f;
  s.UsePlayerMinScore = true;
  s.PlayerMinScore = 2.5f;
  s.TeamMinScore = 3.5f;
  s.MinCmpAvg = 11;
  s.MinTouchAvg = -17;
  const auto bytes = EncodeRecord(s);
  ASSERT_EQ(bytes.size(), 292u);
  std::vector<int> expectedOnes = {1 + 0, 1 + 5 * 4 + 3, 1 + 5 * 5 + 4, 32, 34, 39};
  // Checks the whole yardage area, so a flag that also lands in a neighbour's byte is caught.
  for (std::size_t i = 1; i <= 30; ++i) {
    const bool one =
        std::find(expectedOnes.begin(), expectedOnes.end(), static_cast<int>(i)) != expectedOnes.end();
    EXPECT_EQ(bytes[i], one ? 1 : 0) << "yardage byte " << i;
  }
  EXPECT_EQ(bytes[31], 2);
  EXPECT_EQ(bytes[32], 1);
  // Bytes 33 and 40 lie between flags that are set, and stay 0 because the test sets nothing
  // there.
  EXPECT_EQ(bytes[33], 0);
  EXPECT_EQ(bytes[34], 1);
  EXPECT_EQ(SingleAt(bytes, 35), 1.5f);
  EXPECT_EQ(bytes[39], 1);
  EXPECT_EQ(bytes[40], 0);
  EXPECT_EQ(SingleAt(bytes, 41), 2.5f);
  EXPECT_EQ(SingleAt(bytes, 45), 3.5f);
  EXPECT_EQ(bytes[49], 11);
  // Stored as a signed byte, so -17 is 0xEF in the file and needs the cast to compare.
  EXPECT_EQ(static_cast<std::int8_t>(bytes[55]), -17);
  EXPECT_TRUE(DecodeRecord<MiscScoringSettings>(bytes).CountsYardage(5, kYardsFieldGoal));
  // Both calls are one past the end: the groups stop at 6 and the yardage kinds at 4.
  EXPECT_THROW(s.CountsYardage(7, 0), RunError);
  EXPECT_THROW(s.CountsYardage(1, 5), RunError);
}

TEST(CategoryBonusSettings, FieldsAtTheirOffsets) {
  CategoryBonusSettings s;
  s.TieMode = TieModeCode::HalfEach;
  s.CategoryBonus[0] = 1.0f;
  // Index 56 is the last bonus: 57 singles from offset 2 end at byte 230, and the rest of the
  // record is zero.
  s.CategoryBonus[56] = 2.0f;
  const auto bytes = EncodeRecord(s);
  ASSERT_EQ(bytes.size(), 292u);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(SingleAt(bytes, 2), 1.0f);
  EXPECT_EQ(SingleAt(bytes, 2 + 4 * 56), 2.0f);
  for (std::size_t i = 230; i < 292; ++i) EXPECT_EQ(bytes[i], 0);
}

// The tie breaker and the tie mode are on-file codes: each byte reads as its
// own value, named or not, and is written back unchanged.
TEST(ScoringSettings, TieCodesKeepEveryByte) {
  struct Case {
    std::uint8_t byte;
    TieBreakerCode breaker;
    TieModeCode mode;
  };
  // The two codes differ in sign. Byte 0xFF is 255 as a tie breaker but -1 as a tie mode, and 0x80
  // is 128 against -128. Byte 3 has no name in either and must still come through.
  const Case cases[] = {
      {0, TieBreakerCode::None, TieModeCode::BothTeams},
      {1, TieBreakerCode::HomeTeam, TieModeCode::NeitherTeam},
      {2, TieBreakerCode::BenchScore, TieModeCode::HalfEach},
      {3, TieBreakerCode{3}, TieModeCode{3}},
      {0x80, TieBreakerCode{0x80}, TieModeCode{-0x80}},
      {0xFF, TieBreakerCode{0xFF}, TieModeCode{-1}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> misc(MiscScoringSettings::kSize, 0);
    misc[31] = c.byte;
    const auto s = DecodeRecord<MiscScoringSettings>(misc);
    // Widened to int so that a failure prints a number and not a character.
    EXPECT_EQ(s.TieBreaker, c.breaker) << int{c.byte};
    EXPECT_EQ(EncodeRecord(s), misc) << int{c.byte};

    std::vector<std::uint8_t> bonuses(CategoryBonusSettings::kSize, 0);
    bonuses[1] = c.byte;
    const auto b = DecodeRecord<CategoryBonusSettings>(bonuses);
    EXPECT_EQ(b.TieMode, c.mode) << int{c.byte};
    EXPECT_EQ(EncodeRecord(b), bonuses) << int{c.byte};
  }
}

TEST(ScoringRuleIndex, GroupsTileTheBlockInOrder) {
  // Walking the groups and their categories in order visits 0..163 once each.
  int expected = 0;
  for (int g = kFirstScoringGroup; g <= kLastScoringGroup; ++g)
    for (int c = 0; c < ScoringCategoryCount(g); ++c)
      EXPECT_EQ(ScoringRuleIndex(g, c), expected++) << g << "/" << c;
  // Catches a group that is a category short or long, which the walk alone would accept as long as
  // the indices stay consecutive.
  EXPECT_EQ(expected, kScoringRuleCount);

  struct Pair {
    int group, category, index;
  };
  // Fixed pairs pin where groups begin and end. Groups 1 to 4 hold 24 rules each, so group 5
  // starts at 96 and its category 22 is 118.
  for (const Pair& p :
       {Pair{1, 0, 0}, Pair{4, 23, 95}, Pair{5, 0, 96}, Pair{5, 22, 118}, Pair{6, 5, 124}, Pair{7, 0, 125},
        Pair{8, 4, 130}, Pair{9, 11, 142}, Pair{10, 0, 143}, Pair{12, 6, 163}})
    EXPECT_EQ(ScoringRuleIndex(p.group, p.category), p.index);
}

TEST(ScoringRuleIndex, PairsWithoutARuleAreRangeErrors) {
  // Most pairs sit just past an edge: group 13, category 24 of group 1, category 1 of group 7,
  // which has a single rule. Without the check, {1, 24} would quietly give the first rule of group
  // 2.
  for (auto [g, c] : {std::pair{0, 0}, {13, 0}, {-1, 0}, {1, 24}, {5, 23}, {7, 1}, {9, -1}, {12, 7}})
    EXPECT_THROW(ScoringRuleIndex(g, c), RunError) << g << "/" << c;
  ScoringRuleBlock block;
  EXPECT_THROW(block[164], RunError);
  EXPECT_THROW(block[-1], RunError);
  // Group 9 starts at 131, so its category 1 is 132. Writing by pair and reading by index shows
  // that both reach the same rule.
  block.At(9, 1).Formula.MaxPts = 4;
  EXPECT_EQ(block[132].Formula.MaxPts, 4);
}

TEST(ScoringCategoryNames, OneNamePerRuleOfEachGroup) {
  // Runs one group past each end, where the name list and the count must still agree.
  for (int g = 0; g <= 13; ++g) {
    const auto names = ScoringCategoryNames(g);
    EXPECT_EQ(static_cast<int>(names.size()), ScoringCategoryCount(g)) << g;
    for (auto n : names) EXPECT_LE(n.size(), 32u) << n;
  }
  // Exactly 32 characters, the longest the limit above allows.
  EXPECT_EQ(ScoringCategoryNames(3)[20], "Make 2 Pt Conversion (Reception)");
  EXPECT_EQ(ScoringCategoryNames(5)[21], "Average Yards");
  EXPECT_EQ(ScoringCategoryNames(6)[5], "Sacks Allowed");
  EXPECT_EQ(ScoringCategoryNames(8)[2], "Punt/Kickoff Return Yardage");
  EXPECT_EQ(ScoringCategoryNames(9)[6], "Number of 1st Downs Allowed");
  EXPECT_EQ(ScoringCategoryNames(12)[6], "Assist");
}

// ------------------------------------------------------------- evaluation

ScoringRule Table(std::initializer_list<ScoringStep> rows) {
  // Rows that are not given stay at quantity 0. That ends the ascending run, so they can't be
  // chosen after the given ones.
  ScoringRule r;
  r.UseTable = 1;
  std::size_t i = 0;
  for (const auto& s : rows) r.Steps[i++] = s;
  return r;
}

ScoringRule AscendingTable() {
  ScoringRule r;
  r.UseTable = 1;
  // Row i starts at 10 * i and gives i + 1 points: 299 falls in row 29 for 30 points, 300 reaches
  // row 30 for 31.
  for (std::size_t i = 0; i < r.Steps.size(); ++i) r.Steps[i] = {10.0f * i, i + 1.0f};
  return r;
}

ScoringRule Formula(const ScoringFormula& f) {
  ScoringRule r;
  r.Formula = f;
  // A table beside the formula must not be consulted.
  r.Steps[0] = {0, 99};
  // UseTable is still 0 here. If the table were read by mistake, a quantity of 0 or more would
  // give 99.
  return r;
}

// One point per 10 up to 100, then 12 points plus one per further 5. At 117 that is 12 + 17 / 5:
// 15 in whole points, 15.4 with decimals.
const ScoringRule kTwoTier =
    Formula({.IncQty = 10, .NewBaseQty = 100, .NewIncQty = 5, .IncPts = 1, .NewBasePts = 12, .NewIncPts = 1});

struct EvalCase {
  const char* what;
  ScoringRule rule;
  float x;
  bool decimal;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of EvalCase.
void PrintTo(const EvalCase& c, std::ostream* os) {
  *os << c.what << " x=" << c.x << (c.decimal ? " decimal" : "");
}

class Evaluate : public ::testing::TestWithParam<EvalCase> {};

TEST_P(Evaluate, GivesTheExpectedPoints) {
  const EvalCase& c = GetParam();
  const float got = EvaluateScoringRule(c.rule, c.x, c.decimal);
  EXPECT_FLOAT_EQ(got, c.expected) << c.what << " x=" << c.x << (c.decimal ? " decimal" : "");
  // A separate check, because the float comparison takes -0 and 0 as equal. Cutting -0.5 toward
  // zero can leave -0.
  EXPECT_FALSE(got == 0.0f && std::signbit(got)) << c.what << ": negative zero";
}

// The chosen row is the last one not above the quantity within the leading run of strictly rising
// quantities. With 0, 10, 20, 5, 30 the run stops at 20, so 35 gives 3 points and not 5, and 7
// gives 1 and not 4. Below the first row the result is 0. Without decimals the points are cut
// toward zero, so -2.5 gives -2.
INSTANTIATE_TEST_SUITE_P(
    Table, Evaluate,
    ::testing::Values(
        EvalCase{"all-zero table", Table({}), 0, false, 0},
        EvalCase{"all-zero table", Table({}), 50, false, 0},
        EvalCase{"all-zero table", Table({}), -1, false, 0},
        EvalCase{"below row 0", Table({{1, 3}, {40, 4}}), 0, false, 0},
        EvalCase{"31 ascending rows", AscendingTable(), 300, false, 31},
        EvalCase{"31 ascending rows", AscendingTable(), 5000, false, 31},
        EvalCase{"31 ascending rows", AscendingTable(), 299, false, 30},
        EvalCase{"run ends where qty falls", Table({{0, 1}, {10, 2}, {20, 3}, {5, 4}, {30, 5}}), 35, false,
                 3},
        EvalCase{"run ends where qty falls", Table({{0, 1}, {10, 2}, {20, 3}, {5, 4}, {30, 5}}), 7, false, 1},
        EvalCase{"equal qty ends the run", Table({{0, 1}, {10, 2}, {10, 3}, {20, 4}}), 25, false, 2},
        EvalCase{"field goal 39", Table({{0, 3}, {40, 4}, {50, 7}}), 39, false, 3},
        EvalCase{"field goal 40", Table({{0, 3}, {40, 4}, {50, 7}}), 40, false, 4},
        EvalCase{"field goal 49", Table({{0, 3}, {40, 4}, {50, 7}}), 49, false, 4},
        EvalCase{"field goal 50", Table({{0, 3}, {40, 4}, {50, 7}}), 50, false, 7},
        EvalCase{"fractional points cut", Table({{0, 2.75f}}), 1, false, 2},
        EvalCase{"fractional points kept", Table({{0, 2.75f}}), 1, true, 2.75f},
        EvalCase{"negative points cut toward zero", Table({{0, -2.5f}}), 1, false, -2}));

// A second tier counts only if it starts above the base, and a maximum only if it lies above the
// second tier. The maximum replaces the points instead of capping them: at 150 the small increment
// gives 0.15, yet the result is 10. Without decimals, quantity and increment lose their fractions
// before the division, so 5.9 by 2.9 becomes 5 by 2. An increment of 0.5 becomes 0 and adds
// nothing, leaving 2 points; with decimals it gives 2 + 3 / 0.5 = 8.
INSTANTIATE_TEST_SUITE_P(
    Formula, Evaluate,
    ::testing::Values(
        EvalCase{"1 per 10 yards", Formula({.IncQty = 10, .IncPts = 1}), 57, false, 5},
        EvalCase{"1 per 10 yards", Formula({.IncQty = 10, .IncPts = 1}), 57, true, 5.7f},
        EvalCase{"touchdown of any length", Formula({.BasePts = 6}), 1, false, 6},
        EvalCase{"touchdown of any length", Formula({.BasePts = 6}), 80, false, 6},
        EvalCase{"below the base", Formula({.BaseQty = 5, .BasePts = 3}), 4.9f, false, 0},
        EvalCase{"below the base", Formula({.BaseQty = 5, .BasePts = 3}), 4.9f, true, 0},
        EvalCase{"at the base", Formula({.BaseQty = 5, .BasePts = 3}), 5, false, 3},
        EvalCase{"second tier not above the base",
                 Formula({.BaseQty = 10, .NewBaseQty = 5, .BasePts = 1, .NewBasePts = 100}), 20, false, 1},
        EvalCase{"first tier", kTwoTier, 99, false, 9},
        EvalCase{"second tier starts", kTwoTier, 100, false, 12},
        EvalCase{"second tier whole increments", kTwoTier, 117, false, 15},
        EvalCase{"second tier fractional increments", kTwoTier, 117, true, 15.4f},
        EvalCase{"no maximum when MaxQty 0", kTwoTier, 1000, false, 192},
        EvalCase{"maximum replaces more", Formula({.IncQty = 10, .MaxQty = 100, .IncPts = 1, .MaxPts = 10}),
                 150, false, 10},
        EvalCase{"maximum replaces less",
                 Formula({.IncQty = 10, .MaxQty = 100, .IncPts = 0.01f, .MaxPts = 10}), 150, true, 10},
        EvalCase{"maximum not above the second tier",
                 Formula({.NewBaseQty = 100, .MaxQty = 100, .NewBasePts = 4, .MaxPts = 10}), 150, false, 4},
        EvalCase{"increment below 1 without decimals", Formula({.IncQty = 0.5f, .BasePts = 2, .IncPts = 1}),
                 3, false, 2},
        EvalCase{"increment below 1 with decimals", Formula({.IncQty = 0.5f, .BasePts = 2, .IncPts = 1}), 3,
                 true, 8},
        EvalCase{"whole parts divided", Formula({.IncQty = 2.9f, .IncPts = 1}), 5.9f, false, 2},
        EvalCase{"-0.5 becomes 0", Formula({.IncQty = 1, .IncPts = -0.5f}), 1, false, 0},
        EvalCase{"-0.5 kept", Formula({.IncQty = 1, .IncPts = -0.5f}), 1, true, -0.5f},
        EvalCase{"-2.5 becomes -2", Formula({.IncQty = 1, .IncPts = -0.5f}), 5, false, -2},
        EvalCase{"3.99 becomes 3", Formula({.BasePts = 3.99f}), 0, false, 3},
        EvalCase{"3.99 kept", Formula({.BasePts = 3.99f}), 0, true, 3.99f}));

}  // namespace
}  // namespace vexa
