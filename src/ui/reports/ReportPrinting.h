#pragma once
// Printing the report viewer's text: which lines go to the printer, and the
// printing itself, one printed line per text line.

#include <QColor>
#include <QFont>
#include <QStringList>
#include <optional>

class QPrinter;

namespace vexa::ui {

// A selected stretch of text, from (startLine, startColumn) up to but not
// including (endLine, endColumn); lines and columns count from 0.
struct TextRange {
  int startLine = 0;
  int startColumn = 0;
  int endLine = 0;
  int endColumn = 0;
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The longest line the printer is given; the rest of a longer line is dropped.
inline constexpr int kMaxPrintedLineLength = 1023;

// The lines to print: every line, or with a selection the lines from its first
// to its last, the first with the characters before the selection replaced by
// blanks (so the selected text keeps its column) and the last ending where the
// selection ends. Each line is cut at kMaxPrintedLineLength characters.
QStringList LinesToPrint(const QStringList& lines, const std::optional<TextRange>& selection);

// Prints the lines on the printer in the font and colour given, one printed
// line per text line from the top of the printable area, a new page whenever
// a page is full; nothing of our own (no header, footer, page number or
// margin). Copies and collation that the printer cannot make itself are made
// here. The job is closed on every path; a printer that cannot start the job
// or fails while printing is a run-time error.
void PrintTextLines(QPrinter& printer, const QFont& font, const QColor& color, const QStringList& lines);

}  // namespace vexa::ui
