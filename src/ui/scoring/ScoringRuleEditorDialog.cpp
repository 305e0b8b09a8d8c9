/*
 * Edits the scoring rules of every position group in one panel that is refilled whenever the tab
 * or the category changes. The rule on show lives in two working copies, table_ and formula_;
 * LoadScoringRule fills them from the league's rules and StoreScoringRule writes them back. Every
 * change of tab or category therefore stores under the old position and category first, then moves
 * editPosition_ and editCategory_, then loads. The league's rules change while the dialog is open,
 * so EditScoringRules takes a copy beforehand and puts it back unless the dialog is accepted.
 */
#include "ui/scoring/ScoringRuleEditorDialog.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/NameTables.h"
#include "engine/ScoringCopy.h"
#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/scoring/ScoringClues.h"
#include "ui/scoring/ScoringCopyDialog.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/FormSupport.h"
#include "ui/widgets/NumberField.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {

// One column of the scoring table, the quantities or the points of rows
// 0..29 of the steps shown, edited in place. Row 30 is never shown.
class ScoringStepsModel : public QAbstractTableModel {
 public:
  // data and setData index the steps by row with no further check, so this must not exceed
  // kScoringStepCount. Row 30 is still loaded and stored with the others, as the array is copied
  // whole.
  static constexpr int kRows = 30;

  // The pointer to member lets one class serve both columns. The steps are held by reference: both
  // models look at the dialog's table_, so assigning a rule to it changes what both contain.
  ScoringStepsModel(std::array<ScoringStep, kScoringStepCount>& steps, float ScoringStep::*column,
                    QObject* parent)
      : QAbstractTableModel(parent), steps_(steps), column_(column) {}

  // Set directly by the dialog, without a signal. Cells already drawn pick up a new mask only
  // after Refresh.
  NumberMask mask;

  // A table has no child rows, so a valid parent must answer 0, as Qt expects of flat models.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kRows; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const float value = steps_[static_cast<std::size_t>(index.row())].*column_;
    if (role == Qt::DisplayRole) return FormatMasked(value, mask);
    if (role == Qt::EditRole) return value;
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // Changes only the working copy; the league's rule follows at the next StoreScoringRule.
    steps_[static_cast<std::size_t>(index.row())].*column_ = value.toFloat();
    emit dataChanged(index, index);
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
  }

  // Needed after table_ or the mask has been replaced behind the model's back; it makes the view
  // read all 30 rows again.
  void Refresh() { emit dataChanged(index(0, 0), index(kRows - 1, 0)); }

 private:
  std::array<ScoringStep, kScoringStepCount>& steps_;
  float ScoringStep::*column_;
};

namespace {

// Edits a table cell in a field under the column's mask. Every keystroke
// reaches the table at once, so a rule stored while a cell is being edited
// holds what the cell shows.
class StepDelegate : public QStyledItemDelegate {
 public:
  StepDelegate(const ScoringStepsModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* field = new NumberField(parent);
    // The mask is read when the editor opens, so a cell takes the one that belongs to the current
    // category.
    field->SetMask(model_.mask);
    // createEditor is const, but emitting commitData needs a non-const delegate.
    auto* self = const_cast<StepDelegate*>(this);
    connect(field, &QLineEdit::textEdited, self, [self, field] { emit self->commitData(field); });
    return field;
  }
  // The view hands every change of the cell back to its editor, the cell's
  // own keystrokes included; those must not reset what is being typed.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* field = static_cast<NumberField*>(editor);
    const float value = index.data(Qt::EditRole).toFloat();
    // A keystroke runs through commitData, setModelData and the model's dataChanged, then returns
    // here with the value the field already holds. A different value, as after loading another
    // rule, does replace the text.
    if (field->Edited() && field->Value() == value) return;
    field->SetValue(value);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    auto* field = static_cast<NumberField*>(editor);
    // Opening and leaving a cell without typing writes nothing, so the stored number is not
    // replaced by what the field makes of it.
    if (field->Edited()) model->setData(index, field->Value(), Qt::EditRole);
  }

 private:
  const ScoringStepsModel& model_;
};

// A tab's caption and its tool tip.
struct TabInfo {
  const char* caption;
  const char* hint;
};
// The order is fixed by the group numbers: a tab's group is its index plus 1, so QB at index 0 is
// group 1 and DB at index 11 is group 12.
constexpr TabInfo kTabs[] = {
    {"QB", "Quarterback"},       {"RB", "Running Back"},  {"WR", "Wide Receiver"},
    {"TE", "Tight End"},         {"K", "Kicker"},         {"Off", "Offensive Line (Team Offense)"},
    {"HC", "Head Coach"},        {"ST", "Special Teams"}, {"Def", "Team Defense"},
    {"DL", "Defensive Linemen"}, {"LB", "Linebackers"},   {"DB", "Defensive Backs"},
};

// The five rows of the formula group, each read as its label, the quantity,
// "Qty =", the points and "Points".
struct FormulaRow {
  // The member pointers tie a row's two fields to the formula, so one table drives the building,
  // loading and storing of the fields. A null `every` leaves that column of the grid empty.
  const char* label;
  const char* every;
  const char* qtyName;
  float ScoringFormula::*qty;
  const char* ptsName;
  float ScoringFormula::*pts;
};
// The loops run over qtyFields_ and ptsFields_ and index this table, so neither may hold more than
// these five rows.
constexpr FormulaRow kFormulaRows[5] = {
    {"Base Score:", nullptr, "sfBaseQty", &ScoringFormula::BaseQty, "sfBasePts", &ScoringFormula::BasePts},
    {"Increment:", "Every:", "sfIncQty", &ScoringFormula::IncQty, "sfIncPts", &ScoringFormula::IncPts},
    {"New Base starting at:", "Base Score:", "sfNewBaseQty", &ScoringFormula::NewBaseQty, "sfNewBasePts",
     &ScoringFormula::NewBasePts},
    {"After That:", "Every:", "sfNewIncQty", &ScoringFormula::NewIncQty, "sfNewIncPts",
     &ScoringFormula::NewIncPts},
    {"Maximum:", nullptr, "sfMaxQty", &ScoringFormula::MaxQty, "sfMaxPts", &ScoringFormula::MaxPts},
};

const NumberMask kWholeMask = NumberMask::Parse(QStringLiteral("###"));
const NumberMask kTwoDecimalsMask = NumberMask::Parse(QStringLiteral("###.##"));

// The method not chosen is greyed as well as disabled, the chosen one shows
// in the window-text colour.
void ShowActive(QWidget* widget, bool active) {
  widget->setEnabled(active);
  QPalette palette = widget->palette();
  const QColor text = active ? QPalette().color(QPalette::WindowText) : QColor(0x80, 0x80, 0x80);
  // The colour is set for every group because a disabled widget draws from the Disabled one, and
  // an inactive window from the Inactive one.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(g, QPalette::WindowText, text);
    palette.setColor(g, QPalette::Text, text);
  }
  widget->setPalette(palette);
}

// A steps table whose one column always spans its viewport. Its header is
// hidden, and a hidden header never stretches its last section.
class StepsView : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  void updateGeometries() override {
    QTableView::updateGeometries();
    // Done after the base class has laid out the viewport, since only then is its width, less any
    // scroll bar, known.
    setColumnWidth(0, viewport()->width());
  }
};

QTableView* MakeStepsView(const char* name, ScoringStepsModel* model, QWidget* parent) {
  auto* view = new StepsView(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setModel(model);
  // A view does not own its delegate; giving it the view as parent ties their lifetimes together.
  view->setItemDelegate(new StepDelegate(*model, view));
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // Typing over a row edits it; moving the selection alone does not open an
  // editor, as the other column follows every move.
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  return view;
}

// Makes a steps view as wide as the widest value any of `masks` shows needs:
// the text with the cell's margins and grid line, the frame and the scroll
// bar. A text a fraction of a pixel wider than its cell would be elided.
void FitStepsView(QTableView* view, std::initializer_list<NumberMask> masks) {
  const QFontMetricsF metrics(view->font());
  int text = 0;
  for (const NumberMask& mask : masks) {
    // Nines stand in for the longest number a mask allows: 3 places and 2 decimals are measured as
    // "999.99".
    QString widest(mask.places, QLatin1Char('9'));
    if (mask.decimals > 0) widest += QLatin1Char('.') + QString(mask.decimals, QLatin1Char('9'));
    text = std::max(text, static_cast<int>(std::ceil(metrics.horizontalAdvance(widest))));
  }
  // A margin on each side plus one pixel of grid line: a style metric of 2 gives 2 * (2 + 1) + 1 =
  // 7 pixels.
  const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
  view->setFixedWidth(text + margins + 2 * view->frameWidth() +
                      view->verticalScrollBar()->sizeHint().width());
}

void SelectRow(QTableView* view, int row) {
  // Ends the mutual following of the two columns. Selecting row 5 in one selects it in the other,
  // whose own signal comes back here and finds row 5 already current.
  if (view->currentIndex().row() == row) return;
  view->setCurrentIndex(view->model()->index(row, 0));
}

NumberField* MakeNumberField(const char* name, QWidget* parent) {
  auto* field = new NumberField(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setFixedWidth(60);
  return field;
}

}  // namespace

ScoringRuleEditorDialog::ScoringRuleEditorDialog(State& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wScoringPositions"));
  setWindowTitle(QStringLiteral("Setup Scoring for Positions"));
  // The order matters: FormCreate sets masks on widgets and models that BuildLayout makes, and
  // handlers linked before FormCreate would react to the filling.
  BuildLayout();
  FormCreate();
  ConnectHandlers();
}

ScoringRuleEditorDialog::~ScoringRuleEditorDialog() = default;

void ScoringRuleEditorDialog::BuildLayout() {
  sfNotebook_ = new QTabBar(this);
  sfNotebook_->setObjectName(QStringLiteral("sfNotebook"));
  for (const TabInfo& tab : kTabs) {
    const int i = sfNotebook_->addTab(QString::fromLatin1(tab.caption));
    sfNotebook_->setTabToolTip(i, QString::fromLatin1(tab.hint));
  }

  // One panel serves every tab; it shows the group of the tab selected.
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::StyledPanel);

  slPosition_ = MakeLabel("slPosition", QString(), panel);
  slPosition_->setStyleSheet(QStringLiteral("color: blue"));
  sfCategory_ = MakeComboBox("sfCategory", {}, panel);
  sfCategory_->setMaxVisibleItems(20);
  auto* categoryRow = new QHBoxLayout;
  categoryRow->addWidget(MakeLabel("slCategory", QStringLiteral("Category:"), panel));
  categoryRow->addWidget(sfCategory_, 1);

  sfScoringMethod_ = new RadioGroup(QStringLiteral("sfScoringMethod"), QStringLiteral("Scoring Method"),
                                    {QStringLiteral("Table"), QStringLiteral("Formula")}, panel);

  auto* left = new QVBoxLayout;
  left->addWidget(slPosition_);
  left->addLayout(categoryRow);
  left->addWidget(sfScoringMethod_);
  left->addWidget(BuildFormula());
  left->addStretch();

  auto* rule = new QHBoxLayout;
  rule->addLayout(left);
  rule->addWidget(BuildTable());

  sfClue_ = new QPlainTextEdit(panel);
  sfClue_->setObjectName(QStringLiteral("sfClue"));
  sfClue_->setReadOnly(true);
  sfClue_->setFocusPolicy(Qt::NoFocus);
  sfClue_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sfClue_->setFixedHeight(90);

  auto* panelLayout = new QVBoxLayout(panel);
  // The formula, table and test widgets were made as children of the dialog. Adding their layouts
  // to the panel's layout moves them into the panel.
  panelLayout->addLayout(rule);
  panelLayout->addWidget(MakeLabel("Label13", QStringLiteral("Definition of \"Quantity\""), panel));
  panelLayout->addWidget(sfClue_);
  panelLayout->addLayout(BuildTest());

  sfCopy_ = new QPushButton(QStringLiteral("Copy"), this);
  sfCopy_->setObjectName(QStringLiteral("sfCopy"));
  SetTwoPartHint(*sfCopy_, QStringLiteral("|Copy the Scoring Definition From Another Position"));
  QHBoxLayout* buttons = OkCancelButtons(*this);
  buttons->insertWidget(0, sfCopy_);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->addWidget(sfNotebook_);
  layout->addWidget(panel);
  layout->addSpacing(6);
  layout->addLayout(buttons);
}

QGroupBox* ScoringRuleEditorDialog::BuildFormula() {
  sfScoringFormula_ = new QGroupBox(QStringLiteral("Scoring Formula"), this);
  sfScoringFormula_->setObjectName(QStringLiteral("sfScoringFormula"));
  // The quantities come first in the tab order, then the points.
  for (std::size_t r = 0; r < qtyFields_.size(); ++r)
    qtyFields_[r] = MakeNumberField(kFormulaRows[r].qtyName, sfScoringFormula_);
  for (std::size_t r = 0; r < ptsFields_.size(); ++r)
    ptsFields_[r] = MakeNumberField(kFormulaRows[r].ptsName, sfScoringFormula_);

  auto* grid = new QGridLayout(sfScoringFormula_);
  for (std::size_t r = 0; r < qtyFields_.size(); ++r) {
    const FormulaRow& row = kFormulaRows[r];
    const int line = static_cast<int>(r);
    grid->addWidget(MakeLabel(nullptr, QString::fromLatin1(row.label), sfScoringFormula_), line, 0);
    if (row.every)
      grid->addWidget(MakeLabel(nullptr, QString::fromLatin1(row.every), sfScoringFormula_), line, 1);
    grid->addWidget(qtyFields_[r], line, 2);
    grid->addWidget(MakeLabel(nullptr, QStringLiteral("Qty ="), sfScoringFormula_), line, 3);
    grid->addWidget(ptsFields_[r], line, 4);
    grid->addWidget(MakeLabel(nullptr, QStringLiteral("Points"), sfScoringFormula_), line, 5);
  }
  return sfScoringFormula_;
}

QGroupBox* ScoringRuleEditorDialog::BuildTable() {
  sfScoringTable_ = new QGroupBox(QStringLiteral("Scoring Table"), this);
  sfScoringTable_->setObjectName(QStringLiteral("sfScoringTable"));
  // Both models share table_, each on its own member of a step, so row n of the two views is one
  // step of the rule.
  qtyModel_ = new ScoringStepsModel(table_, &ScoringStep::Qty, this);
  ptsModel_ = new ScoringStepsModel(table_, &ScoringStep::Pts, this);
  sfTableQty_ = MakeStepsView("sfTableQty", qtyModel_, sfScoringTable_);
  sfTablePts_ = MakeStepsView("sfTablePts", ptsModel_, sfScoringTable_);
  auto* grid = new QGridLayout(sfScoringTable_);
  grid->setHorizontalSpacing(0);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Quantity"), sfScoringTable_), 0, 0);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Points"), sfScoringTable_), 0, 1);
  grid->addWidget(sfTableQty_, 1, 0);
  grid->addWidget(sfTablePts_, 1, 1);
  return sfScoringTable_;
}

QLayout* ScoringRuleEditorDialog::BuildTest() {
  auto* test = new QPushButton(QStringLiteral("Test"), this);
  test->setObjectName(QStringLiteral("sfTest"));
  SetTwoPartHint(*test, QStringLiteral("|Calculate Test Value for this Scoring Category"));
  // Linked here and not in ConnectHandlers, which does no harm while the form is being built
  // because it answers only to a click.
  ConnectCommand(test, &QPushButton::clicked, this, &ScoringRuleEditorDialog::sfTestClick);
  sfTestQty_ = MakeNumberField("sfTestQty", this);
  sfTestPts_ = MakeNumberField("sfTestPts", this);
  sfTestPts_->setReadOnly(true);
  auto* row = new QHBoxLayout;
  row->addWidget(test);
  row->addWidget(MakeLabel("slTestResults", QStringLiteral("Test Results..."), this));
  row->addWidget(MakeLabel(nullptr, QStringLiteral("Qty ="), this));
  row->addWidget(sfTestQty_);
  row->addWidget(sfTestPts_);
  row->addWidget(MakeLabel(nullptr, QStringLiteral("Points"), this));
  row->addStretch();
  return row;
}

// Sets up what stays the same for the life of the form and leaves it on the first tab. No rule is
// loaded yet; EditScoringRules does that.
void ScoringRuleEditorDialog::FormCreate() {
  sfNotebook_->setCurrentIndex(0);
  slPosition_->setText(QLatin1Char(' ') + FromCp1252(PositionTable()[kPosQB].Name.Str()) + QLatin1Char(' '));
  FillCategories(kPosQB, 0);
  // The points follow the league's decimal scoring; the quantities follow
  // the category (see sfCategoryChange).
  const bool decimal = state_.Doc.MiscScoring.DecimalScoring;
  ptsModel_->mask = decimal ? NumberMask::Parse(QStringLiteral("#####"), 2) : kWholeMask;
  for (NumberField* field : ptsFields_) field->SetMask(decimal ? kTwoDecimalsMask : kWholeMask);
  sfTestPts_->SetMask(decimal ? kTwoDecimalsMask : kWholeMask);
  NumberMask qty = NumberMask::Parse(QStringLiteral("#####"));
  qtyModel_->mask = qty;
  for (NumberField* field : qtyFields_) field->SetMask(qty);
  sfTestQty_->SetMask(qty);
  // Sized once for every mask a column takes, so that the form never jumps.
  FitStepsView(sfTableQty_, {qty, kWholeMask, kTwoDecimalsMask});
  FitStepsView(sfTablePts_, {ptsModel_->mask});
}

// Connected only once the form is filled, so that building it stores nothing.
void ScoringRuleEditorDialog::ConnectHandlers() {
  ConnectCommand(sfNotebook_, &QTabBar::currentChanged, this, &ScoringRuleEditorDialog::sfNotebookPageChange);
  ConnectCommand(sfCategory_, &QComboBox::currentIndexChanged, this, [this] {
    // FillCategories changes the box's index several times while refilling it; those changes must
    // not count as a choice.
    if (!filling_) sfCategoryChange();
  });
  ConnectCommand(&sfScoringMethod_->Buttons(), &QButtonGroup::idClicked, this,
                 &ScoringRuleEditorDialog::sfScoringMethodClick);
  // The selection models exist only once the views have their models. Giving a view another model
  // later would replace its selection model and drop this link.
  ConnectCommand(sfTableQty_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                 [this](const QModelIndex& current) { sfTableQtySelect(current.row()); });
  ConnectCommand(sfTablePts_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                 [this](const QModelIndex& current) { sfTablePtsSelect(current.row()); });
  ConnectCommand(sfCopy_, &QPushButton::clicked, this, &ScoringRuleEditorDialog::sfCopyClick);
}

void ScoringRuleEditorDialog::FillCategories(int group, int selected) {
  // Clearing the box moves its index to -1 and the first name added moves it to 0. Without the
  // flag, sfCategoryChange would run on each move and store the rule on show under a category that
  // was never chosen.
  filling_ = true;
  sfCategory_->clear();
  for (std::string_view name : ScoringCategoryNames(group)) sfCategory_->addItem(FromCp1252(name));
  sfCategory_->setCurrentIndex(selected);
  filling_ = false;
}

// A position outside the scoring groups loads nothing; the fields and tables then show again what
// the working copies already hold.
void ScoringRuleEditorDialog::LoadScoringRule(int position, int category) {
  if (position >= kFirstScoringGroup && position <= kLastScoringGroup) {
    const ScoringRule& rule = state_.Doc.ScoringRules.At(position, category);
    sfScoringMethod_->SetItemIndex(rule.UseTable != 0 ? 0 : 1);
    // Called by hand because the button group's idClicked reports clicks, not a choice set from
    // code. Otherwise the wrong half could stay greyed.
    sfScoringMethodClick();
    table_ = rule.Steps;
    formula_ = rule.Formula;
  }
  for (std::size_t r = 0; r < qtyFields_.size(); ++r) {
    // The fields hold their own values, so they are filled one by one; the tables read table_
    // directly and need only a refresh.
    qtyFields_[r]->SetValue(formula_.*kFormulaRows[r].qty);
    ptsFields_[r]->SetValue(formula_.*kFormulaRows[r].pts);
  }
  qtyModel_->Refresh();
  ptsModel_->Refresh();
}

void ScoringRuleEditorDialog::StoreScoringRule(int position, int category) {
  // The formula is gathered from its fields first, even for a position that is then turned away,
  // so formula_ is current after every call. table_ needs no such step, as each keystroke in a
  // cell already reaches it.
  for (std::size_t r = 0; r < qtyFields_.size(); ++r) {
    formula_.*kFormulaRows[r].qty = qtyFields_[r]->Value();
    formula_.*kFormulaRows[r].pts = ptsFields_[r]->Value();
  }
  if (position < kFirstScoringGroup || position > kLastScoringGroup) return;
  ScoringRule& rule = state_.Doc.ScoringRules.At(position, category);
  // Both methods' values are kept, whichever is chosen.
  rule.UseTable = sfScoringMethod_->ItemIndex() == 0 ? 1 : 0;
  rule.Steps = table_;
  rule.Formula = formula_;
}

void ScoringRuleEditorDialog::sfNotebookPageChange(int index) {
  // Must come before anything else changes, while editPosition_ and editCategory_ still name the
  // rule on show.
  StoreScoringRule(editPosition_, editCategory_);
  const int group = index + 1;
  // Between the tabs of one kind of player the category carries over.
  FillCategories(group, SameScoringKind(group, editPosition_) ? editCategory_ : 0);
  sfCopy_->setEnabled(!ScoringCopySources(group).empty());
  editCategory_ = sfCategory_->currentIndex();
  editPosition_ = group;
  slPosition_->setText(QLatin1Char(' ') + FromCp1252(PositionTable()[group].Name.Str()) + QLatin1Char(' '));
  // Needed although sfCategoryChange loads too: that method stores first, and without this load it
  // would write the previous tab's rule over the new position's.
  LoadScoringRule(editPosition_, editCategory_);
  sfCategoryChange();
}

void ScoringRuleEditorDialog::sfCategoryChange() {
  // Saves the category being left; the box already shows the new one, so editCategory_ is still
  // the old number here.
  StoreScoringRule(editPosition_, editCategory_);
  editCategory_ = sfCategory_->currentIndex();
  const NumberMask qty = IsFractionalCategory(editPosition_, editCategory_) ? kTwoDecimalsMask : kWholeMask;
  // The masks change before the load, whose refresh then redraws the quantities under the new
  // mask.
  qtyModel_->mask = qty;
  for (NumberField* field : qtyFields_) field->SetMask(qty);
  sfTestQty_->SetMask(qty);
  LoadScoringRule(editPosition_, editCategory_);
  sfClue_->clear();
  // The group and category are the same pair the rule was loaded for, so the clue matches the rule
  // on show. A pair without lines leaves the box empty.
  for (const QString& line : ScoringClue(editPosition_, editCategory_)) sfClue_->appendPlainText(line);
}

void ScoringRuleEditorDialog::sfScoringMethodClick() {
  const bool table = sfScoringMethod_->ItemIndex() == 0;
  ShowActive(sfScoringFormula_, !table);
  // The two views are switched along with their group box. A view disabled by itself would stay so
  // when only the box around it is enabled again.
  for (QWidget* w : {static_cast<QWidget*>(sfScoringTable_), static_cast<QWidget*>(sfTableQty_),
                     static_cast<QWidget*>(sfTablePts_)})
    ShowActive(w, table);
}

void ScoringRuleEditorDialog::sfTableQtySelect(int row) {
  // Keeps both columns on the same step, since a quantity and its points are one row.
  SelectRow(sfTablePts_, row);
}

void ScoringRuleEditorDialog::sfTablePtsSelect(int row) {
  SelectRow(sfTableQty_, row);
}

void ScoringRuleEditorDialog::sfCopyClick() {
  ScoringCopyDialog copy(this);
  // Goes in as the position being edited, from which the list of sources is made, and comes back
  // as the one chosen.
  int source = editPosition_;
  ScoringCopyScope scope = ScoringCopyScope::ThisCategory;
  // Cancel leaves before anything is touched, so edits still in the fields stay as they are.
  if (!SelectCopySource(copy, source, scope)) return;
  // The position being edited is the target. The mask and the clue depend only on position and
  // category, which stay the same, so loading the rule again is enough afterwards.
  CopyScoringRules(state_.Doc.ScoringRules, editPosition_, source, editCategory_, scope);
  // The copy replaces what was shown, edits not stored yet included.
  LoadScoringRule(editPosition_, editCategory_);
}

void ScoringRuleEditorDialog::sfTestClick() {
  // Brings formula_ up to date from the fields. It also writes the rule to the league's settings,
  // which Cancel still undoes.
  StoreScoringRule(editPosition_, editCategory_);
  // The rule as shown, whatever method the block held before.
  ScoringRule rule;
  rule.UseTable = sfScoringMethod_->ItemIndex() == 0 ? 1 : 0;
  rule.Steps = table_;
  rule.Formula = formula_;
  // Decimal scoring is read from the settings at each click, and the result goes to a read-only
  // field.
  sfTestPts_->SetValue(EvaluateScoringRule(rule, sfTestQty_->Value(), state_.Doc.MiscScoring.DecimalScoring));
}

// Expects the form on its first tab and category, as the constructor leaves it, because
// sfCategoryChange takes the category from the box.
void EditScoringRules(ScoringRuleEditorDialog& form) {
  State& state = form.state_;
  // Covers the whole block, since any number of positions may be changed before the dialog closes.
  const auto undo = std::make_unique<ScoringRuleBlock>(state.Doc.ScoringRules);
  form.editPosition_ = kPosQB;
  form.editCategory_ = 0;
  // Has to precede sfCategoryChange, which begins by storing: the working copies hold no rule yet
  // and would overwrite the quarterback's first one.
  form.LoadScoringRule(kPosQB, 0);
  form.sfCategoryChange();
  const bool ok = form.exec() == QDialog::Accepted;
  // Picks up the last edits, which no change of tab or category has stored. On Cancel it does no
  // lasting harm only because the old block is put back after it.
  form.StoreScoringRule(form.editPosition_, form.editCategory_);
  if (ok) {
    // Set on every OK, whether or not a value differs.
    state.ScoringChanged = true;
  } else {
    state.Doc.ScoringRules = *undo;
  }
}

}  // namespace vexa::ui
