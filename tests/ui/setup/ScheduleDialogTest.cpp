// The schedule dialog, driven through its controls, and the menu command
// that opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <set>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "support/ScriptedRandom.h"
#include "support/TempDir.h"
#include "ui/platform/Dialogs.h"
#include "ui/setup/ScheduleDialog.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

// A missing control is reported under its name by a non-fatal check, and the null pointer is still
// returned to the caller.
template <class T>
T* Find(QWidget& form, const std::string& name) {
  T* w = form.findChild<T*>(QString::fromStdString(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Games count from 1, so game 3 has the boxes "sfGame3Home" and "sfGame3Away".
QComboBox* Home(QWidget& form, int g) {
  return Find<QComboBox>(form, "sfGame" + std::to_string(g) + "Home");
}
QComboBox* Away(QWidget& form, int g) {
  return Find<QComboBox>(form, "sfGame" + std::to_string(g) + "Away");
}
QString Text(QWidget& form, const char* label) {
  return Find<QLabel>(form, label)->text();
}
// Looks the button up again for each click, and goes through click(), which does nothing on a
// disabled button.
void Click(QWidget& form, const char* button, int times = 1) {
  for (int i = 0; i < times; ++i) Find<QPushButton>(form, button)->click();
}

// The casts are needed because braces refuse to narrow an int; the home team comes first, then the
// away team.
ScheduleGame Game(int home, int away) {
  return {static_cast<std::int8_t>(home), static_cast<std::int8_t>(away)};
}

class Schedule : public ::testing::Test {
 protected:
  // Game g of week w is team g at home against team w (0 in week 21), so a
  // moved week shows where it came from.
  Schedule() {
    LeagueRecord& L = state.Doc.League;
    L.NumTeams = 20;
    L.SeasonLength = 13;
    for (int t = 1; t <= 20; ++t) L.Teams[t].TeamName = "Team " + std::to_string(t);
    for (int w = 1; w <= kMaxWeeks; ++w)
      for (int g = 1; g <= kMaxGamesPerWeek; ++g) L.Schedule[w][g] = Game(g, w <= 20 ? w : 0);
    state.ProgramDir = dir.Path();
  }

  // Runs the dialog on a fresh form, as the menu command does.
  void Run(test::ModalDriver::Action action) {
    // The action has to be queued first: EditSchedule returns only after the dialog has closed,
    // and it is the action that closes it.
    modal.Next(std::move(action));
    ScheduleDialog form(state);
    // Randomize then takes its draws from the test's script, which makes the shuffled order
    // predictable.
    form.SetRandomSource(random);
    EditSchedule(form, state);
  }

  test::TempDir dir;
  // Declared before the state, which is constructed with a reference to it; members are
  // initialized in order of declaration.
  test::RecordingHost host;
  State state{host};
  test::ModalDriver modal;
  DialogScript script;
  test::ScriptedRandom random;
};

TEST_F(Schedule, OpensOnTheCurrentWeekAndPagesAllWeeksInACircleStoringEach) {
  // Seven teams make three games a week, so the boxes of game 4 and up are hidden, and each list
  // has eight entries: "(none)" and the teams.
  state.Doc.League.NumTeams = 7;
  // The record holds single-byte text, here 0xE8 for the accented letter; the list must show it as
  // the matching Unicode character.
  state.Doc.League.Teams[3].TeamName = "Cr\xe8me";
  SetCurrentWeek(state, 15);
  Run([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Setup Fantasy Schedule");
    EXPECT_EQ(Text(d, "slWeekNum"), "Week #15");
    EXPECT_EQ(Text(d, "slSeason"), "(Fantasy Playoffs)");
    EXPECT_EQ(Find<QPushButton>(d, "sfPrevWeek")->statusTip(), "Previous Week");
    EXPECT_EQ(Find<QPushButton>(d, "sfPrevWeek")->toolTip(), "");
    EXPECT_EQ(Find<QPushButton>(d, "sfRandomize")->statusTip(),
              "Randomize the existing Weekly Schedule for the Regular Season");
    ASSERT_EQ(Home(d, 1)->count(), 8);
    EXPECT_EQ(Home(d, 1)->itemText(0), "(none)");
    EXPECT_EQ(Away(d, 10)->itemText(3), QString::fromUtf8("3 - Cr\u00e8me"));
    EXPECT_EQ(Home(d, 1)->currentIndex(), 1);
    EXPECT_EQ(Away(d, 1)->currentIndex(), -1);  // team 15: the league has 7
    EXPECT_TRUE(Away(d, 3)->isVisibleTo(&d));
    EXPECT_FALSE(Home(d, 4)->isVisibleTo(&d));
    EXPECT_EQ(Home(d, 4)->currentIndex(), 4);
    // Changed but not stored yet: leaving week 15 must write it, which the check for Game(1, 5)
    // below confirms.
    Away(d, 1)->setCurrentIndex(5);

    // 15 + 6 = 21, the last week; one more click wraps to week 1, and one back wraps to 21 again.
    Click(d, "sfNextWeek", 6);
    EXPECT_EQ(Text(d, "slWeekNum"), "Week #21");
    Click(d, "sfNextWeek");
    EXPECT_EQ(Text(d, "slWeekNum"), "Week #1");
    EXPECT_EQ(Text(d, "slSeason"), "(Regular Season)");
    EXPECT_EQ(Away(d, 2)->currentIndex(), 1);
    Click(d, "sfPrevWeek");
    EXPECT_EQ(Text(d, "slWeekNum"), "Week #21");
    // 21 - 7 = 14, the first week after a season of 13, so still a playoff week.
    Click(d, "sfPrevWeek", 7);
    EXPECT_EQ(Text(d, "slWeekNum"), "Week #14");
    EXPECT_EQ(Text(d, "slSeason"), "(Fantasy Playoffs)");
    Click(d, "sfPrevWeek");
    EXPECT_EQ(Text(d, "slSeason"), "(Regular Season)");  // the last week of the season
    // The away side of this game is team 13, which has no entry among seven teams. The stored
    // result must be Game(0, 13): the home side cleared, the away side kept.
    Home(d, 2)->setCurrentIndex(0);
    d.accept();  // the week shown is stored on closing
  });
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(state.Doc.League.Schedule[15][1], Game(1, 5));
  EXPECT_EQ(state.Doc.League.Schedule[13][2], Game(0, 13));
  for (int w = 1; w <= kMaxWeeks; ++w) {
    EXPECT_EQ(state.Doc.League.Schedule[w][4], Game(4, w <= 20 ? w : 0)) << "hidden game kept, week " << w;
    // Weeks 13, 14 and 16 to 20 were paged through with no away selection for game 1, as their
    // team numbers exceed 7. Storing such a week must not overwrite the number with an empty
    // choice.
    EXPECT_EQ(state.Doc.League.Schedule[w][1].AwayTeam, w == 15 ? 5 : w <= 20 ? w : 0) << "week " << w;
  }
}

TEST_F(Schedule, RandomizeAsksThenShufflesTheRegularWeeksAndCancelUndoesIt) {
  state.Doc.League.NumTeams = 11;  // games 1..5
  SetCurrentWeek(state, 2);
  // Taken before any edit, so the comparison after Cancel covers both the changed box and the
  // shuffle.
  const LeagueRecord before = state.Doc.League;
  // The draws name week 2 before week 1 and the others in order; the test expects weeks 1 and 2 to
  // trade places and week 13 to stay.
  random.draws = {2, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  Run([&](QDialog& d) {
    Home(d, 1)->setCurrentIndex(9);  // stored before the question
    // Answering No keeps the edit in week 2 but moves no week and does not seed the random source.
    script.QueueAnswer(Answer::No);
    Click(d, "sfRandomize");
    EXPECT_EQ(state.Doc.League.Schedule[2][1], Game(9, 2));
    EXPECT_EQ(state.Doc.League.Schedule[1][1], Game(1, 1));
    EXPECT_EQ(random.seeds, 0);

    script.QueueAnswer(Answer::Yes);
    Click(d, "sfRandomize");
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(Away(d, 1)->currentIndex(), 1);  // week 2 now holds week 1's games
    EXPECT_EQ(Home(d, 1)->currentIndex(), 1);
    // Week 1 received week 2's first game, including the home team 9 chosen before the question.
    EXPECT_EQ(state.Doc.League.Schedule[1][1], Game(9, 2));
    EXPECT_EQ(state.Doc.League.Schedule[1][6], Game(6, 1));  // above the league's games
    EXPECT_EQ(state.Doc.League.Schedule[13][5], Game(5, 13));
    // Week 14 lies beyond the season length of 13, so the shuffle leaves it alone.
    EXPECT_EQ(state.Doc.League.Schedule[14][5], Game(5, 14));
    d.reject();
  });
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(
      script.boxes[0].text,
      "This will Randomize Weeks of the Existing Schedule.\nAre you Sure you want to Change the Schedule?");
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Confirmation);
  EXPECT_TRUE(state.Doc.League == before);
  EXPECT_FALSE(state.LeagueChanged);
}

// Template 4 serves 9 and 10 teams; its regular weeks hold games j vs. j + 5.
std::vector<std::uint8_t> TemplateFile() {
  // Ten templates of 420 bytes, each with 21 weeks of 20 bytes. The byte for team j holds its
  // opponent: week 1 of template 4 starts at 420 * 3 = 1260, where team 1 gets opponent 6. Only
  // the home teams 1 to 5 are filled in, so each game appears once.
  std::vector<std::uint8_t> bytes(4200, 0);
  for (int w = 1; w <= 21; ++w)
    for (int j = 1; j <= 5; ++j) bytes[420 * 3 + 20 * (w - 1) + (j - 1)] = static_cast<std::uint8_t>(j + 5);
  return bytes;
}

TEST_F(Schedule, StandardFillsTheRegularSeasonFromTheTemplateFile) {
  state.Doc.League.NumTeams = 10;
  SetCurrentWeek(state, 15);
  dir.Write("FFLINFO.F95", TemplateFile());
  Run([&](QDialog& d) {
    Home(d, 1)->setCurrentIndex(3);
    script.QueueAnswer(Answer::No);
    Click(d, "sfStandard");
    EXPECT_EQ(state.Doc.League.Schedule[1][1], Game(1, 1));
    // Unlike Randomize, Standard leaves the week on display unstored when the answer is No; the
    // box alone keeps the change.
    EXPECT_EQ(state.Doc.League.Schedule[15][1], Game(1, 15));  // not stored either
    EXPECT_EQ(Home(d, 1)->currentIndex(), 3);

    script.QueueAnswer(Answer::Yes);
    Click(d, "sfStandard");
    EXPECT_EQ(Home(d, 1)->currentIndex(), 3);  // the playoff week's change survives the redraw
    // Seven steps from week 15 pass 21 and wrap to week 1, where team 1 now meets team 6.
    Click(d, "sfNextWeek", 7);                 // week 1
    EXPECT_EQ(Away(d, 1)->currentIndex(), 6);
    d.accept();
  });
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].text,
            "This will Overwrite the Current Schedule with a \"Standard\" Schedule\n"
            "based on the Number of Teams and Season Length of your League.\n"
            "Are you Sure you want to Change the Schedule?");
  for (int w = 1; w <= kMaxWeeks; ++w) {
    for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
      // Only weeks 1 to 13 and games 1 to 5 come from the template. Games 6 to 10 of those weeks
      // and all later weeks keep the fixture's values.
      const ScheduleGame expected = w <= 13 && g <= 5 ? Game(g, g + 5) : Game(g, w <= 20 ? w : 0);
      EXPECT_EQ(state.Doc.League.Schedule[w][g], w == 15 && g == 1 ? Game(3, 15) : expected)
          << "week " << w << " game " << g;
    }
  }
}

TEST_F(Schedule, StandardWithoutATemplateForTheTeamCountSaysSoAndChangesNothing) {
  dir.Write("FFLINFO.F95", TemplateFile());
  for (int teams : {0, 2, 17, 20}) {
    state.Doc.League.NumTeams = static_cast<std::uint8_t>(teams);
    // Taken in each round, since the team count just set is part of the record being compared.
    const LeagueRecord before = state.Doc.League;
    script.boxes.clear();
    Run([&](QDialog& d) {
      Click(d, "sfStandard");
      EXPECT_TRUE(state.Doc.League == before) << teams;
      d.accept();
    });
    ASSERT_EQ(script.boxes.size(), 1u) << teams;  // no question first
    EXPECT_EQ(script.boxes[0].kind, BoxKind::Information) << teams;
    EXPECT_EQ(script.boxes[0].text,
              QStringLiteral("There is no Standard Schedule for a League of %1 Teams.").arg(teams));
  }
}

TEST_F(Schedule, AFaultyTemplateFileShowsItsErrorAndChangesNoWeek) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;  // empty: no file
    QString message;
    int beeps;
  };
  std::vector<std::uint8_t> tooManyGames = TemplateFile();
  // Five games are there already, so six more make eleven, one above the limit. The fault sits in
  // the last regular week: the twelve good weeks before it must not be stored either.
  for (int j = 6; j <= 11; ++j) tooManyGames[420 * 3 + 20 * 12 + (j - 1)] = 1;  // week 13: eleven games
  std::vector<std::uint8_t> badTeam = TemplateFile();
  // 20 * 4 skips to week 5, and offset 7 is team 8, as the expected message says.
  badTeam[420 * 3 + 20 * 4 + 7] = 30;
  const Case cases[] = {
      {"missing", {}, "File not found.", 1},
      {"short", std::vector<std::uint8_t>(4199, 1),
       "Read beyond end of file in FFLINFO.F95: it has 4199 bytes, the schedule templates "
       "needs 4200.",
       1},
      {"eleven games", tooManyGames,
       "Range check error in FFLINFO.F95: the number of games 11 in week 13 of template 4 is "
       "outside 1..10.",
       0},
      {"team 30", badTeam,
       "Range check error in FFLINFO.F95: the opponent 30 of team 8 in week 5 of template 4 is "
       "outside 1..20.",
       0}};
  // Nine teams select template 4, the one that holds the planted faults.
  state.Doc.League.NumTeams = 9;
  SetCurrentWeek(state, 3);
  const LeagueRecord before = state.Doc.League;
  for (const Case& c : cases) {
    // Removes the previous case's file; in the first round there is none, and the failed call is
    // ignored.
    std::remove(dir.File("FFLINFO.F95").c_str());
    if (!c.bytes.empty()) dir.Write("FFLINFO.F95", c.bytes);
    script.boxes.clear();
    script.beeps = 0;
    Run([&](QDialog& d) {
      script.QueueAnswer(Answer::Yes);
      Click(d, "sfStandard");
      EXPECT_TRUE(state.Doc.League == before) << c.what;
      d.accept();  // the dialog stays open after the error
    });
    // The question comes first and the error second, so the file's faults show only after a Yes.
    ASSERT_EQ(script.boxes.size(), 2u) << c.what;
    EXPECT_EQ(script.boxes[1].kind, BoxKind::Error) << c.what;
    EXPECT_EQ(script.boxes[1].text, c.message) << c.what;
    EXPECT_EQ(script.beeps, c.beeps) << c.what;
    EXPECT_TRUE(state.Doc.League == before) << c.what;
  }
}

// The command creates the form and runs the dialog on the state; Standard
// reads the template file that ships in the program directory.
TEST(ScheduleCommand, OpensTheDialogOnTheLeagueWithTheShippedTemplates) {
  test::MainWindowHarness h;
  test::ModalDriver modal;
  h.Click("mFileNew");
  // A reference into the state, so the checks at the end read what the dialog stored.
  LeagueRecord& L = h.state->Doc.League;
  L.NumTeams = 10;
  L.SeasonLength = 13;
  L.CompetitionType = CompetitionTypeCode::HeadToHead;
  // The menu item's state is refreshed after the league settings change and before the test relies
  // on it being enabled.
  h.window->UpdateMenus();
  ASSERT_TRUE(h.window->MenuItem("mSetupSchedule")->isEnabled());
  modal.Next([&](QDialog& d) {
    h.script.QueueAnswer(Answer::Yes);
    Click(d, "sfStandard");
    d.accept();
  });
  h.Click("mSetupSchedule");
  EXPECT_EQ(modal.seen, QStringList{"wSchedule"});
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_TRUE(h.state->LeagueChanged);
  for (int w = 1; w <= 13; ++w) {
    std::set<int> teams;
    for (int g = 1; g <= 5; ++g) {
      teams.insert(L.Schedule[w][g].HomeTeam);
      teams.insert(L.Schedule[w][g].AwayTeam);
    }
    // Five games have ten places. Ten different numbers with 1 as the lowest and 10 as the highest
    // mean that each team plays exactly once that week.
    EXPECT_EQ(teams.size(), 10u) << "week " << w;
    EXPECT_EQ(*teams.begin(), 1) << "week " << w;
    EXPECT_EQ(*teams.rbegin(), 10) << "week " << w;
  }
}

}  // namespace
}  // namespace vexa::ui
