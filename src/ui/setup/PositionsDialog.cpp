/*
 * Builds and runs the form for a league's position rules: check boxes decide which positions
 * count, and each steers the Min and Max fields in its row. The constructor lays out the widgets,
 * then fills them from the record it is given. Nothing goes back to the league until
 * EditPositionRules sees OK and calls Store, so Cancel needs no undo copy. The box pointers are
 * indexed by position code and exist only once BuildLayout has run.
 */
#include "ui/setup/PositionsDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

constexpr int kTightEnd = 4;
constexpr int kMostQuarterbacks = 10;

// Sets a box without its toggled signal, so filling the form does not run the click handlers while
// other boxes still hold their defaults.
void CheckQuietly(QCheckBox* box, bool checked) {
  const QSignalBlocker quiet(box);
  box->setChecked(checked);
}

}  // namespace

PositionsDialog::PositionsDialog(const LeagueRecord& league, QWidget* parent)
    : QDialog(parent), limits_(this, "sfPlayerMin", "sfPlayerMax") {
  setObjectName(QStringLiteral("wPositions"));
  setWindowTitle(QStringLiteral("Setup Positions"));
  BuildLayout();
  FormCreate(league);
}

void PositionsDialog::BuildLayout() {
  auto* rules = new QGroupBox(QStringLiteral("Select Special Position Rules"), this);
  sfTeamQB_ = MakeCheckBox(
      "sfTeamQB", QStringLiteral("Use Team Quarterback concept instead of Individual QB players"), rules);
  sfTeamK_ =
      MakeCheckBox("sfTeamK", QStringLiteral("Use Team Kicker concept instead of Individual Kickers"), rules);
  sfSTequalD_ =
      MakeCheckBox("sfSTequalD", QStringLiteral("Combine Special Teams scoring with Team Defense"), rules);
  sfTEequalWR_ =
      MakeCheckBox("sfTEequalWR", QStringLiteral("Tight End equivalent to a Wide Receiver"), rules);
  auto* ruleLines = new QVBoxLayout(rules);
  for (QCheckBox* box : {sfTeamQB_, sfTeamK_, sfSTequalD_, sfTEequalWR_}) ruleLines->addWidget(box);
  ConnectCommand(sfTEequalWR_, &QCheckBox::toggled, this, &PositionsDialog::sfTEequalWRClick);

  auto* positions = new QGroupBox(
      QStringLiteral("Select the Positions to Use and the Number of Each Position a Team can Have"), this);
  // Besides making the box that leads a row, this files its pointer under the position's code,
  // which FormCreate, PositionClick and Store rely on. The click handler copies the code, because
  // p is only a reference handed in for the call.
  QGridLayout* columns = limits_.Columns([this, positions](const PositionInfo& p) {
    QCheckBox* box = MakeCheckBox(p.stem, QString::fromLatin1(p.positionsCaption), positions);
    positionBoxes_[static_cast<std::size_t>(p.code)] = box;
    ConnectCommand(box, &QCheckBox::toggled, this, [this, code = p.code] { PositionClick(code); });
    return box;
  });
  auto* inPositions = new QVBoxLayout(positions);
  inPositions->addLayout(columns);
  inPositions->addWidget(limits_.TotalLine(QStringLiteral("Total Number of Players on a Team:")));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rules);
  layout->addWidget(positions);
  layout->addLayout(OkCancelButtons(*this));

  // Only the minimum of position 1 is narrowed, to 0..10; its maximum keeps the common range.
  limits_.Row(1).min->setRange(0, kMostQuarterbacks);
}

void PositionsDialog::FormCreate(const LeagueRecord& league) {
  CheckQuietly(sfTeamQB_, league.TeamQBConcept);
  CheckQuietly(sfSTequalD_, league.STequalD);
  CheckQuietly(sfTEequalWR_, league.TEequalWR);
  for (int code = kFirstPosition; code <= kLastPosition; ++code) {
    CheckQuietly(positionBoxes_[static_cast<std::size_t>(code)], league.ValidPositions[code]);
  }
  limits_.Load(league.RosterMin, league.RosterMax, league.RosterTotalMin, league.RosterTotalMax);
  // The quiet fill sent no toggled signal, so each row's enabled state is brought in line with its
  // box here.
  for (int code = kFirstPosition; code <= kLastPosition; ++code) PositionClick(code);
}

void PositionsDialog::PositionClick(int code) {
  limits_.SetRowEnabled(code, positionBoxes_[static_cast<std::size_t>(code)]->isChecked());
}

// A tight end who counts as a wide receiver is no position of his own; he
// can still be checked again while the rule is on.
void PositionsDialog::sfTEequalWRClick() {
  // This setChecked is not quiet: if the box was checked, its toggled signal runs
  // PositionClick(4), which disables the tight end's fields. Turning the rule off does not check
  // the box again.
  if (sfTEequalWR_->isChecked()) positionBoxes_[kTightEnd]->setChecked(false);
}

void PositionsDialog::Store(LeagueRecord& league) const {
  league.TeamQBConcept = sfTeamQB_->isChecked();
  league.STequalD = sfSTequalD_->isChecked();
  league.TEequalWR = sfTEequalWR_->isChecked();
  for (int code = kFirstPosition; code <= kLastPosition; ++code) {
    league.ValidPositions[code] = positionBoxes_[static_cast<std::size_t>(code)]->isChecked();
  }
  limits_.Store(league.RosterMin, league.RosterMax, league.RosterTotalMin, league.RosterTotalMax);
}

void EditPositionRules(PositionsDialog& form, State& state) {
  if (form.exec() != QDialog::Accepted) return;
  state.LeagueChanged = true;
  form.Store(state.Doc.League);
}

}  // namespace vexa::ui
