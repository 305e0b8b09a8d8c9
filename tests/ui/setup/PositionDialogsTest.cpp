// The positions and starter limits dialogs, driven through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/setup/PositionsDialog.h"
#include "ui/setup/StarterLimitsDialog.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

template <class T>
T* Find(QWidget& form, const std::string& name) {
  T* w = form.findChild<T*>(QString::fromStdString(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

QSpinBox* Spin(QWidget& form, const std::string& name) {
  return Find<QSpinBox>(form, name);
}
QCheckBox* Box(QWidget& form, const std::string& name) {
  return Find<QCheckBox>(form, name);
}

// Types a value over the field's text, as a user would, and leaves the
// field, which finishes the edit.
void TypeInto(QSpinBox* field, const QString& text) {
  field->selectAll();
  QTest::keyClicks(field, text);
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(field, &leave);
}

const char* const kStems[] = {"",     "sfQB", "sfRB", "sfWR", "sfTE", "sfK", "sfOL",
                              "sfHC", "sfST", "sfD",  "sfDL", "sfLB", "sfDB"};

class PositionDialogs : public ::testing::Test {
 protected:
  PositionDialogs() {
    LeagueRecord& l = state.Doc.League;
    for (int p = 1; p <= 12; ++p) {
      l.ValidPositions[p] = p <= 5;  // QB..K in use
      l.RosterMin[p] = static_cast<std::int8_t>(p % 3);
      l.RosterMax[p] = static_cast<std::int8_t>(p % 3 + 2);
      l.StarterMin[p] = static_cast<std::int8_t>(p % 2);
      l.StarterMax[p] = static_cast<std::int8_t>(p % 2 + 1);
    }
    l.RosterMin[0] = 5;  // outside the positions: never shown or changed
    l.RosterMax[13] = 7;
    l.StarterMin[13] = 9;
    l.RosterTotalMin = 15;
    l.RosterTotalMax = 20;
    l.StarterTotalMin = 8;
    l.StarterTotalMax = 10;
    l.TeamQBConcept = true;
    l.STequalD = false;
    l.TEequalWR = false;
  }

  // Runs the dialog the factory makes with `drive`, then OK or Cancel.
  template <class Form>
  void Run(const std::function<void(QDialog&)>& drive, bool ok) {
    Form form(state.Doc.League);
    modal.Next([&](QDialog& d) {
      drive(d);
      ok ? d.accept() : d.reject();
    });
    if constexpr (std::is_same_v<Form, PositionsDialog>) {
      EditPositionRules(form, state);
    } else {
      EditStarterLimits(form, state);
    }
  }

  test::RecordingHost host;
  State state{host};
  test::ModalDriver modal;
};

TEST_F(PositionDialogs, PositionsLoadFromTheRecordAndEnableTheFieldsInUse) {
  Run<PositionsDialog>(
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Setup Positions");
        EXPECT_TRUE(Box(d, "sfTeamQB")->isChecked());
        EXPECT_FALSE(Box(d, "sfSTequalD")->isChecked());
        EXPECT_FALSE(Box(d, "sfTeamK")->isChecked());
        EXPECT_EQ(Box(d, "sfWR")->text(), "Wide Receiver");
        for (int p = 1; p <= 12; ++p) {
          const std::string stem = kStems[p];
          EXPECT_EQ(Box(d, stem)->isChecked(), p <= 5) << stem;
          EXPECT_EQ(Spin(d, stem + "Min")->isEnabled(), p <= 5) << stem;
          EXPECT_EQ(Spin(d, stem + "Max")->isEnabled(), p <= 5) << stem;
          EXPECT_EQ(Spin(d, stem + "Min")->value(), p % 3) << stem;
          EXPECT_EQ(Spin(d, stem + "Max")->value(), p % 3 + 2) << stem;
          // Two digits everywhere, except that a team has at most 10 quarterbacks as a minimum.
          EXPECT_EQ(Spin(d, stem + "Min")->maximum(), p == 1 ? 10 : 99) << stem;
          EXPECT_EQ(Spin(d, stem + "Max")->maximum(), 99) << stem;
        }
        EXPECT_EQ(Spin(d, "sfPlayerMin")->value(), 15);
        EXPECT_EQ(Spin(d, "sfPlayerMax")->value(), 20);
        TypeInto(Spin(d, "sfQBMin"), "15");
        EXPECT_LE(Spin(d, "sfQBMin")->value(), 10);
      },
      false);
}

TEST_F(PositionDialogs, PositionsStoreEveryFieldOnOkAndNothingOnCancel) {
  const LeagueRecord before = state.Doc.League;
  auto edit = [](QDialog& d) {
    Box(d, "sfRB")->setChecked(false);  // keeps and stores its values
    Box(d, "sfDL")->setChecked(true);
    EXPECT_TRUE(Spin(d, "sfDLMin")->isEnabled());
    EXPECT_FALSE(Spin(d, "sfRBMax")->isEnabled());
    Spin(d, "sfDLMax")->setValue(6);
    Spin(d, "sfPlayerMax")->setValue(3);  // drags the total's minimum down
    Box(d, "sfSTequalD")->setChecked(true);
    Box(d, "sfTeamQB")->setChecked(false);
    Box(d, "sfTeamK")->setChecked(true);  // ignored
  };
  Run<PositionsDialog>(edit, false);
  EXPECT_EQ(state.Doc.League, before);
  EXPECT_FALSE(state.LeagueChanged);

  Run<PositionsDialog>(edit, true);
  const LeagueRecord& l = state.Doc.League;
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_FALSE(l.ValidPositions[2]);
  EXPECT_TRUE(l.ValidPositions[10]);
  EXPECT_EQ(l.RosterMin[2], 2);
  EXPECT_EQ(l.RosterMax[2], 4);
  EXPECT_EQ(l.RosterMax[10], 6);
  EXPECT_EQ(l.RosterTotalMin, 3);
  EXPECT_EQ(l.RosterTotalMax, 3);
  EXPECT_TRUE(l.STequalD);
  EXPECT_FALSE(l.TeamQBConcept);
  EXPECT_EQ(l.RosterMin[0], 5);
  EXPECT_EQ(l.RosterMax[13], 7);
  // Nothing outside the position settings moved.
  LeagueRecord rest = l;
  rest.ValidPositions = before.ValidPositions;
  rest.RosterMax = before.RosterMax;
  rest.RosterTotalMin = before.RosterTotalMin;
  rest.RosterTotalMax = before.RosterTotalMax;
  rest.STequalD = before.STequalD;
  rest.TeamQBConcept = before.TeamQBConcept;
  EXPECT_EQ(rest, before);
}

TEST_F(PositionDialogs, TightEndAsWideReceiverUnchecksTheTightEnd) {
  Run<PositionsDialog>(
      [](QDialog& d) {
        Box(d, "sfTEequalWR")->click();
        EXPECT_FALSE(Box(d, "sfTE")->isChecked());
        EXPECT_FALSE(Spin(d, "sfTEMin")->isEnabled());
        Box(d, "sfTEequalWR")->click();  // off again: the tight end stays off
        EXPECT_FALSE(Box(d, "sfTE")->isChecked());
        Box(d, "sfTEequalWR")->click();
        Box(d, "sfTE")->click();  // and can be checked again under the rule
        EXPECT_TRUE(Spin(d, "sfTEMax")->isEnabled());
        Box(d, "sfTE")->click();
      },
      true);
  EXPECT_FALSE(state.Doc.League.ValidPositions[4]);
  EXPECT_TRUE(state.Doc.League.TEequalWR);
}

// Each minimum and maximum, totals included, in both dialogs: once the edit
// is finished, the field typed into keeps its value and its partner gives
// way; while typing, the partner stays (only fields of positions in use take
// typing).
TEST_F(PositionDialogs, MinimumAndMaximumDragEachOther) {
  struct Pair {
    bool positions;
    std::string min, max;
  };
  const std::vector<Pair> pairs = {
      {true, "sfWRMin", "sfWRMax"},  {true, "sfKMin", "sfKMax"},    {true, "sfPlayerMin", "sfPlayerMax"},
      {false, "sfQBMin", "sfQBMax"}, {false, "sfTEMin", "sfTEMax"}, {false, "sfStarterMin", "sfStarterMax"}};
  for (const Pair& pair : pairs) {
    auto drive = [&](QDialog& d) {
      QSpinBox* min = Spin(d, pair.min);
      QSpinBox* max = Spin(d, pair.max);
      min->setValue(1);
      max->setValue(2);
      TypeInto(min, "3");
      EXPECT_EQ(max->value(), 3) << pair.min;
      TypeInto(max, "1");
      EXPECT_EQ(min->value(), 1) << pair.max;
      EXPECT_EQ(max->value(), 1) << pair.max;
      TypeInto(max, "12");  // raising the maximum leaves the minimum
      EXPECT_EQ(min->value(), 1) << pair.max;
      min->setValue(10);
      max->selectAll();
      QTest::keyClicks(max, QStringLiteral("16"));  // not yet finished: 1 is no value of its own
      EXPECT_EQ(min->value(), 10) << pair.max;
      QTest::keyClick(max, Qt::Key_Down);  // a spinner step finishes the edit
      EXPECT_EQ(max->value(), 15) << pair.max;
      EXPECT_EQ(min->value(), 10) << pair.max;
    };
    const LeagueRecord before = state.Doc.League;
    pair.positions ? Run<PositionsDialog>(drive, false) : Run<StarterLimitsDialog>(drive, false);
    EXPECT_EQ(state.Doc.League, before) << pair.min;  // Cancel undoes the coupling's changes
  }
}

TEST_F(PositionDialogs, StartersShowEveryLimitAndStoreThemAll) {
  Run<StarterLimitsDialog>(
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Setup Starters");
        QStringList labels;
        for (QLabel* l : d.findChildren<QLabel*>()) labels << l->text();
        EXPECT_TRUE(labels.contains("Wide Reciever"));
        EXPECT_TRUE(labels.contains("Linebacker"));
        for (int p = 1; p <= 12; ++p) {
          const std::string stem = kStems[p];
          EXPECT_EQ(Spin(d, stem + "Min")->isEnabled(), p <= 5) << stem;
          EXPECT_EQ(Spin(d, stem + "Min")->value(), p % 2) << stem;
          EXPECT_EQ(Spin(d, stem + "Max")->value(), p % 2 + 1) << stem;
          EXPECT_EQ(Spin(d, stem + "Min")->maximum(), 99) << stem;
        }
        EXPECT_EQ(Spin(d, "sfStarterMin")->value(), 8);
        EXPECT_EQ(Spin(d, "sfStarterMax")->value(), 10);
        Spin(d, "sfQBMax")->setValue(3);
        Spin(d, "sfStarterMin")->setValue(9);
      },
      true);
  const LeagueRecord& l = state.Doc.League;
  EXPECT_TRUE(state.LeagueChanged);
  EXPECT_EQ(l.StarterMax[1], 3);
  EXPECT_EQ(l.StarterTotalMin, 9);
  EXPECT_EQ(l.StarterTotalMax, 10);
  for (int p = 2; p <= 12; ++p) EXPECT_EQ(l.StarterMax[p], p % 2 + 1) << p;  // in use or not
  EXPECT_EQ(l.StarterMin[13], 9);
}

// A stored pair whose maximum lies below its minimum shows and stays as it
// is until the user touches it.
TEST_F(PositionDialogs, AStoredInvertedPairIsLeftAsItIs) {
  state.Doc.League.RosterMin[3] = 6;
  state.Doc.League.RosterMax[3] = 2;
  state.Doc.League.StarterTotalMin = 5;
  state.Doc.League.StarterTotalMax = 1;
  Run<PositionsDialog>(
      [](QDialog& d) {
        EXPECT_EQ(Spin(d, "sfWRMin")->value(), 6);
        EXPECT_EQ(Spin(d, "sfWRMax")->value(), 2);
      },
      true);
  Run<StarterLimitsDialog>([](QDialog&) {}, true);
  EXPECT_EQ(state.Doc.League.RosterMin[3], 6);
  EXPECT_EQ(state.Doc.League.RosterMax[3], 2);
  EXPECT_EQ(state.Doc.League.StarterTotalMin, 5);
  EXPECT_EQ(state.Doc.League.StarterTotalMax, 1);
}

}  // namespace
}  // namespace vexa::ui
