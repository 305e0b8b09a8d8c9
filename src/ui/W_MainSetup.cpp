// The main window's commands that open the league setup dialogs and the
// information boxes. Each creates its form, runs the form's execute routine
// and releases the form; some build the form under the hourglass, and those
// that change what the menus depend on recompute the enabling afterwards.
#include <memory>

#include "engine/State.h"
#include "ui/Dialogs.h"
#include "ui/W_About.h"
#include "ui/W_DOrder.h"
#include "ui/W_DSetup.h"
#include "ui/W_Divisn.h"
#include "ui/W_LInfBx.h"
#include "ui/W_LgInfo.h"
#include "ui/W_LgOpt.h"
#include "ui/W_Main.h"
#include "ui/W_PStart.h"
#include "ui/W_Posit.h"
#include "ui/W_Teams.h"

namespace vexa::ui {
namespace {

template <class Form, class... Args>
std::unique_ptr<Form> CreateUnderHourglass(Args&&... args) {
  BusyCursor busy;
  return std::make_unique<Form>(std::forward<Args>(args)...);
}

}  // namespace

void TwMain::ConnectSetupDialogs() {
  Connect("mSetupBasicInfo", &TwMain::mSetupBasicInfoClick);
  Connect("mSetupDivisions", &TwMain::mSetupDivisionsClick);
  Connect("mSetupTeams", &TwMain::mSetupTeamsClick);
  Connect("mSetupPositions", &TwMain::mSetupPositionsClick);
  Connect("mSetupStarters", &TwMain::mSetupStartersClick);
  Connect("mLeagueOptions", &TwMain::mLeagueOptionsClick);
  Connect("mLeagueInfo", &TwMain::mLeagueInfoClick);
  Connect("mAbout", &TwMain::mAboutClick);
  Connect("mDraftSetup", &TwMain::mDraftSetupClick);
  Connect("mDraftOrder", &TwMain::mDraftOrderClick);
}

void TwMain::mSetupBasicInfoClick() {
  auto form = CreateUnderHourglass<TwLeagueInfo>(this);
  EditLeagueInfo(*form, state_);
  form.reset();
  UpdateMenus();
}

void TwMain::mSetupDivisionsClick() {
  auto form = CreateUnderHourglass<TwDivisions>(this);
  EditDivisions(*form, state_);
}

void TwMain::mSetupTeamsClick() {
  auto form = CreateUnderHourglass<TwTeams>(state_, this);
  EditTeams(*form, state_);
}

// The positions in use decide whether Draft Players is available.
void TwMain::mSetupPositionsClick() {
  auto form = CreateUnderHourglass<TwPositions>(state_.League, this);
  EditPositionRules(*form, state_);
  form.reset();
  UpdateMenus();
}

void TwMain::mSetupStartersClick() {
  auto form = CreateUnderHourglass<TwStarters>(state_.League, this);
  EditStarterLimits(*form, state_);
}

void TwMain::mLeagueOptionsClick() {
  TwLeagueOptions form(this);
  ShowLeagueOptions(form);
}

void TwMain::mLeagueInfoClick() {
  TwLeagueInfoBox form(this);
  ShowLeagueInfoBox(form, state_);
}

void TwMain::mAboutClick() {
  TwAboutBox form(this);
  ShowAboutBox(form);
}

// A league given rounds here reaches the other draft commands at once.
void TwMain::mDraftSetupClick() {
  auto form = CreateUnderHourglass<TwDraftSetup>(state_, this);
  EditDraftSetup(*form, state_);
  form.reset();
  UpdateMenus();
}

void TwMain::mDraftOrderClick() {
  auto form = CreateUnderHourglass<TwDraftOrder>(state_, this);
  EditDraftOrder(*form, state_);
}

}  // namespace vexa::ui
