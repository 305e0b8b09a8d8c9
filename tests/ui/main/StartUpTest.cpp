/*
 * Runs the program's start-up against a temporary directory whose data files are absent, too short
 * or complete. A failed start gives a null window after its messages; a good one gives a main
 * window that keeps the hourglass on until it is first shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>

#include "engine/NflDataRecords.h"
#include "engine/State.h"
#include "support/TempDir.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Program.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/QtHost.h"

namespace vexa::ui {
namespace {

struct StartUp : ::testing::Test {
  // The program's path is passed in, and the directory part of it becomes ProgramDir, where the
  // data files are looked for.
  std::unique_ptr<MainWindow> Start() { return StartProgram(state, dir.File("vexawin")); }

  // Takes effect by existing, so it is declared first and outlives the host and the state.
  DialogScript script;
  QtHost host;
  State state{host};
  test::TempDir dir;
};

TEST_F(StartUp, MissingDataFilesEndTheRunAfterTheirMessages) {
  EXPECT_EQ(Start(), nullptr);
  EXPECT_EQ(script.BoxTexts(),
            (QStringList{QString::fromStdString("File is Missing: " + dir.File("NFLINFO.F95")),
                         QString::fromStdString("File is Missing: " + dir.File("PLAYERS.F95")),
                         "Fatal Error during Initialization... Shutting Down"}));
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(script.boxes[2].kind, BoxKind::Notice);
  // One beep for each of the two error boxes; the closing notice adds none.
  EXPECT_EQ(script.beeps, 2);
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("VEXA for Windows"));
}

TEST_F(StartUp, ShortInformationFileIsAFatalReadErrorNamingTheFile) {
  // The file exists but holds 100 of the 28035 bytes needed, so the failure comes from reading it
  // and not from finding it.
  dir.Write("NFLINFO.F95", std::vector<std::uint8_t>(100));
  dir.Write("PLAYERS.F95", {});
  EXPECT_EQ(Start(), nullptr);
  EXPECT_EQ(script.BoxTexts(),
            (QStringList{"Read beyond end of file in NFLINFO.F95: it has 100 bytes, the NFL "
                         "information record needs 28035.",
                         "Fatal Error during Initialization... Shutting Down"}));
  EXPECT_EQ(script.beeps, 1);
  EXPECT_FALSE(IsBusyCursor());
}

TEST_F(StartUp, DataFilesPresentGiveTheMainWindowWithTheHourglassUntilShown) {
  dir.Write("NFLINFO.F95", std::vector<std::uint8_t>(NflInfoBlock::kSize));
  dir.Write("PLAYERS.F95", {});
  std::unique_ptr<MainWindow> w = Start();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(state.ProgramDir, dir.Path());
  EXPECT_TRUE(IsBusyCursor());
  bool splashGone = false;
  // Connected before show(), which emits the signal before it returns.
  QObject::connect(w.get(), &MainWindow::FirstShown, [&] { splashGone = true; });
  w->show();
  EXPECT_TRUE(splashGone);
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Vexadesk"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("slWeekNum"))->text(), QStringLiteral("Week # 1"));
}

}  // namespace
}  // namespace vexa::ui
