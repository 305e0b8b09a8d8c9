/*
 * Shows a report and saves or prints it from the same lines. LoadFile splits the file into lines_
 * and fills the text widget from them; saving and printing then work from lines_, while the widget
 * supplies only the selection. Selection returns block numbers that LinesToPrint uses as indexes
 * into lines_, so widget and list must be filled and cleared together. Text lasts for one showing,
 * whereas fonts and printer stay for the next report.
 */
#include "ui/reports/ReportViewer.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

#include "engine/FileIO.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/reports/FixedPitchFontDialog.h"
#include "ui/reports/TextFileLines.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/FormSupport.h"

namespace vexa::ui {

namespace {

// Encodes the name as the file system expects, for the file functions that take a std::string.
std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

// Asks QFontInfo because a QFont holds only the request: when the face is missing, the substitute
// is what counts.
bool IsFixedPitch(const QFont& font) {
  return QFontInfo(font).fixedPitch();
}

QFont DefaultReportFont() {
  QFont font(QStringLiteral("Courier New"), 9);
  font.setStyleHint(QFont::TypeWriter);
  if (IsFixedPitch(font)) return font;
  QFont fallback = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fallback.setPointSize(9);
  return fallback;
}

// The font dialog's first choice is the general system font, independent of the viewer's.
// BuildLayout must come before ShowFont, which uses the text widget it creates.
ReportViewer::ReportViewer(QWidget* parent)
    : QDialog(parent),
      viewerFont_{DefaultReportFont(), Qt::black},
      fontDialogChoice_{QFontDatabase::systemFont(QFontDatabase::GeneralFont), Qt::black} {
  setObjectName(QStringLiteral("wReportText"));
  setWindowTitle(QStringLiteral("Report"));
  BuildLayout();
  ShowFont();
}

// Defined here, where QPrinter is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
ReportViewer::~ReportViewer() = default;

void ReportViewer::BuildLayout() {
  sfReportWindow_ = new QPlainTextEdit(this);
  sfReportWindow_->setObjectName(QStringLiteral("sfReportWindow"));
  sfReportWindow_->setReadOnly(true);
  // Must follow setReadOnly, which resets the interaction flags itself; the other way round,
  // selecting with the keyboard could be lost.
  sfReportWindow_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // One text line per screen line; wide lines scroll sideways.
  sfReportWindow_->setLineWrapMode(QPlainTextEdit::NoWrap);
  sfReportWindow_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sfReportWindow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  okBtn_ = MakeButton("OKBtn", QStringLiteral("OK"), {}, this, AutoDefault::Off);
  // With auto-default off on the other buttons, Enter stays with OK even when one of them has the
  // focus.
  okBtn_->setDefault(true);
  sfFont_ = MakeButton("sfFont", QStringLiteral("&Font"), QStringLiteral("|Select a Font for the Report"),
                       this, AutoDefault::Off);
  sfPrintFile_ = MakeButton("sfPrintFile", QStringLiteral("&Print"),
                            QStringLiteral("|Print this Report to the Printer"), this, AutoDefault::Off);
  sfSaveFile_ = MakeButton("sfSaveFile", QStringLiteral("&Save"),
                           QStringLiteral("|Save the Report to an ASCII text file"), this, AutoDefault::Off);
  auto* cancelBtn = MakeButton("CancelBtn", QStringLiteral("Cancel"), {}, this, AutoDefault::Off);
  auto* helpBtn = MakeButton("HelpBtn", QStringLiteral("&Help"), {}, this, AutoDefault::Off);
  cancelBtn->hide();
  helpBtn->hide();

  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  ConnectCommand(sfFont_, &QPushButton::clicked, this, &ReportViewer::sfFontClick);
  ConnectCommand(sfPrintFile_, &QPushButton::clicked, this, &ReportViewer::sfPrintFileClick);
  ConnectCommand(sfSaveFile_, &QPushButton::clicked, this, &ReportViewer::sfSaveFileClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(okBtn_);
  buttons->addWidget(sfFont_);
  buttons->addWidget(sfPrintFile_);
  buttons->addWidget(sfSaveFile_);
  buttons->addWidget(cancelBtn);
  buttons->addWidget(helpBtn);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sfReportWindow_);
  layout->addLayout(buttons);
  FitDialog(*this, {621, 397});
}

void ReportViewer::LoadFile(const QString& path) {
  ReleaseText();
  // The view below points into these bytes, so they have to stay alive until every line has been
  // converted.
  const std::vector<std::uint8_t> bytes = ReadWholeFile(LocalPath(path));
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  QStringList lines;
  for (std::string_view line : SplitTextLines(text)) lines.append(FromCp1252(line));
  // Lines and name are set only once reading and converting have succeeded, so a failure never
  // leaves a name without its text.
  lines_ = std::move(lines);
  fileName_ = path;
  sfReportWindow_->setPlainText(lines_.join(QLatin1Char('\n')));
  sfReportWindow_->moveCursor(QTextCursor::Start);
}

void ReportViewer::ShowModal() {
  // Centre minus half the dialog gives its top left corner: on a 1920 by 1080 area at the origin,
  // a 621 by 397 dialog moves to (959 - 310, 539 - 198) = (649, 341).
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  exec();
  ReleaseText();
}

// Leaves fonts and printer alone, since they carry over to the next report.
void ReportViewer::ReleaseText() {
  sfReportWindow_->clear();
  lines_.clear();
  fileName_.clear();
}

std::optional<TextRange> ReportViewer::Selection() const {
  const QTextCursor cursor = sfReportWindow_->textCursor();
  if (!cursor.hasSelection()) return std::nullopt;
  const QTextDocument* document = sfReportWindow_->document();
  const QTextBlock first = document->findBlock(cursor.selectionStart());
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  return TextRange{first.blockNumber(), cursor.selectionStart() - first.position(), last.blockNumber(),
                   cursor.selectionEnd() - last.position()};
}

void ReportViewer::SetViewerFont(const ReportFont& chosen) {
  if (IsFixedPitch(chosen.font)) {
    viewerFont_ = chosen;
  } else {
    // Starts from the current font so that its face survives: with Courier New 9 point in use,
    // choosing a proportional face in bold 12 point gives Courier New bold 12 point. A QFont has
    // its size in points or in pixels and reports -1 for the other, hence the two tests.
    QFont font = viewerFont_.font;
    if (chosen.font.pointSizeF() > 0)
      font.setPointSizeF(chosen.font.pointSizeF());
    else if (chosen.font.pixelSize() > 0)
      font.setPixelSize(chosen.font.pixelSize());
    font.setWeight(chosen.font.weight());
    font.setItalic(chosen.font.italic());
    font.setUnderline(chosen.font.underline());
    font.setStrikeOut(chosen.font.strikeOut());
    viewerFont_ = {font, chosen.color};
  }
  ShowFont();
}

void ReportViewer::ShowFont() {
  sfReportWindow_->setFont(viewerFont_.font);
  // Changes a copy of the widget's palette, so its other colours are kept.
  QPalette palette = sfReportWindow_->palette();
  palette.setColor(QPalette::Text, viewerFont_.color);
  sfReportWindow_->setPalette(palette);
}

// Created on first use and then kept, so the settings made in the print dialog are those
// PrintTextLines sees and the next print starts from.
QPrinter& ReportViewer::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void ReportViewer::sfSaveFileClick() {
  FileDialogRequest request;
  request.defaultExtension = QStringLiteral("txt");
  request.filter = QStringLiteral("Text File (*.TXT)|*.TXT");
  request.promptOverwrite = false;
  const std::optional<QString> target = GetSaveFileName(request, this);
  if (!target) return;
  // The lines shown, not the file read again: every copy of the program run
  // from this folder writes its reports into the same file, so it may hold
  // another copy's report by now. The code page gives every byte a
  // character of its own, so the lines go back to the bytes that were read.
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(lines_.size()));
  for (const QString& line : lines_) lines.push_back(ToCp1252(line));
  SaveTextLines(lines, LocalPath(fileName_), LocalPath(*target));
  // Reached only when SaveTextLines returns; an exception from it ends the command without this
  // message.
  ShowNotice(*target + QStringLiteral(" was saved."), this);
}

void ReportViewer::sfPrintFileClick() {
  const std::optional<TextRange> selection = Selection();
  const std::optional<PrintRange> range = RunPrintDialog(Printer(), selection.has_value(), this);
  if (!range) return;
  // A selection counts only if the user picked that range in the dialog; otherwise the whole
  // report is printed even with text selected.
  const QStringList lines = LinesToPrint(lines_, *range == PrintRange::Selection ? selection : std::nullopt);
  PrintTextLines(Printer(), viewerFont_.font, viewerFont_.color, lines);
}

void ReportViewer::sfFontClick() {
  const std::optional<ReportFont> chosen = ChooseReportFont(fontDialogChoice_, this);
  if (!chosen) return;
  // Remembered whole, even a proportional face that SetViewerFont will not take over, so the
  // dialog reopens on what the user picked.
  fontDialogChoice_ = *chosen;
  SetViewerFont(*chosen);
}

}  // namespace vexa::ui
