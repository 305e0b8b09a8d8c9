/*
 * Pages through the weeks of a league's fantasy schedule and writes the edits straight into the
 * league record. Each week passes through one set of team lists: SaveScheduleWeek moves the lists
 * into the record, ShowScheduleWeek moves a week back out, and scheduleWeek_ tells which week the
 * lists hold. The buttons that change the week or the schedule therefore save first and redraw
 * afterwards. EditSchedule shows the first week, runs the form and restores a copy of the record
 * unless OK was pressed.
 */
#include "ui/setup/ScheduleDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>

#include "engine/FantasySchedule.h"
#include "engine/ScheduleTemplates.h"
#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

// Selects the team; a number without an item (above the teams, or negative)
// selects nothing.
void SelectTeam(QComboBox* list, int team) {
  // The item index is the team number itself: with 8 teams the items run 0..8, so team 8 selects
  // item 8, team 0 selects "(none)" and team 12 gives -1.
  list->setCurrentIndex(team >= 0 && team < list->count() ? team : -1);
}

// A list showing no team (its team has no item) keeps the stored team.
void StoreTeam(const QComboBox* list, std::int8_t& team) {
  const int index = list->currentIndex();
  // With 8 teams, a stored 12 shows as -1 and stays 12, while choosing "(none)" stores 0.
  if (index >= 0) team = static_cast<std::int8_t>(index);
}

std::string GameList(int g, const char* side) {
  return "sfGame" + std::to_string(g) + side;
}

}  // namespace

ScheduleDialog::ScheduleDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wSchedule"));
  setWindowTitle(QStringLiteral("Setup Fantasy Schedule"));
  BuildLayout();
  FormCreate();
}

ScheduleDialog::~ScheduleDialog() = default;

void ScheduleDialog::BuildLayout() {
  auto* prev = MakeButton("sfPrevWeek", QStringLiteral("&Prev"), QStringLiteral("|Previous Week"), this);
  auto* next = MakeButton("sfNextWeek", QStringLiteral("&Next"), QStringLiteral("|Next Week"), this);
  ConnectCommand(prev, &QPushButton::clicked, this, &ScheduleDialog::sfPrevWeekClick);
  ConnectCommand(next, &QPushButton::clicked, this, &ScheduleDialog::sfNextWeekClick);
  slWeekNum_ = MakeLabel("slWeekNum", QStringLiteral("Week #1"), this);
  slSeason_ = MakeLabel("slSeason", QStringLiteral("(Regular Season)"), this);
  auto* weekRow = new QHBoxLayout;
  weekRow->addWidget(prev);
  weekRow->addStretch();
  weekRow->addWidget(slWeekNum_);
  weekRow->addWidget(slSeason_);
  weekRow->addStretch();
  weekRow->addWidget(next);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel("slGameNum", QStringLiteral("Game #"), this), 0, 0);
  grid->addWidget(MakeLabel("slHomeTeam", QStringLiteral("Home Team:"), this), 0, 1);
  grid->addWidget(MakeLabel("slAwayTeam", QStringLiteral("Away Team:"), this), 0, 3);
  for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
    const auto i = static_cast<std::size_t>(g - 1);
    home_[i] = MakeComboBox(GameList(g, "Home").c_str(), {}, this);
    away_[i] = MakeComboBox(GameList(g, "Away").c_str(), {}, this);
    grid->addWidget(MakeLabel(nullptr, QString::number(g), this), g, 0, Qt::AlignRight);
    grid->addWidget(home_[i], g, 1);
    grid->addWidget(MakeLabel(nullptr, QStringLiteral("vs."), this), g, 2, Qt::AlignCenter);
    grid->addWidget(away_[i], g, 3);
  }

  auto* randomize =
      MakeButton("sfRandomize", QStringLiteral("&Randomize"),
                 QStringLiteral("|Randomize the existing Weekly Schedule for the Regular Season"), this);
  auto* standard = MakeButton("sfStandard", QStringLiteral("&Standard"),
                              QStringLiteral("|Use a Standard Schedule for the Regular Season"), this);
  ConnectCommand(randomize, &QPushButton::clicked, this, &ScheduleDialog::sfRandomizeClick);
  ConnectCommand(standard, &QPushButton::clicked, this, &ScheduleDialog::sfStandardClick);
  auto* scheduleButtons = new QHBoxLayout;
  scheduleButtons->addWidget(randomize);
  scheduleButtons->addWidget(standard);
  scheduleButtons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(weekRow);
  layout->addLayout(grid);
  layout->addLayout(scheduleButtons);
  layout->addLayout(OkCancelButtons(*this));
}

void ScheduleDialog::FormCreate() {
  const LeagueRecord& league = state_.Doc.League;
  const int teams = std::min<int>(league.NumTeams, kMaxTeams);
  // "(none)" must come first and the teams follow in order without gaps, since SelectTeam and
  // StoreTeam take the item index for the team number.
  QStringList items{QStringLiteral("(none)")};
  for (int t = 1; t <= teams; ++t)
    items << QString::number(t) + QStringLiteral(" - ") + FromCp1252(league.Teams[t].TeamName.Str());
  for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
    const auto i = static_cast<std::size_t>(g - 1);
    home_[i]->addItems(items);
    away_[i]->addItems(items);
    // Game g needs 2 * g teams: 8 teams show the lists of games 1 to 4, and so do 9. Hidden lists
    // are still filled and saved, so their stored games pass through unchanged.
    home_[i]->setVisible(league.NumTeams >= 2 * g);
    away_[i]->setVisible(league.NumTeams >= 2 * g);
  }
}

// Does not set scheduleWeek_; the caller keeps it equal to w, or the next save would write these
// games into another week. w indexes the record directly, so it must be a week from 1 to
// kMaxWeeks.
void ScheduleDialog::ShowScheduleWeek(int w) {
  const auto& games = state_.Doc.League.Schedule[w];
  slWeekNum_->setText(QStringLiteral("Week #") + QString::number(w));
  // With a season length of 14, week 14 is still regular season and week 15 is the first playoff
  // week.
  slSeason_->setText(w > state_.Doc.League.SeasonLength ? QStringLiteral("(Fantasy Playoffs)")
                                                        : QStringLiteral("(Regular Season)"));
  for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
    const auto i = static_cast<std::size_t>(g - 1);
    SelectTeam(home_[i], games[g].HomeTeam);
    SelectTeam(away_[i], games[g].AwayTeam);
  }
}

void ScheduleDialog::SaveScheduleWeek(int w) {
  auto& games = state_.Doc.League.Schedule[w];
  for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
    const auto i = static_cast<std::size_t>(g - 1);
    StoreTeam(home_[i], games[g].HomeTeam);
    StoreTeam(away_[i], games[g].AwayTeam);
  }
}

// Saves under the old week number, since the redraw replaces what the lists hold, then steps in a
// circle: week 1 goes back to kMaxWeeks.
void ScheduleDialog::sfPrevWeekClick() {
  SaveScheduleWeek(scheduleWeek_);
  scheduleWeek_ = scheduleWeek_ <= 1 ? kMaxWeeks : scheduleWeek_ - 1;
  ShowScheduleWeek(scheduleWeek_);
}

void ScheduleDialog::sfNextWeekClick() {
  SaveScheduleWeek(scheduleWeek_);
  scheduleWeek_ = scheduleWeek_ >= kMaxWeeks ? 1 : scheduleWeek_ + 1;
  ShowScheduleWeek(scheduleWeek_);
}

void ScheduleDialog::sfRandomizeClick() {
  // Saved before the question, so the shuffle works on the games as they stand on screen; on No
  // the redraw brings back the same week.
  SaveScheduleWeek(scheduleWeek_);
  if (AskYesNo(QStringLiteral("This will Randomize Weeks of the Existing Schedule.\n"
                              "Are you Sure you want to Change the Schedule?"),
               this)) {
    random_->SeedFromClock();
    RandomizeRegularSeason(state_.Doc.League, *random_);
  }
  ShowScheduleWeek(scheduleWeek_);
}

void ScheduleDialog::sfStandardClick() {
  // Nothing would be overwritten: say so instead of asking.
  const int numTeams = state_.Doc.League.NumTeams;
  // 0 means that no template fits this number of teams; the check comes before the question and
  // before the file is read.
  if (ScheduleTemplateForTeams(numTeams) == 0) {
    ShowInformation(QStringLiteral("There is no Standard Schedule for a League of %1 Teams.").arg(numTeams),
                    this);
    return;
  }
  if (!AskYesNo(QStringLiteral("This will Overwrite the Current Schedule with a \"Standard\" Schedule\n"
                               "based on the Number of Teams and Season Length of your League.\n"
                               "Are you Sure you want to Change the Schedule?"),
                this))
    return;
  const ScheduleTemplateFile templates = LoadScheduleTemplates(state_.ProgramDir + kScheduleTemplateFileName);
  // The shown week is stored first: a playoff week's edits, or the games a
  // template week leaves alone, would otherwise be lost in the redraw.
  SaveScheduleWeek(scheduleWeek_);
  ApplyStandardSchedule(state_.Doc.League, templates);
  ShowScheduleWeek(scheduleWeek_);
}

void EditSchedule(ScheduleDialog& form, State& state) {
  // The copy has to be taken before the form runs, as paging and both schedule buttons change the
  // record in place. The form writes to the State it was built with, so state must be that same
  // object.
  const auto undo = std::make_unique<LeagueRecord>(state.Doc.League);
  form.SetScheduleWeek(state.CurrentWeek);
  // Needed before the save below: a new form's lists stand on "(none)", and saving them unfilled
  // would store 0 for every game of the week.
  form.ShowScheduleWeek(state.CurrentWeek);
  const bool ok = form.exec() == QDialog::Accepted;
  form.SaveScheduleWeek(form.ScheduleWeek());
  if (ok) {
    state.LeagueChanged = true;
  } else {
    state.Doc.League = *undo;
  }
}

}  // namespace vexa::ui
