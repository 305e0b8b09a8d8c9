/*
 * Puts each request to the user either to a real Qt dialog or, while a `DialogScript` is active,
 * to that script's queues. The entry points branch on the shared `activeScript` pointer before any
 * dialog is created, record the request and take the front answer. The convenience boxes all end
 * in `ShowMessageBox`. `RunCommand` turns exceptions into such boxes, and it first restores the
 * pointer through `SetBusyCursor`, whose flag is the other piece of shared state.
 */
#include "ui/platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>
#include <stdexcept>

#include "engine/RunError.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/TitleBar.h"

namespace vexa::ui {
namespace {

// Not owned: the script's constructor sets it and its destructor clears it.
DialogScript* activeScript = nullptr;
// True exactly while one override cursor pushed by `SetBusyCursor` is in place.
bool busyCursor = false;

QMessageBox::StandardButton ToStandardButton(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return QMessageBox::Ok;
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
    case Answer::Cancel:
      return QMessageBox::Cancel;
    case Answer::Retry:
      return QMessageBox::Retry;
    case Answer::Ignore:
      return QMessageBox::Ignore;
  }
  // Reached only by a value outside the enumeration, as the switch covers each enumerator.
  return QMessageBox::Ok;
}

QMessageBox::Icon ToIcon(BoxKind kind) {
  switch (kind) {
    case BoxKind::Notice:
      return QMessageBox::NoIcon;
    case BoxKind::Information:
      return QMessageBox::Information;
    case BoxKind::Confirmation:
      return QMessageBox::Question;
    case BoxKind::Warning:
      return QMessageBox::Warning;
    case BoxKind::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

void ShowOkBox(BoxKind kind, const QString& text, QWidget* parent) {
  ShowMessageBox(kind, ApplicationTitle(), text, {Answer::Ok}, Answer::Ok, parent);
}

}  // namespace

QString ApplicationTitle() {
  return QString::fromLatin1(kApplicationTitle);
}

// The caller owns the box when `parent` is null. The first entry of `buttons` becomes the default
// button, the one Enter presses, so the order matters beyond layout. `escape` should be one of
// `buttons`, because it is looked up among the buttons just added.
QMessageBox* BuildMessageBox(BoxKind kind, const QString& caption, const QString& text,
                             const std::vector<Answer>& buttons, Answer escape, QWidget* parent) {
  auto* box = new QMessageBox(ToIcon(kind), caption, text, QMessageBox::NoButton, parent);
  // Without this Qt guesses the format, and a message that looks like markup would be rendered
  // instead of shown literally.
  box->setTextFormat(Qt::PlainText);
  for (Answer a : buttons) box->addButton(ToStandardButton(a));
  if (!buttons.empty()) box->setDefaultButton(ToStandardButton(buttons.front()));
  box->setEscapeButton(box->button(ToStandardButton(escape)));
  // A short message would leave the caption cut in the title bar.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(CaptionWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

Answer ShowMessageBox(BoxKind kind, const QString& caption, const QString& text,
                      const std::vector<Answer>& buttons, Answer escape, QWidget* parent) {
  if (DialogScript* script = activeScript) {
    Answer answer = escape;
    bool onlyOk = buttons.size() == 1 && buttons.front() == Answer::Ok;
    // An OK-only box leaves the queue alone, so a notice between two questions does not use up the
    // answer meant for the second. With Yes and No offered, escape No and an empty queue, the
    // result is No and `unanswered` rises by one.
    if (!onlyOk) {
      if (script->answers.empty()) {
        ++script->unanswered;
      } else {
        answer = script->answers.front();
        script->answers.pop_front();
      }
    }
    script->boxes.push_back({kind, caption, text, buttons, answer});
    return answer;
  }
  // The pointer deletes the box on return even when it has a parent; otherwise closed boxes would
  // pile up under a long-lived window.
  std::unique_ptr<QMessageBox> box(BuildMessageBox(kind, caption, text, buttons, escape, parent));
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  for (Answer a : buttons) {
    // Buttons are matched by identity, which turns Qt's button back into an `Answer`. A null
    // `clicked` matches nothing and falls through to `escape`.
    if (clicked && clicked == box->button(ToStandardButton(a))) return a;
  }
  return escape;
}

void ShowNotice(const QString& text, QWidget* parent) {
  ShowOkBox(BoxKind::Notice, text, parent);
}

void ShowInformation(const QString& text, QWidget* parent) {
  ShowOkBox(BoxKind::Information, text, parent);
}

void ShowError(const QString& text, bool beepFirst, QWidget* parent) {
  if (beepFirst) Beep();
  ShowOkBox(BoxKind::Error, text, parent);
}

void ShowRunError(const RunError& error, QWidget* parent) {
  // The engine's message is in code page 1252, so it is converted before the box shows it. "Out of
  // memory" appears as "Out of memory.".
  ShowError(FromCp1252(error.what()) + QLatin1Char('.'), error.IsFileError(), parent);
}

bool AskYesNo(const QString& text, QWidget* parent) {
  return ShowMessageBox(BoxKind::Confirmation, ApplicationTitle(), text, {Answer::Yes, Answer::No},
                        Answer::No, parent) == Answer::Yes;
}

Answer AskYesNoCancel(const QString& text, QWidget* parent) {
  return ShowMessageBox(BoxKind::Confirmation, ApplicationTitle(), text,
                        {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Cancel, parent);
}

Answer AskRetryIgnore(const QString& text, QWidget* parent) {
  return ShowMessageBox(BoxKind::Warning, ApplicationTitle(), text, {Answer::Retry, Answer::Ignore},
                        Answer::Retry, parent);
}

void Beep() {
  // The script only counts; the sound is still requested below.
  if (activeScript) ++activeScript->beeps;
  QApplication::beep();
}

void ExclamationSound() {
  if (activeScript) ++activeScript->exclamations;
  QApplication::beep();
}

void SetBusyCursor(bool busy) {
  // Qt keeps override cursors on a stack. Skipping repeated states keeps one push matched by one
  // pop: after true, true, false the normal pointer is back, where two pushes would leave the
  // hourglass showing.
  if (busy == busyCursor) return;
  busyCursor = busy;
  // Counts changes from normal to busy, not calls: a repeated true has already returned.
  if (busy && activeScript) ++activeScript->hourglasses;
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

bool IsBusyCursor() {
  return busyCursor;
}

// The specific handlers must stay ahead of `std::exception`, their base, or range and memory
// errors would lose their own messages. Each handler resets the pointer before the box opens,
// since the box waits for the user. Something thrown that is not a standard exception passes
// through to the caller.
bool RunCommand(const std::function<void()>& command, QWidget* parent) {
  try {
    command();
    return true;
  } catch (const RunError& e) {
    SetBusyCursor(false);
    ShowRunError(e, parent);
  } catch (const std::out_of_range&) {
    SetBusyCursor(false);
    ShowRunError(RunError(RunErrorKind::RangeCheck), parent);
  } catch (const std::bad_alloc&) {
    SetBusyCursor(false);
    ShowRunError(RunError(RunErrorKind::Other, "Out of memory"), parent);
  } catch (const std::exception& e) {
    SetBusyCursor(false);
    ShowRunError(RunError(RunErrorKind::Other, e.what()), parent);
  }
  return false;
}

QString ToQtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  // Takes the parts in pairs; an unpaired last part is dropped, and an empty filter gives an empty
  // result. "Text|*.txt;*.log" becomes "Text (*.txt *.log)". A description that already has a
  // parenthesis is kept unchanged and its pattern part is ignored, so the parenthesis must hold
  // the right patterns.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!description.contains(QLatin1Char('(')))
      description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    out << description;
  }
  return out.join(QStringLiteral(";;"));
}

namespace {

// Serves both the open and the save dialog, with `save` selecting the differences. An empty queue
// and a queued empty optional both give nothing, but only the former counts as unanswered.
std::optional<QString> RunFileDialog(bool save, const FileDialogRequest& request, QWidget* parent) {
  if (DialogScript* script = activeScript) {
    script->fileDialogs.push_back({save, request});
    if (script->fileNames.empty()) {
      ++script->unanswered;
      return std::nullopt;
    }
    const bool cancelled = !script->fileNames.front().has_value();
    // The path is copied out before the pop, which destroys the queue's front element.
    QString path = cancelled ? QString() : *script->fileNames.front();
    script->fileNames.pop_front();
    if (cancelled) return std::nullopt;
    // As the save dialog does, a name typed without an extension gets the default one.
    if (save && !request.defaultExtension.isEmpty() &&
        !QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
      // "season" with the extension "FL5" becomes "season.FL5". Only the file name is searched for
      // a dot, so one in a folder name does not suppress the extension.
      path += QLatin1Char('.') + request.defaultExtension;
    }
    return path;
  }
  QFileDialog dialog(parent, request.title, request.directory, ToQtFilter(request.filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultExtension);
  // The Qt option is a negative one: it is cleared, and the overwrite question asked, only for a
  // save that requests it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.promptOverwrite));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

std::optional<QString> GetOpenFileName(const FileDialogRequest& request, QWidget* parent) {
  return RunFileDialog(false, request, parent);
}

std::optional<QString> GetSaveFileName(const FileDialogRequest& request, QWidget* parent) {
  return RunFileDialog(true, request, parent);
}

std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& initial,
                                  QWidget* parent) {
  if (DialogScript* script = activeScript) {
    script->inputBoxes.push_back({caption, prompt, initial});
    if (script->inputs.empty()) {
      ++script->unanswered;
      return std::nullopt;
    }
    const bool cancelled = !script->inputs.front().has_value();
    QString text = cancelled ? QString() : *script->inputs.front();
    script->inputs.pop_front();
    if (cancelled) return std::nullopt;
    return text;
  }
  QInputDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("InputBox"));
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(initial);
  // The answers are kept in strings of at most 255 characters.
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    // The line edit belongs to Qt's dialog, so it is found among the children. It becomes the
    // validator's parent and frees it.
    field->setValidator(new Cp1252Validator(field));
    // A longer initial text is cut to this length here.
    field->setMaxLength(255);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<PrintRange> RunPrintDialog(QPrinter& printer, bool selectionAvailable, QWidget* parent) {
  if (DialogScript* script = activeScript) {
    script->printDialogs.push_back({selectionAvailable});
    if (script->prints.empty()) {
      ++script->unanswered;
      return std::nullopt;
    }
    auto range = script->prints.front();
    script->prints.pop_front();
    // A queued Selection counts as All when no selection is offered, because the real dialog could
    // not return it either.
    if (range == PrintRange::Selection && !selectionAvailable) range = PrintRange::All;
    return range;
  }
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  // Starts from the dialog's current options so that those not named below keep their setting.
  QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
  options.setFlag(QAbstractPrintDialog::PrintSelection, selectionAvailable);
  options.setFlag(QAbstractPrintDialog::PrintPageRange, false);
  options.setFlag(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // With page range and current page switched off, whatever is not Selection means the whole
  // document.
  return printer.printRange() == QPrinter::Selection ? PrintRange::Selection : PrintRange::All;
}

std::optional<QFont> ChooseFont(const QFont& initial, bool fixedPitchOnly, QWidget* parent) {
  if (DialogScript* script = activeScript) {
    script->fontDialogs.push_back({initial, fixedPitchOnly});
    if (script->fonts.empty()) {
      ++script->unanswered;
      return std::nullopt;
    }
    auto font = script->fonts.front();
    script->fonts.pop_front();
    return font;
  }
  bool ok = false;
  QFontDialog::FontDialogOptions options;
  if (fixedPitchOnly) options |= QFontDialog::MonospacedFonts;
  QFont font = QFontDialog::getFont(&ok, initial, parent, QString(), options);
  // `getFont` returns the initial font on Cancel, so only the flag tells Cancel from accepting
  // that font unchanged.
  if (!ok) return std::nullopt;
  return font;
}

DialogScript::DialogScript() {
  activeScript = this;
}

DialogScript::~DialogScript() {
  // Clears the pointer only if it still refers to this script, so another script's registration is
  // left in place.
  if (activeScript == this) activeScript = nullptr;
}

DialogScript* DialogScript::Active() {
  return activeScript;
}

// Includes OK-only boxes, which are recorded although they take no queued answer.
QStringList DialogScript::BoxTexts() const {
  QStringList texts;
  for (const auto& b : boxes) texts << b.text;
  return texts;
}

}  // namespace vexa::ui
