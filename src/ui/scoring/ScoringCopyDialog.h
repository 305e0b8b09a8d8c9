#pragma once
// The choice of where a scoring rule, or a whole position's rules, is copied
// from: another position of the same kind.

#include <QDialog>

#include "engine/ScoringCopy.h"

class QComboBox;

namespace vexa::ui {

class RadioGroup;

class ScoringCopyDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ScoringCopyDialog(QWidget* parent = nullptr);

  QComboBox* sfPos() const { return sfPos_; }
  RadioGroup* sfCat() const { return sfCat_; }

 private:
  void BuildLayout();

  QComboBox* sfPos_ = nullptr;
  RadioGroup* sfCat_ = nullptr;
};

// Offers the positions that `sourcePosition` (the position being edited on
// entry) can copy from (ScoringCopySources). On OK sets the position chosen
// and the scope and returns true; on Cancel changes nothing.
bool SelectCopySource(ScoringCopyDialog& form, int& sourcePosition, ScoringCopyScope& scope);

}  // namespace vexa::ui
