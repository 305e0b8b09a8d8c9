/*
 * Edits the league's miscellaneous scoring settings in a tabbed modal form. The constructor builds
 * the pages once, partly from tables that tie control names and labels to positions, yardage kinds
 * and settings fields. EditScoringOptions drives a run: it loads the settings, shows the form and,
 * after OK, marks the scoring as changed and stores the controls back. Load and Store walk the
 * same tables and index ranges, so a control and its setting stay paired as long as the table
 * order is kept. Two check boxes also switch their score fields on and off.
 */
#include "ui/scoring/MiscScoringDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/NumberField.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {
namespace {

// The columns of the yardage grid, in the settings' position order.
struct YardageColumn {
  // Joined with a row's suffix to name a check box: "sfQB" and "Pass" give "sfQBPass".
  const char* stem;
  const char* heading;
};
// Column p stands for position p + 1 in the settings, so "WR" at index 2 is position 3. Reordering
// the columns would attach the boxes to other positions.
constexpr YardageColumn kColumns[] = {{"sfQB", "QB"}, {"sfRB", "RB"}, {"sfWR", "WR"},
                                      {"sfTE", "TE"}, {"sfK", "K"},   {"sfOff", "Offense"}};

struct YardageRow {
  const char* suffix;
  const char* label;
};
// A row's index is the yardage kind passed to CountsYardage and SetCountsYardage, so the order
// here is fixed by the settings.
constexpr YardageRow kRows[] = {{"Pass", "Include Passing Yardage"},
                                {"Rush", "Include Rushing Yardage"},
                                {"Rec", "Include Receiving Yardage"},
                                {"FG", "Include Field Goal Yardage"}};

struct MinimumInfo {
  const char* name;
  const char* label;
  // A pointer to the member lets one loop load, and another store, all the minimums without naming
  // each of them.
  std::int8_t MiscScoringSettings::*field;
};
// The order here is the order from top to bottom on the page. The loops index this table up to
// kMinimums, so it needs at least that many entries.
const MinimumInfo kMinimumFields[] = {
    {"sfMinCmpAvg", "Min Completions required for Average Passing Yardage", &MiscScoringSettings::MinCmpAvg},
    {"sfMinCmpPct", "Min Completions required for Completion Percentages", &MiscScoringSettings::MinCmpPct},
    {"sfMinRushAvg", "Min Rushes required for Average Rushing Yardage", &MiscScoringSettings::MinRushAvg},
    {"sfMinRecAvg", "Min Receptions required for Average Receiving Yardage", &MiscScoringSettings::MinRecAvg},
    {"sfMinFGAtt", "Min Field Goal Attempts required for FG Percentages", &MiscScoringSettings::MinFGAtt},
    {"sfMinEPAtt", "Min Extra Point Attempts required for EP Percentages", &MiscScoringSettings::MinEPAtt},
    {"sfMinTouchAvg", "Min \"Touches\" required for Total Average Yardage",
     &MiscScoringSettings::MinTouchAvg},
};

// Gives the score fields a common mask and width. The parent widget owns the returned field.
NumberField* MakeScoreField(const char* name, QWidget* parent) {
  auto* field = new NumberField(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->SetMask(NumberMask::Parse(QStringLiteral("###.##")));
  field->setFixedWidth(70);
  return field;
}

}  // namespace

MiscScoringDialog::MiscScoringDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wScoringMisc"));
  setWindowTitle(QStringLiteral("Miscellaneous Scoring Definitions"));
  BuildLayout();
}

void MiscScoringDialog::BuildLayout() {
  sfDecimalScoring_ =
      MakeCheckBox("sfDecimalScoring", QStringLiteral("Use Decimal Scoring for Fantasy Points"), this);
  OvcNotebook1_ = new QTabWidget(this);
  OvcNotebook1_->setObjectName(QStringLiteral("OvcNotebook1"));
  // The order of the tabs matters: showEvent opens the page at index 3, which is "Other".
  OvcNotebook1_->addTab(BuildYardagePage(), QStringLiteral("Total &Yardage"));
  OvcNotebook1_->addTab(BuildTieBreakerPage(), QStringLiteral("Tie &Breakers"));
  OvcNotebook1_->addTab(BuildMinimumsPage(), QStringLiteral("&Minimums"));
  OvcNotebook1_->addTab(BuildOtherPage(), QStringLiteral("&Other"));
  // An empty page with no title; standing last, it leaves the indexes of the other four alone.
  OvcNotebook1_->addTab(new QWidget(OvcNotebook1_), QString());

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(sfDecimalScoring_);
  layout->addWidget(OvcNotebook1_);
  layout->addLayout(OkCancelButtons(*this));
}

QWidget* MiscScoringDialog::BuildYardagePage() {
  // The dialog is the parent just until addTab, which moves the page into the notebook. The same
  // holds for the other Build...Page methods.
  auto* page = new QWidget(this);
  auto* group = new QGroupBox(QStringLiteral("Total Yardage Definitions for Each Position "), page);
  group->setObjectName(QStringLiteral("sfTotalYardage"));
  auto* grid = new QGridLayout(group);
  // Column 0 holds the row labels, so this lands above the last position's column.
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Team"), group), 0, kYardagePositions, Qt::AlignHCenter);
  for (int p = 0; p < kYardagePositions; ++p) {
    grid->addWidget(MakeLabel(nullptr, QString::fromLatin1(kColumns[p].heading), group), 1, p + 1,
                    Qt::AlignHCenter);
  }
  for (int k = 0; k < kYardageKindsShown; ++k) {
    grid->addWidget(MakeLabel(nullptr, QString::fromLatin1(kRows[k].label), group), k + 2, 0);
    for (int p = 0; p < kYardagePositions; ++p) {
      // The grid is offset by two heading rows and one label column: passing yardage for QB, k = 0
      // and p = 0, sits in row 2, column 1.
      const std::string name = std::string(kColumns[p].stem) + kRows[k].suffix;
      QCheckBox* box = MakeCheckBox(name.c_str(), QString(), group);
      // Indexed by position first and then by kind, both from 0; Load and Store add 1 to the
      // position when they address the settings.
      yardage_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = box;
      grid->addWidget(box, k + 2, p + 1, Qt::AlignHCenter);
    }
  }
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* MiscScoringDialog::BuildTieBreakerPage() {
  auto* page = new QWidget(this);
  // The item index is converted straight to and from TieBreakerCode, so the items must keep the
  // order of its values.
  sfTieBreakers_ = new RadioGroup(
      QStringLiteral("sfTieBreakers"), QStringLiteral("Tie Breakers"),
      {QStringLiteral("None (Manual)"), QStringLiteral("Home Team"), QStringLiteral("Bench Score")}, page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(sfTieBreakers_);
  layout->addStretch();
  return page;
}

QWidget* MiscScoringDialog::BuildMinimumsPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  for (int i = 0; i < kMinimums; ++i) {
    // The range is that of a signed byte, so no stored value is cut when shown, and the cast in
    // Store loses nothing.
    QSpinBox* field = MakeSpinBox(kMinimumFields[i].name, -128, 127, page);
    field->setSingleStep(1);
    minimums_[static_cast<std::size_t>(i)] = field;
    grid->addWidget(field, i, 0);
    grid->addWidget(MakeLabel(nullptr, QString::fromLatin1(kMinimumFields[i].label), page), i, 1);
  }
  // The empty row after the last field takes up spare height and keeps the fields together at the
  // top.
  grid->setRowStretch(kMinimums, 1);
  return page;
}

QWidget* MiscScoringDialog::BuildOtherPage() {
  auto* page = new QWidget(this);
  sfDefPointsAgainst_ = MakeCheckBox(
      "sfDefPointsAgainst",
      QStringLiteral("For Defensive Points Against, Kick/Punt/Interception/Fumble Returns"), page);
  sfSubtractDefense_ =
      MakeCheckBox("sfSubtractDefense",
                   QStringLiteral("Subract Defensive Points from Opponent's Total Offensive Points"), page);
  // The hidden box still takes part in Load and Store, which keeps the stored setting through an
  // OK.
  sfSubtractDefense_->setVisible(false);
  sfHomeTeamPoints_ = MakeScoreField("sfHomeTeamPoints", page);
  sfUsePlayerMinScore_ =
      MakeCheckBox("sfUsePlayerMinScore", QStringLiteral("Minimum Weekly Score for a Player"), page);
  sfPlayerMinScore_ = MakeScoreField("sfPlayerMinScore", page);
  sfUseTeamMinScore_ =
      MakeCheckBox("sfUseTeamMinScore", QStringLiteral("Minimum Weekly Score for a Fantasy Team"), page);
  sfTeamMinScore_ = MakeScoreField("sfTeamMinScore", page);
  // The signal comes only when the state changes, by the user or by setChecked, which is why Load
  // also calls both handlers itself.
  ConnectCommand(sfUsePlayerMinScore_, &QCheckBox::toggled, this,
                 &MiscScoringDialog::sfUsePlayerMinScoreClick);
  ConnectCommand(sfUseTeamMinScore_, &QCheckBox::toggled, this, &MiscScoringDialog::sfUseTeamMinScoreClick);

  auto* grid = new QGridLayout(page);
  grid->addWidget(sfDefPointsAgainst_, 0, 0, 1, 2);
  // Continues the text of the check box in the row above.
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Count Against the Defensive Team."), page), 1, 0, 1, 2);
  grid->addWidget(sfSubtractDefense_, 2, 0, 1, 2);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("How Many Points for the Fantasy Home Team?"), page), 3,
                  0);
  grid->addWidget(sfHomeTeamPoints_, 3, 1);
  grid->addWidget(sfUsePlayerMinScore_, 4, 0);
  grid->addWidget(sfPlayerMinScore_, 4, 1);
  grid->addWidget(sfUseTeamMinScore_, 5, 0);
  grid->addWidget(sfTeamMinScore_, 5, 1);
  grid->setRowStretch(6, 1);
  return page;
}

// Starts each showing on the "Other" page, whatever page was last in view. The page is switched
// before the focus is set, so that the check box is on the visible page when it receives it.
void MiscScoringDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  OvcNotebook1_->setCurrentIndex(3);
  sfDefPointsAgainst_->setFocus();
}

// Overwrites every control, which clears what a cancelled run left behind in the reused form.
void MiscScoringDialog::Load(const MiscScoringSettings& s) {
  sfDecimalScoring_->setChecked(s.DecimalScoring);
  for (int p = 0; p < kYardagePositions; ++p)
    for (int k = 0; k < kYardageKindsShown; ++k)
      yardage_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)]->setChecked(
          s.CountsYardage(p + 1, k));
  // A code without an item leaves no button checked, the case Store tests for.
  sfTieBreakers_->SetItemIndex(static_cast<int>(s.TieBreaker));
  for (int i = 0; i < kMinimums; ++i)
    minimums_[static_cast<std::size_t>(i)]->setValue(s.*kMinimumFields[i].field);
  sfDefPointsAgainst_->setChecked(s.DefPointsAgainst);
  sfSubtractDefense_->setChecked(s.SubtractDefense);
  sfHomeTeamPoints_->SetValue(s.HomeTeamPoints);
  sfUsePlayerMinScore_->setChecked(s.UsePlayerMinScore);
  sfPlayerMinScore_->SetValue(s.PlayerMinScore);
  sfUseTeamMinScore_->setChecked(s.UseTeamMinScore);
  sfTeamMinScore_->SetValue(s.TeamMinScore);
  // If a box already had the loaded state, no signal was sent. On a first load with the minimum
  // switched off, the score field would otherwise stay enabled.
  sfUsePlayerMinScoreClick();
  sfUseTeamMinScoreClick();
}

// Writes all controls back, disabled and hidden ones included.
void MiscScoringDialog::Store(MiscScoringSettings& s) const {
  s.DecimalScoring = sfDecimalScoring_->isChecked();
  for (int p = 0; p < kYardagePositions; ++p)
    for (int k = 0; k < kYardageKindsShown; ++k)
      s.SetCountsYardage(p + 1, k,
                         yardage_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)]->isChecked());
  // A tie breaker that no item shows stays as it was.
  if (sfTieBreakers_->ItemIndex() >= 0)
    s.TieBreaker = static_cast<TieBreakerCode>(sfTieBreakers_->ItemIndex());
  for (int i = 0; i < kMinimums; ++i)
    s.*kMinimumFields[i].field = static_cast<std::int8_t>(minimums_[static_cast<std::size_t>(i)]->value());
  s.DefPointsAgainst = sfDefPointsAgainst_->isChecked();
  s.SubtractDefense = sfSubtractDefense_->isChecked();
  s.HomeTeamPoints = sfHomeTeamPoints_->Value();
  s.UsePlayerMinScore = sfUsePlayerMinScore_->isChecked();
  // Stored even when its check box is off, so the number is still there when the minimum is
  // switched on again.
  s.PlayerMinScore = sfPlayerMinScore_->Value();
  s.UseTeamMinScore = sfUseTeamMinScore_->isChecked();
  s.TeamMinScore = sfTeamMinScore_->Value();
}

void MiscScoringDialog::sfUsePlayerMinScoreClick() {
  // Only the access changes; the number in the field stays.
  sfPlayerMinScore_->setEnabled(sfUsePlayerMinScore_->isChecked());
}

void MiscScoringDialog::sfUseTeamMinScoreClick() {
  sfTeamMinScore_->setEnabled(sfUseTeamMinScore_->isChecked());
}

// Unlike a plain load and store, an OK here also raises ScoringChanged. It does so without
// comparing values, so OK on an unedited form counts as a change, while Cancel touches neither the
// flag nor the settings.
void EditScoringOptions(MiscScoringDialog& form, State& state) {
  form.Load(state.Doc.MiscScoring);
  if (form.exec() != QDialog::Accepted) return;
  state.ScoringChanged = true;
  form.Store(state.Doc.MiscScoring);
}

}  // namespace vexa::ui
