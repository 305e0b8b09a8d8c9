#pragma once
// The confirmation of a ready-made scoring system, with the choice of
// emptying the rules before the system's rules are written.

#include <QDialog>

class QCheckBox;
class QLabel;

namespace vexa::ui {

class StandardScoringDialog : public QDialog {
  Q_OBJECT

 public:
  explicit StandardScoringDialog(QWidget* parent = nullptr);

  QLabel* slScoringSystem() const { return slScoringSystem_; }
  QCheckBox* sfResetScoring() const { return sfResetScoring_; }

 private:
  void BuildLayout();

  QLabel* slScoringSystem_ = nullptr;
  QCheckBox* sfResetScoring_ = nullptr;
};

// Shows the system's title and the form; on OK sets `resetFirst` from the
// box and returns true. On Cancel returns false and leaves `resetFirst`.
bool ExecuteStandardScoring(StandardScoringDialog& form, bool& resetFirst, const QString& title);

}  // namespace vexa::ui
