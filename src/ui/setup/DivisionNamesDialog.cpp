/*
 * Edits the division names through a fixed set of label and field pairs, one for each possible
 * division. EditDivisions runs the sequence: Load fills the form from the league record, the
 * dialog runs, and Store writes the record only after OK. The widget arrays count from 0 and the
 * record's names from 1, so division d is at index d - 1 in the form.
 */
#include "ui/setup/DivisionNamesDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/State.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {

DivisionNamesDialog::DivisionNamesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wDivisions"));
  setWindowTitle(QStringLiteral("Division Names"));
  BuildLayout();
}

void DivisionNamesDialog::BuildLayout() {
  auto* fields = new QFormLayout;
  for (int d = 1; d <= kMaxDivisions; ++d) {
    const QByteArray n = QByteArray::number(d);
    // Division 1 gives slDivision1 and sfDivision1Name. Named locals keep the bytes alive while
    // constData points into them.
    const QByteArray labelName = "slDivision" + n;
    const QByteArray fieldName = "sfDivision" + n + "Name";
    slDivision_[d - 1] = MakeLabel(labelName.constData(), QStringLiteral("Div %1:").arg(d), this);
    sfDivisionName_[d - 1] = MakeTextField(fieldName.constData(), 60, this);
    fields->addRow(slDivision_[d - 1], sfDivisionName_[d - 1]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(OkCancelButtons(*this));
}

void DivisionNamesDialog::Load(const LeagueRecord& league) {
  const int used = league.NumDivisions;
  // Division 1 always shows; division 4 only when all four are in use.
  const std::array<bool, kMaxDivisions> visible{true, used >= 2, used >= 3, used == 4};
  // Two divisions give true, true, false, false. Hidden fields are filled as well, because Store
  // writes them back and would otherwise replace unused names with stale text.
  for (int d = 1; d <= kMaxDivisions; ++d) {
    slDivision_[d - 1]->setVisible(visible[d - 1]);
    sfDivisionName_[d - 1]->setVisible(visible[d - 1]);
    sfDivisionName_[d - 1]->setText(FromCp1252(league.DivisionNames[d].Str()));
  }
}

void DivisionNamesDialog::Store(LeagueRecord& league) const {
  for (int d = 1; d <= kMaxDivisions; ++d) league.DivisionNames[d] = ToCp1252(sfDivisionName_[d - 1]->text());
}

void EditDivisions(DivisionNamesDialog& form, State& state) {
  form.Load(state.Doc.League);
  if (form.exec() != QDialog::Accepted) return;
  state.LeagueChanged = true;
  form.Store(state.Doc.League);
}

}  // namespace vexa::ui
