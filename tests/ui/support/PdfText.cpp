/*
 * Runs the command-line tools pdftotext and pdffonts and parses what they write to standard
 * output. A failed run yields empty text, which the functions here pass on as no text, zero pages,
 * bounds of -1 or no fonts.
 */
#include "ui/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace vexa::test {

namespace {

QString RunTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  // A tool that cannot be started, runs longer than 30 seconds or exits with a nonzero code gives
  // an empty string.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString RunPdfToText(const QStringList& args) {
  return RunTool(QStringLiteral("pdftotext"), args);
}

}  // namespace

QString PdfText(const QString& pdfPath) {
  return RunPdfToText({QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
}

int PdfPageCount(const QString& pdfPath) {
  const QString text = PdfText(pdfPath);
  if (text.isEmpty()) return 0;
  // pdftotext ends every page with a form feed.
  return static_cast<int>(text.count(QLatin1Char('\f')));
}

WordBounds PdfWordBounds(const QString& pdfPath, const QString& word) {
  const QString html = RunPdfToText({QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
  static const QRegularExpression wordTag(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  for (auto it = wordTag.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    // The groups are xMin, xMax and the text. The whole word must match, so "Total" does not find
    // "Totals".
    if (match.captured(3) == word) return {match.captured(1).toDouble(), match.captured(2).toDouble()};
  }
  return {};
}

QStringList PdfFontNames(const QString& pdfPath) {
  // Two heading lines, then one font a line, its name first.
  QStringList rows = RunTool(QStringLiteral("pdffonts"), {pdfPath}).split('\n', Qt::SkipEmptyParts);
  QStringList names;
  for (qsizetype i = 2; i < rows.size(); ++i) names.append(rows[i].section(' ', 0, 0));
  return names;
}

}  // namespace vexa::test
