#pragma once
// The choice of where a scoring rule, or a whole position's rules, is copied
// from: another position of the same kind.

#include <QDialog>
#include <vector>

class QComboBox;

namespace vexa::ui {

class RadioGroup;

class TwScoringCopy : public QDialog {
  Q_OBJECT

 public:
  explicit TwScoringCopy(QWidget* parent = nullptr);

  QComboBox* sfPos() const { return sfPos_; }
  RadioGroup* sfCat() const { return sfCat_; }

 private:
  void BuildLayout();

  QComboBox* sfPos_ = nullptr;
  RadioGroup* sfCat_ = nullptr;
};

// The positions whose rules can be copied onto `group`'s: the other
// quarterback-to-tight-end groups, or the other defensive player groups, in
// position order; none for the other groups.
std::vector<int> CopySourcePositions(int group);

// Offers the positions that `sourcePosition` (the position being edited on
// entry) can copy from. On OK sets the position chosen and the scope (0 this
// category, 1 all categories) and returns true; on Cancel changes nothing.
bool SelectCopySource(TwScoringCopy& form, int& sourcePosition, int& scope);

}  // namespace vexa::ui
