// The File menu of the main window, with the save questions and the closing
// of the window.
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <utility>

#include "engine/FileIO.h"
#include "engine/LeagueFiles.h"
#include "engine/SaveAsTarget.h"
#include "engine/State.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"

namespace vexa::ui {
namespace {

const char* const kLeagueFilter = "League Files (*.FL5)|*.FL5";

// League file names are paths of the file system, not code-page text.
std::string ToPath(const QString& name) {
  return QFile::encodeName(name).toStdString();
}
QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

bool HasLeagueExtension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  return QString::fromStdString(path.substr(dot + 1)).compare(QLatin1String("FL5"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void MainWindow::ConnectFileMenu() {
  Connect("mFileNew", &MainWindow::mFileNewClick);
  Connect("mFileOpen", &MainWindow::mFileOpenClick, SpeedButton4_);
  Connect("mFileSave", &MainWindow::mFileSaveClick, SpeedButton3_);
  Connect("mFileSaveAs", &MainWindow::mFileSaveAsClick);
  Connect("mFileUpdate", &MainWindow::mFileUpdateClick);
  Connect("mFileDefaults", &MainWindow::mFileDefaultsClick);
  Connect("mExit", &MainWindow::mExitClick);
}

bool MainWindow::SaveQuestion(const char* question) {
  const State& s = state_;
  const bool exists = s.LeagueOpen || s.NewLeague;
  const bool changed =
      s.LeagueChanged || s.ScoringChanged || s.WeekScoresChanged || s.KittyChanged || s.StartersChanged;
  if (!exists || !changed) return true;
  switch (AskYesNoCancel(QString::fromLatin1(question), this)) {
    case Answer::Yes:
      // A Save As cancelled goes no further than the question's Cancel; a
      // failed save throws and ends the command the same way.
      return SaveCurrentLeague();
    case Answer::No:
      return true;
    default:
      return false;
  }
}

void MainWindow::mFileNewClick() {
  if (!SaveQuestion("Save Current League before Creating a New League?")) return;
  CreateNewLeague(state_);
  setWindowTitle(QStringLiteral("Vexadesk - [New League]"));
  slLeagueName_->setText(QStringLiteral("New League"));
  UpdateMenus();
}

void MainWindow::mFileOpenClick() {
  if (!SaveQuestion("Save Current League before Opening a New League?")) return;
  auto chosen = GetOpenFileName({QStringLiteral("Open VEXA League File"),
                                 QStringLiteral("FL5"),
                                 QString::fromLatin1(kLeagueFilter),
                                 {},
                                 false},
                                this);
  if (!chosen) return;
  // The league in memory, its name and its flags stay as they were when the
  // file set cannot be read whole.
  LoadLeague(state_, ToPath(*chosen));
  ShowLeagueCaption();
  slLeagueName_->setText(FromCp1252(state_.Doc.League.LeagueName.Str()));
  UpdateMenus();
}

void MainWindow::mFileSaveClick() {
  SaveCurrentLeague();
}

bool MainWindow::SaveCurrentLeague() {
  if (state_.LeagueFileName.empty()) return SaveLeagueAs();
  SaveLeague(state_);
  return true;
}

void MainWindow::mFileSaveAsClick() {
  SaveLeagueAs();
}

bool MainWindow::SaveLeagueAs() {
  auto chosen = GetSaveFileName({QStringLiteral("Save VEXA League File"),
                                 QStringLiteral("FL5"),
                                 QString::fromLatin1(kLeagueFilter),
                                 {},
                                 true},
                                this);
  if (!chosen) return false;
  std::string path = ToPath(*chosen);
  const bool extensionReplaced = !HasLeagueExtension(path);
  if (extensionReplaced) {
    ExclamationSound();
    path = ChangeFileExt(path, "FL5");
  }
  // The league's companions are found in any case of their extensions, so a
  // league saved beside its case twin would take that league's files.
  if (auto twin = LeagueInOtherCaseBeside(path)) {
    ShowError(FromPath(FileNameOf(path)) + QStringLiteral(" differs only in case from the league ") +
                  FromPath(*twin) + QStringLiteral(" in this folder; choose another name."),
              true, this);
    return false;
  }
  // The dialog asked about the name as typed, not about the one saved.
  if (extensionReplaced && IsAnotherFileThanTheHeldLeague(state_, path) &&
      !AskYesNo(FromPath(FileNameOf(path)) + QStringLiteral(" already exists.\nDo you want to replace it?"),
                this))
    return false;
  // A failed save keeps the league on its previous file, still changed.
  std::string previous = std::exchange(state_.LeagueFileName, path);
  // Every file of the set is written under the new name.
  state_.LeagueChanged = state_.StartersChanged = state_.KittyChanged = state_.ScoringChanged =
      state_.WeekScoresChanged = true;
  try {
    SaveLeague(state_);
  } catch (...) {
    state_.LeagueFileName = std::move(previous);
    throw;
  }
  ShowLeagueCaption();
  UpdateMenus();
  return true;
}

void MainWindow::mFileUpdateClick() {
  ShowNotice(QStringLiteral("This function will allow you to import the stats each week.\n"
                            "It will be activated with the next release of VEXA during\n"
                            "the week of August 20th, and you'll be able to test it with\n"
                            "sample Preseason stats at that time..."),
             this);
}

void MainWindow::mFileDefaultsClick() {
  ShowNotice(QStringLiteral("To be Developed"), this);
}

void MainWindow::mExitClick() {
  close();
}

void MainWindow::ShowLeagueCaption() {
  setWindowTitle(QStringLiteral("Vexadesk - [") + FromPath(state_.LeagueFileName) + QLatin1Char(']'));
}

// FormCloseQuery: the window closes unless the question is cancelled or the
// save it asked for failed. Nothing is saved without a Yes.
void MainWindow::closeEvent(QCloseEvent* e) {
  bool mayClose = false;
  RunCommand([&] { mayClose = FormCloseQuery(); }, this);
  if (mayClose) {
    // The league is free for other programs as soon as this one closes.
    ReleaseLeagueFiles(state_);
    QMainWindow::closeEvent(e);
  } else {
    e->ignore();
  }
}

bool MainWindow::FormCloseQuery() {
  return SaveQuestion("Save League before Exiting?");
}

}  // namespace vexa::ui
