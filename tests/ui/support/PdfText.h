#pragma once
// Reading back what was printed to a PDF file, through the pdftotext tool.

#include <QString>
#include <QStringList>

namespace vexa::test {

// The text of the PDF file, pages separated by form feeds, laid out as printed.
QString PdfText(const QString& pdfPath);

// The number of pages of the PDF file.
int PdfPageCount(const QString& pdfPath);

// The left and right edges, in points, of the first printed word equal to
// `word`; both -1 if the word is not in the file.
struct WordBounds {
  double left = -1;
  double right = -1;
};
WordBounds PdfWordBounds(const QString& pdfPath, const QString& word);

// The names of the fonts the PDF file uses, as pdffonts lists them.
QStringList PdfFontNames(const QString& pdfPath);

}  // namespace vexa::test
