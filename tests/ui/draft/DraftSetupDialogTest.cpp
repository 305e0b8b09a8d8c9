// The draft setup dialog, driven through its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/draft/DraftSetupDialog.h"
#include "ui/platform/Dialogs.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/ClockField.h"

namespace vexa::ui {
namespace {

// Drives the draft setup dialog through its controls and compares the league before and after,
// then tests the clock field by itself. Run queues an action, builds a new form and calls
// EditDraftSetup; the action works inside the modal loop and must end it with accept or reject.
// What OK stored is read from state.Doc.League afterwards. Table rows count from 0 and rounds and
// alarms from 1, so row 5 is DraftRounds[6].
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Types a clock text into the field, as the user would, and leaves it.
void TypeClock(QWidget& form, const char* name, const QString& text) {
  // An empty name means the form is itself the clock field, which is how ClockFieldTest calls
  // this.
  auto* field = *name ? Find<ClockField>(form, name) : qobject_cast<ClockField*>(&form);
  auto* edit = field->findChild<QLineEdit*>();
  edit->selectAll();
  // insert replaces the selection and passes the line edit's validation like typed text, which
  // setText would bypass. Refused text therefore never gets in.
  edit->insert(text);
  // Turns the text into the field's value now, as happens when the user leaves the field.
  field->interpretText();
}

class DraftSetup : public ::testing::Test {
 protected:
  DraftSetup() {
    LeagueRecord& L = state.Doc.League;
    L.NumTeams = 10;
    L.NumRounds = 15;
    const int pickSeconds[] = {300, 240, 180, 120};
    // Times are set beyond the 15 rounds in use because the dialog's tables show every round up to
    // the maximum. Rounds 1 to 4 get their own times and the rest 60 seconds.
    for (int r = 1; r <= kMaxDraftRounds; ++r)
      L.DraftRounds[r].PickSeconds = r <= 4 ? pickSeconds[r - 1] : 60;
    // Each pair is seconds, then beeps. The array counts from 0 and the alarms from 1, hence i - 1
    // below.
    const int alarms[5][2] = {{1, 3}, {15, 1}, {30, 1}, {60, 1}, {120, 2}};
    for (int i = 1; i <= 5; ++i) {
      L.DraftAlarms[i].Seconds = static_cast<std::int16_t>(alarms[i - 1][0]);
      L.DraftAlarms[i].Beeps = static_cast<std::uint8_t>(alarms[i - 1][1]);
    }
    L.TeamSalary = Real6::FromDouble(200);
    L.MinimumBid = Real6::FromDouble(1);
  }

  // Runs the dialog on a fresh form, as the menu command does.
  void Run(test::ModalDriver::Action action) {
    // The action has to be queued first, since EditDraftSetup returns only once it has closed the
    // dialog.
    modal.Next(std::move(action));
    DraftSetupDialog form(state);
    EditDraftSetup(form, state);
  }

  test::RecordingHost host;
  State state{host};
  test::ModalDriver modal;
  DialogScript script;
};

TEST_F(DraftSetup, ShowsTheLeagueAndCancelAfterChangingEverythingKeepsIt) {
  // Round 16 lies past the rounds in use, and the dialog is raised to 20 below. Cancel must leave
  // even this pick alone.
  state.Doc.League.DraftRounds[16].Picks[1] = {3, 99};
  const LeagueRecord before = state.Doc.League;
  Run([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Setup Fantasy Draft");
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumRounds")->value(), 15);
    EXPECT_EQ(Find<QSpinBox>(d, "sfNumRounds")->maximum(), 50);
    auto* rounds = Find<QTableView>(d, "sfRound");
    auto* times = Find<QTableView>(d, "sfTime");
    EXPECT_FALSE(rounds->isEnabled());
    ASSERT_EQ(times->model()->rowCount(), 50);
    EXPECT_EQ(rounds->model()->index(0, 0).data().toString(), "Round 1");
    EXPECT_EQ(rounds->model()->index(49, 0).data().toString(), "Round 50");
    // 300 seconds are 5 * 60 + 0, shown as 05:00.
    EXPECT_EQ(times->model()->index(0, 0).data().toString(), "05:00");
    EXPECT_EQ(times->model()->index(3, 0).data().toString(), "02:00");
    EXPECT_EQ(times->model()->index(4, 0).data().toString(), "01:00");
    EXPECT_EQ(Find<ClockField>(d, "sfAlarm1Time")->text(), "00:01");
    EXPECT_EQ(Find<ClockField>(d, "sfAlarm5Time")->text(), "02:00");
    EXPECT_EQ(Find<QSpinBox>(d, "sfAlarm5Beeps")->value(), 2);
    EXPECT_EQ(Find<QSpinBox>(d, "sfAlarm5Beeps")->maximum(), 10);
    // Not an auction: the amounts are shown but cannot be edited.
    auto* auction = Find<QCheckBox>(d, "sfAuctionDraft");
    auto* salary = Find<QDoubleSpinBox>(d, "sfTeamSalary");
    EXPECT_FALSE(auction->isChecked());
    EXPECT_FALSE(salary->isEnabled());
    EXPECT_EQ(salary->text(), "$200.00");
    auction->click();
    EXPECT_TRUE(salary->isEnabled());
    EXPECT_TRUE(Find<QDoubleSpinBox>(d, "sfMinimumBid")->isEnabled());

    // Change every field, then Cancel.
    Find<QSpinBox>(d, "sfNumRounds")->setValue(20);
    salary->setValue(12345678.9);
    Find<QDoubleSpinBox>(d, "sfMinimumBid")->setValue(5);
    // The model takes plain seconds, although it displays minutes and seconds.
    times->model()->setData(times->model()->index(0, 0), 75);
    TypeClock(d, "sfAlarm2Time", "03:30");
    Find<QSpinBox>(d, "sfAlarm2Beeps")->setValue(9);
    d.reject();
  });
  EXPECT_EQ(modal.seen, QStringList{"wDraftSetup"});
  // Compares the whole record, so a change in a field the dialog does not show would fail too.
  EXPECT_TRUE(state.Doc.League == before);
  EXPECT_FALSE(state.LeagueChanged);
}

TEST_F(DraftSetup, OkStoresTimesAlarmsAndAuctionEvenWhenTheBoxIsOff) {
  // Starts as an auction so that the click further down switches it off after the salary was
  // edited.
  state.Doc.League.AuctionDraft = true;
  Run([&](QDialog& d) {
    EXPECT_TRUE(Find<QDoubleSpinBox>(d, "sfTeamSalary")->isEnabled());
    auto* times = Find<QTableView>(d, "sfTime");
    // Row 5 is round 6, and 95 seconds are 1 * 60 + 35, shown as 01:35.
    EXPECT_TRUE(times->model()->setData(times->model()->index(5, 0), 95));
    EXPECT_EQ(times->model()->index(5, 0).data().toString(), "01:35");
    EXPECT_FALSE(times->model()->setData(times->model()->index(5, 0), -1));  // refused, kept
    // Selecting a round's time selects its caption, and back.
    times->setCurrentIndex(times->model()->index(7, 0));
    EXPECT_EQ(Find<QTableView>(d, "sfRound")->currentIndex().row(), 7);
    TypeClock(d, "sfAlarm1Time", "02:00");
    // Zero is a valid alarm time and is stored as 0.
    TypeClock(d, "sfAlarm2Time", "00:00");
    TypeClock(d, "sfAlarm3Time", "12:7");  // incomplete: the field keeps its value
    Find<QSpinBox>(d, "sfAlarm4Beeps")->setValue(10);
    Find<QDoubleSpinBox>(d, "sfTeamSalary")->setValue(1500.5);
    Find<QCheckBox>(d, "sfAuctionDraft")->click();
    d.accept();
  });
  const LeagueRecord& L = state.Doc.League;
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(L.DraftRounds[6].PickSeconds, 95);
  EXPECT_EQ(L.DraftRounds[1].PickSeconds, 300);
  // Round 50 is not in use; storing the times must not disturb its 60 seconds.
  EXPECT_EQ(L.DraftRounds[50].PickSeconds, 60);
  EXPECT_EQ(L.DraftAlarms[1].Seconds, 120);
  EXPECT_EQ(L.DraftAlarms[2].Seconds, 0);
  EXPECT_EQ(L.DraftAlarms[3].Seconds, 30);
  EXPECT_EQ(L.DraftAlarms[4].Beeps, 10);
  EXPECT_EQ(L.DraftAlarms[1].Beeps, 3);
  EXPECT_FALSE(L.AuctionDraft);
  // The salary typed while the box was on is stored although the box is off at OK.
  EXPECT_DOUBLE_EQ(L.TeamSalary.ToDouble(), 1500.5);
  EXPECT_DOUBLE_EQ(L.MinimumBid.ToDouble(), 1);
}

TEST_F(DraftSetup, AddedRoundsGetTheStandardOrderEachTimeTheyAreAddedAgain) {
  auto setRounds = [&](int n) {
    // n is copied into the inner action, while setRounds itself reaches the fixture by reference.
    Run([n](QDialog& d) {
      Find<QSpinBox>(d, "sfNumRounds")->setValue(n);
      d.accept();
    });
  };
  setRounds(17);
  EXPECT_EQ(state.Doc.League.NumRounds, 17);
  for (int r : {16, 17}) {
    // The count comes from the league's 10 teams, and in the standard order pick k belongs to team
    // k.
    EXPECT_EQ(state.Doc.League.DraftRounds[r].PickCount, 10);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(state.Doc.League.DraftRounds[r].Picks[k].Team, k);
  }
  EXPECT_EQ(state.Doc.League.DraftRounds[15].PickCount, 0);  // an existing round is left

  // Lowered, the rounds keep what they hold; raised again, their order is
  // standard once more but the players drafted in them stay.
  state.Doc.League.DraftRounds[16].Picks[1] = {7, 4321};
  state.Doc.League.DraftRounds[16].PickCount = 4;
  setRounds(15);
  EXPECT_EQ(state.Doc.League.NumRounds, 15);
  EXPECT_EQ(state.Doc.League.DraftRounds[16].Picks[1], (DraftPick{7, 4321}));
  EXPECT_EQ(state.Doc.League.DraftRounds[16].PickCount, 4);
  setRounds(17);
  // The team goes from 7 back to 1 and the count from 4 to 10, while player 4321 survives.
  EXPECT_EQ(state.Doc.League.DraftRounds[16].Picks[1], (DraftPick{1, 4321}));
  EXPECT_EQ(state.Doc.League.DraftRounds[16].PickCount, 10);
}

TEST(ClockFieldTest, ShowsAndReadsMinutesAndSeconds) {
  ClockField field;
  field.setValue(3599);
  EXPECT_EQ(field.text(), "59:59");
  // One past the maximum is clamped: 99:59 is 99 * 60 + 59 = 5999 seconds.
  field.setValue(ClockField::kMaxSeconds + 1);
  EXPECT_EQ(field.text(), "99:59");
  EXPECT_EQ(ClockText(-4), "00:00");
  TypeClock(field, "", "1:75");  // seconds above 59 are refused as typed
  // The value is still the clamped maximum from above, which shows the refused text changed
  // nothing.
  EXPECT_EQ(field.value(), ClockField::kMaxSeconds);
  TypeClock(field, "", "7:05");
  // 7 * 60 + 5 = 425; a single minute digit is accepted.
  EXPECT_EQ(field.value(), 425);
}

}  // namespace
}  // namespace vexa::ui
