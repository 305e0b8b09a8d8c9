#pragma once
// Each fantasy team's starting line-up for the current week: the team's
// roster split into its starters and its bench, players moved between the two
// one at a time, or last week's line-up copied. The line-up is kept in the
// player records as the week's starter flags.

#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/IndexedArray.h"
#include "engine/RosterReplay.h"

class QComboBox;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class VirtualListBox;

// The shown team's starters and bench, each in roster order.
struct LineupLists {
  IndexedArray<std::int16_t, 1, kRosterCapacity> StarterIds;
  IndexedArray<std::int16_t, 1, kRosterCapacity> BenchIds;
  std::uint8_t StarterIdCount = 0;
  std::uint8_t BenchIdCount = 0;
};

class LineUpEditorDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the first team of the league; the rosters must be replayed.
  explicit LineUpEditorDialog(State& state, QWidget* parent = nullptr);

  const LineupLists& Lists() const { return lists_; }

  // Splits the shown roster into the two lists by its starter marks.
  void BuildLineupLists();
  // Writes the line-up on screen into the player records (StartersChanged),
  // then shows the team now chosen.
  void sfTeamNameChange();
  void sfStartPlayerClick();
  void sfBenchPlayerClick();
  // Last week's starter flags of the shown roster become this week's, in the
  // player records at once (StartersChanged).
  void sfCopyStartersClick();

  std::string sfStartersGetItem(int row) const;
  std::string sfBenchGetItem(int row) const;

 private:
  void BuildLayout();
  void FormCreate();
  // The team chosen in the list, 1..NumTeams, or 0 when none is.
  int ChosenTeam() const;
  // Marks every roster entry holding the player.
  void MarkStarter(std::int16_t playerId, std::uint8_t isStarter);

  State& state_;
  // The shown team's roster; the moves change its starter marks until they
  // are written into the player records.
  RosterList roster_;
  LineupLists lists_;

  QComboBox* sfTeamName_ = nullptr;
  VirtualListBox* sfStarters_ = nullptr;
  VirtualListBox* sfBench_ = nullptr;
  QPushButton* sfBenchPlayer_ = nullptr;
  QPushButton* sfStartPlayer_ = nullptr;
  QPushButton* sfCopyStarters_ = nullptr;
};

// Shows the form. However it closes, the shown team's line-up is written into
// the player records like those of the teams shown before; every such write
// sets StartersChanged.
void EditStartingLineups(LineUpEditorDialog& form, State& state);

}  // namespace vexa::ui
