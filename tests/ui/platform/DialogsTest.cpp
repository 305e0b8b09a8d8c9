/*
 * Checks the dialog functions mostly without opening a window: while a DialogScript exists, boxes,
 * beeps and dialogs are recorded in it and answers come from its queues. Questions with no queued
 * answer fall back to a default and are counted. Other tests cover how errors become boxes, how
 * the busy pointer is restored, and the real message box, which is built but not run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <memory>

#include "engine/RunError.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/QtHost.h"

namespace vexa::ui {
namespace {

TEST(Dialogs, QuestionsTakeQueuedAnswersAndRecordTheBox) {
  DialogScript script;
  // Answers are taken in the order queued, one for each question, whichever function asks.
  script.QueueAnswer(Answer::No);
  script.QueueAnswer(Answer::Yes);
  script.QueueAnswer(Answer::Ignore);
  EXPECT_EQ(AskYesNoCancel(QStringLiteral("Save League before Exiting?")), Answer::No);
  EXPECT_TRUE(AskYesNo(QStringLiteral("Sure?")));
  EXPECT_EQ(AskRetryIgnore(QStringLiteral("Full")), Answer::Ignore);
  ASSERT_EQ(script.boxes.size(), 3u);
  const ShownBox& first = script.boxes[0];
  EXPECT_EQ(first.kind, BoxKind::Confirmation);
  EXPECT_EQ(first.caption, QStringLiteral("VEXA for Windows"));
  EXPECT_EQ(first.buttons, (std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel}));
  EXPECT_EQ(script.boxes[2].kind, BoxKind::Warning);
  EXPECT_EQ(script.unanswered, 0);
}

TEST(Dialogs, UnansweredQuestionsTakeTheirEscapeAnswer) {
  DialogScript script;
  // The fallbacks are Cancel, No and Retry, and no name for a file dialog. Each of the four calls
  // adds one to unanswered.
  EXPECT_EQ(AskYesNoCancel(QStringLiteral("a")), Answer::Cancel);
  EXPECT_FALSE(AskYesNo(QStringLiteral("b")));
  EXPECT_EQ(AskRetryIgnore(QStringLiteral("c")), Answer::Retry);
  EXPECT_EQ(GetOpenFileName({}), std::nullopt);
  EXPECT_EQ(script.unanswered, 4);
  // A box with only OK needs no answer and leaves the queue alone.
  script.QueueAnswer(Answer::Yes);
  ShowNotice(QStringLiteral("To be Developed"));
  EXPECT_EQ(script.answers.size(), 1u);
  EXPECT_EQ(script.unanswered, 4);
}

TEST(Dialogs, RunErrorBoxAddsAPeriodAndBeepsOnlyForFileErrors) {
  DialogScript script;
  ShowRunError(RunError(RunErrorKind::FileNotFound));
  EXPECT_EQ(script.beeps, 1);
  // A range error is not a file error, so the count stays at 1.
  ShowRunError(RunError(RunErrorKind::RangeCheck));
  EXPECT_EQ(script.beeps, 1);
  EXPECT_EQ(script.BoxTexts(), (QStringList{"File not found.", "Range check error."}));
  for (const auto& box : script.boxes) {
    EXPECT_EQ(box.kind, BoxKind::Error);
    EXPECT_EQ(box.caption, QStringLiteral("VEXA for Windows"));
  }
}

TEST(Dialogs, RunCommandShowsTheErrorAndRestoresThePointer) {
  DialogScript script;
  // The result tells whether the command ran to its end. The command leaves the hourglass on when
  // it throws, so the checks below show that RunCommand itself puts the pointer back.
  bool ran = RunCommand([] {
    SetBusyCursor(true);
    throw RunError(RunErrorKind::ReadBeyondEndOfFile);
  });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(script.BoxTexts(), QStringList{"Read beyond end of file."});
  EXPECT_EQ(script.beeps, 1);

  // at(3) on an empty string throws std::out_of_range, which shows that standard exceptions are
  // handled as well as RunError. The empty command after it adds no box, so the total stays at
  // two.
  EXPECT_FALSE(RunCommand([] { (void)std::string().at(3); }));
  EXPECT_EQ(script.boxes.back().text, QStringLiteral("Range check error."));
  EXPECT_TRUE(RunCommand([] {}));
  EXPECT_EQ(script.boxes.size(), 2u);
}

TEST(Dialogs, BusyCursorIsRestoredWhenLeftByAnError) {
  try {
    // Destroyed while the exception unwinds, before the handler is entered, so the pointer is
    // already back when the checks run.
    BusyCursor busy(ScreenHost());
    EXPECT_TRUE(IsBusyCursor());
    SetBusyCursor(true);  // twice: still one override to undo
    throw RunError(RunErrorKind::DiskFull);
  } catch (const RunError&) {
  }
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Dialogs, FileDialogsRecordTheirSpecAndReturnTheQueuedName) {
  DialogScript script;
  // Open and save dialogs share this queue, and nullopt stands for a cancelled dialog.
  script.QueueFileName(QStringLiteral("/tmp/LEAGUE.FL5"));
  script.QueueFileName(std::nullopt);
  script.QueueFileName(QStringLiteral("/tmp/dir.x/LEAGUE"));
  script.QueueFileName(QStringLiteral("/tmp/LEAGUE.TXT"));
  FileDialogRequest request{"Save VEXA League File", "FL5", "League Files (*.FL5)|*.FL5", {}, true};
  EXPECT_EQ(GetSaveFileName(request), QStringLiteral("/tmp/LEAGUE.FL5"));
  EXPECT_EQ(GetOpenFileName(request), std::nullopt);
  // The dot in "dir.x" belongs to the directory, so the name has no extension and gets the default
  // FL5. The next name already has TXT and keeps it.
  EXPECT_EQ(GetSaveFileName(request), QStringLiteral("/tmp/dir.x/LEAGUE.FL5"));
  EXPECT_EQ(GetSaveFileName(request), QStringLiteral("/tmp/LEAGUE.TXT"));
  ASSERT_EQ(script.fileDialogs.size(), 4u);
  EXPECT_TRUE(script.fileDialogs[0].save);
  EXPECT_FALSE(script.fileDialogs[1].save);
  EXPECT_EQ(script.fileDialogs[0].request.title, QStringLiteral("Save VEXA League File"));
  EXPECT_EQ(script.unanswered, 0);
}

TEST(Dialogs, FilterTakesQtForm) {
  // The description already ends in its pattern, so the pattern is not added again.
  EXPECT_EQ(ToQtFilter(QStringLiteral("League Files (*.FL5)|*.FL5")), QStringLiteral("League Files (*.FL5)"));
  // Here the patterns are added: each pair becomes "Text (*.TXT)", semicolons between patterns
  // turn into spaces, and the pairs are joined by ";;".
  EXPECT_EQ(ToQtFilter(QStringLiteral("Text|*.TXT|All|*.TXT;*.DOC")),
            QStringLiteral("Text (*.TXT);;All (*.TXT *.DOC)"));
}

TEST(Dialogs, PrintAndFontDialogsAnswerFromTheScript) {
  DialogScript script;
  script.QueuePrint(PrintRange::Selection);
  script.QueuePrint(PrintRange::Selection);
  QFont chosen(QStringLiteral("Courier New"), 12);
  script.QueueFont(chosen);
  script.QueueFont(std::nullopt);
  QPrinter printer;
  EXPECT_EQ(RunPrintDialog(printer, true), PrintRange::Selection);
  // Selection cannot be chosen where none was offered.
  EXPECT_EQ(RunPrintDialog(printer, false), PrintRange::All);
  QFont initial(QStringLiteral("System"));
  EXPECT_EQ(ChooseFont(initial, true), chosen);
  // The queued nullopt acts as a cancelled dialog, which is not the same as getting the initial
  // font back.
  EXPECT_EQ(ChooseFont(initial, true), std::nullopt);
  EXPECT_EQ(script.printDialogs.size(), 2u);
  ASSERT_EQ(script.fontDialogs.size(), 2u);
  EXPECT_TRUE(script.fontDialogs[0].fixedPitchOnly);
  EXPECT_EQ(script.fontDialogs[0].initial.family(), QStringLiteral("System"));
}

TEST(Dialogs, RealBoxCarriesCaptionIconAndButtons) {
  // The box has no parent, so the caller owns it and the unique_ptr deletes it. It is never run,
  // so the test needs no script and does not wait for a user.
  std::unique_ptr<QMessageBox> box(BuildMessageBox(
      BoxKind::Error, ApplicationTitle(), QStringLiteral("Disk full."), {Answer::Ok}, Answer::Ok, nullptr));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("VEXA for Windows"));
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->text(), QStringLiteral("Disk full."));
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);

  box.reset(BuildMessageBox(BoxKind::Confirmation, ApplicationTitle(), QStringLiteral("?"),
                            {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Cancel, nullptr));
  EXPECT_EQ(box->icon(), QMessageBox::Question);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // The answer passed after the button list becomes the button that Escape presses.
  EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
}

TEST(QtHost, ShowsEngineMessagesThroughTheFacade) {
  DialogScript script;
  QtHost host;
  host.Beep();
  host.Error("File is Missing: /x/NFLINFO.F95");
  host.Notice("Fatal Error during Initialization... Shutting Down");
  // The engine's text is in Windows-1252: byte 0xE9 must arrive as U+00E9 and byte 0x80 as the
  // euro sign. The space after \xe9 also ends the hex escape.
  host.Information("caf\xe9 \x80");
  host.SetBusyCursor(true);
  EXPECT_TRUE(IsBusyCursor());
  host.SetBusyCursor(false);
  // Only the direct Beep call counts: the host's Error adds no beep of its own.
  EXPECT_EQ(script.beeps, 1);
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(script.boxes[0].text, QStringLiteral("File is Missing: /x/NFLINFO.F95"));
  EXPECT_EQ(script.boxes[1].kind, BoxKind::Notice);
  EXPECT_EQ(script.boxes[2].kind, BoxKind::Information);
  EXPECT_EQ(script.boxes[2].text, QStringLiteral("caf\u00E9 \u20AC"));
}

}  // namespace
}  // namespace vexa::ui
