#pragma once
// The NFL report options: an NFL team, a position, a player or a player
// selection for one run of an NFL schedule, roster or profile report. The form
// is created for every report run and stores nothing.

#include <QDialog>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QListView;

namespace vexa {
struct State;
}

namespace vexa::ui {

class PlayerListModel;
class RadioGroup;

// The line of the player list for player table entry `entry`: the unpacked
// name, a TAB, the position abbreviation, a blank and the NFL team's nickname
// (code page 1252).
std::string PlayerListLine(const State& state, int entry);

class NflReportOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // `searchText` is the player list's type-ahead text; it outlives the form,
  // so that it carries over from one run to the next.
  NflReportOptionsDialog(const State& state, std::string& searchText, QWidget* parent = nullptr);
  ~NflReportOptionsDialog() override;

  // Shows the controls whose value is non-zero, runs the form modally and on
  // OK passes back every control's value; true for OK.
  bool Execute(std::uint8_t& team, std::int8_t& position, std::int16_t& player, std::int8_t& playersToSelect);

  // Type-ahead in the player list: `typed` is appended, upper-cased, to the
  // search text and the first player whose name begins with it is chosen;
  // when none does, the search starts again from `typed` alone.
  void sfPlayerCharToItem(const QString& typed);
  // The chosen line of the player list, -1 for none.
  int PlayerLine() const;

 private:
  void FormCreate();
  void ChoosePlayerLine(int line);

  const State& state_;
  std::string& searchText_;
  QComboBox* sfNFLTeam_ = nullptr;
  QLabel* slNFLTeam_ = nullptr;
  QComboBox* sfPosition_ = nullptr;
  QLabel* slPosition_ = nullptr;
  QListView* sfPlayer_ = nullptr;
  QLabel* slPlayer_ = nullptr;
  PlayerListModel* players_ = nullptr;
  RadioGroup* sfSelectPlayers_ = nullptr;
};

// Creates nothing: runs the form given with the four values by reference.
bool ExecuteNFLReportOptions(NflReportOptionsDialog& form, std::uint8_t& team, std::int8_t& position,
                             std::int16_t& player, std::int8_t& playersToSelect);

}  // namespace vexa::ui
