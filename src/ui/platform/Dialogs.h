#pragma once
// Every message box and every file, print and font dialog of the program goes
// through these functions. A DialogScript, while it lives, answers them from
// its queues and records what was asked, so that no test waits on a modal box.

#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/platform/ReportFont.h"

class QMessageBox;
class QPrinter;
class QWidget;

namespace vexa {
class RunError;
}

namespace vexa::ui {

// The caption of notices and error boxes, and the program's name.
inline constexpr const char* kApplicationTitle = "VEXA for Windows";
QString ApplicationTitle();

enum class BoxKind {
  Notice,        // no icon, OK
  Information,   // information icon, OK
  Confirmation,  // question icon
  Warning,       // warning icon
  Error,         // stop icon, OK
};

enum class Answer { Ok, Yes, No, Cancel, Retry, Ignore };

// ---- Message boxes. Texts are shown as they are; the caption is the
// application title unless one is given.

void ShowNotice(const QString& text, QWidget* parent = nullptr);
void ShowInformation(const QString& text, QWidget* parent = nullptr);
// The error box: stop icon, OK. `beepFirst` sounds the beep of file errors.
void ShowError(const QString& text, bool beepFirst = false, QWidget* parent = nullptr);
// The run-time error box: the message followed by ".", a beep first for a
// file error.
void ShowRunError(const RunError& error, QWidget* parent = nullptr);

// A confirmation box with Yes and No; true only for Yes.
bool AskYesNo(const QString& text, QWidget* parent = nullptr);
// A confirmation box with Yes, No and Cancel; closing the box is Cancel.
Answer AskYesNoCancel(const QString& text, QWidget* parent = nullptr);
// A warning box with Retry and Ignore; closing the box is Retry.
Answer AskRetryIgnore(const QString& text, QWidget* parent = nullptr);

// The general form behind the others, for a box they do not cover.
// `buttons` holds the answers offered, in order; `escape` is the answer of
// closing the box.
Answer ShowMessageBox(BoxKind kind, const QString& caption, const QString& text,
                      const std::vector<Answer>& buttons, Answer escape, QWidget* parent = nullptr);

// Builds the real box that ShowMessageBox runs (for inspection in tests).
QMessageBox* BuildMessageBox(BoxKind kind, const QString& caption, const QString& text,
                             const std::vector<Answer>& buttons, Answer escape, QWidget* parent);

// ---- Sounds and the pointer.

// The system default sound.
void Beep();
// The system's exclamation sound (a beep here).
void ExclamationSound();

// The hourglass while long work runs; false restores the normal pointer.
// Setting the same state twice changes nothing. For a scope, the engine's
// BusyCursor over ScreenHost() (QtHost.h) sets it and restores it on every
// path out.
void SetBusyCursor(bool busy);
bool IsBusyCursor();

// Runs one command. A RunError (or another standard exception) ends it with
// the run-time error box after the normal pointer is back; the program keeps
// running. Returns whether the command ran to its end.
bool RunCommand(const std::function<void()>& command, QWidget* parent = nullptr);

// ---- File dialogs.

struct FileDialogRequest {
  QString title;
  // Added to a name typed without an extension ("FL5", "txt"); may be empty.
  QString defaultExtension;
  // In the "Description|pattern|Description|pattern" form: "League Files (*.FL5)|*.FL5".
  QString filter;
  QString directory;
  bool promptOverwrite = false;  // save only
};

// The chosen path, or nothing on Cancel. The open dialog only accepts a file
// that exists.
std::optional<QString> GetOpenFileName(const FileDialogRequest& request, QWidget* parent = nullptr);
std::optional<QString> GetSaveFileName(const FileDialogRequest& request, QWidget* parent = nullptr);

// Turns "Description|pattern|..." into Qt's "Description (pattern);;..." form.
QString ToQtFilter(const QString& filter);

// ---- Input box.

// A box asking for one line of text under `prompt`, starting with `initial`:
// the text entered, or nothing on Cancel. The text holds only characters of
// code page 1252.
std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& initial,
                                  QWidget* parent = nullptr);

// ---- Print and font dialogs.

enum class PrintRange { All, Selection };

// The print dialog on `printer`, offering "Selection" only when
// `selectionAvailable`, never a page range. The range chosen, or nothing on
// Cancel.
std::optional<PrintRange> RunPrintDialog(QPrinter& printer, bool selectionAvailable,
                                         QWidget* parent = nullptr);

// The font dialog starting at `initial`; `fixedPitchOnly` lists fixed-pitch
// fonts only. The font chosen, or nothing on Cancel.
std::optional<QFont> ChooseFont(const QFont& initial, bool fixedPitchOnly, QWidget* parent = nullptr);

// ---- Test hooks.

struct ShownBox {
  BoxKind kind;
  QString caption;
  QString text;
  std::vector<Answer> buttons;
  Answer answer;  // what the script answered
};

struct ShownFileDialog {
  bool save;
  FileDialogRequest request;
};

struct ShownInputBox {
  QString caption;
  QString prompt;
  QString initial;
};

struct ShownPrintDialog {
  bool selectionAvailable;
};

struct ShownFontDialog {
  QFont initial;
  bool fixedPitchOnly;
};

// While a script lives, boxes and dialogs are not shown: each takes the next
// queued answer of its kind and is recorded; a file name queued for a save
// dialog gets the default extension when it has none, as the dialog gives it. A box offering only OK needs no
// queued answer. A question or dialog with nothing queued takes its escape
// answer (Cancel, No, Retry; Cancel for dialogs) and counts in `unanswered`.
// Beeps and the pointer state are recorded too. Scripts do not nest.
class DialogScript {
 public:
  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  static DialogScript* Active();

  void QueueAnswer(Answer answer) { answers.push_back(answer); }
  // A file dialog's choice; nothing is Cancel.
  void QueueFileName(std::optional<QString> path) { fileNames.push_back(std::move(path)); }
  // An input box's text; nothing is Cancel.
  void QueueInput(std::optional<QString> text) { inputs.push_back(std::move(text)); }
  void QueuePrint(std::optional<PrintRange> range) { prints.push_back(range); }
  void QueueFont(std::optional<QFont> font) { fonts.push_back(std::move(font)); }
  // The report viewer's font dialog lives with the viewer (ChooseReportFont)
  // and takes its answers from here all the same.
  void QueueReportFont(std::optional<ReportFont> font) { reportFonts.push_back(std::move(font)); }

  // The texts of the boxes shown, in order.
  QStringList BoxTexts() const;

  std::deque<Answer> answers;
  std::deque<std::optional<QString>> fileNames;
  std::deque<std::optional<QString>> inputs;
  std::deque<std::optional<PrintRange>> prints;
  std::deque<std::optional<QFont>> fonts;
  std::deque<std::optional<ReportFont>> reportFonts;

  std::vector<ShownBox> boxes;
  std::vector<ShownFileDialog> fileDialogs;
  std::vector<ShownInputBox> inputBoxes;
  std::vector<ShownPrintDialog> printDialogs;
  std::vector<ShownFontDialog> fontDialogs;
  std::vector<ReportFont> reportFontDialogs;  // the font each opened on
  int beeps = 0;
  int exclamations = 0;
  int hourglasses = 0;  // times the hourglass came on
  int unanswered = 0;
};

}  // namespace vexa::ui
