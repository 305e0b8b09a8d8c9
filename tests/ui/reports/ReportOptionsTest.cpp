// The option dialogs of the reports, driven through their controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "engine/NamePacking.h"
#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/reports/BreakdownReportOptionsDialog.h"
#include "ui/reports/NflReportOptionsDialog.h"
#include "ui/reports/ScoresReportOptionsDialog.h"
#include "ui/reports/StatsReportOptionsDialog.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {
namespace {

// Finds a child widget by its object name and puts that name in the failure message. The check is
// an EXPECT because a fatal ASSERT cannot be used in a function that returns a value, so a missing
// child is reported and null is still returned.
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Shared by all the option dialog tests. The host is declared before the state because members are
// built in declaration order and the state is constructed from the host.
class OptionsDialog : public ::testing::Test {
 protected:
  test::RecordingHost host;
  State state{host};
  // Answers modal dialogs in the order the answers were queued. An answer has to be queued before
  // the call that opens its dialog, since that call does not return until the dialog has closed.
  test::ModalDriver modal;
};

// ------------------------------------------------ weekly results and standings

TEST_F(OptionsDialog, ResultsOptionsLoadEveryFieldAndStoreOnOkOnly) {
  // One form serves both runs below, so anything the cancelled run leaves in its controls would
  // show up in the second.
  ScoresReportOptionsDialog form;
  auto& options = state.Doc.League.ResultsOptions;
  options.TeamLabel = 3;
  options.PrintStandings = true;
  options.ShowPointsAgainst = true;  // on an invisible box
  options.PrintSchedule = true;      // on an invisible box

  // The lambda runs while the dialog is open, inside the Execute call further down. An answer
  // queued with Next closes the dialog itself, here with reject(), while those queued with
  // ThenAccept leave the closing to the driver.
  modal.Next([&](QDialog& d) {
    auto* group = Find<RadioGroup>(d, "sfTeamName");
    EXPECT_EQ(group->ItemIndex(), 3);
    EXPECT_EQ(group->Buttons().checkedButton()->text(), "Team Number");
    EXPECT_TRUE(Find<QCheckBox>(d, "sfStandings")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(d, "sfWeeklyScores")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(d, "sfPointsAgainst")->isHidden());
    EXPECT_TRUE(Find<QCheckBox>(d, "sfSchedule")->isHidden());
    EXPECT_EQ(Find<QLabel>(d, "Label1")->text(), "More Options are Coming Soon");
    // Both edits are made just before the cancel. They must reach neither the league record nor
    // the next run of the form.
    Find<QCheckBox>(d, "sfWeeklyScores")->setChecked(true);
    group->Buttons().button(1)->click();
    d.reject();
  });
  // A copy is needed because options is a reference to the live record, which would otherwise be
  // compared with itself.
  const ResultsReportOptions before = options;
  EXPECT_FALSE(ExecuteScoresStandingsOptions(form, state));
  EXPECT_EQ(options, before);

  modal.ThenAccept([&](QDialog& d) {
    // Every run reloads from the league record, whatever was left in the form.
    EXPECT_EQ(Find<RadioGroup>(d, "sfTeamName")->ItemIndex(), 3);
    EXPECT_FALSE(Find<QCheckBox>(d, "sfWeeklyScores")->isChecked());
    Find<QCheckBox>(d, "sfPointsFor")->setChecked(true);
    Find<RadioGroup>(d, "sfTeamName")->Buttons().button(2)->click();
  });
  EXPECT_TRUE(ExecuteScoresStandingsOptions(form, state));
  EXPECT_EQ(options.TeamLabel, 2);
  EXPECT_TRUE(options.ShowPointsFor);
  // The two values behind invisible boxes come back from OK as they were loaded. If the form
  // skipped hidden boxes when loading, OK would store false over them.
  EXPECT_TRUE(options.ShowPointsAgainst);
  EXPECT_TRUE(options.PrintSchedule);
  EXPECT_TRUE(options.PrintStandings);
  // Storing report options does not count as a change to the league, so OK leaves this flag alone.
  EXPECT_FALSE(state.LeagueChanged);
  EXPECT_EQ(modal.unexpected, 0);
}

// A stored number may match no button, above the range (7) or below it (-1). OK without a click
// has to return that number; pulling it to the nearest button would alter the record although the
// user chose nothing.
TEST_F(OptionsDialog, UnknownStoredChoicesShowNoneAndAreKept) {
  ScoresReportOptionsDialog results;
  state.Doc.League.ResultsOptions.TeamLabel = 7;
  modal.Accept();
  EXPECT_TRUE(ExecuteScoresStandingsOptions(results, state));
  EXPECT_EQ(state.Doc.League.ResultsOptions.TeamLabel, 7);

  BreakdownReportOptionsDialog breakdown;
  state.Doc.League.BreakdownOptions.BreakdownSelect = -1;
  modal.Accept();
  EXPECT_TRUE(ExecuteScoringBreakdownOptions(breakdown, state));
  EXPECT_EQ(state.Doc.League.BreakdownOptions.BreakdownSelect, -1);
}

// ------------------------------------------------------- scoring breakdown

TEST_F(OptionsDialog, BreakdownOptionsRoundTrip) {
  BreakdownReportOptionsDialog form;
  auto& options = state.Doc.League.BreakdownOptions;
  options.BreakdownSelect = 1;
  modal.ThenAccept([&](QDialog& d) {
    auto* group = Find<RadioGroup>(d, "sfSelectPlayers");
    EXPECT_EQ(group->ItemIndex(), 1);
    // The doubled ampersand is how Qt writes a literal one in a button text, as a single one would
    // mark a shortcut key. text() returns the string with both.
    EXPECT_EQ(group->Buttons().button(0)->text(), "Starters && Bench");
    EXPECT_FALSE(Find<QCheckBox>(d, "sfStatsDetail")->isChecked());
    group->Buttons().button(0)->click();
    Find<QCheckBox>(d, "sfStatsDetail")->setChecked(true);
  });
  EXPECT_TRUE(ExecuteScoringBreakdownOptions(form, state));
  EXPECT_EQ(options.BreakdownSelect, 0);
  EXPECT_TRUE(options.BreakdownStatsDetail);
  // The same form is cancelled after an accepted run, so the result has to come from this run and
  // not from the earlier OK.
  modal.Reject();
  EXPECT_FALSE(ExecuteScoringBreakdownOptions(form, state));
  EXPECT_FALSE(state.LeagueChanged);
}

// -------------------------------------------------------- player statistics

const char* const kSortLists[] = {"sfQBSort1", "sfQBSort2", "sfQBSort3", "sfRBSort1", "sfRBSort2",
                                  "sfRBSort3", "sfWRSort1", "sfWRSort2", "sfWRSort3", "sfKSort1",
                                  "sfKSort2",  "sfKSort3",  "sfSTSort1", "sfSTSort2", "sfSTSort3",
                                  "sfDSort1",  "sfDSort2",  "sfDSort3"};
// Fourteen boxes stand against six groups of three sort lists. sfTE is among the boxes that have
// no lists, which is why the tight ends' keys get a test of their own below.
const char* const kPositionBoxes[] = {"sfQB",          "sfRB", "sfWR",     "sfTE",          "sfK",
                                      "sfTeamOffense", "sfHC", "sfST",     "sfTeamDefense", "sfDL",
                                      "sfLB",          "sfDB", "sfTeamQB", "sfTeamK"};

// The options are left as the State constructor made them. The dialog turns them into values its
// controls can show, and an OK without any edit then stores those values.
TEST_F(OptionsDialog, StatsOptionsOfANewLeagueShowTheDefaults) {
  StatsReportOptionsDialog form;
  modal.ThenAccept([&](QDialog& d) {
    EXPECT_TRUE(Find<QRadioButton>(d, "sfCurrentWeek")->isChecked());
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumPlayers")->value(), 50);
    for (const char* year : {"sfStartingYear", "sfStartYear", "sfEndYear"})
      EXPECT_EQ(Find<QComboBox>(d, year)->currentText(), "1993") << year;
    for (const char* week : {"sfPastWeekNum", "sfStartingWeekNum", "sfStartWeek", "sfEndWeek"})
      EXPECT_EQ(Find<QSpinBox>(d, week)->value(), 1) << week;
    for (const char* list : kSortLists) {
      auto* box = Find<QComboBox>(d, list);
      EXPECT_EQ(box->currentText(), "NFL Points") << list;
      // With 27 entries the keys run from 0 to 26. The store test below uses 26, the last one, for
      // sfDSort1.
      EXPECT_EQ(box->count(), 27);
    }
    for (const char* box : kPositionBoxes) EXPECT_FALSE(Find<QCheckBox>(d, box)->isChecked()) << box;
    for (const char* empty :
         {"ComboBox14", "ComboBox15", "ComboBox16", "ComboBox23", "ComboBox5", "ComboBox24"})
      EXPECT_EQ(Find<QComboBox>(d, empty)->count(), 0) << empty;
    EXPECT_EQ(Find<RadioGroup>(d, "sfSelectPlayers")->ItemIndex(), 0);
  });
  EXPECT_TRUE(ShowNflStatsOptions(form, state));
  const auto& options = state.Doc.League.NflStatsOptions;
  EXPECT_EQ(options.NumPlayers, 50);
  // Years are stored as their distance from 1990: 3 stands for the "1993" shown above, and 5 for
  // "1995" in a later test.
  EXPECT_EQ(options.StartingYear, 3);
  EXPECT_EQ(options.StartYear, 3);
  EXPECT_EQ(options.EndYear, 3);
  EXPECT_EQ(options.PastWeekNum, 1);
  EXPECT_EQ(options.EndWeek, 1);
  EXPECT_EQ(options.TimeFrame, 0);
  EXPECT_FALSE(state.LeagueChanged);
}

// Each row of the table names a radio button and the state expected of all seven fields. Checking
// the disabled ones too catches a field that stays enabled from the row before.
TEST_F(OptionsDialog, TimeFrameEnablesOnlyItsOwnFields) {
  StatsReportOptionsDialog form;
  const char* const fields[] = {"sfPastWeekNum", "sfStartingYear", "sfStartingWeekNum", "sfStartYear",
                                "sfStartWeek",   "sfEndYear",      "sfEndWeek"};
  const struct {
    const char* button;
    std::vector<bool> enabled;  // in the order of `fields`
  } cases[] = {
      {"sfCurrentWeek", {false, false, false, false, false, false, false}},
      {"sfPastWeek", {true, false, false, false, false, false, false}},
      {"sfStartingWeek", {false, true, true, false, false, false, false}},
      {"sfRange", {false, false, false, true, true, true, true}},
  };
  for (const auto& c : cases) {
    // The form has not been opened here. The click still runs the rule, and isEnabled() depends on
    // the enabled flags of the widget and its parents, not on whether they are on screen.
    Find<QRadioButton>(form, c.button)->click();
    for (std::size_t i = 0; i < std::size(fields); ++i)
      EXPECT_EQ(Find<QWidget>(form, fields[i])->isEnabled(), c.enabled[i]) << c.button << " " << fields[i];
  }
  // Loading a stored time frame runs the same rule.
  state.Doc.League.NflStatsOptions.TimeFrame = 2;
  // The loop above ended with sfRange chosen and its four fields enabled. Loading time frame 2
  // must therefore move the choice and also disable those fields again.
  modal.ThenAccept([&](QDialog& d) {
    EXPECT_TRUE(Find<QRadioButton>(d, "sfStartingWeek")->isChecked());
    EXPECT_TRUE(Find<QWidget>(d, "sfStartingYear")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(d, "sfPastWeekNum")->isEnabled());
    Find<QRadioButton>(d, "sfRange")->click();
  });
  EXPECT_TRUE(ShowNflStatsOptions(form, state));
  // The stored number is the button's place in the table above, counted from zero: 2 was
  // sfStartingWeek and 3 is sfRange.
  EXPECT_EQ(state.Doc.League.NflStatsOptions.TimeFrame, 3);
}

TEST_F(OptionsDialog, StatsOptionsStoreEveryFieldAndGiveTightEndsTheReceiversKeys) {
  StatsReportOptionsDialog form;
  // The arrays are indexed by position number. The checks below tie 1 to sfQB, 3 to the sfWR
  // lists, 5 to the sfK lists and 6 to sfTeamOffense, while 4 holds the tight ends' keys.
  auto& options = state.Doc.League.NflStatsOptions;
  options.SelectPlayers = 1;
  options.NumPlayers = 120;
  options.TimeFrame = 1;
  options.PastWeekNum = 4;
  options.StartingYear = 5;
  options.StartYear = 4;
  options.EndYear = 1;  // below "1993": shown and stored as 1993
  options.StartWeek = 17;
  options.EndWeek = 21;
  options.IncludePosition[6] = true;  // a disabled box still loads and stores
  options.IncludeTeamK = true;
  options.Sort1[3] = 5;
  options.Sort2[3] = 6;
  options.Sort3[3] = 7;
  // These keys differ from the receivers' 5, 6 and 7, so that the copy made on OK is visible. With
  // equal values the test would pass without any copy.
  options.Sort1[4] = 20;
  options.Sort2[4] = 21;
  options.Sort3[4] = 22;
  options.Sort1[6] = 11;  // positions without lists keep their keys
  options.Sort1[9] = 26;

  modal.ThenAccept([&](QDialog& d) {
    EXPECT_EQ(Find<RadioGroup>(d, "sfSelectPlayers")->ItemIndex(), 1);
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumPlayers")->value(), 120);
    EXPECT_TRUE(Find<QRadioButton>(d, "sfPastWeek")->isChecked());
    EXPECT_EQ(Find<QComboBox>(d, "sfStartingYear")->currentText(), "1995");
    EXPECT_EQ(Find<QComboBox>(d, "sfEndYear")->currentText(), "1993");
    EXPECT_EQ(Find<QComboBox>(d, "sfWRSort1")->currentText(), "Receiving Yards");
    EXPECT_EQ(Find<QComboBox>(d, "sfDSort1")->currentText(), "ST TDs");
    auto* offense = Find<QCheckBox>(d, "sfTeamOffense");
    EXPECT_TRUE(offense->isChecked());
    EXPECT_FALSE(offense->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(d, "sfTeamK")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(d, "sfTE")->isEnabled());
    // Editing the receivers' second key shows that the tight ends get the keys as edited in the
    // dialog and not the ones that were loaded.
    Find<QComboBox>(d, "sfWRSort2")->setCurrentIndex(12);
    Find<QComboBox>(d, "sfKSort3")->setCurrentIndex(14);
    Find<QCheckBox>(d, "sfQB")->setChecked(true);
    Find<QSpinBox>(d, "sfPastWeekNum")->setValue(9);
  });
  EXPECT_TRUE(ShowNflStatsOptions(form, state));
  EXPECT_EQ(options.SelectPlayers, 1);
  EXPECT_EQ(options.NumPlayers, 120);
  EXPECT_EQ(options.TimeFrame, 1);
  EXPECT_EQ(options.PastWeekNum, 9);
  EXPECT_EQ(options.StartingYear, 5);
  EXPECT_EQ(options.StartYear, 4);
  EXPECT_EQ(options.EndYear, 3);
  EXPECT_EQ(options.StartWeek, 17);
  EXPECT_EQ(options.EndWeek, 21);
  EXPECT_TRUE(options.IncludePosition[1]);
  EXPECT_TRUE(options.IncludePosition[6]);
  EXPECT_TRUE(options.IncludeTeamK);
  EXPECT_EQ(options.Sort3[5], 14);
  // The tight ends' 20, 21, 22 have become the receivers' 5, 12, 7, with 12 coming from the edit.
  // The outer parentheses are needed because the macro would otherwise split its arguments at the
  // commas inside the braces.
  EXPECT_EQ((std::array<int, 3>{options.Sort1[4], options.Sort2[4], options.Sort3[4]}),
            (std::array<int, 3>{5, 12, 7}));
  EXPECT_EQ(options.Sort2[3], 12);
  EXPECT_EQ(options.Sort1[6], 11);
  EXPECT_EQ(options.Sort1[9], 26);

  // Cancel stores nothing, not even the tight-end copy.
  options.Sort1[4] = 0;
  // The tight ends' first key is now 0 while the receivers' is 5, so a copy made despite the
  // cancel would break the comparison. The snapshot has to be taken after that edit.
  const NflStatsReportOptions before = options;
  modal.Next([&](QDialog& d) {
    Find<QCheckBox>(d, "sfRB")->setChecked(true);
    d.reject();
  });
  EXPECT_FALSE(ShowNflStatsOptions(form, state));
  EXPECT_EQ(options, before);
}

// -------------------------------------------------------- NFL report options

void AddPlayer(State& state, const std::string& name, std::int8_t position, std::int8_t team) {
  // The count is raised first, so the first player goes to entry 1 and entry 0 stays unused.
  PlayerRecord& p = state.Players[++state.PlayerCount];
  // Ids start at 1001 and so never equal a table index, which keeps the two from being mixed up
  // unnoticed.
  p.Id = static_cast<std::int16_t>(1000 + state.PlayerCount);
  p.Name = PackStr(name, kPackedNameBytes);
  p.Position = position;
  p.NflTeam = team;
}

// Adds a small player table and the variables a caller passes to the NFL report options. Three of
// the six names begin with S and two of those with SM, which gives the type-ahead something to
// narrow down.
class NflOptions : public OptionsDialog {
 protected:
  void SetUp() override {
    // The names are in alphabetical order, so row numbers in the tests can be read off this list:
    // ADAMS is row 0 and YOUNG is row 5.
    for (const char* name :
         {"ADAMS, AL", "QUINN, BOB", "SIMMS, PHIL", "SMALL, TORRIN", "SMITH, EMMITT", "YOUNG, STEVE"})
      AddPlayer(state, name, 2, 9);
  }
  // The type-ahead text lives outside the form, which is handed the string and updates it. That is
  // how it outlasts a single form.
  std::string search;
  // These four go both ways. A nonzero value going in asks for that control, and after OK the
  // variable holds the choice, so a test has to set it again before another run.
  std::uint8_t team = 0;
  std::int8_t position = 0;
  std::int16_t player = 0;
  std::int8_t select = 0;
};

TEST_F(NflOptions, ListsTeamsAndPositionsAndShowsOnlyTheAskedControl) {
  NflReportOptionsDialog form(state, search);
  auto* teams = Find<QComboBox>(form, "sfNFLTeam");
  // Entry 0 stands for all teams, followed by 30 teams. The position list is built the same way,
  // with 12 positions after its first entry.
  ASSERT_EQ(teams->count(), 31);
  EXPECT_EQ(teams->itemText(0), "(All Teams)");
  EXPECT_EQ(teams->itemText(1), "Buffalo Bills");
  auto* positions = Find<QComboBox>(form, "sfPosition");
  ASSERT_EQ(positions->count(), 13);
  EXPECT_EQ(positions->itemText(0), "(All Positions)");
  EXPECT_EQ(positions->itemText(12), "Defensive Back");

  team = 1;
  modal.ThenAccept([&](QDialog& d) {
    EXPECT_FALSE(Find<QWidget>(d, "sfNFLTeam")->isHidden());
    EXPECT_FALSE(Find<QWidget>(d, "slNFLTeam")->isHidden());
    for (const char* hidden : {"sfPosition", "slPosition", "sfPlayer", "slPlayer", "sfSelectPlayers"})
      EXPECT_TRUE(Find<QWidget>(d, hidden)->isHidden()) << hidden;
    // The 1 passed in only asks for the control. It is not a preset, so the list starts at entry 0
    // and not at entry 1.
    EXPECT_EQ(Find<QComboBox>(d, "sfNFLTeam")->currentIndex(), 0);
    Find<QComboBox>(d, "sfNFLTeam")->setCurrentIndex(30);
  });
  EXPECT_TRUE(ExecuteNFLReportOptions(form, team, position, player, select));
  EXPECT_EQ(team, 30);
  // The hidden controls pass back their defaults.
  EXPECT_EQ(position, 0);
  // select went in as 0, which kept the group hidden, and still comes back as 2, the number of
  // "Both".
  EXPECT_EQ(select, 2);

  modal.Reject();
  team = 1;
  EXPECT_FALSE(ExecuteNFLReportOptions(form, team, position, player, select));
  // After a cancel the caller's variable keeps the 1 it went in with, although the list stood at
  // entry 0.
  EXPECT_EQ(team, 1);
}

TEST_F(NflOptions, PlayersToSelectAloneIsPresetToBoth) {
  NflReportOptionsDialog form(state, search);
  select = 2;
  modal.ThenAccept([&](QDialog& d) {
    auto* group = Find<RadioGroup>(d, "sfSelectPlayers");
    EXPECT_FALSE(group->isHidden());
    EXPECT_EQ(group->Buttons().checkedButton()->text(), "Both");
    for (const char* hidden : {"sfNFLTeam", "sfPosition", "sfPlayer"})
      EXPECT_TRUE(Find<QWidget>(d, hidden)->isHidden()) << hidden;
    // Moves away from the preset, so that the 1 read afterwards can only come from the click.
    group->Buttons().button(1)->click();
  });
  EXPECT_TRUE(ExecuteNFLReportOptions(form, team, position, player, select));
  EXPECT_EQ(select, 1);
}

TEST_F(NflOptions, PlayerListShowsNamePositionAndNickname) {
  const std::string nickname = NflTeamTable()[9].Nickname.Str();
  // The name is padded to 20 characters, then come a tab, the position code padded to two, a blank
  // and the nickname.
  EXPECT_EQ(PlayerListLine(state, 1), "ADAMS, AL           \tRB " + nickname);
  state.Players[2].Position = 5;
  state.Players[2].NflTeam = 0;
  // Cutting off the first 20 characters leaves the text from the tab on. The one-letter "K" gets a
  // blank as padding plus the separating one. Team 0 also has an entry in the team table.
  EXPECT_EQ(PlayerListLine(state, 2).substr(20), "\tK  " + NflTeamTable()[0].Nickname.Str());

  NflReportOptionsDialog form(state, search);
  player = 1;
  modal.ThenAccept([&](QDialog& d) {
    auto* list = Find<QListView>(d, "sfPlayer");
    EXPECT_FALSE(list->isHidden());
    ASSERT_EQ(list->model()->rowCount(), 6);
    EXPECT_EQ(list->currentIndex().row(), 0);
    // Rows count from 0 and table entries from 1, so row 5 shows entry 6.
    EXPECT_EQ(list->model()->index(5, 0).data().toString().toStdString(),
              "YOUNG, STEVE        \tRB " + nickname);
  });
  EXPECT_TRUE(ExecuteNFLReportOptions(form, team, position, player, select));
  EXPECT_EQ(player, 0);  // the first line: player table entry 1
}

TEST_F(NflOptions, TypeAheadExtendsItsSearchAndStartsAgainWhenNothingMatches) {
  player = 1;
  {
    // The inner block destroys this form before the next one is built, so only the search string
    // can carry over between them.
    NflReportOptionsDialog form(state, search);
    modal.ThenAccept([&](QDialog& d) {
      auto* list = Find<QListView>(d, "sfPlayer");
      list->setFocus();
      QTest::keyClick(list, Qt::Key_S);
      EXPECT_EQ(list->currentIndex().row(), 2);  // SIMMS
      // Each key is added to the search text, and the first name beginning with that text is
      // chosen: "S" gives SIMMS, "SM" gives SMALL ahead of SMITH. When nothing matches, the search
      // starts again with the last key alone, so "SMQ" becomes "Q".
      QTest::keyClick(list, Qt::Key_M);
      EXPECT_EQ(list->currentIndex().row(), 3);  // SMALL
      QTest::keyClick(list, Qt::Key_Q);
      EXPECT_EQ(list->currentIndex().row(), 1);  // no SMQ: QUINN
    });
    EXPECT_TRUE(ExecuteNFLReportOptions(form, team, position, player, select));
    EXPECT_EQ(player, 1);
  }
  EXPECT_EQ(search, "Q");
  // The search text lives on into the next run: "Q" then "U" finds QUINN.
  NflReportOptionsDialog form(state, search);
  // The key handler is called directly because the form is not open. The small letter is taken as
  // a capital, so "Q" grows to "QU".
  form.sfPlayerCharToItem("u");
  EXPECT_EQ(form.PlayerLine(), -1);  // no list loaded yet: nothing chosen
  EXPECT_EQ(search, "QU");
  form.sfPlayerCharToItem("z");  // neither "QUZ" nor "Z": the line stays
  EXPECT_EQ(search, "Z");
}

TEST_F(NflOptions, DoubleClickOnALineIsOk) {
  NflReportOptionsDialog form(state, search);
  player = 1;
  modal.Next([&](QDialog& d) {
    auto* list = Find<QListView>(d, "sfPlayer");
    // The rectangle is asked for while the dialog is open, when the view has laid out its rows.
    // The clicks go to the viewport, which is the widget of an item view that receives mouse
    // events.
    const QRect line = list->visualRect(list->model()->index(4, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    // Nothing in this lambda closes the dialog, so the double-click itself has to. Row 4 is then
    // returned as the chosen player.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
  });
  EXPECT_TRUE(ExecuteNFLReportOptions(form, team, position, player, select));
  EXPECT_EQ(player, 4);
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(NflOptions, AnEmptyPlayerTableGivesAnEmptyListAndNoOk) {
  // Only the count is cleared, the six records stay in the array. The list must therefore go by
  // the count.
  state.PlayerCount = 0;
  NflReportOptionsDialog form(state, search);
  player = 1;
  modal.Next([&](QDialog& d) {
    EXPECT_EQ(Find<QListView>(d, "sfPlayer")->model()->rowCount(), 0);
    // Without a line there is no row to pass back, so OK is disabled and cancelling is the way
    // out.
    EXPECT_FALSE(Find<QPushButton>(d, "OKBtn")->isEnabled());
    d.reject();
  });
  EXPECT_FALSE(ExecuteNFLReportOptions(form, team, position, player, select));
}

}  // namespace
}  // namespace vexa::ui
