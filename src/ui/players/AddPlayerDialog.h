#pragma once
// Adds one of the league's own players: a player who is missing from the
// player database, kept in the league record and loaded with every player
// table.

#include <QDialog>
#include <string>

class QComboBox;
class QLineEdit;

namespace vexa {
struct State;
}

namespace vexa::ui {

class AddPlayerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AddPlayerDialog(QWidget* parent = nullptr);

  // The name as typed (upper case), in code page 1252.
  std::string Name() const;
  int NflTeam() const;
  int Position() const;

 private:
  void BuildLayout();
  void FormCreate();

  QLineEdit* sfName_ = nullptr;
  QComboBox* sfNFLTeam_ = nullptr;
  QComboBox* sfPosition_ = nullptr;
};

// Shows the form modally; on OK with a name, gives the player the first free
// slot and his record at the end of the player table. With all 50 slots used
// a notice says so and nothing is added.
void AddManualPlayer(AddPlayerDialog& form, State& state);

}  // namespace vexa::ui
