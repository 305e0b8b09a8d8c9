/*
 * Asks for confirmation before a league file is converted and collects two import options. The
 * constructor builds the whole form, with the file label still empty; ConfirmConvert1994 then
 * names the file, runs the form modally and reads both check boxes back. Nothing here touches
 * league data: the caller converts only after a true result.
 */
#include "ui/main/ConvertLeagueDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/platform/ConnectCommand.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

// Works on a copy of the label's palette and sets it back, so no other widget changes colour.
void SetTextColor(QLabel& label, const QColor& color) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, color);
  label.setPalette(palette);
}

// Makes the wrapped, indented explanation that stands under an option's check box.
QLabel* Note(const QString& text, QWidget* parent) {
  QLabel* note = MakeLabel(nullptr, text, parent);
  note->setWordWrap(true);
  note->setIndent(20);
  return note;
}

}  // namespace

ConvertLeagueDialog::ConvertLeagueDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wConvert1994"));
  setWindowTitle(QStringLiteral("Convert 1994 VEXA League File"));
  BuildLayout();
}

void ConvertLeagueDialog::BuildLayout() {
  slLeagueFile_ = MakeLabel("slLeagueFile", {}, this);
  SetTextColor(*slLeagueFile_, QColor(128, 0, 0));
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(MakeLabel("Label2", QStringLiteral("File:"), this));
  fileRow->addWidget(slLeagueFile_, 1);

  QLabel* label1 = MakeLabel(
      "Label1",
      QStringLiteral("You are about to convert a 1994 league file.  This will convert the following data: "
                     "League Setup Info; Team and Division Info; Position Info; Head to Head Schedule; "
                     "Scoring Definitions; plus any of the options that you select below..."),
      this);
  label1->setWordWrap(true);

  QLabel* label4 = MakeLabel(
      "Label4", QStringLiteral("Any data that is converted will overwrite existing League Info!"), this);
  SetTextColor(*label4, QColor(0, 0, 128));
  QFont underlined = label4->font();
  underlined.setUnderline(true);
  label4->setFont(underlined);

  auto* options = new QGroupBox(QStringLiteral("Options:"), this);
  options->setObjectName(QStringLiteral("GroupBox1"));
  sfConvertDraftOrder_ = MakeCheckBox("sfConvertDraftOrder", QStringLiteral("Import Draft Order"), options);
  sfConvertDraftPicks_ =
      MakeCheckBox("sfConvertDraftPicks", QStringLiteral("Import Keepers and Draft Picks"), options);
  // The toggled signal comes only with a change, so the starting state, closed while the draft
  // order is unchecked, has to be set by hand.
  sfConvertDraftPicks_->setEnabled(false);
  ConnectCommand(sfConvertDraftOrder_, &QCheckBox::toggled, this,
                 &ConvertLeagueDialog::sfConvertDraftOrderClick);
  auto* optionsColumn = new QVBoxLayout(options);
  optionsColumn->addWidget(sfConvertDraftOrder_);
  optionsColumn->addWidget(
      Note(QStringLiteral("This option only makes sense if your league is keeping the same "
                          "draft order as last season, OR if you used the 1994 version of "
                          "VEXA to create a league for 1995..."),
           options));
  optionsColumn->addWidget(sfConvertDraftPicks_);
  optionsColumn->addWidget(Note(QStringLiteral("This option only makes sense if you used the 1994 version of "
                                               "VEXA to create a league for 1995..."),
                                options));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fileRow);
  layout->addWidget(label1);
  layout->addWidget(label4);
  layout->addWidget(options);
  layout->addLayout(OkCancelButtons(*this));
  // The wrapped labels could otherwise be squeezed into a narrow, tall column.
  setMinimumWidth(440);
}

void ConvertLeagueDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Centres on the part of the screen that taskbars leave free. With 1920x1040 free from (0,0) and
  // a 440x400 form, the centres are (959,519) and (219,199), so the form moves to (740,320).
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void ConvertLeagueDialog::SetFileName(const QString& fileName) {
  slLeagueFile_->setText(fileName);
}

bool ConvertLeagueDialog::ImportDraftOrder() const {
  return sfConvertDraftOrder_->isChecked();
}

// Reads the mark alone, whether or not the box is enabled: tick both boxes, then clear the draft
// order, and this still returns true while ImportDraftOrder returns false.
bool ConvertLeagueDialog::ImportKeepersAndPicks() const {
  return sfConvertDraftPicks_->isChecked();
}

void ConvertLeagueDialog::sfConvertDraftOrderClick() {
  sfConvertDraftPicks_->setEnabled(sfConvertDraftOrder_->isChecked());
}

bool ConfirmConvert1994(ConvertLeagueDialog& form, const QString& fileName, bool& importDraftOrder,
                        bool& importKeepersAndPicks) {
  form.SetFileName(fileName);
  // Blocks until the form closes; Cancel and Escape both give false. Closing only hides the form,
  // which the caller owns, so its boxes can still be read below.
  const bool ok = form.exec() == QDialog::Accepted;
  importDraftOrder = form.ImportDraftOrder();
  importKeepersAndPicks = form.ImportKeepersAndPicks();
  return ok;
}

}  // namespace vexa::ui
