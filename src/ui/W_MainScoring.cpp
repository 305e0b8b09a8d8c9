// The main window's commands that open the scoring dialogs and apply the
// standard scoring systems. None of them changes what the menus depend on,
// so none recomputes the enabling.
#include <memory>

#include "engine/StandardScoring.h"
#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_Main.h"
#include "ui/W_ScoSta.h"
#include "ui/W_ScoreM.h"
#include "ui/W_ScoreP.h"

namespace vexa::ui {
namespace {

// The busy cursor lives until the form is built and ends on return, so it is gone before the
// caller runs the dialog.
template <class Form, class... Args>
std::unique_ptr<Form> CreateUnderHourglass(Args&&... args) {
  BusyCursor busy;
  // Forwarding passes state_ on as an lvalue, so this helper makes no copy of the league.
  return std::make_unique<Form>(std::forward<Args>(args)...);
}

// Confirms the system, applies it and says so; Cancel does nothing.
void UseStandardScoring(QWidget* parent, State& state, const char* title, void (*apply)(State&, bool),
                        const char* notice) {
  TwStandardScoring form(parent);
  // The dialog fills this in, and it goes to the apply function as its second argument; it counts
  // only when the dialog was confirmed.
  bool resetFirst = false;
  if (!ExecuteStandardScoring(form, resetFirst, QString::fromLatin1(title))) return;
  // Applied before the notice, so the message tells of something already done; if the apply
  // function throws, no notice appears.
  apply(state, resetFirst);
  ShowNotice(QString::fromLatin1(notice), parent);
}

}  // namespace

void TwMain::ConnectScoringDialogs() {
  Connect("mScoringPlayers", &TwMain::mScoringPlayersClick);
  Connect("mScoringMisc", &TwMain::mScoringMiscClick);
  Connect("mScoringBasic", &TwMain::mScoringBasicClick);
  Connect("mScoringBigPlay", &TwMain::mScoringBigPlayClick);
  Connect("mScoringPerformance", &TwMain::mScoringPerformanceClick);
  Connect("CompuserveHTH1", &TwMain::CompuserveHTH1Click);
}

void TwMain::mScoringPlayersClick() {
  // This form takes the state when it is built, so EditScoringRules needs the form alone; the
  // options form below is built without it and is given the state when it runs.
  auto form = CreateUnderHourglass<TwScoringPositions>(state_, this);
  EditScoringRules(*form);
}

void TwMain::mScoringMiscClick() {
  auto form = CreateUnderHourglass<TwScoringMisc>(this);
  EditScoringOptions(*form, state_);
}

void TwMain::mScoringBasicClick() {
  UseStandardScoring(this, state_, "Basic Scoring", &SetBasicScoring,
                     "The Basic Scoring Definition has been Set");
}

void TwMain::mScoringBigPlayClick() {
  UseStandardScoring(this, state_, "Big Play Scoring", &SetBigPlayScoring,
                     "The Big Play Scoring Definition has been Set");
}

void TwMain::mScoringPerformanceClick() {
  UseStandardScoring(this, state_, "Performance Scoring", &SetPerformanceScoring,
                     "The Performance Scoring Definition has been Set");
}

// Differs from the three systems above in its title, apply function and notice alone; the steps
// are those of UseStandardScoring.
void TwMain::CompuserveHTH1Click() {
  UseStandardScoring(this, state_, "CompuServe HTH Scoring System", &SetHthScoring,
                     "The CompuServe HTH Scoring Definition has been Set");
}

}  // namespace vexa::ui
