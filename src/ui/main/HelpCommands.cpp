// The Help menu of the main window: the release notes, News and About.
#include "engine/FileIO.h"
#include "engine/State.h"
#include "ui/main/AboutBox.h"
#include "ui/main/DialogCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/Dialogs.h"
#include "ui/reports/ReportRunner.h"

namespace vexa::ui {
namespace {

constexpr std::int8_t kReleaseNotesReport = -99;
constexpr const char* kReleaseNotes = "VEXAW95A.DOC";

}  // namespace

std::span<const DialogCommand> HelpDialogCommands() {
  static const std::vector<DialogCommand> rows = {
      {"mAbout", kNoSteps,
       Form([](State&, MainWindow& owner) { return std::make_unique<AboutBox>(&owner); },
            [](AboutBox& f, State&) { ShowAboutBox(f); })},
  };
  return rows;
}

void MainWindow::ConnectHelpMenu() {
  if (ReportIsBuilt(kReleaseNotesReport)) Connect("mNotes", &MainWindow::mNotesClick);
  Connect("mNews", [] {});
}

void MainWindow::mNotesClick() {
  // Something else under the name (a directory, a named pipe) is not
  // missing: it is refused as what it is.
  if (!RegularFileExists(state_.ProgramDir + kReleaseNotes)) {
    Beep();
    ShowError(QStringLiteral("Cannot find \"VEXAW95A.DOC\" file in the VEXA directory"), false, this);
    return;
  }
  RunReport(state_, *reports_, kReleaseNotesReport, this);
}

}  // namespace vexa::ui
