#pragma once
// Pieces that the roster-move dialogs share: the team chooser's items, the
// captions of each transaction kind, and the group that sets the kitty fee
// of a move.

#include <QGroupBox>
#include <QStringList>
#include <cstdint>
#include <string>

#include "engine/LeagueRecord.h"
#include "engine/Transactions.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace vexa {
struct State;
}

namespace vexa::ui {

// One item per team 1..NumTeams: the number, " - " and the team name, so that
// item i is team i + 1.
QStringList TeamChooserItems(const State& state);
// A team chooser showing 20 lines, filled with the teams, the first selected.
QComboBox* MakeTeamChooser(const char* name, const State& state, QWidget* parent);

// The dialog caption, the action button's caption and the prompt over the
// player list of a roster move of transaction kind 1..8.
struct MoveCaptions {
  QString caption;
  QString button;
  QString prompt;
};
MoveCaptions CaptionsOfMove(TransactionKind kind);

// "Create a Kitty Transaction:" with the fee; the amount can be entered only
// while the check box is checked.
class KittyFeeGroup : public QGroupBox {
 public:
  explicit KittyFeeGroup(QWidget* parent);

  // Shows the league's fee setting of the kind.
  void Load(const State& state, TransactionKind kind);
  // Keeps the setting shown as the league's fee setting of the kind.
  void Store(State& state, TransactionKind kind) const;

  // The fee a move charges: the amount typed while the box is checked,
  // otherwise none; described by the move's button caption.
  MoveFee FeeOf(const QString& buttonCaption) const;

  void sfKittyTransClick();

 private:
  QCheckBox* sfKittyTrans_ = nullptr;
  QDoubleSpinBox* sfKittyAmount_ = nullptr;
};

// A fee amount of the fee fields and the kitty entry: "$#,###.##".
QDoubleSpinBox* MakeKittyAmountField(const char* name, QWidget* parent);

// A roster list's line for the player with `playerId`: position
// abbreviation, name and NFL team nickname.
std::string RosterPlayerLine(const State& state, std::int16_t playerId);
// The longest such line: position 2, name 20, nickname 10, blanks between.
inline constexpr int kRosterPlayerLineChars = 34;

// The player's position abbreviation, as the roster lists start their lines.
std::string PositionAbbr(int position);
// The NFL team's nickname and full name; empty for a code outside the table.
std::string NflNickname(int team);
std::string NflFullName(int team);

}  // namespace vexa::ui
