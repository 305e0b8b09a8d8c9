/*
 * Turns the league's draft rounds into a flat list of text lines and maps a chosen line back to a
 * round and pick. A list line less the keeper lines is a position in draft order, and DraftPickAt
 * resolves that position by walking the rounds. The model stores only a league pointer, the mode
 * and a line count, and builds text when the view asks, so after a change to the league it has to
 * be told to drop, redraw or recount lines. Execute sets the state before it prepares the list and
 * runs the form. Deletions go straight into the league and are not undone on closing.
 */
#include "ui/draft/DraftPickListDialog.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "engine/Transactions.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormSupport.h"

namespace vexa::ui {

namespace {

constexpr int kTeamColumn = 35;

// The stored count is limited before it serves as a loop bound over DraftRounds; a count of -1
// gives no rounds at all.
int RoundsInUse(const State& state) {
  return std::clamp<int>(state.Doc.League.NumRounds, 0, kMaxDraftRounds);
}

// Pads on the left and does not cut: with width 2, 7 becomes " 7" while 123 stays "123".
std::string RightAligned(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// A team number without a team record to name reads like no team at all.
std::string TeamColumn(const State& state, int team) {
  // The range test has to come before the lookup, since the team number indexes Teams directly.
  // The resize below both pads short names and cuts long ones, so the player column starts at the
  // same place in the fixed-pitch font.
  std::string name =
      team >= 1 && team <= kMaxTeams ? state.Doc.League.Teams[team].TeamName.Str() : "(No Team)";
  name.resize(kTeamColumn, ' ');
  return name;
}

std::string PlayerColumn(const State& state, int playerId) {
  // A cleared pick has PlayerId 0 and takes this same path, so FindPlayerIndex must return a
  // usable index for it too.
  const PlayerRecord& player = state.Players[FindPlayerIndex(state, playerId)];
  // A position code outside the table reads as entry 0 instead of indexing past the end.
  const int position = player.Position >= 0 && player.Position <= kMaxPositionCode ? player.Position : 0;
  return PositionTable()[position].Abbr.Str() + " " + UnpackStr(player.Name);
}

// A keeper or pick line count that fits the list view's int rows.
int KeeperLines(const State& state) {
  return std::max<int>(state.KeeperCount, 0);
}

}  // namespace

int CountDraftPicks(const State& state) {
  int count = 0;
  for (int r = 1; r <= RoundsInUse(state); ++r)
    count += std::max<int>(state.Doc.League.DraftRounds[r].PickCount, 0);
  return count;
}

// Takes the pick count of each round off the position until the rest falls inside a round. With 12
// picks in round 1 and 10 in round 2, position 14 leaves 2, which is round 2, pick 3. Rounds
// without picks are passed over. On false, round and pick keep the values they came in with, which
// Execute relies on.
bool DraftPickAt(const State& state, int position, int& round, int& pick) {
  if (position < 0) return false;
  for (int r = 1; r <= RoundsInUse(state); ++r) {
    const int picks = std::max<int>(state.Doc.League.DraftRounds[r].PickCount, 0);
    if (position < picks) {
      round = r;
      pick = position + 1;
      return true;
    }
    position -= picks;
  }
  return false;
}

std::string DraftPickListLine(const State& state, bool jumpMode, int line) {
  const int keepers = jumpMode ? 0 : KeeperLines(state);
  std::string text;
  int team = 0;
  int playerId = 0;
  if (line < keepers) {
    const TransactionRecord& keeper = state.Doc.League.Transactions[line + 1];
    text = "(Keeper): ";
    team = keeper.Team;
    playerId = keeper.PlayerId;
  } else {
    int r = 0;
    int k = 0;
    if (!DraftPickAt(state, line - keepers, r, k)) return {};
    const DraftPick& pick = state.Doc.League.DraftRounds[r].Picks[k];
    text = RightAligned(r, 2) + " - " + RightAligned(k, 2) + " : ";
    team = pick.Team;
    playerId = pick.PlayerId;
  }
  return text + TeamColumn(state, team) + PlayerColumn(state, playerId);
}

// Line r is built from the league when the view asks for it.
class DraftPickListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // The reset makes the view forget its selection and read all lines again, so a preselected line
  // has to be set after this call.
  void Reset(const State* state, bool jumpMode, int lines) {
    beginResetModel();
    state_ = state;
    jumpMode_ = jumpMode;
    lines_ = lines;
    endResetModel();
  }
  void RemoveLine(int line) {
    // Qt wants the row count to change between the begin and end calls. The league entry is
    // already gone when this runs, so the lines after it read correctly as soon as the count
    // drops.
    beginRemoveRows({}, line, line);
    --lines_;
    endRemoveRows();
  }
  void Redraw(int line) { emit dataChanged(index(line), index(line)); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lines_; }
  QVariant data(const QModelIndex& index, int role) const override {
    // Before the first Reset there is no state to read from, and the view may already ask.
    if (role != Qt::DisplayRole || !state_ || !index.isValid() || index.row() >= lines_) return {};
    return FromCp1252(DraftPickListLine(*state_, jumpMode_, index.row()));
  }

 private:
  const State* state_ = nullptr;
  bool jumpMode_ = false;
  int lines_ = 0;
};

DraftPickListDialog::DraftPickListDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wDraftEdit"));
  setWindowTitle(QStringLiteral("Edit Draft Picks"));
  FormCreate();
  FitDialog(*this);
}

DraftPickListDialog::~DraftPickListDialog() = default;

void DraftPickListDialog::FormCreate() {
  const QFont listFont = FormFont(QStringLiteral("Courier New"), 13, false);
  slSelectPick_ = new QLabel(QStringLiteral("Select a Draft Pick or Keeper Pick to Delete:"), this);
  slSelectPick_->setObjectName(QStringLiteral("slSelectPick"));
  auto* header =
      new QLabel(QStringLiteral("Rnd-Pck : Team Number and Name              (Player Picked)"), this);
  header->setFont(listFont);
  sfDraftPicks_ = new QListView(this);
  sfDraftPicks_->setObjectName(QStringLiteral("sfDraftPicks"));
  sfDraftPicks_->setFont(listFont);
  sfDraftPicks_->setUniformItemSizes(true);
  sfDraftPicks_->setSelectionMode(QAbstractItemView::SingleSelection);
  sfDraftPicks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sfDraftPicks_->setMinimumSize(640, 300);
  lines_ = new DraftPickListModel(this);
  sfDraftPicks_->setModel(lines_);
  // An error while deleting is shown and the list stays open.
  ConnectCommand(sfDraftPicks_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    // In jump mode the same handler accepts the dialog, so a double-click there chooses the pick.
    if (index.isValid()) sfZapTransClick();
  });

  sfZapTrans_ = new QPushButton(QStringLiteral("Zap Pick!"), this);
  sfZapTrans_->setObjectName(QStringLiteral("sfZapTrans"));
  ConnectCommand(sfZapTrans_, &QPushButton::clicked, this, &DraftPickListDialog::sfZapTransClick);
  OKBtn_ = new QPushButton(QStringLiteral("OK"), this);
  OKBtn_->setObjectName(QStringLiteral("OKBtn"));
  OKBtn_->setDefault(true);
  connect(OKBtn_, &QPushButton::clicked, this, &QDialog::accept);
  CancelBtn_ = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
  // PrepareList shows this button for jump mode. In edit mode deletions are made at once and there
  // is nothing for it to take back.
  CancelBtn_->setVisible(false);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Bevel1"));
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Raised);
  auto* inside = new QVBoxLayout(frame);
  inside->addWidget(slSelectPick_);
  inside->addWidget(header);
  inside->addWidget(sfDraftPicks_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(sfZapTrans_);
  buttons->addStretch();
  buttons->addWidget(OKBtn_);
  buttons->addWidget(CancelBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
}

// Needs state_ set, because both the pick count and the model read from it.
void DraftPickListDialog::PrepareList(bool jumpMode, int selectedPick) {
  jumpMode_ = jumpMode;
  const int picks = CountDraftPicks(*state_);
  topLine_ = -1;
  if (jumpMode) {
    setWindowTitle(QStringLiteral("Select a Round/Pick to Jump To"));
    lines_->Reset(state_, true, picks);
    sfZapTrans_->setVisible(false);
    slSelectPick_->setVisible(false);
    CancelBtn_->setVisible(true);
    if (selectedPick >= 0) {
      sfDraftPicks_->setCurrentIndex(lines_->index(selectedPick));
      if (selectedPick > 10) topLine_ = selectedPick - 10;
    }
  } else {
    lines_->Reset(state_, false, KeeperLines(*state_) + picks);
  }
}

void DraftPickListDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (topLine_ >= 0) {
    // The scroll waits until the dialog is being shown, and the layout is forced first, because
    // scrolling to a line depends on item positions worked out for the list's real size.
    sfDraftPicks_->doItemsLayout();
    sfDraftPicks_->scrollTo(lines_->index(topLine_), QAbstractItemView::PositionAtTop);
  }
}

int DraftPickListDialog::SelectedLine() const {
  const QModelIndex current = sfDraftPicks_->currentIndex();
  // The current index outlives clearSelection, so it alone does not prove a choice. The selection
  // test is what makes a second press after a deletion find no line.
  if (!current.isValid() || !sfDraftPicks_->selectionModel()->isSelected(current)) return -1;
  return current.row();
}

bool DraftPickListDialog::Execute(State& state, bool jumpMode, std::uint8_t& round, std::uint8_t& pick) {
  state_ = &state;
  int selectedPick = -1;
  // The loop ends by itself when DraftPickAt runs out of picks; a round and pick that are not in
  // the draft leave -1 and nothing is preselected.
  for (int p = 0, r = 0, k = 0; DraftPickAt(state, p, r, k); ++p) {
    if (r == round && k == pick) {
      selectedPick = p;
      break;
    }
  }
  PrepareList(jumpMode, selectedPick);
  const bool ok = exec() == QDialog::Accepted;
  if (!jumpMode || !ok) return false;
  int r = 0;
  int k = 0;
  // With no line selected the position is -1 and DraftPickAt fails, so round and pick keep the
  // incoming values although the result is still true.
  if (DraftPickAt(state, SelectedLine(), r, k)) {
    round = static_cast<std::uint8_t>(r);
    pick = static_cast<std::uint8_t>(k);
  }
  return true;
}

void DraftPickListDialog::sfZapTransClick() {
  if (jumpMode_) {
    accept();
    return;
  }
  const int line = SelectedLine();
  if (line < 0 || !state_) return;
  State& state = *state_;
  if (line < KeeperLines(state)) {
    const int before = lines_->rowCount();
    DeleteTransaction(state, line + 1);
    const int after = KeeperLines(state) + CountDraftPicks(state);
    // The row is removed singly only if the list really became one line shorter, say from 40 to
    // 39. With any other count the single removal would leave the model out of step with the
    // league, so the whole list is reset.
    if (after == before - 1)
      lines_->RemoveLine(line);
    else
      lines_->Reset(state_, false, after);
  } else {
    int r = 0;
    int k = 0;
    if (!DraftPickAt(state, line - KeeperLines(state), r, k)) return;
    // Only the player is cleared. The pick keeps its team and its line, so the line count stands
    // and redrawing one row is enough.
    state.Doc.League.DraftRounds[r].Picks[k].PlayerId = 0;
    lines_->Redraw(line);
  }
  state.LeagueChanged = true;
  // After a keeper the line holds the next entry: a second press must not
  // delete it too.
  sfDraftPicks_->clearSelection();
}

bool SelectDraftPick(DraftPickListDialog& form, State& state, bool jumpMode, std::uint8_t& round,
                     std::uint8_t& pick) {
  return form.Execute(state, jumpMode, round, pick);
}

}  // namespace vexa::ui
