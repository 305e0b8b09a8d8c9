/*
 * Runs a ReportViewer on files in a temporary folder and checks what it shows, saves, prints and
 * reports in message boxes. The answers to the file, print and font dialogs are queued in a
 * DialogScript before the press or call that opens them, and the script then holds the requests
 * and boxes for the checks. Printing goes to a PDF in the same folder, which is read back for its
 * text, positions and font names. The tests at the end work on FixedPitchFontDialog itself, the
 * last of them through ChooseReportFont with a ModalDriver and no script.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <filesystem>

#include "engine/RunError.h"
#include "support/TempDir.h"
#include "ui/platform/Dialogs.h"
#include "ui/reports/FixedPitchFontDialog.h"
#include "ui/reports/ReportViewer.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/PdfText.h"

namespace vexa::ui {
namespace {

// The length comes from the view, so a std::string with a zero byte inside is taken whole, while a
// literal passed directly would end at its first zero.
std::vector<std::uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A fixed-pitch face other than `current`, or empty when only one is installed.
QString OtherFixedFace(const QFont& current) {
  // QFontInfo gives the family really in use after font matching, which may differ from the name
  // the font asks for.
  const QString currentFace = QFontInfo(current).family();
  for (const QString& face : FixedPitchFontDialog::FixedPitchFamilies())
    if (face != currentFace && IsFixedPitch(QFont(face))) return face;
  return {};
}

// The first installed family that is not fixed-pitch, or empty when there is none; the tests that
// need one skip themselves then.
QString ProportionalFace() {
  for (const QString& face : QFontDatabase::families())
    if (!IsFixedPitch(QFont(face))) return face;
  return {};
}

class ReportViewerForm : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("TEMP$REP.$$$",
              Bytes("Weekly Results\r\n==============\r\n\r\nabcdefghij klm\r\n\x93Q\x94 done\r\n"));
    // With a PDF file as its output the printer needs no device, and the tests can read the pages
    // back.
    viewer.Printer().setOutputFormat(QPrinter::PdfFormat);
    viewer.Printer().setOutputFileName(pdf);
  }
  QPlainTextEdit* Text() { return viewer.findChild<QPlainTextEdit*>("sfReportWindow"); }
  // A press of a button, through its connection as the user makes it.
  void Press(const char* name) { viewer.findChild<QPushButton*>(name)->click(); }
  void Select(int line, int column, int endLine, int endColumn) {
    QTextCursor cursor(Text()->document()->findBlockByNumber(line));
    // This moves the anchor together with the position and so fixes the start; the later move with
    // KeepAnchor leaves the anchor here and stretches the selection to the end.
    cursor.setPosition(cursor.block().position() + column);
    const QTextBlock end = Text()->document()->findBlockByNumber(endLine);
    cursor.setPosition(end.position() + endColumn, QTextCursor::KeepAnchor);
    Text()->setTextCursor(cursor);
  }

  // Must stay the first member: report and pdf take their paths from it while they are
  // initialised, and members are built in the order of declaration.
  test::TempDir dir;
  QString report = Q(dir.File("TEMP$REP.$$$"));
  QString pdf = Q(dir.File("print.pdf"));
  ReportViewer viewer;
  DialogScript script;
};

TEST_F(ReportViewerForm, FormHasItsControlsAndStartsInAFixedPitchNinePointFont) {
  EXPECT_EQ(viewer.windowTitle(), "Report");
  EXPECT_EQ(viewer.size(), QSize(621, 397));
  ASSERT_NE(Text(), nullptr);
  EXPECT_TRUE(Text()->isReadOnly());
  EXPECT_EQ(Text()->lineWrapMode(), QPlainTextEdit::NoWrap);
  const struct {
    const char* name;
    const char* text;
    const char* hint;
  } buttons[] = {
      {"OKBtn", "OK", ""},
      {"sfFont", "&Font", "Select a Font for the Report"},
      {"sfPrintFile", "&Print", "Print this Report to the Printer"},
      {"sfSaveFile", "&Save", "Save the Report to an ASCII text file"},
  };
  for (const auto& b : buttons) {
    auto* button = viewer.findChild<QPushButton*>(b.name);
    // Fatal, because the lines below use the pointer; the name tells which round of the loop
    // failed.
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.text);
    EXPECT_EQ(button->statusTip(), b.hint);
  }
  // isHidden() asks about the button's own state. isVisible() would not do here, as it is also
  // false for an ordinary button whose window is not on screen.
  EXPECT_TRUE(viewer.findChild<QPushButton*>("CancelBtn")->isHidden());
  EXPECT_TRUE(viewer.findChild<QPushButton*>("HelpBtn")->isHidden());

  const QFont font = viewer.ViewerFont().font;
  EXPECT_TRUE(IsFixedPitch(font));
  EXPECT_EQ(font.pointSize(), 9);
  EXPECT_EQ(viewer.ViewerFont().color, QColor(Qt::black));
  EXPECT_EQ(Text()->font(), font);
}

TEST_F(ReportViewerForm, ShowsTheWholeFileDecodedFromCodePage1252) {
  viewer.LoadFile(report);
  // The line end that closes the file adds no sixth, empty line, while the empty line in the
  // middle is kept.
  EXPECT_EQ(viewer.Lines(), QStringList({"Weekly Results", "==============", "", "abcdefghij klm",
                                         QStringLiteral("\u201CQ\u201D done")}));
  EXPECT_EQ(Text()->toPlainText(), viewer.Lines().join('\n'));
  viewer.ReleaseText();
  EXPECT_TRUE(Text()->toPlainText().isEmpty());
}

TEST_F(ReportViewerForm, AFileThatCannotBeReadIsAnErrorAndShowsNothing) {
  // A good load comes first, so that the empty lines and text checked below show that the failed
  // load cleared the earlier report.
  viewer.LoadFile(report);
  EXPECT_THROW(viewer.LoadFile(Q(dir.File("PRESEAS.F95"))), RunError);
  EXPECT_TRUE(viewer.Lines().isEmpty());
  EXPECT_TRUE(Text()->toPlainText().isEmpty());
}

TEST_F(ReportViewerForm, SavesTheShownFileAndSaysSo) {
  // This source ends its lines with a bare LF, but the saved copy is expected with CR LF: line
  // ends are written anew and not copied from the source.
  dir.Write("PRESEAS.F95", Bytes("Preseason\nWeek 1\n"));
  viewer.LoadFile(Q(dir.File("PRESEAS.F95")));
  const QString target = Q(dir.File("copy.txt"));
  script.QueueFileName(target);
  Press("sfSaveFile");
  // The preseason schedule is saved, not the last report.
  EXPECT_EQ(dir.Read("copy.txt"), Bytes("Preseason\r\nWeek 1\r\n"));
  ASSERT_EQ(script.fileDialogs.size(), 1u);
  EXPECT_TRUE(script.fileDialogs[0].save);
  EXPECT_EQ(script.fileDialogs[0].request.defaultExtension, "txt");
  EXPECT_EQ(script.fileDialogs[0].request.filter, "Text File (*.TXT)|*.TXT");
  // The viewer asks for a dialog that does not itself question the user about replacing an
  // existing file.
  EXPECT_FALSE(script.fileDialogs[0].request.promptOverwrite);
  EXPECT_EQ(script.BoxTexts(), QStringList({target + " was saved."}));
}

// Every copy of the program run from one folder writes its reports into the
// same TEMP$REP.$$$: Save writes the report on view, byte for byte, even
// after another copy has written over the file.
TEST_F(ReportViewerForm, SavesTheReportShownAfterItsFileIsWrittenOver) {
  std::string shown;
  // Takes in every byte value but the two line-end characters. Among them are zero and values such
  // as 0x81 and 0x9D, which have no character in code page 1252, so a save that encoded the
  // displayed text again could lose them.
  for (int b = 0; b < 256; ++b) {
    if (b == '\r' || b == '\n') continue;
    shown += static_cast<char>(b);
    // Breaks after 31, 63 and so on up to 255, which gives eight lines.
    if (b % 32 == 31) shown += "\r\n";
  }
  // The text already ends with a line end after 255, so this one makes a ninth, empty line that
  // the save must keep.
  shown += "\r\n";
  dir.Write("TEMP$REP.$$$", Bytes(shown));
  viewer.LoadFile(report);
  const auto other = Bytes("Another copy's report\r\n");
  dir.Write("TEMP$REP.$$$", other);

  const QString target = Q(dir.File("saved.txt"));
  script.QueueFileName(target);
  Press("sfSaveFile");
  EXPECT_EQ(script.BoxTexts(), QStringList({target + " was saved."}));
  EXPECT_EQ(dir.Read("saved.txt"), Bytes(shown));
  // Saving to another name must leave the source file alone, with the other copy's text in it.
  EXPECT_EQ(dir.Read("TEMP$REP.$$$"), other);

  // Saving onto the shown file is still refused, whatever it now holds.
  script.QueueFileName(report);
  Press("sfSaveFile");
  EXPECT_EQ(dir.Read("TEMP$REP.$$$"), other);
  // The box of the first save is still in the list, so the refusal is the last entry.
  EXPECT_EQ(script.BoxTexts().back(), "File access denied.");
}

TEST_F(ReportViewerForm, SavingOntoTheShownFileIsRefusedAndTheFileSurvives) {
  viewer.LoadFile(report);
  // Read before the save, so that the comparison covers the file's bytes and not just its
  // presence.
  const auto before = dir.Read("TEMP$REP.$$$");
  script.QueueFileName(report);
  Press("sfSaveFile");
  EXPECT_EQ(dir.Read("TEMP$REP.$$$"), before);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(script.boxes[0].text, "File access denied.");
  EXPECT_EQ(script.beeps, 1);
}

TEST_F(ReportViewerForm, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  viewer.LoadFile(report);
  // Something that is no file stands in the way of the copy.
  std::filesystem::create_directory(dir.File("copy.txt"));
  script.QueueFileName(Q(dir.File("copy.txt")));
  Press("sfSaveFile");
  // The directory is still there and nothing was put into it, not even a temporary file.
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("copy.txt")));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(script.boxes[0].text, "copy.txt is a directory, not a file.");
  EXPECT_EQ(script.beeps, 1);
}

TEST_F(ReportViewerForm, CancelledSaveWritesNothing) {
  viewer.LoadFile(report);
  // An empty optional plays the user who cancels the dialog. There is no target to look at
  // afterwards, so the sign is that neither "was saved" nor an error appears.
  script.QueueFileName(std::nullopt);
  Press("sfSaveFile");
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(ReportViewerForm, PrintsEveryLineWhenNothingIsSelected) {
  viewer.LoadFile(report);
  script.QueuePrint(PrintRange::All);
  Press("sfPrintFile");
  ASSERT_EQ(script.printDialogs.size(), 1u);
  // Nothing is selected in the window, so the print dialog must not offer the selection as a
  // range.
  EXPECT_FALSE(script.printDialogs[0].selectionAvailable);
  const QStringList printed = test::PdfText(pdf).split('\n');
  // Guards the indexes below. It asks for at least five lines, as text read from a PDF may end
  // with more; the empty report line still takes its row, so the letters are at index 3.
  ASSERT_GE(printed.size(), 5);
  EXPECT_EQ(printed[0].trimmed(), "Weekly Results");
  EXPECT_EQ(printed[3].trimmed(), "abcdefghij klm");
  EXPECT_EQ(printed[4].trimmed(), QStringLiteral("\u201CQ\u201D done"));
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(ReportViewerForm, PrintsTheSelectionInItsColumns) {
  viewer.LoadFile(report);
  script.QueuePrint(PrintRange::All);
  Press("sfPrintFile");
  // Measured now because the next print writes over the same PDF. This is where the word stands
  // when the whole line is printed, to compare with the selected part.
  const test::WordBounds whole = test::PdfWordBounds(pdf, "abcdefghij");

  Select(3, 4, 4, 3);  // from the fifth character of "abcdefghij klm" to "“Q”"
  ASSERT_EQ(viewer.Selection(), (TextRange{3, 4, 4, 3}));
  script.QueuePrint(PrintRange::Selection);
  Press("sfPrintFile");
  // The script has recorded both presses, so the dialog for the selection is entry 1.
  ASSERT_EQ(script.printDialogs.size(), 2u);
  EXPECT_TRUE(script.printDialogs[1].selectionAvailable);
  const QStringList printed = test::PdfText(pdf).split('\n');
  ASSERT_GE(printed.size(), 2);
  EXPECT_EQ(printed[0].trimmed(), "efghij klm");
  EXPECT_EQ(printed[1].trimmed(), QStringLiteral("\u201CQ\u201D"));
  EXPECT_FALSE(test::PdfText(pdf).contains("Weekly"));
  // Four blanks stand in front of the selected text.
  const test::WordBounds selected = test::PdfWordBounds(pdf, "efghij");
  // In a fixed-pitch font the ten letters of "abcdefghij" are equally wide, so a tenth of the word
  // is one column.
  const double charWidth = (whole.right - whole.left) / 10;
  // If a column were 5 points wide and the whole word began at 50, "efghij" should begin at 70,
  // give or take 2.5. Half a column of tolerance lets rounding pass but not a shift by one column.
  EXPECT_NEAR(selected.left - whole.left, 4 * charWidth, charWidth / 2);
}

TEST_F(ReportViewerForm, CancelledPrintPrintsNothing) {
  viewer.LoadFile(report);
  script.QueuePrint(std::nullopt);
  Press("sfPrintFile");
  // The folder is new for this test and nothing was printed before, so a file here could only come
  // from the cancelled print.
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ReportViewerForm, ChosenFontLastsForTheNextReportAndThePrinter) {
  // The face must differ from the present one, or a viewer that ignored the choice would pass as
  // well.
  const QString face = OtherFixedFace(viewer.ViewerFont().font);
  if (face.isEmpty()) GTEST_SKIP() << "only one fixed-pitch face installed";
  QFont chosen(face, 14);
  chosen.setBold(true);
  chosen.setUnderline(true);
  script.QueueReportFont(ReportFont{chosen, Qt::darkBlue});
  viewer.sfFontClick();
  EXPECT_EQ(viewer.ViewerFont().font, chosen);
  EXPECT_EQ(viewer.ViewerFont().color, QColor(Qt::darkBlue));

  // Releasing the text and loading again stands for closing one report and opening the next; the
  // font must outlive both.
  viewer.ReleaseText();
  viewer.LoadFile(report);  // the next report
  EXPECT_EQ(Text()->font(), chosen);
  EXPECT_EQ(Text()->palette().color(QPalette::Text), QColor(Qt::darkBlue));

  script.QueuePrint(PrintRange::All);
  Press("sfPrintFile");
  // Font names in a PDF have no blanks and may carry a prefix or a style suffix. The family is
  // therefore compared without its blanks, "Courier New" as "CourierNew", and looked for inside
  // the names.
  const QString printedFace = test::PdfFontNames(pdf).join(' ');
  EXPECT_TRUE(printedFace.contains(QString(QFontInfo(chosen).family()).remove(' ')))
      << printedFace.toStdString();
}

TEST_F(ReportViewerForm, FaceThatIsNotFixedPitchKeepsTheViewersFace) {
  const QString face = ProportionalFace();
  if (face.isEmpty()) GTEST_SKIP() << "no proportional face installed";
  const QFont before = viewer.ViewerFont().font;
  QFont chosen(face, 12);
  chosen.setItalic(true);
  script.QueueReportFont(ReportFont{chosen, Qt::red});
  viewer.sfFontClick();
  const QFont after = viewer.ViewerFont().font;
  // Just the face is turned down: the size, the italic style and the colour of the same choice are
  // taken over.
  EXPECT_EQ(after.family(), before.family());
  EXPECT_EQ(after.pointSize(), 12);
  EXPECT_TRUE(after.italic());
  EXPECT_EQ(viewer.ViewerFont().color, QColor(Qt::red));
  EXPECT_TRUE(IsFixedPitch(after));
}

TEST_F(ReportViewerForm, FontDialogReopensOnItsOwnLastChoice) {
  const QString face = ProportionalFace();
  if (face.isEmpty()) GTEST_SKIP() << "no proportional face installed";
  const ReportFont first{QFont(face, 11), Qt::green};
  // Two answers wait in the queue, a choice for the first click and a cancel for the second.
  script.QueueReportFont(first);
  script.QueueReportFont(std::nullopt);
  viewer.sfFontClick();
  const ReportFont shown = viewer.ViewerFont();
  viewer.sfFontClick();  // cancelled: the viewer keeps its font
  ASSERT_EQ(script.reportFontDialogs.size(), 2u);
  EXPECT_NE(script.reportFontDialogs[0].font.family(), viewer.ViewerFont().font.family());
  // The proportional face was refused by the viewer, so the dialog's last choice and the viewer's
  // font now differ, and this comparison can tell which of them the dialog reopened on.
  EXPECT_EQ(script.reportFontDialogs[1], first);  // not the viewer's current font
  EXPECT_EQ(viewer.ViewerFont(), shown);
}

TEST(FixedPitchFontDialog, ListsFixedPitchFacesAndKeepsEveryAttribute) {
  FixedPitchFontDialog dialog;
  const auto* faces = dialog.findChild<QComboBox*>("FontFace");
  ASSERT_NE(faces, nullptr);
  ASSERT_GT(faces->count(), 0);
  // Asks Qt's font database directly, so the list is not judged by the program's own IsFixedPitch.
  for (int i = 0; i < faces->count(); ++i) EXPECT_TRUE(QFontDatabase::isFixedPitch(faces->itemText(i)));

  QFont font(faces->itemText(0), 13);
  font.setBold(true);
  font.setItalic(true);
  font.setStrikeOut(true);
  font.setUnderline(true);
  // What SetChoice puts in, Choice must give back unchanged. The last colour is none of Qt's
  // predefined ones, so it shows that the exact value is kept.
  for (const QColor& color : {QColor(Qt::black), QColor(0x80, 0, 0), QColor(1, 2, 3)}) {
    dialog.SetChoice({font, color});
    const ReportFont choice = dialog.Choice();
    EXPECT_EQ(choice.font.family(), font.family());
    EXPECT_EQ(choice.font.pointSize(), 13);
    EXPECT_TRUE(choice.font.bold() && choice.font.italic() && choice.font.strikeOut() &&
                choice.font.underline());
    EXPECT_EQ(choice.color, color);
  }
  // A face outside the list is still shown by name.
  dialog.SetChoice({QFont("System", 10), Qt::black});
  EXPECT_EQ(dialog.Choice().font.family(), "System");
}

}  // namespace
}  // namespace vexa::ui

namespace vexa::ui {
namespace {

TEST(FixedPitchFontDialog, RunsAsTheViewersFontDialogWithoutAScript) {
  test::ModalDriver modal;
  // value(0) yields an empty name instead of failing when the list of faces is empty.
  QFont initial(FixedPitchFontDialog::FixedPitchFamilies().value(0), 10);
  // Set up before the call below, since ChooseReportFont returns only when its dialog has been
  // closed. The action changes the controls first and the dialog is accepted after it.
  modal.ThenAccept([](QDialog& d) {
    d.findChild<QComboBox*>("FontColor")->setCurrentText("Red");
    d.findChild<QCheckBox*>("FontUnderline")->setChecked(true);
  });
  const std::optional<ReportFont> chosen = ChooseReportFont({initial, Qt::black});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->font.family(), initial.family());
  EXPECT_EQ(chosen->font.pointSize(), 10);
  EXPECT_TRUE(chosen->font.underline());
  EXPECT_EQ(chosen->color, QColor(Qt::red));

  modal.Reject();
  EXPECT_EQ(ChooseReportFont({initial, Qt::black}), std::nullopt);
  // Both calls opened the same dialog, the accepted one and the rejected one, and no other.
  EXPECT_EQ(modal.seen, QStringList({"FontDialog", "FontDialog"}));
  EXPECT_EQ(modal.unexpected, 0);
}

}  // namespace
}  // namespace vexa::ui
