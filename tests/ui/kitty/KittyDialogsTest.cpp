// The kitty entry dialog and the kitty list, driven through their controls,
// and the Kitty Management commands that open them.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/State.h"
#include "support/RecordingHost.h"
#include "ui/kitty/KittyEntryDialog.h"
#include "ui/kitty/KittyLedgerDialog.h"
#include "ui/platform/Dialogs.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/VirtualListBox.h"

namespace vexa::ui {
namespace {

// Checks adding, editing and deleting kitty entries, first through the dialogs and then through
// the main window's menu commands. The dialog tests queue an action in the modal driver, run
// EnterKittyTransaction or click a list button, and compare whole entries in state.Doc.Kitty with
// expected ones built by Entry. The command tests use the main window harness instead and also
// check which menu items are enabled. Kitty slots and teams count from 1, combo and list rows from
// 0.
template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The index in the payment group: 0 for a debit, 1 for a player payment, the same number the entry
// stores in Payment.
int Kind(QWidget& form) {
  return Find<RadioGroup>(form, "sfPayment")->ItemIndex();
}
QString Description(QWidget& form) {
  return Find<QLineEdit>(form, "sfDescription")->text();
}

// Builds both starting and expected entries, narrowing plain ints to the field types. The amounts
// used in these tests, such as 12.5 and 7.25, are exact in a float, so entries can be compared for
// equality.
KittyEntry Entry(int team, int week, TransactionKind kind, int player, const char* text, float amount,
                 int payment) {
  KittyEntry e;
  e.Team = static_cast<std::uint8_t>(team);
  e.Week = static_cast<std::uint8_t>(week);
  e.TransKind = kind;
  e.PlayerId = static_cast<std::int16_t>(player);
  e.Description = text;
  e.Amount = amount;
  e.Payment = static_cast<std::uint8_t>(payment);
  return e;
}

class KittyDialog : public ::testing::Test {
 protected:
  KittyDialog() {
    state.Doc.League.NumTeams = 4;
    for (int t = 1; t <= 4; ++t) state.Doc.League.Teams[t].TeamName = "Team " + std::to_string(t);
    // New entries are expected under this week. It differs from the weeks of the prepared entries,
    // so an edit that refiled one would be noticed.
    SetCurrentWeek(state, 6);
  }

  // Raises the count first, so the first entry goes to slot 1. Callers must stay within
  // kKittyCapacity. KittyChanged is not touched, so a later true comes from the dialog.
  void Add(const KittyEntry& e) { state.Doc.Kitty[++state.Doc.League.KittyCount] = e; }

  // Runs the entry dialog on a fresh form, as the commands do.
  void Enter(bool edit, int payment, int n, test::ModalDriver::Action action) {
    // Queued before the call below, which blocks until the action closes the dialog. Here n is the
    // slot of the entry to edit; new entries are mostly run with 0.
    modal.Next(std::move(action));
    KittyEntryDialog form(state);
    EnterKittyTransaction(form, state, edit, payment, n);
  }

  test::RecordingHost host;
  State state{host};
  DialogScript script;
  test::ModalDriver modal;
};

TEST_F(KittyDialog, NewEntriesOpenAsADebitOrAPlayerPaymentAndAreFiledUnderTheWeek) {
  Enter(false, 0, 0, [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Enter Kitty Transaction or Payment");
    QComboBox* team = Find<QComboBox>(d, "sfTeamName");
    EXPECT_EQ(team->count(), 4);
    EXPECT_EQ(team->currentText(), "1 - Team 1");
    EXPECT_EQ(Kind(d), 0);
    EXPECT_EQ(Description(d), "");
    // Item 2 is the third team, stored as team 3.
    team->setCurrentIndex(2);
    // The accented letter is given as a Unicode character and is expected back as the single byte
    // 0xE9 in the stored description.
    Find<QLineEdit>(d, "sfDescription")->setText(QStringLiteral("Late fee for the ") + QChar(0xE9) + "quipe");
    Find<QDoubleSpinBox>(d, "sfKittyAmount")->setValue(12.5);
    d.accept();
  });
  // The team is left alone this time, so the entry goes to the first item, team 1.
  Enter(false, 1, 0, [](QDialog& d) {
    EXPECT_EQ(Kind(d), 1);
    EXPECT_EQ(Description(d), "Player Payment");
    Find<QDoubleSpinBox>(d, "sfKittyAmount")->setValue(40);
    d.accept();
  });

  ASSERT_EQ(state.Doc.League.KittyCount, 2);
  EXPECT_EQ(state.Doc.Kitty[1],
            Entry(3, 6, TransactionKind::None, 0, "Late fee for the \xe9quipe", 12.5f, 0));
  EXPECT_EQ(state.Doc.Kitty[2], Entry(1, 6, TransactionKind::None, 0, "Player Payment", 40.0f, 1));
  EXPECT_TRUE(state.KittyChanged);
}

TEST_F(KittyDialog, CancelChangesNothing) {
  Add(Entry(2, 3, TransactionKind::PickedUp, 1234, "Pick Up JONES", 5.0f, 0));
  const KittyEntry before = state.Doc.Kitty[1];
  // Covers both paths: a cancelled new entry must not append, and a cancelled edit must not
  // overwrite slot 1.
  for (bool edit : {false, true}) {
    Enter(edit, 1, 1, [](QDialog& d) {
      Find<QComboBox>(d, "sfTeamName")->setCurrentIndex(3);
      Find<QLineEdit>(d, "sfDescription")->setText("changed");
      d.reject();
    });
  }
  EXPECT_EQ(state.Doc.League.KittyCount, 1);
  EXPECT_EQ(state.Doc.Kitty[1], before);
  EXPECT_FALSE(state.KittyChanged);
}

// A roster-move fee keeps the week, kind and player that tie it to its move.
TEST_F(KittyDialog, EditingChangesTheFourFieldsAndKeepsWhatTiesTheEntryToItsMove) {
  // A neighbour in slot 1, there to show that editing slot 2 leaves other entries alone.
  Add(Entry(1, 0, TransactionKind::None, 0, "League Fee", 50.0f, 0));
  Add(Entry(2, 3, TransactionKind::PickedUp, 1234, "Pick Up JONES", 5.0f, 0));
  Enter(true, 0, 2, [](QDialog& d) {
    // Team 2 is shown as item 1.
    EXPECT_EQ(Find<QComboBox>(d, "sfTeamName")->currentIndex(), 1);
    EXPECT_EQ(Description(d), "Pick Up JONES");
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(d, "sfKittyAmount")->value(), 5.0);
    EXPECT_EQ(Kind(d), 0);
    Find<QComboBox>(d, "sfTeamName")->setCurrentIndex(3);
    Find<QLineEdit>(d, "sfDescription")->setText("Pick Up SMITH");
    Find<QDoubleSpinBox>(d, "sfKittyAmount")->setValue(7.25);
    Find<RadioGroup>(d, "sfPayment")->SetItemIndex(1);
    d.accept();
  });
  EXPECT_EQ(state.Doc.League.KittyCount, 2);
  EXPECT_EQ(state.Doc.Kitty[1], Entry(1, 0, TransactionKind::None, 0, "League Fee", 50.0f, 0));
  // Team, text, amount and payment are new. Week 3 stays although the current week is 6, and so do
  // the kind and player 1234.
  EXPECT_EQ(state.Doc.Kitty[2], Entry(4, 3, TransactionKind::PickedUp, 1234, "Pick Up SMITH", 7.25f, 1));
  EXPECT_TRUE(state.KittyChanged);
}

// Team fees may be larger than the mask of this field shows; editing the
// description must not cut the amount. A team the league no longer has
// stays the entry's team.
TEST_F(KittyDialog, EditingKeepsAnAmountBeyondTheMaskAndATeamWithoutAnItem) {
  // Team 7 has no item in a four-team league, and the amount is left untouched in the dialog
  // below.
  Add(Entry(7, 0, TransactionKind::None, 0, "League Fee", 25000.0f, 0));
  Enter(true, 0, 1, [](QDialog& d) {
    // No item is selected. On OK this -1 must not be turned into a team number: the entry keeps
    // team 7.
    EXPECT_EQ(Find<QComboBox>(d, "sfTeamName")->currentIndex(), -1);
    Find<QLineEdit>(d, "sfDescription")->setText("Season Fee");
    d.accept();
  });
  EXPECT_EQ(state.Doc.Kitty[1], Entry(7, 0, TransactionKind::None, 0, "Season Fee", 25000.0f, 0));
}

TEST_F(KittyDialog, AFullKittyRefusesTheNewEntry) {
  // Fills the kitty to exactly its capacity, so the next entry is the first without a slot.
  for (int k = 1; k <= kKittyCapacity; ++k) Add(Entry(1, 1, TransactionKind::None, 0, "x", 1.0f, 0));
  Enter(false, 0, 0, [](QDialog& d) { d.accept(); });
  EXPECT_EQ(state.Doc.League.KittyCount, kKittyCapacity);
  // Accepting the dialog yields one information message in place of an entry.
  EXPECT_EQ(host.Count(test::HostEvent::Information), 1);
}

// ------------------------------------------------------------ kitty list

// The list shows each entry as the kitty holds it; Edit runs the entry dialog
// on the selected entry, Delete removes it at once.
TEST_F(KittyDialog, TheListEditsAndDeletesTheSelectedEntry) {
  Add(Entry(2, 3, TransactionKind::PickedUp, 1234, "Pick-up fee", 25.0f, 0));
  // Team 11 is beyond the four teams, but the list prints plain team numbers and needs no name for
  // it.
  Add(Entry(11, 12, TransactionKind::None, 0, "Player Payment", 1234.5f, 1));
  KittyLedgerDialog form(state);
  auto* list = Find<VirtualListBox>(form, "sfTransactions");
  // The form is not run modally here, so the test fills the list itself.
  form.ShowEntries();
  ASSERT_EQ(list->ItemCount(), 2);
  // Week and team are each two wide, and the amount takes eight characters after the dollar sign:
  // 25.00 gets three leading blanks, 1234.50 gets one.
  EXPECT_EQ(list->LineText(0), QStringLiteral(" 3- 2 $   25.00 Pick-up fee"));
  EXPECT_EQ(list->LineText(1), QStringLiteral("12-11 $ 1234.50 Player Payment"));

  // Without a selection the buttons do nothing.
  form.sfEditKittyClick();
  form.sfDeleteKittyClick();
  EXPECT_EQ(state.Doc.League.KittyCount, 2);
  EXPECT_FALSE(state.KittyChanged);
  EXPECT_EQ(modal.seen.size(), 0);

  list->SelectRow(0);
  // Has to be queued before the click on Edit, which returns only after the entry dialog has
  // closed.
  modal.Next([](QDialog& d) {
    Find<QComboBox>(d, "sfTeamName")->setCurrentIndex(3);
    Find<QLineEdit>(d, "sfDescription")->setText(QStringLiteral("Fee"));
    d.accept();
  });
  Find<QPushButton>(form, "sfEditKitty")->click();
  EXPECT_EQ(modal.seen, QStringList{"wKittyEntry"});
  EXPECT_EQ(state.Doc.Kitty[1], Entry(4, 3, TransactionKind::PickedUp, 1234, "Fee", 25.0f, 0));
  // The line shows the new team and text without another ShowEntries here, so the edit refreshes
  // the list itself.
  EXPECT_EQ(list->LineText(0), QStringLiteral(" 3- 4 $   25.00 Fee"));

  state.KittyChanged = false;
  // Nothing is selected again after the edit, so row 0 must have stayed selected for Delete to act
  // on it.
  Find<QPushButton>(form, "sfDeleteKitty")->click();
  EXPECT_TRUE(state.KittyChanged);
  ASSERT_EQ(state.Doc.League.KittyCount, 1);
  // The second entry has moved down into slot 1, leaving no gap.
  EXPECT_EQ(state.Doc.Kitty[1].Team, 11);
  EXPECT_EQ(list->ItemCount(), 1);
  EXPECT_TRUE(script.boxes.empty()) << "no question before deleting";
}

// ------------------------------------------------------------ menu commands

struct KittyCommands : ::testing::Test {
  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(KittyCommands, EntryAndPaymentOpenTheEntryDialogAndRecomputeTheMenus) {
  h.Click("mFileNew");
  // The team count is written straight into the league, so the menus learn of it only through
  // UpdateMenus.
  h.state->Doc.League.NumTeams = 4;
  h.window->UpdateMenus();
  ASSERT_TRUE(Enabled("mKittyEntry"));
  ASSERT_TRUE(Enabled("mKittyPayment"));

  modal.Next([](QDialog& d) {
    EXPECT_EQ(Kind(d), 0);
    d.accept();
  });
  h.Click("mKittyEntry");
  modal.Next([](QDialog& d) {
    EXPECT_EQ(Kind(d), 1);
    d.accept();
  });
  h.Click("mKittyPayment");
  EXPECT_EQ(h.state->Doc.League.KittyCount, 2);
  // Both commands open the same dialog; they differ in the kind it starts with, checked in the
  // actions above.
  EXPECT_EQ(modal.seen, (QStringList{"wKittyEntry", "wKittyEntry"}));
  EXPECT_EQ(modal.unexpected, 0);
}

// Deleting the last entry from Edit Kitty leaves the item disabled.
TEST_F(KittyCommands, EditKittyDeletesUntilTheItemIsDisabled) {
  h.Click("mFileNew");
  h.state->Doc.League.NumTeams = 4;
  // Slot and count are written by hand and have to agree, or the list would not show the entry.
  h.state->Doc.Kitty[1] = Entry(1, 1, TransactionKind::None, 0, "Fee", 10.0f, 0);
  h.state->Doc.League.KittyCount = 1;
  h.window->UpdateMenus();
  ASSERT_TRUE(Enabled("mKittyEdit"));
  modal.Next([](QDialog& d) {
    Find<VirtualListBox>(d, "sfTransactions")->SelectRow(0);
    Find<QPushButton>(d, "sfDeleteKitty")->click();
    // The list empties while the dialog is still open, before OK.
    EXPECT_EQ(Find<VirtualListBox>(d, "sfTransactions")->ItemCount(), 0);
    d.accept();
  });
  h.Click("mKittyEdit");
  EXPECT_EQ(modal.seen, QStringList{"wZapKitty"});
  EXPECT_EQ(h.state->Doc.League.KittyCount, 0);
  // The test does not call UpdateMenus after the deletion, so the command has to recompute the
  // menus when the dialog closes.
  EXPECT_FALSE(Enabled("mKittyEdit"));
}

}  // namespace
}  // namespace vexa::ui
