// The league setup dialogs and the information boxes, driven through their
// controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/main/AboutBox.h"
#include "ui/platform/Dialogs.h"
#include "ui/setup/DivisionNamesDialog.h"
#include "ui/setup/LeagueInfoBox.h"
#include "ui/setup/LeagueInfoDialog.h"
#include "ui/setup/TeamsDialog.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

// Matches by type as well as object name, so asking for a QLineEdit under a label's name counts as
// a miss and returns null.
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

QString Text(QWidget& form, const char* name) {
  return Find<QLineEdit>(form, name)->text();
}
// The text goes in as key presses, so the field's length limit applies as it would for a user.
void Type(QWidget& form, const char* name, const QString& text) {
  QLineEdit* field = Find<QLineEdit>(form, name);
  field->clear();
  QTest::keyClicks(field, text);
}

// Message boxes end up in the script and modal forms are answered by the driver, so a test can
// check both without anyone at the screen. State refers to the host and must be declared after it.
class SetupDialog : public ::testing::Test {
 protected:
  int FeeEntries() const {
    int n = 0;
    // Kitty entries count from 1, up to and including KittyCount. Week 0 marks a league fee entry;
    // the comparison adds 1 for each of those.
    for (int k = 1; k <= state.Doc.League.KittyCount; ++k) n += state.Doc.Kitty[k].Week == 0;
    return n;
  }

  test::RecordingHost host;
  State state{host};
  DialogScript script;
  test::ModalDriver modal;
};

// ------------------------------------------------------------ basic information

TEST_F(SetupDialog, BasicInformationLoadsAndStoresEveryField) {
  // A reference, so the checks after the dialog see what was stored.
  LeagueRecord& league = state.Doc.League;
  // The blank after the escape matters: a hex escape takes in all hex digits that follow, and the
  // space ends it.
  league.LeagueName = "Rock\xE9 League";  // e acute in code page 1252
  league.Commissioner = "Pat";
  league.NumTeams = 8;
  league.NumDivisions = 2;
  league.SeasonLength = 13;
  league.CompetitionType = CompetitionTypeCode::TotalPointsPlusHeadToHead;
  league.TeamFee = Real6::FromDouble(25.5);

  LeagueInfoDialog form;
  // The driver accepts the dialog after the action, so the action itself doesn't close it.
  modal.ThenAccept([](QDialog& d) {
    // One byte in the record has to appear as one character in the field, which shows that the
    // name is converted from code page 1252 and not read as UTF-8.
    EXPECT_EQ(Text(d, "sfLeagueName"), QString::fromUtf8("Rock\u00E9 League"));
    EXPECT_EQ(Text(d, "sfCommissioner"), "Pat");
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumTeams")->value(), 8);
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumDivisions")->value(), 2);
    EXPECT_EQ(Find<QSpinBox>(d, "sfSeasonLength")->value(), 13);
    EXPECT_EQ(Find<QComboBox>(d, "sfCompetitionType")->currentText(), "Total Points plus Head to Head");
    EXPECT_EQ(Find<QDoubleSpinBox>(d, "sfTeamFee")->text(), "$25.50");
    EXPECT_TRUE(Find<QWidget>(d, "sfKeepPlayers")->isHidden());

    // Of the 70 letters typed, the last ten are refused, and the record ends up with 60.
    Type(d, "sfLeagueName", QString(70, QLatin1Char('N')));  // the field takes 60
    Type(d, "sfCommissioner", "Lee");
    Find<QSpinBox>(d, "sfNumTeams")->setValue(12);
    Find<QSpinBox>(d, "sfNumDivisions")->setValue(4);
    Find<QSpinBox>(d, "sfSeasonLength")->setValue(21);
    Find<QComboBox>(d, "sfCompetitionType")->setCurrentIndex(1);
    // A fee of 0 keeps the kitty out of this test. With 12 teams and a real fee, OK would add
    // entries and show a notice.
    Find<QDoubleSpinBox>(d, "sfTeamFee")->setValue(0);
  });
  EditLeagueInfo(form, state);
  EXPECT_EQ(league.LeagueName.Str(), std::string(60, 'N'));
  EXPECT_EQ(league.Commissioner.Str(), "Lee");
  EXPECT_EQ(league.NumTeams, 12);
  EXPECT_EQ(league.NumDivisions, 4);
  EXPECT_EQ(league.SeasonLength, 21);
  EXPECT_EQ(league.CompetitionType, CompetitionTypeCode::TotalPoints);
  EXPECT_TRUE(league.TeamFee.IsZero());
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(league.KittyCount, 0);  // no fee, no entries
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(SetupDialog, BasicInformationRangesAndCancel) {
  // The spin box starts at 1, so the record is given a division count that it can show.
  state.Doc.League.NumDivisions = 1;
  LeagueInfoDialog form;
  modal.Next([](QDialog& d) {
    for (auto [name, lo, hi] :
         {std::tuple{"sfNumTeams", 0, 20}, {"sfNumDivisions", 1, 4}, {"sfSeasonLength", 0, 21}}) {
      EXPECT_EQ(Find<QSpinBox>(d, name)->minimum(), lo) << name;
      EXPECT_EQ(Find<QSpinBox>(d, name)->maximum(), hi) << name;
    }
    Find<QSpinBox>(d, "sfNumTeams")->setValue(10);
    // Ten teams at 50 would produce ten fee entries on OK, so a count of 0 below shows that Cancel
    // also kept the kitty untouched.
    Find<QDoubleSpinBox>(d, "sfTeamFee")->setValue(50);
    Type(d, "sfLeagueName", "Changed");
    Find<QPushButton>(d, "CancelBtn")->click();
  });
  // Taken after the action is queued but before it runs, which happens inside EditLeagueInfo.
  const LeagueRecord before = state.Doc.League;
  EditLeagueInfo(form, state);
  EXPECT_EQ(state.Doc.League, before);
  EXPECT_EQ(state.Doc.League.KittyCount, 0);
  EXPECT_FALSE(state.LeagueChanged);
  EXPECT_FALSE(state.KittyChanged);
}

TEST_F(SetupDialog, BasicInformationKeepsOneFeeEntryPerTeam) {
  state.Doc.League.NumDivisions = 1;
  // Every call opens a new form on the same state, so the entries of one call are the starting
  // point of the next.
  auto runWith = [&](int teams, double fee) {
    LeagueInfoDialog form;
    modal.ThenAccept([=](QDialog& d) {
      Find<QSpinBox>(d, "sfNumTeams")->setValue(teams);
      Find<QDoubleSpinBox>(d, "sfTeamFee")->setValue(fee);
    });
    EditLeagueInfo(form, state);
  };

  runWith(10, 50);
  // No entries exist yet, so each of the ten teams gets one.
  EXPECT_EQ(FeeEntries(), 10);
  EXPECT_EQ(script.BoxTexts(), QStringList{"10 League Fee Kitty Entries were Added."});
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Notice);
  EXPECT_TRUE(state.KittyChanged);
  EXPECT_EQ(state.Doc.League.TeamFee.ToDouble(), 50.0);

  runWith(10, 60);  // amounts follow, nothing added, no notice
  EXPECT_EQ(FeeEntries(), 10);
  // The last entry is checked, so an update that stopped early would be noticed.
  EXPECT_EQ(state.Doc.Kitty[10].Amount, 60.0f);
  EXPECT_EQ(script.boxes.size(), 1u);

  runWith(12, 60);
  // Ten of the twelve teams already have an entry, so two are added, and the notice names the
  // added ones, not the total.
  EXPECT_EQ(FeeEntries(), 12);
  EXPECT_EQ(script.BoxTexts().back(), "2 League Fee Kitty Entries were Added.");

  runWith(12, 0);  // no fee: entries untouched, no notice
  EXPECT_EQ(state.Doc.Kitty[1].Amount, 60.0f);
  // The two boxes are the notices for the ten and the two entries; this call must not add a third.
  EXPECT_EQ(script.boxes.size(), 2u);
}

// ------------------------------------------------------------------- divisions

TEST_F(SetupDialog, DivisionsShowThoseInUseAndKeepTheHiddenNames) {
  LeagueRecord& league = state.Doc.League;
  league.NumDivisions = 2;
  // All four names are filled although two divisions are in use, so a lost hidden name can be
  // noticed.
  for (int d = 1; d <= 4; ++d) league.DivisionNames[d] = "Div" + std::to_string(d);
  DivisionNamesDialog form;
  modal.ThenAccept([](QDialog& d) {
    for (auto [name, shown] : {std::pair{"1", true}, {"2", true}, {"3", false}, {"4", false}}) {
      EXPECT_EQ(Find<QLabel>(d, (std::string("slDivision") + name).c_str())->isVisible(), shown) << name;
      EXPECT_EQ(Find<QLineEdit>(d, (std::string("sfDivision") + name + "Name").c_str())->isVisible(), shown);
    }
    EXPECT_EQ(Find<QLabel>(d, "slDivision2")->text(), "Div 2:");
    // The hidden field is loaded as well. That way OK can write all four names back without
    // blanking divisions 3 and 4.
    EXPECT_EQ(Text(d, "sfDivision3Name"), "Div3");
    Type(d, "sfDivision2Name", "North");
  });
  EditDivisions(form, state);
  EXPECT_EQ(league.DivisionNames[1].Str(), "Div1");
  EXPECT_EQ(league.DivisionNames[2].Str(), "North");
  EXPECT_EQ(league.DivisionNames[3].Str(), "Div3");
  EXPECT_EQ(league.DivisionNames[4].Str(), "Div4");
  EXPECT_TRUE(state.LeagueChanged);

  // Division 4 only shows with all four in use.
  for (auto [used, fourth] : {std::pair{3, false}, {4, true}}) {
    // The same form is used for all the runs, so the rows hidden for two divisions must appear
    // again when the count goes up.
    league.NumDivisions = static_cast<std::uint8_t>(used);
    // Structured bindings can't be captured directly before C++20, so the value is copied into a
    // capture of its own.
    modal.Next([fourth = fourth](QDialog& d) {
      EXPECT_TRUE(Find<QLineEdit>(d, "sfDivision3Name")->isVisible());
      EXPECT_EQ(Find<QLineEdit>(d, "sfDivision4Name")->isVisible(), fourth);
      Type(d, "sfDivision1Name", "Lost");
      d.reject();
    });
    EditDivisions(form, state);
    // "Lost" was typed but rejected. In the second pass this also shows that the form loads the
    // names anew instead of keeping its old text.
    EXPECT_EQ(league.DivisionNames[1].Str(), "Div1");
  }
}

// ----------------------------------------------------------------------- teams

class TeamsForm : public SetupDialog {
 protected:
  TeamsForm() {
    LeagueRecord& league = state.Doc.League;
    league.NumTeams = 4;
    league.NumDivisions = 2;
    league.DivisionNames[1] = "East";
    league.DivisionNames[2] = "West";
    league.DivisionNames[3] = "Unused";
    for (int t = 1; t <= 4; ++t) {
      league.Teams[t].TeamName = "Team " + std::to_string(t);
      // Teams 1 and 2 get divisions 1 and 2. Teams 3 and 4 get 3, which has a name but is not
      // among the two in use.
      league.Teams[t].Division = static_cast<std::uint8_t>(t <= 2 ? t : 3);  // 3 is beyond the two in use
    }
  }
  static QString Shown(QDialog& d) { return Find<QLabel>(d, "slTeamNumber")->text(); }
  static void Press(QDialog& d, const char* button) { Find<QPushButton>(d, button)->click(); }
};

TEST_F(TeamsForm, PagingRunsInACircleAndOkKeepsEveryTeamEdited) {
  TeamsDialog form(state);
  modal.ThenAccept([](QDialog& d) {
    auto* division = Find<QComboBox>(d, "sfDivision");
    ASSERT_EQ(division->count(), 2);
    EXPECT_EQ(division->itemText(1), "West");
    EXPECT_EQ(Shown(d), "1");
    EXPECT_EQ(Text(d, "sfTeamName"), "Team 1");
    EXPECT_EQ(division->currentIndex(), 0);
    Press(d, "sfPrevTeam");
    // Going back from the first team leads to the last one in use, which is 4 here because
    // NumTeams is 4.
    EXPECT_EQ(Shown(d), "4");
    EXPECT_EQ(division->currentIndex(), -1);  // division 3 is not in the list
    Press(d, "sfNextTeam");
    EXPECT_EQ(Shown(d), "1");
    Press(d, "sfNextTeam");
    Type(d, "sfCoachName", "Owner Two");
    Type(d, "sfTeamCode", "TWO-TOO-LONG");  // the field takes 10
    Press(d, "sfNextTeam");
    // Team 3 has no coach, so an empty field shows that the page was reloaded and team 2's entry
    // did not carry over.
    EXPECT_EQ(Text(d, "sfCoachName"), "");
    Type(d, "sfHomePhone", "555-0103");
    // The list starts at 0 and divisions at 1, so index 1 stores division 2 for team 3.
    division->setCurrentIndex(1);
    Press(d, "sfNextTeam");
    Press(d, "sfNextTeam");
    EXPECT_EQ(Shown(d), "1");
    // OK has to store the team on screen too, and here that is one with nothing selected in the
    // division list.
    Press(d, "sfPrevTeam");  // team 4 closes the dialog without a division chosen
  });
  EditTeams(form, state);
  const auto& teams = state.Doc.League.Teams;
  EXPECT_EQ(teams[2].CoachName.Str(), "Owner Two");
  // Typing stopped at ten characters, so "NG" is missing at the end.
  EXPECT_EQ(teams[2].TeamCode.Str(), "TWO-TOO-LO");
  EXPECT_EQ(teams[3].HomePhone.Str(), "555-0103");
  EXPECT_EQ(teams[3].Division, 2);
  // With no division selected the index is -1, and the same shift by one gives 0, which replaces
  // the 3 the team had before.
  EXPECT_EQ(teams[4].Division, 0);
  // Team 1 was paged through several times without an edit and must come out unchanged.
  EXPECT_EQ(teams[1].Division, 1);
  EXPECT_TRUE(state.LeagueChanged);
}

TEST_F(TeamsForm, CancelUndoesTheTeamsStoredWhilePaging) {
  const LeagueRecord before = state.Doc.League;
  TeamsDialog form(state);
  modal.Next([](QDialog& d) {
    Press(d, "sfNextTeam");
    Type(d, "sfTeamName", "Edited 2");
    Press(d, "sfNextTeam");
    Type(d, "sfTeamName", "Edited 3");
    // Moves on once more so that the edit to team 3 is stored as well. Cancel then has two stored
    // teams to take back.
    Press(d, "sfNextTeam");
    Press(d, "CancelBtn");
  });
  EditTeams(form, state);
  // Compares the whole record, so any field changed by paging would show up, not just the two
  // names typed.
  EXPECT_EQ(state.Doc.League, before);
  EXPECT_FALSE(state.LeagueChanged);
}

// --------------------------------------------------------- the information boxes

TEST_F(SetupDialog, InformationBoxShowsTheCountsAndChangesNothing) {
  LeagueRecord& league = state.Doc.League;
  league.LeagueName = "Sunday League";
  league.Commissioner = "Pat";
  // Equal to the transaction limit on purpose, so the same text must appear twice in the box: once
  // as the count and once as the maximum.
  league.TransCount = 3000;
  league.TradeCount = 7;
  league.KittyCount = 12;
  league.ManualPlayerCount = 3;
  league.NumTeams = 10;
  // The number of players comes from the state, not from the league record.
  state.PlayerCount = 1234;
  const LeagueRecord before = league;

  LeagueInfoBox form;
  modal.ThenAccept([](QDialog& d) {
    EXPECT_EQ(Find<QLabel>(d, "slLeagueName")->text(), "Sunday League");
    EXPECT_EQ(Find<QLabel>(d, "slCommissioner")->text(), "Commissioner: Pat");
    EXPECT_EQ(Find<QLabel>(d, "slNumPlayers")->text(), "Number of Players: 1234");
    for (auto [name, qty] : {std::pair{"slTransQty", "3000"},
                             {"slTradeQty", "7"},
                             {"slKittyQty", "12"},
                             {"slManualQty", "3"},
                             {"slTeamsQty", "10"}}) {
      EXPECT_EQ(Find<QLabel>(d, name)->text(), qty) << name;
    }
    QStringList texts;
    // The limits are looked for among the texts of all labels, since they are not reached by a
    // name here.
    for (QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
    for (const char* max : {"3000", "250", "1000", "50", "20"}) EXPECT_TRUE(texts.contains(max)) << max;
    EXPECT_EQ(texts.count("3000"), 2);
  });
  ShowLeagueInfoBox(form, state);
  // The box is closed with OK, and even then the record must stay as it was.
  EXPECT_EQ(league, before);
  EXPECT_FALSE(state.LeagueChanged);
}

TEST_F(SetupDialog, AboutBoxShowsTheVersion) {
  AboutBox form;
  // Queued first, because ShowAboutBox waits until the box is closed. The form itself lives on, so
  // its label and title can be read afterwards.
  modal.Accept();
  ShowAboutBox(form);
  EXPECT_EQ(form.Vers().text(), "1995 Edition, Version A");
  EXPECT_EQ(form.windowTitle(), "About");
  EXPECT_EQ(modal.seen, QStringList{"wAboutBox"});
}

}  // namespace
}  // namespace vexa::ui
