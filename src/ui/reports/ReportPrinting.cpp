/*
 * Cuts the report text down to what is to be printed and paints it page by page. LinesToPrint
 * works on strings alone; PrintTextLines takes finished lines and drives one QPainter over the
 * whole job, all copies included. A printer failure at the start, at a page change or at the end
 * becomes a RunError, and JobCloser ends a painter that is still active when the function is left.
 */
#include "ui/reports/ReportPrinting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "engine/RunError.h"

namespace vexa::ui {

QStringList LinesToPrint(const QStringList& lines, const std::optional<TextRange>& selection) {
  QStringList out;
  if (!selection) {
    out.reserve(lines.size());
    for (const QString& line : lines) out.append(line.left(kMaxPrintedLineLength));
    return out;
  }
  const TextRange& sel = *selection;
  const int first = std::max(sel.startLine, 0);
  const int last = std::min<int>(sel.endLine, static_cast<int>(lines.size()) - 1);
  for (int i = first; i <= last; ++i) {
    QString line = lines[i];
    // With columns 2 to 5 of the single line "ABCDEFGH" selected, this leaves "ABCDE" and the next
    // step blanks the first two characters. The test is against sel.endLine, not last, so a
    // selection ending past the text keeps the final line whole.
    if (i == sel.endLine) line.truncate(std::max(sel.endColumn, 0));
    if (i == sel.startLine) {
      const int lead = std::clamp<int>(sel.startColumn, 0, static_cast<int>(line.size()));
      line.replace(0, lead, QString(lead, QLatin1Char(' ')));
    }
    out.append(line.left(kMaxPrintedLineLength));
  }
  return out;
}

namespace {

// Ends the painter (which closes the print job) however printing leaves.
class JobCloser {
 public:
  explicit JobCloser(QPainter& painter) : painter_(painter) {}
  ~JobCloser() {
    if (painter_.isActive()) painter_.end();
  }
  JobCloser(const JobCloser&) = delete;
  JobCloser& operator=(const JobCloser&) = delete;

 private:
  QPainter& painter_;
};

[[noreturn]] void PrinterFailed() {
  throw RunError(RunErrorKind::FileError);
}

}  // namespace

void PrintTextLines(QPrinter& printer, const QFont& font, const QColor& color, const QStringList& lines) {
  // A printer that makes its own copies is told how many through the
  // printer settings; otherwise the document is sent that many times.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
  const bool collate = printer.collateCopies();

  QPainter painter;
  if (!painter.begin(&printer)) PrinterFailed();
  JobCloser closer(painter);
  painter.setFont(QFont(font, painter.device()));
  painter.setPen(color);

  // Measured for the printer like the font above; screen metrics would give the wrong line spacing
  // on paper.
  const QFontMetricsF metrics(painter.font(), painter.device());
  const qreal lineHeight = std::max<qreal>(metrics.lineSpacing(), 1.0);
  const qreal pageHeight = painter.device()->height();
  const int perPage = std::max(static_cast<int>(pageHeight / lineHeight), 1);
  const int total = static_cast<int>(lines.size());
  // Rounds up: 61 lines at 60 a page give 120 / 60 = 2 pages. An empty list still gives one blank
  // page.
  const int pages = std::max((total + perPage - 1) / perPage, 1);

  bool firstPage = true;
  auto printPage = [&](int page) {
    // The painter's begin has already opened the first page, so newPage is called only ahead of
    // later ones.
    if (!firstPage && !printer.newPage()) PrinterFailed();
    firstPage = false;
    const int begin = page * perPage;
    const int end = std::min(begin + perPage, total);
    for (int i = begin; i < end; ++i) {
      const qreal baseline = metrics.ascent() + (i - begin) * lineHeight;
      painter.drawText(QPointF(0, baseline), lines[i]);
    }
  };
  // Two copies of three pages come out as 1 2 3 1 2 3 when collated, otherwise as 1 1 2 2 3 3.
  if (collate) {
    for (int c = 0; c < copies; ++c)
      for (int p = 0; p < pages; ++p) printPage(p);
  } else {
    for (int p = 0; p < pages; ++p)
      for (int c = 0; c < copies; ++c) printPage(p);
  }
  // Ended here rather than left to JobCloser, whose destructor could not report a failure to
  // finish the job.
  if (!painter.end() || printer.printerState() == QPrinter::Error) PrinterFailed();
}

}  // namespace vexa::ui
