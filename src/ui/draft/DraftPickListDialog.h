#pragma once
// The draft pick list: every pick of the draft in draft order with its team
// and player. In edit mode the keepers come first and the commissioner
// deletes a keeper or clears a pick; in jump mode the draft board lets the
// commissioner choose the pick to go to.

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QListView;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

class DraftPickListModel;

// The number of picks in rounds 1..NumRounds.
int CountDraftPicks(const State& state);
// The round and pick at `position` (from 0) of the draft order; false when
// the draft has fewer picks.
bool DraftPickAt(const State& state, int position, int& round, int& pick);
// Line `line` of the list: a keeper line in edit mode while line <
// KeeperCount, else a pick line.
std::string DraftPickListLine(const State& state, bool jumpMode, int line);

class DraftPickListDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DraftPickListDialog(QWidget* parent = nullptr);
  ~DraftPickListDialog() override;

  // Fills the list for the mode, shows the form modally and, in jump mode
  // after OK, returns the chosen pick in round and pick.
  bool Execute(State& state, bool jumpMode, std::uint8_t& round, std::uint8_t& pick);

  // The Zap Pick! button and a double-click on a line.
  void sfZapTransClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  void PrepareList(bool jumpMode, int selectedPick);
  int SelectedLine() const;

  State* state_ = nullptr;
  bool jumpMode_ = false;
  int topLine_ = -1;  // the line to scroll to the top once the list shows

  QLabel* slSelectPick_ = nullptr;
  QListView* sfDraftPicks_ = nullptr;
  DraftPickListModel* lines_ = nullptr;
  QPushButton* sfZapTrans_ = nullptr;
  QPushButton* OKBtn_ = nullptr;
  QPushButton* CancelBtn_ = nullptr;
};

// Edit mode (jumpMode false): keepers and picks to delete; round and pick are
// not used and the result is false. Jump mode: round and pick enter as the
// pick to preselect and return the one chosen; true after OK.
bool SelectDraftPick(DraftPickListDialog& form, State& state, bool jumpMode, std::uint8_t& round,
                     std::uint8_t& pick);

}  // namespace vexa::ui
