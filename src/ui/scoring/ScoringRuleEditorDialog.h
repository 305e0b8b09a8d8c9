#pragma once
// The scoring rule editor: the league's 164 rules, one position group and one
// category at a time, each as a step table or a formula, with a test of the
// rule shown and the copy of rules from a sibling position. It edits the
// league's rules in place; a run of the dialog that is cancelled is undone
// whole, copies included.

#include <QDialog>
#include <array>

#include "engine/ScoringRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace vexa {
struct State;
}

namespace vexa::ui {

class NumberField;
class RadioGroup;
class ScoringStepsModel;

class ScoringRuleEditorDialog : public QDialog {
  Q_OBJECT

 public:
  // The form edits `state`'s rules while it lives.
  explicit ScoringRuleEditorDialog(State& state, QWidget* parent = nullptr);
  ~ScoringRuleEditorDialog() override;

  int EditPosition() const { return editPosition_; }
  int EditCategory() const { return editCategory_; }

  // Move one rule between the rule block and the controls and buffers.
  void LoadScoringRule(int position, int category);
  void StoreScoringRule(int position, int category);

  // Handlers.
  void sfNotebookPageChange(int index);
  void sfCategoryChange();
  void sfScoringMethodClick();
  void sfTableQtySelect(int row);
  void sfTablePtsSelect(int row);
  void sfCopyClick();
  void sfTestClick();

 private:
  friend void EditScoringRules(ScoringRuleEditorDialog& form);

  void BuildLayout();
  QGroupBox* BuildFormula();
  QGroupBox* BuildTable();
  QLayout* BuildTest();
  void FormCreate();
  void ConnectHandlers();
  void FillCategories(int group, int selected);

  State& state_;
  int editPosition_ = 1;
  int editCategory_ = 0;
  // The rule shown: its 31 steps (rows 0..29 shown) and its formula.
  std::array<ScoringStep, kScoringStepCount> table_{};
  ScoringFormula formula_{};
  bool filling_ = false;  // the category list is being refilled

  QTabBar* sfNotebook_ = nullptr;
  QLabel* slPosition_ = nullptr;
  QComboBox* sfCategory_ = nullptr;
  RadioGroup* sfScoringMethod_ = nullptr;
  QGroupBox* sfScoringFormula_ = nullptr;
  // The formula's fields row by row, the quantities and their points.
  std::array<NumberField*, 5> qtyFields_{};
  std::array<NumberField*, 5> ptsFields_{};
  QGroupBox* sfScoringTable_ = nullptr;
  QTableView* sfTableQty_ = nullptr;
  QTableView* sfTablePts_ = nullptr;
  ScoringStepsModel* qtyModel_ = nullptr;
  ScoringStepsModel* ptsModel_ = nullptr;
  QPlainTextEdit* sfClue_ = nullptr;
  NumberField* sfTestQty_ = nullptr;
  NumberField* sfTestPts_ = nullptr;
  QPushButton* sfCopy_ = nullptr;
};

// Runs the editor on its state's rules: opens on the quarterbacks' first
// category; OK marks the scoring changed, Cancel puts back every rule as it
// was when the dialog opened.
void EditScoringRules(ScoringRuleEditorDialog& form);

}  // namespace vexa::ui
