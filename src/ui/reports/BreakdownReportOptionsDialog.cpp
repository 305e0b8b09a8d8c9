/*
 * Edits the two options of the scoring breakdown report. Execute copies the options into the
 * controls, runs the form modally and copies them back only on OK, so Cancel leaves the caller's
 * options untouched.
 */
#include "ui/reports/BreakdownReportOptionsDialog.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "engine/State.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {

BreakdownReportOptionsDialog::BreakdownReportOptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wScoringBreakdownOptions"));
  setWindowTitle(QStringLiteral("Scoring Breakdown Report Options"));
  // "&&" shows one ampersand.
  sfSelectPlayers_ =
      new RadioGroup(QStringLiteral("sfSelectPlayers"), QStringLiteral("Select Players"),
                     {QStringLiteral("Starters && Bench"), QStringLiteral("Starters Only")}, this);
  sfStatsDetail_ = MakeCheckBox("sfStatsDetail", QStringLiteral("Include Stats Detail"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sfSelectPlayers_);
  layout->addWidget(sfStatsDetail_);
  layout->addLayout(OkCancelButtons(*this));
  // Ties the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BreakdownReportOptionsDialog::Load(const BreakdownReportOptions& options) {
  sfSelectPlayers_->SetItemIndex(options.BreakdownSelect);
  sfStatsDetail_->setChecked(options.BreakdownStatsDetail);
}

void BreakdownReportOptionsDialog::Store(BreakdownReportOptions& options) const {
  // A stored choice outside the two items shows none checked and is kept.
  if (sfSelectPlayers_->ItemIndex() >= 0)
    options.BreakdownSelect = static_cast<std::int8_t>(sfSelectPlayers_->ItemIndex());
  options.BreakdownStatsDetail = sfStatsDetail_->isChecked();
}

bool BreakdownReportOptionsDialog::Execute(BreakdownReportOptions& options) {
  // Loading on every run matters because one form object can be shown repeatedly: it discards
  // whatever a cancelled run left in the controls.
  Load(options);
  if (exec() != QDialog::Accepted) return false;
  Store(options);
  return true;
}

bool ExecuteScoringBreakdownOptions(BreakdownReportOptionsDialog& form, State& state) {
  // Passes the league's own options by reference, so OK changes the open league directly.
  return form.Execute(state.Doc.League.BreakdownOptions);
}

}  // namespace vexa::ui
