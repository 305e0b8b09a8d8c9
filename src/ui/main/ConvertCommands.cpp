// The File menu's commands that bring league data in from other files or out
// to them: the conversion of a previous-season league file and the hidden
// ASCII import and export of the league's identity data.
#include <QFile>

#include "engine/AsciiLeague.h"
#include "engine/Convert1994.h"
#include "engine/State.h"
#include "ui/main/ConvertLeagueDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/QtHost.h"

namespace vexa::ui {

void MainWindow::ConnectConversion() {
  Connect("mFileConvert1994", &MainWindow::mFileConvert1994Click);
  Connect("mImportASCII", &MainWindow::mImportASCIIClick);
  Connect("mExportASCII", &MainWindow::mExportASCIIClick);
}

// The conversion writes into the league in memory; nothing reaches the disk
// before the commissioner saves, so there is no save question first.
void MainWindow::mFileConvert1994Click() {
  auto chosen = GetOpenFileName({QStringLiteral("Convert 1994 VEXA League File"),
                                 QStringLiteral("FFL"),
                                 QStringLiteral("1994 League Files (*.FFL)|*.FFL"),
                                 {},
                                 false},
                                this);
  if (!chosen) return;
  bool importDraftOrder = false;
  bool importKeepersAndPicks = false;
  {
    ConvertLeagueDialog form(this);
    if (!ConfirmConvert1994(form, *chosen, importDraftOrder, importKeepersAndPicks)) return;
  }
  // Also after a refused or failed file: the menus follow the league as it
  // now stands.
  try {
    BusyCursor busy(ScreenHost());
    ConvertLeague1994(state_, QFile::encodeName(*chosen).toStdString(), importDraftOrder,
                      importKeepersAndPicks);
  } catch (...) {
    UpdateMenus();
    throw;
  }
  UpdateMenus();
}

void MainWindow::mImportASCIIClick() {
  if (!AskYesNo(QStringLiteral("Are you Sure? Current Info will be Overwritten"), this)) return;
  ImportAscii(state_);
  UpdateMenus();
}

void MainWindow::mExportASCIIClick() {
  ExportAscii(state_);
  ShowNotice(QStringLiteral("ASCII file was created"), this);
}

}  // namespace vexa::ui
