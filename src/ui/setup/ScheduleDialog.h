#pragma once
// The league's head-to-head schedule, one week at a time: up to ten games of
// a home team against an away team, with buttons that shuffle the regular
// season's weeks or fill them from the standard templates. The dialog works
// on the league record in place; Cancel undoes everything done in it.

#include <QDialog>
#include <array>

#include "engine/LeagueRecord.h"
#include "engine/RandomDraw.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class ScheduleDialog : public QDialog {
  Q_OBJECT

 public:
  // The team lists hold the teams of the league as it is now.
  explicit ScheduleDialog(State& state, QWidget* parent = nullptr);
  ~ScheduleDialog() override;

  // The draws of Randomize come from this source from now on (tests script it).
  void SetRandomSource(RandomSource& random) { random_ = &random; }

  // The week shown, 1..21.
  int ScheduleWeek() const { return scheduleWeek_; }
  void SetScheduleWeek(int w) { scheduleWeek_ = w; }
  // Moves week w between the league record and the lists.
  void ShowScheduleWeek(int w);
  void SaveScheduleWeek(int w);

  void sfPrevWeekClick();
  void sfNextWeekClick();
  void sfRandomizeClick();
  void sfStandardClick();

 private:
  void BuildLayout();
  void FormCreate();

  State& state_;
  ClockRandom clockRandom_;
  RandomSource* random_ = &clockRandom_;
  int scheduleWeek_ = 1;

  QLabel* slWeekNum_ = nullptr;
  QLabel* slSeason_ = nullptr;
  std::array<QComboBox*, kMaxGamesPerWeek> home_{};
  std::array<QComboBox*, kMaxGamesPerWeek> away_{};
};

// Shows the current week first. The week shown is stored however the dialog
// closes; OK sets LeagueChanged, anything else restores the whole league
// record as it was when the dialog opened.
void EditSchedule(ScheduleDialog& form, State& state);

}  // namespace vexa::ui
