#pragma once
// The draft's picking order, one round at a time: the number of picks and
// the team that owns each pick, with buttons that draw a random order, copy
// a round to the later rounds, reverse it, clear it or set the standard
// order. The dialog works on the league record in place; Cancel undoes
// everything done in it.

#include <QDialog>
#include <array>
#include <memory>

#include "engine/LeagueRecord.h"
#include "engine/RandomDraw.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vexa {
struct State;
}

namespace vexa::ui {

class DraftOrderDialog : public QDialog {
  Q_OBJECT

 public:
  // The team lists hold the teams of the league as it is now.
  explicit DraftOrderDialog(State& state, QWidget* parent = nullptr);
  ~DraftOrderDialog() override;

  // The draws of Random come from this source from now on (tests script it).
  void SetRandomSource(RandomSource& random) { random_ = &random; }

  // The round shown, 1..NumRounds.
  int OrderRound() const { return orderRound_; }
  void SetOrderRound(int r) { orderRound_ = r; }
  // Moves round r between the league record and the form.
  void ShowOrderRound(int r);
  void SaveOrderRound(int r);

  void sfPrevRoundClick();
  void sfNextRoundClick();
  void sfNumPicksChange();
  void sfRandomClick();
  void sfCopyClick();
  void sfReverseClick();
  void sfClearClick();
  void sfStandardClick();

 private:
  void BuildLayout();
  void FormCreate();
  // The last round that paging reaches.
  int LastRound() const;
  void DoRandom();
  void DoCopy();

  State& state_;
  ClockRandom clockRandom_;
  RandomSource* random_ = &clockRandom_;
  int orderRound_ = 1;

  QLabel* slRoundNum_ = nullptr;
  QPushButton* sfPrevRound_ = nullptr;
  QPushButton* sfNextRound_ = nullptr;
  QSpinBox* sfNumPicks_ = nullptr;
  std::array<QComboBox*, kMaxPicksPerRound> sfPick_{};
  std::array<QPushButton*, 5> orderButtons_{};  // Random, Copy, Reverse, Clear, Standard
};

// Shows round 1 first. The round shown is stored however the dialog closes;
// OK sets LeagueChanged, anything else restores the whole league record as
// it was when the dialog opened.
void EditDraftOrder(DraftOrderDialog& form, State& state);

}  // namespace vexa::ui
