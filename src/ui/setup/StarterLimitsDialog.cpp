/*
 * Shows the starter limits of a league as one framed grid of Min and Max fields and a total. The
 * constructor builds the widgets and fills them from the record; EditStarterLimits runs the form
 * and copies the fields back only on OK, so a cancelled form leaves the record untouched.
 */
#include "ui/setup/StarterLimitsDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/State.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {

StarterLimitsDialog::StarterLimitsDialog(const LeagueRecord& league, QWidget* parent)
    : QDialog(parent), limits_(this, "sfStarterMin", "sfStarterMax") {
  setObjectName(QStringLiteral("wStarters"));
  setWindowTitle(QStringLiteral("Setup Starters"));
  BuildLayout();
  FormCreate(league);
}

void StarterLimitsDialog::BuildLayout() {
  auto* frame = new QGroupBox(QStringLiteral("Select the Number of Starters for each Position"), this);
  // Each row is led by a plain label, not a check box, since rows cannot be switched on or off
  // here.
  QGridLayout* columns = limits_.Columns([frame](const PositionInfo& p) {
    return MakeLabel(nullptr, QString::fromLatin1(p.startersCaption), frame);
  });
  auto* inFrame = new QVBoxLayout(frame);
  inFrame->addLayout(columns);
  inFrame->addWidget(limits_.TotalLine(QStringLiteral("Total Number of Starters:")));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(OkCancelButtons(*this));
}

// The positions in use are chosen in the positions dialog, not here.
void StarterLimitsDialog::FormCreate(const LeagueRecord& league) {
  for (int code = kFirstPosition; code <= kLastPosition; ++code) {
    // A disabled row is still loaded below and written back by Store, so its limits survive while
    // the position is out of use.
    limits_.SetRowEnabled(code, league.ValidPositions[code]);
  }
  limits_.Load(league.StarterMin, league.StarterMax, league.StarterTotalMin, league.StarterTotalMax);
}

void StarterLimitsDialog::Store(LeagueRecord& league) const {
  limits_.Store(league.StarterMin, league.StarterMax, league.StarterTotalMin, league.StarterTotalMax);
}

void EditStarterLimits(StarterLimitsDialog& form, State& state) {
  if (form.exec() != QDialog::Accepted) return;
  state.LeagueChanged = true;
  form.Store(state.Doc.League);
}

}  // namespace vexa::ui
