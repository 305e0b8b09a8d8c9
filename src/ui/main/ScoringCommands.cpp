// The Scoring menu of the main window: the dialog commands of the standard
// systems and the scoring setup, Reset, and the items still under
// construction. No scoring dialog changes what the menus depend on.
#include <memory>

#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "ui/main/DialogCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/Dialogs.h"
#include "ui/scoring/MiscScoringDialog.h"
#include "ui/scoring/ScoringRuleEditorDialog.h"
#include "ui/scoring/StandardScoringDialog.h"

namespace vexa::ui {
namespace {

// A standard system: confirmed in its form, applied and announced; Cancel
// does nothing.
DialogForm StandardScoringForm(const char* title, void (*apply)(State&, bool), const char* notice) {
  return Form([](State&, MainWindow& w) { return std::make_unique<StandardScoringDialog>(&w); },
              [title, apply, notice](StandardScoringDialog& f, State& s, MainWindow& w) {
                bool resetFirst = false;
                if (!ExecuteStandardScoring(f, resetFirst, QString::fromLatin1(title))) return;
                apply(s, resetFirst);
                ShowNotice(QString::fromLatin1(notice), &w);
              });
}

}  // namespace

std::span<const DialogCommand> ScoringDialogCommands() {
  static const std::vector<DialogCommand> rows = {
      {"mScoringBasic", kNoSteps,
       StandardScoringForm("Basic Scoring", &SetBasicScoring, "The Basic Scoring Definition has been Set")},
      {"mScoringBigPlay", kNoSteps,
       StandardScoringForm("Big Play Scoring", &SetBigPlayScoring,
                           "The Big Play Scoring Definition has been Set")},
      {"mScoringPerformance", kNoSteps,
       StandardScoringForm("Performance Scoring", &SetPerformanceScoring,
                           "The Performance Scoring Definition has been Set")},
      {"CompuserveHTH1", kNoSteps,
       StandardScoringForm("CompuServe HTH Scoring System", &SetHthScoring,
                           "The CompuServe HTH Scoring Definition has been Set")},
      {"mScoringMisc", kHourglass,
       Form([](State&, MainWindow& w) { return std::make_unique<MiscScoringDialog>(&w); },
            [](MiscScoringDialog& f, State& s) { EditScoringOptions(f, s); })},
      {"mScoringPlayers", kHourglass,
       Form([](State& s, MainWindow& w) { return std::make_unique<ScoringRuleEditorDialog>(s, &w); },
            [](ScoringRuleEditorDialog& f, State&) { EditScoringRules(f); })},
  };
  return rows;
}

void MainWindow::ConnectScoringMenu() {
  for (const char* item :
       {"R3", "mScoreManualPlayer", "mScoreManualTeam", "mScoreManualTieBreak", "mScoringTeams"})
    Connect(item, [this] { ShowUnderConstruction(); });
  Connect("mScoringReset", &MainWindow::mScoringResetClick);
}

// Only the rules go; the miscellaneous settings and the category bonuses stay.
// Nothing is saved, so leaving without saving brings the rules back.
void MainWindow::mScoringResetClick() {
  if (AskYesNoCancel(
          QStringLiteral("Are you Absolutely Sure?\nthis will erase all of your scoring settings!"), this) !=
      Answer::Yes)
    return;
  if (AskYesNoCancel(QStringLiteral("Are you Really Sure?"), this) != Answer::Yes) return;
  state_.Doc.ScoringRules.Clear();
  ShowNotice(
      QStringLiteral("All of the Scoring Definitions have been Reset!\nThe only way to recover now is to "
                     "Exit VEXA without saving..."),
      this);
  state_.ScoringChanged = true;
}

}  // namespace vexa::ui
