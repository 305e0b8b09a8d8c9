#pragma once
// The four ready-made scoring systems. Each writes a fixed list of rules into
// the scoring rule block, after emptying it when `resetFirst` is set; the
// scoring settings are left as they are.

#include "engine/ScoringRules.h"

namespace vexa {

struct State;

void SetBasicScoring(ScoringRuleBlock& rules, bool resetFirst);
void SetBigPlayScoring(ScoringRuleBlock& rules, bool resetFirst);
void SetPerformanceScoring(ScoringRuleBlock& rules, bool resetFirst);
// The head-to-head system ("CompuServe HTH").
void SetHthScoring(ScoringRuleBlock& rules, bool resetFirst);

// The same on the league's rules; each marks the scoring as changed, so that
// the next save writes the scoring file.
void SetBasicScoring(State& state, bool resetFirst);
void SetBigPlayScoring(State& state, bool resetFirst);
void SetPerformanceScoring(State& state, bool resetFirst);
void SetHthScoring(State& state, bool resetFirst);

}  // namespace vexa
