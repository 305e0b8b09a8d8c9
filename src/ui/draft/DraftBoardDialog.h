#pragma once
// The draft board: the live draft pick by pick in draft order, with the team
// on the clock, the team on deck and the last player taken, the list of every
// player to draft from, the chosen team's roster against the league's
// position maximums, the auction price in an auction draft, and the pick
// clock with its alarms. Every pick is written into the league at once; the
// board has no Cancel.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "engine/DraftBoard.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace vexa {
struct State;
}

namespace vexa::ui {

class NeedleGauge;
class PieGauge;
class VirtualListBox;

class DraftBoardDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DraftBoardDialog(State& state, QWidget* parent = nullptr);
  ~DraftBoardDialog() override;

  // Sets the board afresh for an opening: no pending beeps, no search text,
  // auto advance off, the resume pick shown with the clock at its round's
  // full time.
  void Prepare();

  // Shows the current pick; with `resetClock` the clock restarts at the
  // round's time.
  void ShowDraftPick(bool resetClock);

  // Event handlers.
  void sfCurrentTeamChange();
  void sfAllPlayersCharToItem(char c);
  void sfDraftPlayerClick();
  void sfUndoPickClick();
  void sfPrevPickClick();
  void sfNextPickClick();
  void sfSkipPickClick();
  void sfJumpClick();
  void sfAddPlayerClick();
  void sfAutoNextPickClick();
  void sfTimerToggleClick();
  void sfStartTimerClick();
  void sfResetTimerClick();
  // One second of the pick clock.
  void DraftTimerTimer();

  DraftPickRef CurrentPick() const { return current_; }
  int ClockSeconds() const { return ClockSeconds_; }
  bool TimerRunning() const { return TimerRunning_; }
  int BeepsPending() const { return BeepsPending_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildLayout();
  // One builder per panel of the board.
  QLayout* BuildPickPanel();
  QWidget* BuildPositionsPanel();
  QLayout* BuildAuctionPanel();
  QLayout* BuildClockPanel();
  QLayout* BuildPlayersPanel();
  QLayout* BuildMovesPanel();
  void BindButton(QPushButton* button, void (DraftBoardDialog::*handler)());
  void FormCreate();
  void FindPrevPick();
  void FindNextPick();
  // The pie from ClockSeconds: red on green beyond a minute, each full
  // minute a full pie; green on white in the last minute.
  void ShowPie();
  void ShowPositionCounts();
  void ShowPlayerList();
  int SelectedPlayerLine() const;

  State& state_;

  DraftPickRef current_;
  DraftPickRef next_;
  DraftPickRef prev_;
  std::string SearchText_;
  RosterPositionCounts PositionCounts_{};
  int ClockSeconds_ = 0;
  bool ClockViewShown_ = false;
  bool TimerRunning_ = false;
  bool AutoAdvance_ = false;
  int BeepsPending_ = 0;

  QComboBox* sfCurrentTeam_ = nullptr;
  VirtualListBox* sfAllPlayers_ = nullptr;
  QLabel* sfSearchString_ = nullptr;
  QStackedWidget* clockOrRoster_ = nullptr;  // the clock's view, then the roster's
  QLabel* slTeamPlayers_ = nullptr;
  VirtualListBox* sfTeamPlayers_ = nullptr;
  // The chosen team's roster, kept as the board built it.
  RosterList roster_;
  std::array<QLabel*, kMaxPositionCode + 1> positionLabels_{};  // by code 1..12
  QLabel* slRoundNum_ = nullptr;
  NeedleGauge* sfRoundGuage_ = nullptr;
  QLabel* slPickNum_ = nullptr;
  NeedleGauge* sfPickGuage_ = nullptr;
  QLabel* slPlayerSelected_ = nullptr;
  QLineEdit* sfNextTeam_ = nullptr;
  QLineEdit* sfLastPick_ = nullptr;
  PieGauge* sfClock_ = nullptr;
  QLabel* slTimer_ = nullptr;
  QPushButton* sfTimerToggle_ = nullptr;
  QPushButton* sfStartTimer_ = nullptr;
  QPushButton* sfResetTimer_ = nullptr;
  QPushButton* sfPrevPick_ = nullptr;
  QPushButton* sfNextPick_ = nullptr;
  QPushButton* sfSkipPick_ = nullptr;
  QPushButton* sfDraftPlayer_ = nullptr;
  QPushButton* sfUndoPick_ = nullptr;
  QPushButton* sfJump_ = nullptr;
  QPushButton* sfAddPlayer_ = nullptr;
  QCheckBox* sfAutoNextPick_ = nullptr;
  QLabel* slAmount_ = nullptr;
  QDoubleSpinBox* sfAmount_ = nullptr;
  QLabel* slAvailable_ = nullptr;
  QDoubleSpinBox* sfAvailable_ = nullptr;
  QTimer* DraftTimer_ = nullptr;
};

// Prepares the board, shows it modally and, however it closes, stores the
// pick shown last as the resume point and sets LeagueChanged.
void RunDraft(DraftBoardDialog& form, State& state);

}  // namespace vexa::ui
