// Signals connected as commands: an error thrown by the handler ends in the
// error box, and the form goes on taking commands.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <stdexcept>

#include "engine/RunError.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Dialogs.h"

namespace vexa::ui {
namespace {

// A form with one handler that ignores its signal's argument and one that takes it; each throws a
// different kind of exception on a chosen input.
class Form : public QWidget {
 public:
  Form() : button(new QPushButton(this)), list(new QComboBox(this)) {
    // The first item added to an empty combo box moves its index from -1 to 0 and emits the
    // signal. Filling the list before connecting keeps chosen at -1.
    list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ConnectCommand(button, &QPushButton::clicked, this, &Form::Click);
    ConnectCommand(list, &QComboBox::currentIndexChanged, this, &Form::Choose);
  }

  // Fails on the first click, with the hourglass on.
  void Click() {
    ++clicks;
    SetBusyCursor(true);
    if (clicks == 1) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
  }
  // Takes the signal's argument.
  void Choose(int index) {
    chosen = index;
    if (index == 2) throw std::out_of_range("index");
  }

  QPushButton* button;
  QComboBox* list;
  int clicks = 0;
  int chosen = -1;
};

TEST(ConnectCommand, AHandlerThatThrowsEndsInTheErrorBoxAndTheFormGoesOn) {
  DialogScript script;
  Form form;
  form.button->click();
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(script.BoxTexts(), QStringList{"Read beyond end of file."});
  EXPECT_EQ(script.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(script.beeps, 1);
  EXPECT_FALSE(IsBusyCursor());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The second click does not throw, so no box is added and the hourglass stays on; the test turns
  // it off itself.
  form.button->click();
  EXPECT_EQ(form.clicks, 2);
  EXPECT_EQ(script.boxes.size(), 1u);
  SetBusyCursor(false);

  form.list->setCurrentIndex(1);
  EXPECT_EQ(form.chosen, 1);
  form.list->setCurrentIndex(2);
  EXPECT_EQ(form.chosen, 2);
  // The out_of_range exception gets the same text as a range-check RunError.
  EXPECT_EQ(script.BoxTexts(), QStringList({"Read beyond end of file.", "Range check error."}));
}

TEST(ConnectCommand, ALambdaTakesTheSignalsArgumentsOrNone) {
  DialogScript script;
  Form form;
  bool checked = false;
  int plain = 0;
  // Without this, setChecked would do nothing. It emits toggled but not clicked, so Form::Click,
  // which throws on its first call, stays out of the test.
  form.button->setCheckable(true);
  ConnectCommand(form.button, &QPushButton::toggled, &form, [&](bool on) { checked = on; });
  // A second handler on the same signal: its error does not undo the first one's work.
  ConnectCommand(form.button, &QPushButton::toggled, &form, [&] {
    ++plain;
    throw std::runtime_error("Disk full");
  });
  form.button->setChecked(true);
  EXPECT_TRUE(checked);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(script.BoxTexts(), QStringList{"Disk full."});
}

}  // namespace
}  // namespace vexa::ui
