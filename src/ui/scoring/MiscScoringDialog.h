#pragma once
// The league's scoring options: what counts toward each position's "Total
// Yardage", the tie breaker, the minimum counts for the average and
// percentage categories, the points against, the home team's points, the
// minimum weekly scores and decimal scoring. Stored only on OK.

#include <QDialog>
#include <array>

#include "engine/ScoringRules.h"

class QCheckBox;
class QSpinBox;
class QTabWidget;

namespace vexa {
struct State;
}

namespace vexa::ui {

class NumberField;
class RadioGroup;

class MiscScoringDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MiscScoringDialog(QWidget* parent = nullptr);

  void Load(const MiscScoringSettings& settings);
  void Store(MiscScoringSettings& settings) const;

  // Each minimum score can be typed only while its box is checked.
  void sfUsePlayerMinScoreClick();
  void sfUseTeamMinScoreClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void BuildLayout();
  QWidget* BuildYardagePage();
  QWidget* BuildTieBreakerPage();
  QWidget* BuildMinimumsPage();
  QWidget* BuildOtherPage();

  static constexpr int kYardagePositions = 6;   // QB, RB, WR, TE, K, team offense
  static constexpr int kYardageKindsShown = 4;  // the fifth kind is kept unseen
  static constexpr int kMinimums = 7;

  QCheckBox* sfDecimalScoring_ = nullptr;
  QTabWidget* OvcNotebook1_ = nullptr;
  std::array<std::array<QCheckBox*, kYardageKindsShown>, kYardagePositions> yardage_{};
  RadioGroup* sfTieBreakers_ = nullptr;
  std::array<QSpinBox*, kMinimums> minimums_{};
  QCheckBox* sfDefPointsAgainst_ = nullptr;
  QCheckBox* sfSubtractDefense_ = nullptr;
  NumberField* sfHomeTeamPoints_ = nullptr;
  QCheckBox* sfUsePlayerMinScore_ = nullptr;
  NumberField* sfPlayerMinScore_ = nullptr;
  QCheckBox* sfUseTeamMinScore_ = nullptr;
  NumberField* sfTeamMinScore_ = nullptr;
};

// Fills the form from the league's settings and shows it; on OK marks the
// scoring changed and stores every control. Cancel changes nothing.
void EditScoringOptions(MiscScoringDialog& form, State& state);

}  // namespace vexa::ui
