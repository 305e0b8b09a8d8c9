#pragma once
// The main menu's dialog commands. Every command that opens a dialog goes
// through the same steps: an optional week test, the hourglass and the roster
// replay while the form is prepared, the form's execute routine, the release
// of the form and, for the commands that change what the menus depend on, the
// menu enabling. Each menu item is one row that says which of the optional
// steps it takes, how its form is created and which execute routine runs.
//
// Adding a dialog command: give its row a form, e.g.
//   {"mSetupTeams", kHourglass,
//    Form([](State& s, MainWindow& w) { return std::make_unique<TeamsDialog>(s, &w); },
//         [](TeamsDialog& f, State& s) { EditTeams(f, s); })},
// The form is owned by the main window; the execute lambda may also take the
// window as a third argument.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/LeagueRecord.h"

namespace vexa {
struct State;
}

namespace vexa::ui {

class MainWindow;

// The optional steps of a dialog command.
enum DialogStep : unsigned {
  kNoSteps = 0,
  kWeekOneOnly = 1u << 0,   // outside fantasy week 1 the refusal is shown and nothing else happens
  kHourglass = 1u << 1,     // the hourglass while the rosters are replayed and the form is created
  kRosterReplay = 1u << 2,  // every player's team and roster status rebuilt before the form
  kReplayFirst = 1u << 3,   // with kRosterReplay: the replay comes even before the week test
  kUpdateMenus = 1u << 4,   // the menu enabling recomputed afterwards
};

// How a command makes its form and runs it. Empty while the dialog is not
// built: its item stays disabled.
struct DialogForm {
  std::function<std::unique_ptr<QWidget>(State&, MainWindow& owner)> create;
  std::function<void(QWidget& form, State&, MainWindow&)> execute;

  explicit operator bool() const { return create && execute; }
};

// A form from two callables: `create(State&, MainWindow& owner)` returns a
// std::unique_ptr to the form; `execute(Form&, State&)` or
// `execute(Form&, State&, MainWindow&)` runs its execute routine.
template <class Create, class Execute>
DialogForm Form(Create create, Execute execute) {
  using FormPtr = std::invoke_result_t<Create&, State&, MainWindow&>;
  using FormType = typename FormPtr::element_type;
  static_assert(std::is_base_of_v<QWidget, FormType>, "a dialog form is a widget");
  DialogForm form;
  form.create = [create = std::move(create)](State& state, MainWindow& owner) -> std::unique_ptr<QWidget> {
    return create(state, owner);
  };
  form.execute = [execute = std::move(execute)](QWidget& widget, State& state, MainWindow& window) {
    auto& typed = static_cast<FormType&>(widget);
    if constexpr (std::is_invocable_v<Execute&, FormType&, State&, MainWindow&>) {
      execute(typed, state, window);
    } else {
      execute(typed, state);
    }
  };
  return form;
}

// One menu item's dialog command.
struct DialogCommand {
  const char* item;  // the menu item's component name
  unsigned steps = kNoSteps;
  DialogForm form;
  const char* refusal = nullptr;  // the information box of the week test
};

// Runs the command of `row` on `window`. The normal pointer comes back and the
// form is released on every path out, also when the replay or the execute
// routine throws; a row that recomputes the menus recomputes them then too,
// before the error goes on to the command boundary.
void RunDialogCommand(const DialogCommand& row, State& state, MainWindow& window);

// The rows of each menu (the files of the menus hold them).
std::span<const DialogCommand> LeagueDialogCommands();
std::span<const DialogCommand> ScoringDialogCommands();
std::span<const DialogCommand> PlayerDialogCommands();
std::span<const DialogCommand> HelpDialogCommands();

// The pick-up and the drop dialog, for the transaction kind `kind` (keepers,
// pick-ups and IR replacements; drops, IR, the protected pool).
DialogForm PickUpForm(TransactionKind kind);
DialogForm DropForm(TransactionKind kind);

// The row of a menu item, or null when the item is no dialog command.
const DialogCommand* FindDialogCommand(std::string_view item);

// Whether the report runner can produce report `number` (a writer or a
// document of its own); a report item is enabled only then.
bool ReportIsBuilt(std::int8_t number);

}  // namespace vexa::ui
