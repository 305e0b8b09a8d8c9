#pragma once
// What the quantity of each scoring category is, with a worked example where
// one helps: the lines shown below a rule in the scoring rule editor.

#include <QStringList>

namespace vexa::ui {

// The lines for (group 1..12, category); empty for a pair without a rule.
QStringList ScoringClue(int group, int category);

// Whether the category's quantity is an average or a percentage, entered with
// two decimals.
bool IsFractionalCategory(int group, int category);

}  // namespace vexa::ui
