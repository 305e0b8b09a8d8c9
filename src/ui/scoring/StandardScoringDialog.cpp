/*
 * Asks for a yes or no on a named scoring system and reports one extra choice. The constructor
 * builds the whole layout with the title label blank; ExecuteStandardScoring writes the title,
 * runs the form modally and reads the check box only after OK. No scoring rule is touched here:
 * the caller acts on the returned bool and on resetFirst.
 */
#include "ui/scoring/StandardScoringDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/FormControls.h"

namespace vexa::ui {

StandardScoringDialog::StandardScoringDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wStandardScoring"));
  setWindowTitle(QStringLiteral("Use Standard Scoring Definition"));
  BuildLayout();
}

void StandardScoringDialog::BuildLayout() {
  slScoringSystem_ = MakeLabel("slScoringSystem", QString(), this);
  QFont font = slScoringSystem_->font();
  font.setBold(true);
  font.setUnderline(true);
  slScoringSystem_->setFont(font);
  slScoringSystem_->setStyleSheet(QStringLiteral("color: maroon"));

  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  sfResetScoring_ = MakeCheckBox("sfResetScoring", QStringLiteral("Reset Scoring Definition First"), bevel);
  auto* explain = new QVBoxLayout(bevel);
  explain->addWidget(sfResetScoring_);
  for (const char* text :
       {"Check the above box if you want to Reset (completely replace) the current Scoring Definitions with "
        "the standard scoring system above.",
        "If you don't check the above box, then the standard scoring system will be \"added\" to whatever "
        "scoring definition you have already entered."}) {
    QLabel* label = MakeLabel(nullptr, QString::fromLatin1(text), bevel);
    label->setWordWrap(true);
    explain->addWidget(label);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      MakeLabel(nullptr, QStringLiteral("You are about to select a \"Standard\" scoring system:"), this));
  layout->addWidget(slScoringSystem_, 0, Qt::AlignHCenter);
  QLabel* overwrite = MakeLabel(
      nullptr,
      QStringLiteral("This will overwrite all or part of your current Scoring Definition (if you have one)."),
      this);
  overwrite->setWordWrap(true);
  layout->addWidget(overwrite);
  layout->addWidget(bevel);
  layout->addLayout(OkCancelButtons(*this));
  // The button is looked up by object name, so this must come after OkCancelButtons has created
  // it, and the name has to match the one given there. Focus then starts on OK instead of on the
  // check box.
  findChild<QPushButton*>(QStringLiteral("OKBtn"))->setFocus();
}

bool ExecuteStandardScoring(StandardScoringDialog& form, bool& resetFirst, const QString& title) {
  // Only the title is set for a run. The box is not cleared, so a form that is run again opens
  // with the tick it was left with.
  form.slScoringSystem()->setText(title);
  if (form.exec() != QDialog::Accepted) return false;
  resetFirst = form.sfResetScoring()->isChecked();
  return true;
}

}  // namespace vexa::ui
