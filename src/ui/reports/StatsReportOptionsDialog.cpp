/*
 * Edits the player statistics report's options in a modal form: which players, what time frame,
 * which positions and up to three sort keys for a position. Execute runs Load, the modal loop and,
 * after OK, Store, so a cancelled form changes nothing in the record. Lists and button groups are
 * stored as item numbers, which makes the order of their items part of the saved data. Load also
 * replaces values that are too small with usable ones, and OK then writes those replacements back.
 * The time frame buttons drive sfCurrentWeekClick, which enables the fields that belong to the
 * chosen frame.
 */
#include "ui/reports/StatsReportOptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {

// The list is built on the first call and shared by all eighteen sort lists. New items belong at
// the end, since inserting one would change the meaning of stored keys. Items must be told apart
// by index, not by text: "Interceptions" stands at both 13 and 21.
const QStringList& StatsSortKeyItems() {
  static const QStringList items = {
      "NFL Points",
      "Fantasy Points",
      "Total Yards",
      "Passing Yards",
      "Rushing Yards",
      "Receiving Yards",
      "Passing TDs",
      "Rushing TDs",
      "Receiving TDs",
      "Pass Attempts",
      "Pass Completions",
      "Rushes",
      "Receptions",
      "Interceptions",
      "Field Goals",
      "Extra Points",
      "Defensive Points",
      "Defensive TDs",
      "Total Yards Against",
      "Passing Yards Against",
      "Rushing Yards Against",
      "Interceptions",
      "Sacks",
      "Fumble Recoveries",
      "Safeties",
      "ST Yards",
      "ST TDs",
  };
  return items;
}

// The index is the year less 1990, so 1995 is stored as 5.
const QStringList& StatsYearItems() {
  static const QStringList items = {"1990", "1991", "1992", "1993", "1994", "1995"};
  return items;
}

namespace {

// The position check boxes, positions 1..12 in order.
struct PositionBox {
  const char* name;
  const char* text;
  // False greys the box out; its value is still loaded and stored.
  bool editable;
};
// Position p is entry p - 1, so position 5 is "K". The order must follow IncludePosition, which
// Load and Store index by position.
constexpr PositionBox kPositionBoxes[] = {
    {"sfQB", "QB", true},
    {"sfRB", "RB", true},
    {"sfWR", "WR", true},
    {"sfTE", "TE", true},
    {"sfK", "K", true},
    {"sfTeamOffense", "Team Offense", false},
    {"sfHC", "HC", false},
    {"sfST", "Special Teams", true},
    {"sfTeamDefense", "Team Defense", true},
    {"sfDL", "DL", false},
    {"sfLB", "LB", false},
    {"sfDB", "DB", false},
};

// Name prefixes of the sort lists, in the order of kSortedPositions.
constexpr const char* kSortPrefixes[] = {"sfQB", "sfRB", "sfWR", "sfK", "sfST", "sfD"};

// Shown when the stored number of players is below 1.
constexpr int kDefaultNumPlayers = 50;
// Load raises smaller year indexes to this one, although the lists themselves begin at 1990.
constexpr int kFirstShownYear = 3;  // "1993"

// Selects the item; a value outside the list selects none.
void SetListIndex(QComboBox* list, int value) {
  // Index -1 clears the list, which StoreListIndex later takes as a sign to keep the stored value.
  list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

// Stores the selected item; a list with nothing selected keeps the field.
void StoreListIndex(const QComboBox* list, std::int8_t& field) {
  // The longest list has 27 items, so the index fits the narrow field.
  if (list->currentIndex() >= 0) field = static_cast<std::int8_t>(list->currentIndex());
}

QRadioButton* MakeRadio(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

StatsReportOptionsDialog::StatsReportOptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wNFLStatsOptions"));
  setWindowTitle(QStringLiteral("Player Stats Report Options"));
  BuildLayout();
}

// Creates all controls and connects the time frame buttons. Load and Store rely on each control
// member being set here, so the constructor calls this before the form can be used.
void StatsReportOptionsDialog::BuildLayout() {
  sfSelectPlayers_ = new RadioGroup(
      QStringLiteral("sfSelectPlayers"), QStringLiteral("Select Players"),
      {QStringLiteral("Active Players"), QStringLiteral("Free Agents"), QStringLiteral("Both")}, this);
  // A stored number above 999 is cut to 999 by the spin box, and OK then stores 999.
  sfNumPlayers_ = MakeSpinBox("sfNumPlayers", 1, 999, this);
  auto* topRow = new QHBoxLayout;
  topRow->addWidget(MakeLabel(nullptr, QStringLiteral("Include the Top:"), this));
  topRow->addWidget(sfNumPlayers_);
  topRow->addStretch();

  // The time frame.
  auto* frame = new QGroupBox(QStringLiteral("Select Time Frame"), this);
  frame->setObjectName(QStringLiteral("sfTimeFrame"));
  sfCurrentWeek_ = MakeRadio("sfCurrentWeek", QStringLiteral("Current Week Only"), frame);
  sfPastWeek_ = MakeRadio("sfPastWeek", QStringLiteral("Past Weeks..."), frame);
  sfStartingWeek_ = MakeRadio("sfStartingWeek", QStringLiteral("Starting Week..."), frame);
  sfRange_ = MakeRadio("sfRange", QStringLiteral("Range:"), frame);
  // The ids given below are the stored TimeFrame values: Load finds the button by id, and Store
  // writes the same numbers.
  timeFrame_ = new QButtonGroup(this);
  timeFrame_->addButton(sfCurrentWeek_, 0);
  timeFrame_->addButton(sfPastWeek_, 1);
  timeFrame_->addButton(sfStartingWeek_, 2);
  timeFrame_->addButton(sfRange_, 3);
  // Past weeks count up to 40, while the fields that name a week within a year stop at 21.
  sfPastWeekNum_ = MakeSpinBox("sfPastWeekNum", 1, 40, frame);
  sfStartingYear_ = MakeComboBox("sfStartingYear", StatsYearItems(), frame);
  sfStartingWeekNum_ = MakeSpinBox("sfStartingWeekNum", 1, 21, frame);
  sfStartYear_ = MakeComboBox("sfStartYear", StatsYearItems(), frame);
  sfStartWeek_ = MakeSpinBox("sfStartWeek", 1, 21, frame);
  sfEndYear_ = MakeComboBox("sfEndYear", StatsYearItems(), frame);
  sfEndWeek_ = MakeSpinBox("sfEndWeek", 1, 21, frame);
  auto* frameGrid = new QGridLayout(frame);
  frameGrid->addWidget(sfCurrentWeek_, 0, 0, 1, 2);
  frameGrid->addWidget(sfPastWeek_, 1, 0);
  frameGrid->addWidget(sfPastWeekNum_, 1, 1);
  frameGrid->addWidget(sfStartingWeek_, 2, 0);
  frameGrid->addWidget(sfStartingYear_, 2, 1);
  frameGrid->addWidget(MakeLabel(nullptr, QStringLiteral("Week #"), frame), 2, 2);
  frameGrid->addWidget(sfStartingWeekNum_, 2, 3);
  frameGrid->addWidget(sfRange_, 3, 0);
  frameGrid->addWidget(sfStartYear_, 3, 1);
  frameGrid->addWidget(MakeLabel(nullptr, QStringLiteral("Wk"), frame), 3, 2);
  frameGrid->addWidget(sfStartWeek_, 3, 3);
  frameGrid->addWidget(MakeLabel(nullptr, QStringLiteral("Thru"), frame), 4, 0, Qt::AlignRight);
  frameGrid->addWidget(sfEndYear_, 4, 1);
  frameGrid->addWidget(MakeLabel(nullptr, QStringLiteral("Wk"), frame), 4, 2);
  frameGrid->addWidget(sfEndWeek_, 4, 3);
  for (QAbstractButton* button : timeFrame_->buttons())
    ConnectCommand(button, &QAbstractButton::toggled, this, [this](bool on) {
      // Changing the choice toggles two buttons, one off and one on; reacting to the one turned on
      // updates the fields once, after the switch.
      if (on) sfCurrentWeekClick();
    });

  // The positions with their sort keys.
  auto* positions =
      new QGroupBox(QStringLiteral("Select Positions to Display and the Sort Order of the Stats"), this);
  auto* grid = new QGridLayout(positions);
  for (int p = 1; p <= 12; ++p) {
    const PositionBox& box = kPositionBoxes[p - 1];
    includePosition_[p] = MakeCheckBox(box.name, QString::fromLatin1(box.text), positions);
    includePosition_[p]->setEnabled(box.editable);
    // Position p sits in grid row p - 1; the sort lists below use the same rule to line up with
    // their box.
    grid->addWidget(includePosition_[p], p - 1, 0);
  }
  for (std::size_t row = 0; row < kSortedPositions.size(); ++row) {
    const int position = kSortedPositions[row];
    for (int k = 0; k < 3; ++k) {
      // kSortPrefixes runs parallel to kSortedPositions, so both must change together. Row 3 is
      // position 5 with prefix "sfK", which gives "sfKSort1" to "sfKSort3" in grid row 4, columns
      // 1 to 3.
      const std::string name = std::string(kSortPrefixes[row]) + "Sort" + std::to_string(k + 1);
      sortKeys_[row][k] = MakeComboBox(name.c_str(), StatsSortKeyItems(), positions);
      grid->addWidget(sortKeys_[row][k], position - 1, k + 1);
    }
  }
  // Lists shown empty beside "Team Offense" and beside "DL", "LB", "DB".
  const char* const emptyLists[2][3] = {{"ComboBox14", "ComboBox15", "ComboBox16"},
                                        {"ComboBox23", "ComboBox5", "ComboBox24"}};
  for (int k = 0; k < 3; ++k) {
    // These lists have no items and are not kept in a member, so Load and Store pass them by.
    grid->addWidget(MakeComboBox(emptyLists[0][k], {}, positions), 6 - 1, k + 1);
    grid->addWidget(MakeComboBox(emptyLists[1][k], {}, positions), 10 - 1, k + 1);
  }
  sfTeamQB_ = MakeCheckBox("sfTeamQB", QStringLiteral("Team QB"), positions);
  sfTeamK_ = MakeCheckBox("sfTeamK", QStringLiteral("Team K"), positions);
  sfTeamQB_->setEnabled(false);
  sfTeamK_->setEnabled(false);
  // Row 12 is the first one below the twelve position rows, 0 to 11.
  grid->addWidget(sfTeamQB_, 12, 0);
  grid->addWidget(sfTeamK_, 12, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(sfSelectPlayers_);
  left->addLayout(topRow);
  left->addWidget(frame);
  left->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(positions);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(OkCancelButtons(*this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // No time frame is checked yet, so this disables all the fields that belong to one.
  sfCurrentWeekClick();
}

// Works from the state of the buttons and not from the one clicked, so it can be called at any
// time. "Current Week Only" has no fields of its own; with it checked, or with nothing checked,
// all the others are disabled.
void StatsReportOptionsDialog::sfCurrentWeekClick() {
  sfPastWeekNum_->setEnabled(sfPastWeek_->isChecked());
  const bool starting = sfStartingWeek_->isChecked();
  sfStartingYear_->setEnabled(starting);
  sfStartingWeekNum_->setEnabled(starting);
  const bool range = sfRange_->isChecked();
  // The element type is spelled out because the list mixes combo boxes and spin boxes, from which
  // no common type can be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{sfStartYear_, sfStartWeek_, sfEndYear_, sfEndWeek_})
    w->setEnabled(range);
}

// Fills every control from the record. The form is reused, so a control skipped here would still
// show the value of the previous run.
void StatsReportOptionsDialog::Load(const NflStatsReportOptions& options) {
  sfSelectPlayers_->SetItemIndex(options.SelectPlayers);
  sfNumPlayers_->setValue(options.NumPlayers < 1 ? kDefaultNumPlayers : options.NumPlayers);

  // The group returns null for a number that is not one of its ids, 0 to 3.
  if (QAbstractButton* button = timeFrame_->button(options.TimeFrame)) {
    button->setChecked(true);
  } else {
    // An exclusive group refuses to uncheck its checked button, so the rule is lifted while all of
    // them are cleared.
    timeFrame_->setExclusive(false);
    for (QAbstractButton* b : timeFrame_->buttons()) b->setChecked(false);
    timeFrame_->setExclusive(true);
  }
  // Needed even though the buttons are connected: checking a button that is already checked emits
  // no signal, and clearing them all is ignored by the handler.
  sfCurrentWeekClick();

  // A stored week of 0 is shown as 1, and OK then stores 1.
  auto week = [](std::int8_t value) { return std::max<int>(value, 1); };
  // Only the lower end is corrected: 0 becomes 3, shown as "1993", and 5 stays "1995". A 6 lies
  // past the list, selects nothing and is kept by Store.
  auto year = [](std::int8_t value) { return std::max<int>(value, kFirstShownYear); };
  sfPastWeekNum_->setValue(week(options.PastWeekNum));
  sfStartingWeekNum_->setValue(week(options.StartingWeekNum));
  sfStartWeek_->setValue(week(options.StartWeek));
  sfEndWeek_->setValue(week(options.EndWeek));
  SetListIndex(sfStartingYear_, year(options.StartingYear));
  SetListIndex(sfStartYear_, year(options.StartYear));
  SetListIndex(sfEndYear_, year(options.EndYear));

  for (int p = 1; p <= 12; ++p) includePosition_[p]->setChecked(options.IncludePosition[p]);
  sfTeamQB_->setChecked(options.IncludeTeamQB);
  sfTeamK_->setChecked(options.IncludeTeamK);
  for (std::size_t row = 0; row < kSortedPositions.size(); ++row) {
    const int p = kSortedPositions[row];
    // The record holds one array per key rank, indexed by position: row 4 of the form reads entry
    // 8 of Sort1, Sort2 and Sort3.
    SetListIndex(sortKeys_[row][0], options.Sort1[p]);
    SetListIndex(sortKeys_[row][1], options.Sort2[p]);
    SetListIndex(sortKeys_[row][2], options.Sort3[p]);
  }
}

void StatsReportOptionsDialog::Store(NflStatsReportOptions& options) const {
  if (sfSelectPlayers_->ItemIndex() >= 0)
    options.SelectPlayers = static_cast<std::int8_t>(sfSelectPlayers_->ItemIndex());
  options.NumPlayers = static_cast<std::int16_t>(sfNumPlayers_->value());
  options.TimeFrame = sfCurrentWeek_->isChecked()    ? 0
                      : sfPastWeek_->isChecked()     ? 1
                      : sfStartingWeek_->isChecked() ? 2
                                                     : 3;

  // Fields of the frames not chosen are stored too, so their values are there again when the user
  // returns to that frame.
  options.PastWeekNum = static_cast<std::int8_t>(sfPastWeekNum_->value());
  options.StartingWeekNum = static_cast<std::int8_t>(sfStartingWeekNum_->value());
  options.StartWeek = static_cast<std::int8_t>(sfStartWeek_->value());
  options.EndWeek = static_cast<std::int8_t>(sfEndWeek_->value());
  StoreListIndex(sfStartingYear_, options.StartingYear);
  StoreListIndex(sfStartYear_, options.StartYear);
  StoreListIndex(sfEndYear_, options.EndYear);

  // Disabled boxes are written as well and give back what Load put in them.
  for (int p = 1; p <= 12; ++p) options.IncludePosition[p] = includePosition_[p]->isChecked();
  options.IncludeTeamQB = sfTeamQB_->isChecked();
  options.IncludeTeamK = sfTeamK_->isChecked();
  for (std::size_t row = 0; row < kSortedPositions.size(); ++row) {
    const int p = kSortedPositions[row];
    StoreListIndex(sortKeys_[row][0], options.Sort1[p]);
    StoreListIndex(sortKeys_[row][1], options.Sort2[p]);
    StoreListIndex(sortKeys_[row][2], options.Sort3[p]);
  }
  // Tight ends have no lists of their own: they sort like the wide receivers.
  options.Sort1[4] = options.Sort1[3];
  // The copying must follow the loop, so that it takes the new wide receiver keys: choosing
  // "Receiving Yards" first for WR puts 5 in both Sort1[3] and Sort1[4].
  options.Sort2[4] = options.Sort2[3];
  options.Sort3[4] = options.Sort3[3];
}

bool StatsReportOptionsDialog::Execute(NflStatsReportOptions& options) {
  Load(options);
  // Closing the form in any way but OK leaves the record untouched.
  if (exec() != QDialog::Accepted) return false;
  Store(options);
  return true;
}

bool ShowNflStatsOptions(StatsReportOptionsDialog& form, State& state) {
  return form.Execute(state.Doc.League.NflStatsOptions);
}

}  // namespace vexa::ui
