/*
 * Lets the user edit the options of the weekly scores and standings report in a modal form.
 * BuildLayout makes the controls once; a run then goes through Execute, which copies the option
 * record into the controls, waits for OK or Cancel, and copies the controls back after OK. The
 * controls are the working copy, so the record stays untouched while the form is open. Load and
 * Store must cover the same fields, or an option would be shown but lost, or overwritten with a
 * leftover from an earlier run.
 */
#include "ui/reports/ScoresReportOptionsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/State.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {

ScoresReportOptionsDialog::ScoresReportOptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wScoresStandingsOptions"));
  setWindowTitle(QStringLiteral("Weekly Scores and Standings Report Options"));
  BuildLayout();
}

void ScoresReportOptionsDialog::BuildLayout() {
  sfWeeklyScores_ = MakeCheckBox("sfWeeklyScores", QStringLiteral("Include Weekly Scores"), this);
  sfStandings_ = MakeCheckBox("sfStandings", QStringLiteral("Include Standings"), this);
  sfTeamName_ = new RadioGroup(QStringLiteral("sfTeamName"), QStringLiteral("How to List the Team Names"),
                               {QStringLiteral("Team Name"), QStringLiteral("Coach/Owner Name"),
                                QStringLiteral("Team Code"), QStringLiteral("Team Number")},
                               this);
  sfPointsFor_ = MakeCheckBox("sfPointsFor", QStringLiteral("Include Points For"), this);
  sfPointsAgainst_ = MakeCheckBox("sfPointsAgainst", QStringLiteral("Include Poinst Against"), this);
  sfSchedule_ = MakeCheckBox("sfSchedule", QStringLiteral("Include Next Week's Schedule"), this);
  // A hidden box keeps its checked state, so both options pass through Load and Store unchanged
  // when the user presses OK.
  sfPointsAgainst_->hide();
  sfSchedule_->hide();

  auto* label1 = MakeLabel("Label1", QStringLiteral("More Options are Coming Soon"), this);
  // A label does not fill its own background by default; without this the red set in the palette
  // would not show.
  label1->setAutoFillBackground(true);
  QPalette palette = label1->palette();
  palette.setColor(QPalette::Window, Qt::red);
  label1->setPalette(palette);
  label1->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sfWeeklyScores_);
  layout->addWidget(sfStandings_);
  layout->addWidget(sfTeamName_);
  layout->addWidget(sfPointsFor_);
  layout->addWidget(sfPointsAgainst_);
  layout->addWidget(sfSchedule_);
  layout->addWidget(label1);
  layout->addLayout(OkCancelButtons(*this));
  // Ties the form to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ScoresReportOptionsDialog::Load(const ResultsReportOptions& options) {
  sfWeeklyScores_->setChecked(options.PrintWeeklyScores);
  sfStandings_->setChecked(options.PrintStandings);
  // The item order is the stored code: TeamLabel 2 checks "Team Code".
  sfTeamName_->SetItemIndex(options.TeamLabel);
  sfPointsFor_->setChecked(options.ShowPointsFor);
  sfPointsAgainst_->setChecked(options.ShowPointsAgainst);
  sfSchedule_->setChecked(options.PrintSchedule);
}

void ScoresReportOptionsDialog::Store(ResultsReportOptions& options) const {
  options.PrintWeeklyScores = sfWeeklyScores_->isChecked();
  options.PrintStandings = sfStandings_->isChecked();
  // A stored label outside the four items shows none checked and is kept.
  if (sfTeamName_->ItemIndex() >= 0) options.TeamLabel = static_cast<std::int8_t>(sfTeamName_->ItemIndex());
  options.ShowPointsFor = sfPointsFor_->isChecked();
  options.ShowPointsAgainst = sfPointsAgainst_->isChecked();
  options.PrintSchedule = sfSchedule_->isChecked();
}

bool ScoresReportOptionsDialog::Execute(ResultsReportOptions& options) {
  Load(options);
  // Cancel leaves the record as it was; edits still standing in the controls are replaced by the
  // next Load.
  if (exec() != QDialog::Accepted) return false;
  Store(options);
  return true;
}

bool ExecuteScoresStandingsOptions(ScoresReportOptionsDialog& form, State& state) {
  return form.Execute(state.Doc.League.ResultsOptions);
}

}  // namespace vexa::ui
