/*
 * Free functions that build the controls and button rows of dialogs and give them object names.
 * Each control is made with a Qt parent, which deletes it; a returned button row has no parent
 * until the caller adds it to a layout. The functions that create dialog buttons run FitOnce
 * first, so the dialog is fitted whichever of them comes first. CloseButtons builds on
 * OkCancelButtons, and LayOutListDialog on CloseButtons. Object names are more than labels here:
 * CancelBtn and DialogFitter are looked up by them.
 */
#include "ui/widgets/FormControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/NamePacking.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormSupport.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {

QCheckBox* MakeCheckBox(const char* name, const QString& text, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* MakeButton(const char* name, const QString& caption, const QString& hint, QWidget* parent,
                        AutoDefault autoDefault) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // A push button inside a dialog has autoDefault on from the start, so only Off needs a call.
  if (autoDefault == AutoDefault::Off) button->setAutoDefault(false);
  if (!hint.isEmpty()) SetTwoPartHint(*button, hint);
  return button;
}

QFrame* MakePromptBevel(const QString& prompt, QWidget* parent) {
  auto* bevel = new QFrame(parent);
  bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(bevel);
  layout->addWidget(MakeLabel("Label1", prompt, bevel));
  return bevel;
}

QComboBox* MakeComboBox(const char* name, const QStringList& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(items);
  return box;
}

QSpinBox* MakeSpinBox(const char* name, int lo, int hi, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(lo, hi);
  return box;
}

QLineEdit* MakeTextField(const char* name, int maxLength, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(maxLength);
  // setValidator does not take ownership; the field is passed as parent so that the validator is
  // deleted with it.
  field->setValidator(new Cp1252Validator(field));
  // Wide enough to show all it holds, up to a line of 60 characters.
  const int charWidth = field->fontMetrics().averageCharWidth();
  // Two spare character widths are added: a limit of 10 asks for 12 average widths, a limit of 200
  // for 62.
  field->setMinimumWidth(charWidth * (std::min(maxLength, 60) + 2));
  return field;
}

namespace {

// Turns the text into capitals first and then checks it, so "a" passes as "A", while "{" and "É"
// lie above "_" and refuse the whole input. An empty text is acceptable.
class PlayerNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // The line edit takes over what the validator writes into its input, which is how typed small
    // letters show as capitals.
    input = input.toUpper();
    for (const QChar c : input)
      if (c.unicode() < u' ' || c.unicode() > u'_') return Invalid;
    return Acceptable;
  }
};

}  // namespace

QLineEdit* MakePlayerNameField(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(kPackedNameChars);
  field->setValidator(new PlayerNameValidator(field));
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * (kPackedNameChars + 2));
  return field;
}

QDoubleSpinBox* MakeCurrencyField(const char* name, double lo, double hi, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setPrefix(QStringLiteral("$"));
  box->setDecimals(2);
  box->setRange(lo, hi);
  // Written as $12,345.67 whatever the system's locale.
  box->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  // The separator comes from the locale set just above, so 12345.67 reads $12,345.67.
  box->setGroupSeparatorShown(true);
  return box;
}

namespace {

// Every form carries a button row, so the row fits the form to what it shows,
// unless the form already asked for a size of its own.
void FitOnce(QDialog& dialog) {
  // Calling FitDialog again would replace the fitter and forget the minimum the form passed to it,
  // so an existing one is left alone. Only direct children count, as the fitter is a child of the
  // dialog it fits.
  if (!dialog.findChild<QObject*>(QStringLiteral("DialogFitter"), Qt::FindDirectChildrenOnly))
    FitDialog(dialog);
}

}  // namespace

QHBoxLayout* OkCancelButtons(QDialog& dialog) {
  FitOnce(dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  // The stretch in front takes up the spare width and pushes the buttons to the right.
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

QHBoxLayout* OkButton(QDialog& dialog) {
  FitOnce(dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addStretch();
  return row;
}

QHBoxLayout* CloseButtons(QDialog& dialog) {
  QHBoxLayout* row = OkCancelButtons(dialog);
  // The name must match the one OkCancelButtons gives. A hidden button takes no room in the row,
  // so OK moves to the right edge.
  dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->hide();
  AddHiddenHelpButton(dialog);
  return row;
}

void AddHiddenHelpButton(QDialog& dialog) {
  FitOnce(dialog);
  auto* help = new QPushButton(QStringLiteral("Help"), &dialog);
  help->setObjectName(QStringLiteral("HelpBtn"));
  // Hidden explicitly, since a child that is not gets shown together with its dialog. The button
  // is in no layout.
  help->hide();
}

// Expects a dialog without a layout of its own, because the one made here becomes its top-level
// layout.
void LayOutListDialog(QDialog& dialog, const QString& prompt, const QString& heading, VirtualListBox& list,
                      std::initializer_list<QPushButton*> actions) {
  QFrame* bevel = MakePromptBevel(prompt, &dialog);
  const QByteArray headerName = (list.objectName() + QStringLiteral("Header")).toLatin1();
  QLabel* header = MakeListHeader(headerName.constData(), heading, list, &dialog);
  QHBoxLayout* buttons = CloseButtons(dialog);
  int at = 0;
  // Counting up from 0 keeps the given order and puts the actions before the row's stretch:
  // actions A and B give A, B, stretch, OK, with the hidden Cancel last.
  for (QPushButton* action : actions) buttons->insertWidget(at++, action);

  // CloseButtons has already attached the fitter, at a time when there was no layout to measure;
  // the layout request or show that follows makes it fit the finished contents.
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(bevel);
  layout->setSpacing(2);
  layout->addWidget(header);
  layout->addWidget(&list);
  layout->addLayout(buttons);
}

}  // namespace vexa::ui
