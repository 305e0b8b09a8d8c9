/*
 * Checks the two steps that turn report text into paper: LinesToPrint picks and shapes the lines,
 * and PrintTextLines draws them on a printer. The first is tested on plain string lists. For the
 * second, the printer writes a PDF into a temporary directory, which is then read back as text,
 * page counts and word positions. Each print replaces the PDF of the one before, so results have
 * to be read before printing again.
 */
#include <gtest/gtest.h>

#include <QPrinter>

#include "engine/RunError.h"
#include "support/TempDir.h"
#include "ui/reports/ReportPrinting.h"
#include "ui/support/PdfText.h"

namespace vexa::ui {
namespace {

const QStringList kText = {"Line one", "abcdefghij", "", "0123456789", "last"};

// A range is first line, first column, last line, last column, all counted from zero, with the end
// column left out: {1, 4, 1, 8} on "abcdefghij" selects "efgh".
struct SelectionCase {
  const char* name;
  TextRange range;
  QStringList expected;
};

TEST(LinesToPrint, AllLinesWithoutSelection) {
  EXPECT_EQ(LinesToPrint(kText, std::nullopt), kText);
}

// Blanks stand in for the unselected start of the first line, so the text keeps its column on
// paper. An end at column 0 still gives a last, empty line.
TEST(LinesToPrint, SelectionKeepsColumnsAndEndsAtItsEnd) {
  const SelectionCase cases[] = {
      {"within one line, from the fifth character", {1, 4, 1, 8}, {"    efgh"}},
      {"from the fifth character to the end of the line", {1, 4, 1, 10}, {"    efghij"}},
      {"over three lines", {1, 2, 3, 5}, {"  cdefghij", "", "01234"}},
      {"ending at the start of a line", {0, 5, 1, 0}, {"     one", ""}},
      {"whole text", {0, 0, 4, 4}, kText},
      {"end column past the line's end", {4, 1, 4, 99}, {" ast"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesToPrint(kText, c.range), c.expected) << c.name;
}

TEST(LinesToPrint, CutsEveryLineAt1023Characters) {
  const QString longLine(1500, QLatin1Char('x'));
  const QStringList all = LinesToPrint({longLine, "short"}, std::nullopt);
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].size(), 1023);
  EXPECT_EQ(all[1], "short");
  // The blanks in front of a selection count toward the limit as well.
  const QStringList selected = LinesToPrint({longLine}, TextRange{0, 1000, 0, 1400});
  ASSERT_EQ(selected.size(), 1);
  // The selection covers 400 characters behind 1000 blanks. The limit leaves room for 1023 - 1000
  // = 23 of them.
  EXPECT_EQ(selected[0], QString(1000, QLatin1Char(' ')) + QString(23, QLatin1Char('x')));
}

class PrintToPdf : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Uses dir, so it has to be declared after it.
  QString pdf = QString::fromStdString(dir.File("out.pdf"));
  QPrinter printer{QPrinter::HighResolution};
  // A fixed-pitch font, as the column test works out positions from one character width.
  QFont font{"Courier New", 9};

  void SetUp() override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
};

TEST_F(PrintToPdf, PrintsEveryLineInOrder) {
  PrintTextLines(printer, font, Qt::black, kText);
  const QStringList printed = test::PdfText(pdf).split('\n');
  // The extracted text may have further lines after the last one printed, hence at least five.
  ASSERT_GE(printed.size(), 5);
  EXPECT_EQ(printed[0].trimmed(), "Line one");
  EXPECT_EQ(printed[1].trimmed(), "abcdefghij");
  EXPECT_EQ(printed[2].trimmed(), "");
  EXPECT_EQ(printed[3].trimmed(), "0123456789");
  EXPECT_EQ(printed[4].trimmed(), "last");
  EXPECT_EQ(test::PdfPageCount(pdf), 1);
}

TEST_F(PrintToPdf, SelectedTextKeepsItsColumn) {
  PrintTextLines(printer, font, Qt::black, {"abcdefgh"});
  const test::WordBounds line = test::PdfWordBounds(pdf, "abcdefgh");
  // This overwrites the PDF, so the bounds of the full line had to be read first.
  PrintTextLines(printer, font, Qt::black, LinesToPrint({"abcdefgh"}, TextRange{0, 4, 0, 8}));
  const test::WordBounds word = test::PdfWordBounds(pdf, "efgh");
  ASSERT_GE(line.left, 0);
  ASSERT_GE(word.left, 0);
  const double charWidth = (line.right - line.left) / 8;
  // "efgh" begins at column 4, so it must start four character widths to the right, give or take
  // half a character.
  EXPECT_NEAR(word.left - line.left, 4 * charWidth, charWidth / 2);
}

TEST_F(PrintToPdf, StartsANewPageWhenOneIsFull) {
  QStringList many;
  for (int i = 1; i <= 200; ++i) many.append(QStringLiteral("row %1").arg(i));
  PrintTextLines(printer, font, Qt::black, many);
  const QString text = test::PdfText(pdf);
  EXPECT_GT(test::PdfPageCount(pdf), 1);
  // The line break keeps "row 1" from also matching "row 10" or "row 100".
  EXPECT_TRUE(text.contains("row 1\n"));
  EXPECT_TRUE(text.contains("row 200"));
  // Every line is printed once: no line is lost at a page break.
  for (int i = 1; i <= 200; ++i) EXPECT_EQ(text.count(QStringLiteral("row %1\n").arg(i)), 1) << i;
}

TEST_F(PrintToPdf, MakesTheCopiesTheDialogAskedFor) {
  printer.setCopyCount(2);
  QStringList many;
  for (int i = 1; i <= 150; ++i) many.append(QStringLiteral("row %1").arg(i));
  printer.setCollateCopies(true);
  PrintTextLines(printer, font, Qt::black, many);
  const int pagesPerCopy = test::PdfPageCount(pdf) / 2;
  ASSERT_GE(pagesPerCopy, 2);
  // A form feed separates the pages in the extracted text. With two pages per copy, collated
  // output runs 1, 2, 1, 2 and uncollated output 1, 1, 2, 2.
  const QStringList collated = test::PdfText(pdf).split('\f');
  EXPECT_TRUE(collated[0].contains("row 1\n"));
  EXPECT_TRUE(collated[1].contains("row 150"));  // second page of the first copy
  EXPECT_TRUE(collated[pagesPerCopy].contains("row 1\n"));

  printer.setCollateCopies(false);
  PrintTextLines(printer, font, Qt::black, many);
  const QStringList uncollated = test::PdfText(pdf).split('\f');
  EXPECT_TRUE(uncollated[0].contains("row 1\n"));
  EXPECT_TRUE(uncollated[1].contains("row 1\n"));  // the first page twice
}

TEST_F(PrintToPdf, AnUnwritablePrinterIsAnError) {
  // The directories in this path do not exist, so the file cannot be created.
  printer.setOutputFileName(QString::fromStdString(dir.File("no/such/dir/out.pdf")));
  EXPECT_THROW(PrintTextLines(printer, font, Qt::black, kText), RunError);
}

}  // namespace
}  // namespace vexa::ui
