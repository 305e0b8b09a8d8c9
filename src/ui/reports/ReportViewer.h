#pragma once
// The report viewer: shows a report file (or the preseason schedule, or the
// release notes) read-only in a fixed-pitch font, and saves, prints it or
// changes its font. Created once at start-up and kept for the run, so a font
// chosen in it lasts until the program ends; nothing of it is saved.

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>

#include "ui/platform/ReportFont.h"
#include "ui/reports/ReportPrinting.h"

class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace vexa::ui {

class ReportViewer : public QDialog {
  Q_OBJECT

 public:
  explicit ReportViewer(QWidget* parent = nullptr);
  ~ReportViewer() override;

  // Reads the whole file (code page 1252) and shows it. A file that cannot be
  // read is a RunError and leaves the viewer empty.
  void LoadFile(const QString& path);
  // Shows the loaded file modally until the user closes the window, then
  // releases the text.
  void ShowModal();
  // Forgets the text and the file shown.
  void ReleaseText();

  const QString& FileName() const { return fileName_; }
  // The lines shown, without their line ends.
  const QStringList& Lines() const { return lines_; }
  // The selected stretch of text, if any.
  std::optional<TextRange> Selection() const;

  // The font and colour the text is shown and printed in.
  const ReportFont& ViewerFont() const { return viewerFont_; }
  // Takes a chosen font: a fixed-pitch face is taken whole; for any other
  // face the current face stays and only size, style, effects and colour are
  // taken.
  void SetViewerFont(const ReportFont& chosen);

  // The printer the viewer prints on; the print dialog chooses it.
  QPrinter& Printer();

  // The buttons' commands; their connections show a run-time error in the
  // error box.
  void sfSaveFileClick();
  void sfPrintFileClick();
  void sfFontClick();

 private:
  void BuildLayout();
  void ShowFont();

  QPlainTextEdit* sfReportWindow_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* sfFont_ = nullptr;
  QPushButton* sfPrintFile_ = nullptr;
  QPushButton* sfSaveFile_ = nullptr;

  QString fileName_;
  QStringList lines_;
  ReportFont viewerFont_;
  // The font dialog reopens on its own last choice, not on the viewer's font.
  ReportFont fontDialogChoice_;
  std::unique_ptr<QPrinter> printer_;
};

// The viewer's initial font: "Courier New" 9 point, or the system's
// fixed-pitch font in 9 point where that face is missing.
QFont DefaultReportFont();

// Whether the font, as the font system resolves it, is fixed-pitch.
bool IsFixedPitch(const QFont& font);

}  // namespace vexa::ui
