// The scoring rule editor and its copy dialog, driven through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/platform/Dialogs.h"
#include "ui/scoring/ScoringClues.h"
#include "ui/scoring/ScoringCopyDialog.h"
#include "ui/scoring/ScoringRuleEditorDialog.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/NumberField.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {
namespace {

// The search covers nested children, so a control inside a group box is found by its object name
// alone. ASSERT_NE can't be used in a function that returns a value, so a miss is recorded with
// EXPECT_NE and the null pointer still goes back to the caller.
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

NumberField* Field(QWidget& form, const char* name) {
  return Find<NumberField>(form, name);
}

// Types over the field's text, as a user would.
void Type(QWidget& form, const char* name, const QString& text) {
  NumberField* field = Field(form, name);
  // Selecting first makes the typed keys replace the old value instead of being added to it. The
  // keys arrive one at a time, so the field's mask can refuse any of them: "1.5" typed into a
  // "###" field ends up as "15".
  field->selectAll();
  QTest::keyClicks(field, text);
}

// Tabs count from 0 and scoring groups from 1, so tab t shows group t + 1. Tab 4, for example, is
// the kicker, group 5.
void ChooseTab(QWidget& form, int index) {
  Find<QTabBar>(form, "sfNotebook")->setCurrentIndex(index);
}
// Qt signals a change only when the index differs, so choosing the category already shown does not
// make the editor store or reload anything.
void ChooseCategory(QWidget& form, int index) {
  Find<QComboBox>(form, "sfCategory")->setCurrentIndex(index);
}
// Item 0 is the table and item 1 the formula. Clicking the button goes through the same signals as
// a user's click, which the editor needs to enable one half of the form and disable the other.
void ChooseMethod(QWidget& form, int item) {
  Find<RadioGroup>(form, "sfScoringMethod")->Buttons().button(item)->click();
}
int Category(QWidget& form) {
  return Find<QComboBox>(form, "sfCategory")->currentIndex();
}
// Splitting yields at least one element, even for an empty clue, so a test for missing text has to
// look at the content and not at the list's size.
QStringList Clue(QWidget& form) {
  return Find<QPlainTextEdit>(form, "sfClue")->toPlainText().split(QLatin1Char('\n'));
}

// Presses Copy and answers the copy dialog with `answer`. The driver of the
// editor is busy running the editor's action, so a driver of its own answers
// the nested dialog.
void CopyAnswering(QWidget& form, test::ModalDriver::Action answer) {
  test::ModalDriver nested;
  nested.Next(std::move(answer));
  Find<QPushButton>(form, "sfCopy")->click();
  // This proves that exactly one dialog opened and that it was the copy dialog. A click on a
  // disabled Copy button does nothing and would leave the list empty.
  EXPECT_EQ(nested.seen, QStringList{"wScoringCopy"});
}

// UseTable keeps its default here, and the editor shows such a rule with the formula method
// chosen.
ScoringRule Formula(float baseQty, float basePts, float incQty, float incPts) {
  ScoringRule r;
  r.Formula.BaseQty = baseQty;
  r.Formula.BasePts = basePts;
  r.Formula.IncQty = incQty;
  r.Formula.IncPts = incPts;
  return r;
}

// Rows after the listed ones, and the formula values, keep their defaults. The list must not be
// longer than Steps, since the index isn't checked.
ScoringRule Table(std::initializer_list<ScoringStep> rows) {
  ScoringRule r;
  r.UseTable = 1;
  std::size_t i = 0;
  for (const ScoringStep& s : rows) r.Steps[i++] = s;
  return r;
}

// Every rule of a group told apart from those of the other groups.
void FillGroup(ScoringRuleBlock& rules, int group, float mark) {
  // The base points name the rule: group 2 is filled with mark 200, so its category 7 gets 207.
  // Marks lie 100 apart, so two groups can't share a value while a group has fewer than 100
  // categories; the quarterback's has 24.
  for (int c = 0; c < ScoringCategoryCount(group); ++c) rules.At(group, c) = Formula(0, mark + c, 10, 1);
}

// Holds a league in which the base points tell where a rule came from, plus one kicker rule that
// uses a table. A test adjusts the state first, drives the editor through Run, and checks the
// state once Run has returned.
class ScoringRuleEditor : public ::testing::Test {
 protected:
  ScoringRuleEditor() {
    for (int g = 1; g <= 12; ++g) FillGroup(state.Doc.ScoringRules, g, 100.0f * g);
    // A kicker table: 0 -> 3, 40 -> 4, 50 -> 7, with a row 30 a standard
    // system or an older file may have filled.
    ScoringRule fg = Table({{0, 3}, {40, 4}, {50, 7}});
    // The grid shows rows 0 to 29, so no control reaches row 30. Filling it lets a test notice
    // when storing the shown rows damages the rest of the table.
    fg.Steps[30] = {99, 42};
    fg.Formula.BasePts = 2;  // the other method's values, kept
    state.Doc.ScoringRules.At(kPosK, 0) = fg;
  }

  // Runs the editor as its menu command does, on a fresh form.
  void Run(test::ModalDriver::Action action) {
    // The action has to be queued before the editor starts, because EditScoringRules doesn't
    // return until the dialog is closed. The action must therefore end with accept or reject.
    modal.Next(std::move(action));
    // The form is gone when Run returns, so checks on controls belong inside the action. A second
    // Run starts again on the quarterback's first category.
    ScoringRuleEditorDialog form(state);
    EditScoringRules(form);
  }

  test::RecordingHost host;
  // The state is built from the host, and members are constructed in the order they are declared,
  // so the host has to stay above it.
  State state{host};
  test::ModalDriver modal;
  DialogScript script;
};

TEST_F(ScoringRuleEditor, OpensOnTheQuarterbacksFirstCategory) {
  Run([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Setup Scoring for Positions");
    auto* tabs = Find<QTabBar>(d, "sfNotebook");
    // Inside the action, a failed ASSERT leaves the lambda and not the test body, so the checks
    // after Run are still carried out.
    ASSERT_EQ(tabs->count(), 12);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(5), "Off");
    EXPECT_EQ(tabs->tabToolTip(5), "Offensive Line (Team Offense)");
    // The blanks around the name are part of the label's text.
    EXPECT_EQ(Find<QLabel>(d, "slPosition")->text(), " Quarterback ");
    auto* categories = Find<QComboBox>(d, "sfCategory");
    ASSERT_EQ(categories->count(), 24);
    EXPECT_EQ(categories->currentText(), "Passing TD");
    EXPECT_EQ(categories->itemText(23), "Fumble");
    // Group 1, category 0 was filled with 100 + 0.
    EXPECT_EQ(Field(d, "sfBasePts")->text(), "100");
    EXPECT_EQ(Field(d, "sfIncQty")->text(), "10");
    EXPECT_EQ(Find<RadioGroup>(d, "sfScoringMethod")->ItemIndex(), 1);
    EXPECT_FALSE(Find<QGroupBox>(d, "sfScoringTable")->isEnabled());
    EXPECT_FALSE(Find<QTableView>(d, "sfTableQty")->isEnabled());
    EXPECT_TRUE(Find<QGroupBox>(d, "sfScoringFormula")->isEnabled());
    // QStringList::value gives an empty string for a missing line, so a clue that is too short
    // fails the comparison instead of reading past the end.
    EXPECT_EQ(Clue(d).value(0), "Qty = The Yardage of the Touchdown Pass (not the Number of Passing TDs).");
    EXPECT_EQ(Clue(d).value(1), "Ex: If every Passing TD is worth 6 points, use a Formula like...");
    EXPECT_TRUE(Find<QPushButton>(d, "sfCopy")->isEnabled());
    d.accept();
  });
  EXPECT_EQ(modal.seen, QStringList{"wScoringPositions"});
  EXPECT_TRUE(state.ScoringChanged);  // OK marks the scoring changed, edits or not
}

// Each move away from a rule stores it as shown; OK keeps every stored edit,
// both methods' values included.
TEST_F(ScoringRuleEditor, EditsAreStoredWhenMovingAwayAndKeptOnOk) {
  // A copy, not a reference: it has to keep the rule as it was before the editor stores over it.
  const ScoringRule kickerBefore = state.Doc.ScoringRules.At(kPosK, 0);
  Run([&](QDialog& d) {
    Type(d, "sfBasePts", "-3");
    ChooseCategory(d, 1);  // stores QB category 0
    // Category 1 of the quarterback holds 100 + 1. Seeing 101 shows that the fields were reloaded
    // and the typed -3 did not follow to the next rule.
    EXPECT_EQ(Field(d, "sfBasePts")->text(), "101");
    ChooseCategory(d, 0);
    EXPECT_EQ(Field(d, "sfBasePts")->text(), "-3");

    // Switching to the table keeps the formula's values in the rule.
    ChooseMethod(d, 0);
    EXPECT_TRUE(Find<QTableView>(d, "sfTableQty")->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>(d, "sfScoringFormula")->isEnabled());
    QAbstractItemModel* pts = Find<QTableView>(d, "sfTablePts")->model();
    // Writes through the model, without opening a cell editor. The value reaches the quarterback's
    // rule when the tab changes below.
    pts->setData(pts->index(0, 0), 5.0f);

    // The kicker's table: rows 0..29 shown, row 30 not.
    ChooseTab(d, 4);
    EXPECT_EQ(Find<RadioGroup>(d, "sfScoringMethod")->ItemIndex(), 0);
    QAbstractItemModel* qty = Find<QTableView>(d, "sfTableQty")->model();
    EXPECT_EQ(qty->rowCount(), 30);
    EXPECT_EQ(qty->index(1, 0).data().toString(), "40");
    EXPECT_EQ(Find<QTableView>(d, "sfTablePts")->model()->index(2, 0).data().toString(), "7");
    Type(d, "sfTestQty", "45");
    Find<QPushButton>(d, "sfTest")->click();
    // The table's steps are 0, 40 and 50. A quantity of 45 has reached 40 but not 50, so it earns
    // the 4 points of the second row.
    EXPECT_EQ(Field(d, "sfTestPts")->text(), "4");
    d.accept();
  });
  const ScoringRule& qb = state.Doc.ScoringRules.At(kPosQB, 0);
  EXPECT_EQ(qb.UseTable, 1);
  // The table is the active method by now, yet the -3 typed into the formula earlier must still be
  // in the same rule.
  EXPECT_EQ(qb.Formula.BasePts, -3.0f);
  EXPECT_EQ(qb.Formula.IncQty, 10.0f);
  EXPECT_EQ(qb.Steps[0].Pts, 5.0f);
  EXPECT_TRUE(state.Doc.ScoringRules.At(kPosK, 0) == kickerBefore);  // row 30 as it was
  EXPECT_TRUE(state.ScoringChanged);
}

// A cell still being typed in when the user moves on holds what it shows.
TEST_F(ScoringRuleEditor, ACellBeingEditedIsStoredWithTheRule) {
  Run([&](QDialog& d) {
    ChooseTab(d, 4);  // the kicker's table
    auto* pts = Find<QTableView>(d, "sfTablePts");
    pts->setCurrentIndex(pts->model()->index(1, 0));
    // Quantities and points are two separate views side by side, so selecting a row in one has to
    // select the same row in the other, or a step could not be read across.
    EXPECT_EQ(Find<QTableView>(d, "sfTableQty")->currentIndex().row(), 1);  // the rows move together
    pts->edit(pts->currentIndex());
    // The cell's editor exists only while the cell is being edited, and it is a child of the view,
    // which is why it is looked up after edit().
    auto* cell = pts->findChild<NumberField*>();
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    // No Enter follows, so the text is still in the open editor. Changing the tab must commit it
    // before the kicker's rule is stored; otherwise the old 4 points would remain.
    QTest::keyClicks(cell, "-12");
    ChooseTab(d, 0);
    d.accept();
  });
  EXPECT_EQ(state.Doc.ScoringRules.At(kPosK, 0).Steps[1].Pts, -12.0f);
}

TEST_F(ScoringRuleEditor, CancelAfterCopyingAllCategoriesPutsEveryRuleBack) {
  const ScoringRuleBlock before = state.Doc.ScoringRules;
  Run([&](QDialog& d) {
    // This edit is stored by the category change that follows, so Cancel has two things to undo: a
    // stored edit and a copy of the whole group.
    Type(d, "sfMaxPts", "12");
    ChooseCategory(d, 7);
    CopyAnswering(d, [](QDialog& copy) {
      EXPECT_EQ(copy.windowTitle(), "Copy Scoring Definition");
      auto* from = Find<QComboBox>(copy, "sfPos");
      // The four groups of offensive players can copy from one another, and the list leaves out
      // the one being edited, which makes three.
      ASSERT_EQ(from->count(), 3);
      EXPECT_EQ(from->itemText(0), "RB");
      EXPECT_EQ(from->itemText(2), "TE");
      EXPECT_EQ(Find<RadioGroup>(copy, "sfCat")->ItemIndex(), 0);
      // Item 0, the default, copies the category shown; item 1 copies all of them.
      Find<RadioGroup>(copy, "sfCat")->SetItemIndex(1);
      copy.accept();
    });
    // The rules are in the block at once, while the dialog runs.
    EXPECT_TRUE(state.Doc.ScoringRules.At(kPosQB, 3) == before.At(kPosRB, 3));
    // Categories 3 and 23 are not the one on screen, so they show that the copy went through the
    // whole group.
    EXPECT_TRUE(state.Doc.ScoringRules.At(kPosQB, 23) == before.At(kPosRB, 23));
    // The form must be refreshed after the copy: category 7 of the running back holds 200 + 7.
    EXPECT_EQ(Field(d, "sfBasePts")->text(), "207");
    d.reject();
  });
  // The rules were changed in place, so equality here means the editor kept the earlier block and
  // put it back.
  EXPECT_TRUE(state.Doc.ScoringRules == before);
  EXPECT_FALSE(state.ScoringChanged);
}

// On the defensive players' tabs the copy offers the other two; "This
// Category" copies the one rule shown and nothing else.
TEST_F(ScoringRuleEditor, CopyTakesTheChosenSourceAndScope) {
  const ScoringRuleBlock before = state.Doc.ScoringRules;
  for (int source : {0, 1}) {  // "DL", "LB"
    // The previous pass ended with OK and left its copy in the state, so the second source needs
    // the starting rules again.
    state.Doc.ScoringRules = before;
    Run([&](QDialog& d) {
      ChooseTab(d, 11);  // DB
      ChooseCategory(d, 2);
      Type(d, "sfBasePts", "55");  // replaced by the copy
      CopyAnswering(d, [&](QDialog& copy) {
        auto* from = Find<QComboBox>(copy, "sfPos");
        ASSERT_EQ(from->count(), 2);
        EXPECT_EQ(from->itemText(0), "DL");
        EXPECT_EQ(from->itemText(1), "LB");
        from->setCurrentIndex(source);
        copy.accept();
      });
      d.accept();
    });
    // The combo box lists the sources by position in its own list, so its index has to be
    // translated into a group number.
    const int sourceGroup = source == 0 ? kPosDL : kPosLB;
    // If the typed 55 won over the copy, this would fail: the base points should be 1002 from DL
    // and 1102 from LB.
    EXPECT_TRUE(state.Doc.ScoringRules.At(kPosDB, 2) == before.At(sourceGroup, 2)) << source;
    EXPECT_TRUE(state.Doc.ScoringRules.At(kPosDB, 3) == before.At(kPosDB, 3)) << source;
    EXPECT_TRUE(state.Doc.ScoringRules.At(sourceGroup, 2) == before.At(sourceGroup, 2)) << source;
  }
  EXPECT_EQ(modal.unexpected, 0);
}

TEST_F(ScoringRuleEditor, CancelledCopyChangesNothingAndKeepsTheEdits) {
  Run([&](QDialog& d) {
    ChooseTab(d, 1);  // RB
    Type(d, "sfBasePts", "9");
    CopyAnswering(d, [](QDialog& copy) { copy.reject(); });
    // The 9 has not been stored by a move yet. It must outlive the nested dialog in the field
    // itself, so that OK can still pick it up.
    EXPECT_EQ(Field(d, "sfBasePts")->text(), "9");
    d.accept();
  });
  // The running back's rule was on screen when OK was pressed, so OK has to store the current rule
  // too, not just those the user moved away from.
  EXPECT_EQ(state.Doc.ScoringRules.At(kPosRB, 0).Formula.BasePts, 9.0f);
  EXPECT_EQ(state.Doc.ScoringRules.At(kPosQB, 0).Formula.BasePts, 100.0f);
}

TEST_F(ScoringRuleEditor, TheCategoryCarriesOverBetweenTabsOfOneKind) {
  // The category shown after the change is the last field. It equals the old category when both
  // tabs are of one kind, and is 0 otherwise.
  struct Case {
    int fromTab, category, toTab, shown;
  };
  const Case cases[] = {
      {2, 9, 3, 9},   // WR -> TE
      {2, 9, 4, 0},   // WR -> K
      {9, 5, 10, 5},  // DL -> LB
      {3, 9, 9, 0},   // TE -> DL: another kind
  };
  for (const Case& c : cases) {
    Run([&](QDialog& d) {
      ChooseTab(d, c.fromTab);
      ChooseCategory(d, c.category);
      ChooseTab(d, c.toTab);
      EXPECT_EQ(Category(d), c.shown) << c.fromTab << " -> " << c.toTab;
      // The rule shown is the new group's.
      EXPECT_EQ(Field(d, "sfBasePts")->Value(),
                state.Doc.ScoringRules.At(c.toTab + 1, c.shown).Formula.BasePts)
          << c.toTab;
      d.reject();
    });
  }
}

TEST_F(ScoringRuleEditor, CopyIsOfferedOnlyWhereAGroupHasSiblings) {
  Run([&](QDialog& d) {
    auto* copy = Find<QPushButton>(d, "sfCopy");
    for (int tab = 0; tab < 12; ++tab) {
      ChooseTab(d, tab);
      // Tabs 0 to 3 are the offensive players and 9 to 11 the defensive ones. Tabs 4 to 8 have no
      // group of their kind to copy from.
      const bool siblings = tab <= 3 || tab >= 9;
      EXPECT_EQ(copy->isEnabled(), siblings) << tab;
    }
    EXPECT_EQ(Find<QLabel>(d, "slPosition")->text(), " Defensive Back ");
    d.reject();
  });
}

// Test evaluates the rule as shown: with "Formula" chosen the formula, even
// where the stored rule was a table.
TEST_F(ScoringRuleEditor, TestUsesTheMethodShownAndTheLeaguesDecimalScoring) {
  state.Doc.ScoringRules.At(kPosQB, 1) = Table({{0, 1}, {100, 5}});
  // The table is the stored method, but the formula is filled in as well, so that switching the
  // method gives a different result to compare.
  state.Doc.ScoringRules.At(kPosQB, 1).Formula.BaseQty = 0;
  state.Doc.ScoringRules.At(kPosQB, 1).Formula.IncQty = 10;
  state.Doc.ScoringRules.At(kPosQB, 1).Formula.IncPts = 1;
  for (bool decimal : {false, true}) {
    // Set before Run, because the masks depend on it when the form shows a rule.
    state.Doc.MiscScoring.DecimalScoring = decimal;
    Run([&](QDialog& d) {
      ChooseCategory(d, 1);
      EXPECT_EQ(Field(d, "sfBasePts")->Mask(), NumberMask::Parse(decimal ? "###.##" : "###"));
      EXPECT_EQ(Field(d, "sfTestPts")->Mask(), NumberMask::Parse(decimal ? "###.##" : "###"));
      Type(d, "sfTestQty", "157");
      Find<QPushButton>(d, "sfTest")->click();
      // 157 has passed the step at 100, so the table gives 5 whichever way points are counted.
      EXPECT_EQ(Field(d, "sfTestPts")->text(), decimal ? "5.00" : "5");  // the table
      ChooseMethod(d, 1);
      Find<QPushButton>(d, "sfTest")->click();
      // 157 / 10 is 15.7 increments of one point. Without decimal scoring the fraction is dropped,
      // not rounded, so the result is 15 and not 16.
      EXPECT_EQ(Field(d, "sfTestPts")->text(), decimal ? "15.70" : "15");
      if (!decimal) {  // whole points only
        Type(d, "sfBasePts", "1.5");
        EXPECT_EQ(Field(d, "sfBasePts")->text(), "15");
      }
      // Leaving with Cancel keeps the table as the stored method, which the second pass relies on.
      d.reject();
    });
  }
}

TEST_F(ScoringRuleEditor, AveragesAndPercentagesTakeTwoDecimals) {
  struct Case {
    int tab, category;
    bool fractional;
  };
  // Pairs such as {9, 5} and {9, 6} sit next to each other in the list and differ, which shows
  // that the category decides the mask and not the tab alone.
  const Case cases[] = {{0, 2, true},   {0, 1, false}, {3, 17, true}, {4, 21, true},
                        {4, 20, false}, {9, 5, true},  {9, 6, false}, {8, 2, false}};
  Run([&](QDialog& d) {
    for (const Case& c : cases) {
      ChooseTab(d, c.tab);
      ChooseCategory(d, c.category);
      const NumberMask want = NumberMask::Parse(c.fractional ? "###.##" : "###");
      // The quantity fields must agree: a limit or test quantity with fewer decimals than the base
      // quantity could not express the same values.
      for (const char* name : {"sfBaseQty", "sfMaxQty", "sfTestQty"})
        EXPECT_EQ(Field(d, name)->Mask(), want) << c.tab << "/" << c.category << " " << name;
    }
    d.reject();
  });
}

// Looking at a rule never changes it, even a value with more decimals than
// its field shows.
TEST_F(ScoringRuleEditor, ValuesFinerThanTheirMaskSurviveBeingShown) {
  // With whole points the field can only show 2. Storing what the field shows would turn 2.375
  // into 2, so a field the user hasn't changed must leave the rule's own value alone.
  state.Doc.ScoringRules.At(kPosQB, 0).Formula.BasePts = 2.375f;
  state.Doc.ScoringRules.At(kPosQB, 0).Steps[4] = {12.5f, 0.25f};
  const ScoringRuleBlock before = state.Doc.ScoringRules;
  Run([&](QDialog& d) {
    EXPECT_EQ(Field(d, "sfBasePts")->text(), "2");
    ChooseTab(d, 1);
    // Leaving the tab and coming back makes the editor store and reload the rule, which is where
    // the hidden decimals could get lost.
    ChooseTab(d, 0);
    Find<QPushButton>(d, "sfTest")->click();
    d.accept();
  });
  EXPECT_TRUE(state.Doc.ScoringRules == before);
}

// The widest value a column's mask takes shows whole inside the table, while
// it is typed and once Enter has put it in the cell.
TEST_F(ScoringRuleEditor, AValueTypedIntoTheTableShowsWhole) {
  state.Doc.MiscScoring.DecimalScoring = true;
  struct Case {
    int category;
    const char* table;
    const char* typed;
  };
  const Case cases[] = {{0, "sfTableQty", "999"}, {2, "sfTableQty", "999.99"}, {2, "sfTablePts", "99999.99"}};
  Run([&](QDialog& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      ChooseCategory(d, c.category);
      // The rules start out with the formula, which leaves the table disabled, so the method has
      // to be switched before a cell can be edited.
      ChooseMethod(d, 0);
      auto* view = Find<QTableView>(d, c.table);
      const QModelIndex cell = view->model()->index(3, 0);
      view->setCurrentIndex(cell);
      view->edit(cell);
      NumberField* field = nullptr;  // the open editor; closed ones are hidden until deleted
      for (NumberField* editor : view->findChildren<NumberField*>())
        if (editor->isVisible()) field = editor;
      ASSERT_NE(field, nullptr);
      field->selectAll();
      QTest::keyClicks(field, c.typed);
      // The editor is a child of the viewport, so its geometry can be compared with the viewport's
      // rectangle directly.
      EXPECT_TRUE(view->viewport()->rect().contains(field->geometry()));
      const int middle = field->height() / 2;
      // A point at the left edge maps to position 0 only if the text starts there. Had the field
      // scrolled to make room, the first visible position would be higher.
      EXPECT_EQ(field->cursorPositionAt({1, middle}), 0);  // nothing scrolled out on the left
      EXPECT_EQ(field->cursorPositionAt({field->width() - 2, middle}), field->text().size());
      QTest::keyClick(field, Qt::Key_Return);
      QApplication::processEvents();  // the delegate closes the editor on its next turn
      EXPECT_EQ(cell.data().toString(), c.typed);
      const QRect shown = view->visualRect(cell);
      EXPECT_TRUE(view->viewport()->rect().contains(shown));
      // The cell must be wider than the bare text, since a cell exactly as wide would have no room
      // left for margins.
      EXPECT_GT(shown.width(), view->fontMetrics().horizontalAdvance(c.typed));
    }
    d.accept();
  });
  EXPECT_EQ(state.Doc.ScoringRules.At(kPosQB, 0).Steps[3].Qty, 999.0f);
  EXPECT_EQ(state.Doc.ScoringRules.At(kPosQB, 2).Steps[3].Qty, 999.99f);
  // Cases two and three write to the same row in different columns, so neither may wipe out the
  // other. As a float, 99999.99 is really 99999.9921875, which two decimals show as typed.
  EXPECT_EQ(state.Doc.ScoringRules.At(kPosQB, 2).Steps[3].Pts, 99999.99f);
}

// The clue texts are asked for directly, without a dialog, so groups count from 1 here and are not
// tab indexes.
TEST(ScoringClue, SharedShapesFillInTheirWords) {
  struct Case {
    int group, category;
    std::vector<const char*> lines;  // the first ones
  };
  const Case cases[] = {
      {1,
       23,
       {"Qty = The Number of Offensive Fumbles by the Player.",
        "Ex: If every Fumble is worth -3 point, then setup a Formula like this...",
        "  Base Score: 0 Qty = 0 Pts", "  Increment:  Every: 1 Qty = -3 Pts."}},
      {2,
       16,
       {"Qty = The Amount of Total Yardage for a Player.",
        " \"Total Yardage\" may include Passing, Rushing, and/or Receiving Yardage.",
        " (What to Include is defined on the Miscellaneous Scoring Screen)."}},
      {3,
       14,
       {"Qty = The Average Yardage per Reception.",
        "(The Minimum Number of Receptions required for this category to take effect is defined on the "
        "Miscellaneous Scoring Screen)."}},
      {5,
       0,
       {"Qty = The Yardage of the Successful Field Goal (not the Number of FGs).",
        "Ex: If a basic FG of 0 to 39 yards is worth 3 points, and a FG of 40 to 49 yards is worth 4 points, "
        "and longer FGs are worth 7 points, then setup a table like this...",
        "Qty Pts", "  0   3", " 40   4", " 50   7"}},
      {5, 15, {"Qty = The Amount of Rushing Yardage"}},
      {5,
       13,
       {"Qty = The Number of Pass Interceptions.",
        "Ex: If every Interception is worth -1 point, then setup a Formula like this..."}},
      {7,
       0,
       {"Qty = The Difference in NFL Points between the Head Coach's Team Score and the Opposing Team's "
        "Score.  It's kind of confusing at first, but...",
        "For a Win, the Qty = 1;  For a Loss, Qty = -1;  For a Tie, Qty = 0;",
        "Ex: To award 3 points for a Head Coach Win, setup a formula like this...",
        "  Base Score: 1 Qty = 3 Pts"}},
      {8,
       1,
       {"Qty = The Yardage of the Kickoff Return TD (not the Number of Kickoff Return TDs).",
        "Ex: If every Kickoff Return TD is worth 6 points, use a Formula like...",
        "  Base Score: 0 Qty = 6 Pts.",
        "If more Points are awarded for longer TDs, then enter the Qty in Yardage to match the length of the "
        "TD."}},
      {11,
       6,
       {"Qty = The Number of Assisted Tackles by the Player.",
        "Ex: If every Assisted Tackle is worth 1 point, then setup a Formula like this..."}},
  };
  for (const Case& c : cases) {
    const QStringList clue = ScoringClue(c.group, c.category);
    // Guards the indexing below. A clue may have more lines than the case lists, since only its
    // beginning is compared.
    ASSERT_GE(clue.size(), static_cast<qsizetype>(c.lines.size())) << c.group << "/" << c.category;
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(clue[static_cast<qsizetype>(i)], QString::fromLatin1(c.lines[i]))
          << c.group << "/" << c.category;
  }
  // These two clues consist of the quantity line alone, with no example after it, which the prefix
  // comparison above could not show.
  EXPECT_EQ(ScoringClue(5, 15).size(), 1);
  EXPECT_EQ(ScoringClue(1, 9).size(), 1);
  // Every rule has a clue.
  for (int g = 1; g <= 12; ++g)
    for (int c = 0; c < ScoringCategoryCount(g); ++c)
      EXPECT_FALSE(ScoringClue(g, c).isEmpty()) << g << "/" << c;
}

}  // namespace
}  // namespace vexa::ui
