#include "ui/main/DialogCommands.h"

#include <optional>

#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/QtHost.h"

namespace vexa::ui {
namespace {

// The steps between the week test and the menus. The form is released and
// the pointer restored by their scopes, so an error leaves neither behind.
void RunForm(const DialogCommand& row, State& state, MainWindow& window) {
  const bool replay = (row.steps & kRosterReplay) && !(row.steps & kReplayFirst);
  std::unique_ptr<QWidget> form;
  {
    std::optional<BusyCursor> busy;
    if (row.steps & kHourglass) busy.emplace(ScreenHost());
    if (replay) RebuildRosterStatus(state);
    form = row.form.create(state, window);
  }
  row.form.execute(*form, state, window);
}

}  // namespace

void RunDialogCommand(const DialogCommand& row, State& state, MainWindow& window) {
  if ((row.steps & kRosterReplay) && (row.steps & kReplayFirst)) RebuildRosterStatus(state);
  if ((row.steps & kWeekOneOnly) && state.CurrentWeek != 1) {
    ShowInformation(QString::fromLatin1(row.refusal), &window);
    return;
  }
  if (!(row.steps & kUpdateMenus)) {
    RunForm(row, state, window);
    return;
  }
  // A dialog may have stored part of its result before the error; the menus
  // follow the data as it now stands.
  try {
    RunForm(row, state, window);
  } catch (...) {
    window.UpdateMenus();
    throw;
  }
  window.UpdateMenus();
}

const DialogCommand* FindDialogCommand(std::string_view item) {
  for (auto rows :
       {LeagueDialogCommands(), ScoringDialogCommands(), PlayerDialogCommands(), HelpDialogCommands()}) {
    for (const DialogCommand& row : rows) {
      if (item == row.item) return &row;
    }
  }
  return nullptr;
}

void MainWindow::ConnectDialogCommands() {
  for (auto rows :
       {LeagueDialogCommands(), ScoringDialogCommands(), PlayerDialogCommands(), HelpDialogCommands()}) {
    for (const DialogCommand& row : rows) {
      if (!row.form) continue;  // not built yet: stays disabled
      QToolButton* button = std::string_view(row.item) == "mDraftPlayers" ? mSpeedDraft_ : nullptr;
      Connect(
          row.item, [this, &row] { RunDialogCommand(row, state_, *this); }, button);
    }
  }
}

}  // namespace vexa::ui
