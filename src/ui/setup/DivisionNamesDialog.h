#pragma once
// The names of the league's divisions; only the divisions in use are shown.

#include <QDialog>
#include <array>

#include "engine/LeagueRecord.h"

class QLabel;
class QLineEdit;

namespace vexa {
struct State;
}

namespace vexa::ui {

class DivisionNamesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DivisionNamesDialog(QWidget* parent = nullptr);

  // Fills all four names and shows the fields of the divisions in use.
  void Load(const LeagueRecord& league);
  // Stores all four names, hidden ones included.
  void Store(LeagueRecord& league) const;

 private:
  void BuildLayout();

  std::array<QLabel*, kMaxDivisions> slDivision_{};
  std::array<QLineEdit*, kMaxDivisions> sfDivisionName_{};
};

// Shows the form filled from the league; on OK stores the names and sets
// LeagueChanged.
void EditDivisions(DivisionNamesDialog& form, State& state);

}  // namespace vexa::ui
