/*
 * Asks which position to copy scoring rules from and whether to take one category or all of them.
 * The dialog only holds the two controls; SelectCopySource fills the position box, runs the dialog
 * and turns the choice into a position number and a scope. The copying itself is left to the
 * caller.
 */
#include "ui/scoring/ScoringCopyDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "engine/NameTables.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {

ScoringCopyDialog::ScoringCopyDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wScoringCopy"));
  setWindowTitle(QStringLiteral("Copy Scoring Definition"));
  BuildLayout();
}

void ScoringCopyDialog::BuildLayout() {
  sfPos_ = MakeComboBox("sfPos", {}, this);
  sfCat_ = new RadioGroup(QStringLiteral("sfCat"), QString(),
                          {QStringLiteral("This Category"), QStringLiteral("All Categories")}, this);
  sfCat_->SetItemIndex(0);
  auto* from = new QHBoxLayout;
  from->addWidget(MakeLabel("Label1", QStringLiteral("Copy From Position:"), this));
  from->addWidget(sfPos_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(from);
  layout->addWidget(sfCat_);
  layout->addLayout(OkCancelButtons(*this));
}

bool SelectCopySource(ScoringCopyDialog& form, int& sourcePosition, ScoringCopyScope& scope) {
  // Read before sourcePosition is overwritten, and kept for the whole call because row i of the
  // box stands for sources[i].
  const std::vector<int> sources = ScoringCopySources(sourcePosition);
  form.sfPos()->clear();
  for (int p : sources) form.sfPos()->addItem(FromCp1252(PositionTable()[p].Abbr.Str()));
  form.sfPos()->setCurrentIndex(sources.empty() ? -1 : 0);
  if (form.exec() != QDialog::Accepted) return false;
  scope = form.sfCat()->ItemIndex() == 1 ? ScoringCopyScope::AllCategories : ScoringCopyScope::ThisCategory;
  const int chosen = form.sfPos()->currentIndex();
  // With no source to offer the index is -1, and sourcePosition keeps the value it came in with
  // although the result is true.
  if (chosen >= 0 && chosen < static_cast<int>(sources.size()))
    sourcePosition = sources[static_cast<std::size_t>(chosen)];
  return true;
}

}  // namespace vexa::ui
