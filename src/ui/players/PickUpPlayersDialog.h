#pragma once
// Adds players to a fantasy team, one per press of the action button: as
// keepers from last season, as pick-ups from the pool of available players or
// as replacements for players on injured reserve. Each move is written to the
// transaction log at once, with the kind's kitty fee when one is charged.

#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/LeagueRecord.h"
#include "engine/RosterReplay.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class KittyFeeGroup;
class VirtualListBox;

// The line of the player list for player table entry `entry`: name, position
// abbreviation and NFL team nickname.
std::string PickUpPlayerLine(const State& state, int entry);

class PickUpPlayersDialog : public QDialog {
  Q_OBJECT

 public:
  // `searchText` is the player list's type-ahead text; it outlives the form,
  // so that it carries over from one opening to the next.
  PickUpPlayersDialog(State& state, std::string& searchText, QWidget* parent = nullptr);

  // The move the dialog makes (1, 2 or 5), with its captions and the league's
  // fee setting for it.
  void SetKind(TransactionKind kind);
  TransactionKind PickUpKind() const { return kind_; }
  KittyFeeGroup& Fee() { return *fee_; }

  // The selected team, 1..NumTeams (0 when there is none).
  int SelectedTeam() const;

  void sfTeamNameChange();
  // Type-ahead: `typed` is appended, upper-cased, to the search text and the
  // first player whose name begins with it is selected; when none does, the
  // search starts again from `typed` alone.
  void sfAllPlayersCharToItem(const QString& typed);
  // Moves the selected player of the list to the selected team.
  void sfButtonClick();

 private:
  void BuildLayout();
  void FormCreate();

  State& state_;
  std::string& searchText_;
  TransactionKind kind_ = TransactionKind::PickedUp;
  RosterList roster_;  // the selected team's, as its list shows it

  QComboBox* sfTeamName_ = nullptr;
  VirtualListBox* sfTeamPlayers_ = nullptr;
  QLabel* slSelectPlayer_ = nullptr;
  VirtualListBox* sfAllPlayers_ = nullptr;
  QLabel* slSearchString_ = nullptr;
  QPushButton* sfButton_ = nullptr;
  KittyFeeGroup* fee_ = nullptr;
};

// Runs the dialog for transaction kind 1 (keeper), 2 (pick-up) or 5 (IR
// replacement). OK keeps the fee settings shown as the league's for the kind;
// closing it otherwise keeps the moves made but not the fee settings.
void ShowPlayerPickUp(PickUpPlayersDialog& form, State& state, TransactionKind kind);

}  // namespace vexa::ui
