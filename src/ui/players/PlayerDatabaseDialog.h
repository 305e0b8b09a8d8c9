#pragma once
// Which positions of the player database the league loads, and whether each
// NFL team also gets a team quarterback and a team kicker entry. OK reloads
// the player table.

#include <QDialog>
#include <array>

class QCheckBox;

namespace vexa {
struct LeagueRecord;
struct State;
}  // namespace vexa

namespace vexa::ui {

class PlayerDatabaseDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kBoxes = 15;  // positions 0..12, team QB, team kicker

  explicit PlayerDatabaseDialog(const LeagueRecord& league, QWidget* parent = nullptr);

  bool AnyChecked() const;
  void Store(LeagueRecord& league) const;

 private:
  void BuildLayout();
  void FormCreate(const LeagueRecord& league);

  std::array<QCheckBox*, kBoxes> boxes_{};
};

// Shows the form modally. On OK with at least one box checked, stores the
// choice, marks the league changed and reloads the player table under the
// hourglass; with none checked a notice says the settings are not saved.
void EditPlayerDatabase(PlayerDatabaseDialog& form, State& state);

}  // namespace vexa::ui
