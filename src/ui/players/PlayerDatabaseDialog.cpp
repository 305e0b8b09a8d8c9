/*
 * Lets the user tick which kinds of player a league loads and applies the choice to the open
 * league. The dialog copies the league's flags into its boxes while it is constructed and writes
 * them back only through Store. EditPlayerDatabase drives the rest: it runs the form, turns down
 * an empty choice, stores the flags in the state and then has the player table reloaded from that
 * state. If the reload throws, the league and its change flag go back to their earlier values.
 */
#include "ui/players/PlayerDatabaseDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include "engine/LeagueRecord.h"
#include "engine/NflDataFiles.h"
#include "engine/State.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/QtHost.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

struct BoxInfo {
  const char* name;
  const char* caption;
};

// Boxes 0..12 stand for the positions of the same code; the last two for the
// team entries.
constexpr std::array<BoxInfo, PlayerDatabaseDialog::kBoxes> kBoxTable{{
    {"sfUnassigned", "Unassigned Positions"},
    {"sfQuarterback", "Quarterback"},
    {"sfRunningBack", "Running Back"},
    {"sfWideReceiver", "Wide Receiver"},
    {"sfTightEnd", "Tight End"},
    {"sfKicker", "Kicker"},
    {"sfTeamOffense", "Team Offense"},
    {"sfHeadCoach", "Head Coach"},
    {"sfSpecialTeams", "Special Teams"},
    {"sfTeamDefense", "Team Defense"},
    {"sfDefensiveLineman", "Defensive Lineman"},
    {"sfLineBacker", "Linebacker"},
    {"sfDefensiveBack", "Defensive Back"},
    {"sfTeamQB", "Team Quarterback"},
    {"sfTeamK", "Team Kicker"},
}};
// Also the bound of the position loops: boxes 0 to 12 are indexed by position code, and from here
// on each box maps to a league flag of its own.
constexpr int kTeamQBBox = 13;
constexpr int kTeamKickerBox = 14;

// The text of the main window's status line, which shows every status tip.
void ShowApplicationHint(QWidget& from, const QString& hint) {
  // sendEvent delivers before it returns and takes no ownership, so the event can live on the
  // stack.
  QStatusTipEvent tip(hint);
  QApplication::sendEvent(&from, &tip);
}

}  // namespace

PlayerDatabaseDialog::PlayerDatabaseDialog(const LeagueRecord& league, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wPlayerDatabase"));
  setWindowTitle(QStringLiteral("Select Players for the League"));
  BuildLayout();
  FormCreate(league);
}

void PlayerDatabaseDialog::BuildLayout() {
  QLabel* prompt = MakeLabel(
      "Label1",
      QStringLiteral("Select the Positions that you want to Include in the Player Database for this League"),
      this);
  prompt->setWordWrap(true);

  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* grid = new QGridLayout(bevel);
  constexpr int kRows = 8;
  // Fills the grid column by column, eight rows each: box 3 lands in row 3 of column 0, box 9 in
  // row 1 of column 1. The second column ends up with seven boxes.
  for (int i = 0; i < kBoxes; ++i) {
    const BoxInfo& info = kBoxTable[static_cast<std::size_t>(i)];
    QCheckBox* box = MakeCheckBox(info.name, QString::fromLatin1(info.caption), bevel);
    boxes_[static_cast<std::size_t>(i)] = box;
    grid->addWidget(box, i % kRows, i / kRows);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(bevel);
  layout->addLayout(OkCancelButtons(*this));
  // The lookup by name finds the button only after OkCancelButtons has created it.
  findChild<QWidget*>(QStringLiteral("OKBtn"))->setFocus();
}

void PlayerDatabaseDialog::FormCreate(const LeagueRecord& league) {
  for (int p = 0; p < kTeamQBBox; ++p)
    boxes_[static_cast<std::size_t>(p)]->setChecked(league.PlayerDbPositions[p]);
  boxes_[kTeamQBBox]->setChecked(league.UseTeamQB);
  boxes_[kTeamKickerBox]->setChecked(league.UseTeamKicker);
}

// The two team boxes count as well, so a league with nothing but team quarterbacks passes.
bool PlayerDatabaseDialog::AnyChecked() const {
  for (const QCheckBox* box : boxes_) {
    if (box->isChecked()) return true;
  }
  return false;
}

// Position 13 has no box and keeps what it holds.
void PlayerDatabaseDialog::Store(LeagueRecord& league) const {
  for (int p = 0; p < kTeamQBBox; ++p)
    league.PlayerDbPositions[p] = boxes_[static_cast<std::size_t>(p)]->isChecked();
  league.UseTeamQB = boxes_[kTeamQBBox]->isChecked();
  league.UseTeamKicker = boxes_[kTeamKickerBox]->isChecked();
}

void EditPlayerDatabase(PlayerDatabaseDialog& form, State& state) {
  if (form.exec() != QDialog::Accepted) return;
  if (!form.AnyChecked()) {
    ShowNotice(
        QStringLiteral("Your Settings will not be Saved!\nYou must have at least 1 Position Selected!"),
        &form);
    return;
  }
  BusyCursor busy(ScreenHost());
  ShowApplicationHint(form, QStringLiteral("Loading Player Database"));
  // A failed reload keeps the table as it was, so the choices it was made
  // from stay too.
  const LeagueRecord before = state.Doc.League;
  // The flag may already be set by an earlier edit, so a failed reload restores this value instead
  // of clearing it.
  const bool wasChanged = state.LeagueChanged;
  // Must come before ReloadPlayers, which receives the choice only through the state.
  form.Store(state.Doc.League);
  state.LeagueChanged = true;
  try {
    ReloadPlayers(state);
  } catch (...) {
    state.Doc.League = before;
    state.LeagueChanged = wasChanged;
    throw;
  }
}

}  // namespace vexa::ui
