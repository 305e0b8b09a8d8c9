#pragma once
// A small league for the roster-move, line-up and kitty dialogs: named teams,
// a few players with positions and NFL teams, and helpers that drive the
// dialogs' lists and buttons by component name.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QWidget>
#include <ostream>
#include <string>

#include "engine/RosterReplay.h"
#include "support/RosterFixture.h"
#include "ui/platform/Dialogs.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/VirtualListBox.h"

// Failed comparisons of list lines print the text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace vexa::test {

template <class T>
T* Find(QWidget& form, const char* name) {
  T* w = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

inline ui::VirtualListBox& List(QWidget& form, const char* name) {
  return *Find<ui::VirtualListBox>(form, name);
}
inline void Press(QWidget& form, const char* name) {
  Find<QPushButton>(form, name)->click();
}
inline void ChooseTeam(QWidget& form, int team, const char* name = "sfTeamName") {
  Find<QComboBox>(form, name)->setCurrentIndex(team - 1);
}
// The lines of a list, as shown.
inline std::vector<QString> Lines(QWidget& form, const char* name) {
  ui::VirtualListBox& list = List(form, name);
  std::vector<QString> lines;
  for (int r = 0; r < list.ItemCount(); ++r) lines.push_back(list.LineText(r));
  return lines;
}

class MovesLeague : public ::testing::Test {
 protected:
  MovesLeague() {
    s.Doc.League.NumTeams = 3;
    s.Doc.League.Teams[1].TeamName = "Aces";
    s.Doc.League.Teams[2].TeamName = "Bears";
    s.Doc.League.Teams[3].TeamName = "Cats";
  }

  // Rebuilds the statuses, as the commands do before they open a dialog.
  void Replay() { RebuildRosterStatus(s); }

  RosterFixture f;
  State& s = f.s;
  ui::DialogScript script;
  ModalDriver modal;
};

}  // namespace vexa::test
