#pragma once
// The main window: menu bar, speed-button bar, the league and week labels and
// the status bar. It owns no league data; the commands work on the state.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

class QAction;
class QLabel;
class QTimer;
class QToolButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class ReportForms;
struct MenuInputs;

// What the menu enabling reads from the state.
MenuInputs ReadMenuInputs(const State& state);

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(State& state, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The report forms that live as long as the window.
  ReportForms& Reports() { return *reports_; }

  // A menu item (or a submenu's action) by its component name; null if none.
  QAction* MenuItem(std::string_view name) const;

  // Recomputes the managed items' enabled state and the week label.
  void UpdateMenus();

  // Handlers; each runs as one command behind the run-time error box.
  void Timer1Timer();
  void DoShowHint(const QString& hint);

  // File menu (FileCommands.cpp).
  void mFileNewClick();
  void mFileOpenClick();
  void mFileSaveClick();
  void mFileSaveAsClick();
  void mFileUpdateClick();
  void mFileDefaultsClick();
  void mExitClick();
  // The conversion of a previous-season league and the ASCII league file
  // (ConvertCommands.cpp).
  void mFileConvert1994Click();
  void mImportASCIIClick();
  void mExportASCIIClick();

  // Week commands (LeagueCommands.cpp).
  void mNextWeekClick();
  void mPrevWeekClick();

  // The dialog commands are rows of DialogCommands.h, run by its helper.

  // The type-ahead texts of the pick-up list and the player browser, kept
  // from one opening to the next.
  std::string& PickUpSearchText() { return pickUpSearchText_; }
  std::string& BrowseSearchText() { return browseSearchText_; }

  // Scoring menu (ScoringCommands.cpp).
  void mScoringResetClick();

  // Help menu (HelpCommands.cpp).
  void mNotesClick();

 signals:
  // The window was shown for the first time (the splash goes now).
  void FirstShown();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildForm();
  QWidget* BuildSpeedBar();
  QWidget* BuildLabels();
  QWidget* BuildStatusBar();
  void FormCreate();
  void FormShow();

  // Wires an item (and the speed button that runs the same command) to its
  // handler. Items left unwired stay disabled whatever the enabling says.
  using Handler = void (MainWindow::*)();
  void Connect(std::string_view item, Handler handler, QToolButton* button = nullptr);
  void Connect(std::string_view item, std::function<void()> command, QToolButton* button = nullptr);
  void ConnectCommands();
  void ConnectFileMenu();
  void ConnectConversion();
  // The save question of New, Open and closing: whether the command goes on.
  bool SaveQuestion(const char* question);
  // Save and Save As; false when the file dialog was cancelled. A failed
  // save throws.
  bool SaveCurrentLeague();
  bool SaveLeagueAs();
  // Whether the window may close (after the closing question).
  bool FormCloseQuery();
  void ShowLeagueCaption();
  void ConnectLeagueMenu();
  void ConnectDialogCommands();
  void ConnectScoringMenu();
  void ConnectPlayersMenu();
  void ConnectReports();
  void ConnectHelpMenu();
  // The plain notice of the items not built in this version.
  void ShowUnderConstruction();
  void ShowWeek();
  void SetItemEnabled(std::string_view name, bool enabled);

  State& state_;
  std::unique_ptr<ReportForms> reports_;
  std::set<const QAction*> wired_;
  bool shown_ = false;
  // The pick-up list's type-ahead text, kept from one opening to the next.
  std::string pickUpSearchText_;
  // The name start of the player browser's last search, kept for the run.
  std::string browseSearchText_;

  QToolButton* SpeedButton4_ = nullptr;  // Open
  QToolButton* SpeedButton3_ = nullptr;  // Save
  QToolButton* mSpeedDraft_ = nullptr;
  QToolButton* SpeedButton1_ = nullptr;  // Prev
  QToolButton* SpeedButton2_ = nullptr;  // Next
  QLabel* slLeagueName_ = nullptr;
  QLabel* slWeekNum_ = nullptr;
  QLabel* HintPanel_ = nullptr;
  QLabel* sfStatusMemory_ = nullptr;
  QLabel* sfStatusDateTime_ = nullptr;
  QTimer* Timer1_ = nullptr;
};

}  // namespace vexa::ui
