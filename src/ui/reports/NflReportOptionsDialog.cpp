/*
 * Asks for the NFL team, position, player and player group that a report covers, showing only the
 * choosers the caller wants. Execute uses its four arguments in both directions: a nonzero value
 * on entry shows the matching chooser, and on OK each one receives the choice. The player list
 * builds its lines from the state as the view asks for them, and typed characters pass from the
 * view through the form to an engine search whose text lives with the caller.
 */
#include "ui/reports/NflReportOptionsDialog.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/NflTeams.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/RadioGroup.h"

namespace vexa::ui {

namespace {

// Limits the count to what the player table can hold, and treats a negative count as an empty
// table.
int PlayerLines(const State& state) {
  return std::clamp<int>(state.PlayerCount, 0, PlayerTable::kCapacity);
}

// A player list that hands its type-ahead to the form instead of Qt's own.
class PlayerListView : public QListView {
 public:
  PlayerListView(NflReportOptionsDialog& form, QWidget* parent) : QListView(parent), form_(form) {}
  // Overriding this replaces Qt's own prefix search. The text is passed on one character at a
  // time, because the form's search takes single characters; unprintable ones are dropped.
  void keyboardSearch(const QString& search) override {
    for (const QChar c : search)
      if (c.isPrint()) form_.sfPlayerCharToItem(QString(c));
  }

 private:
  NflReportOptionsDialog& form_;
};

}  // namespace

// Builds the name, a tab, the position abbreviation, a blank and the team nickname. A code outside
// its table leaves its part out, while the tab and the blank remain.
std::string PlayerListLine(const State& state, int entry) {
  const PlayerRecord& player = state.Players[entry];
  std::string line = UnpackStr(player.Name);
  line += '\t';
  if (player.Position >= 0 && player.Position <= kMaxPositionCode)
    line += PositionTable()[player.Position].Abbr.Str();
  line += ' ';
  if (player.NflTeam >= 0 && player.NflTeam <= kNflTeamCount)
    line += NflTeamTable()[player.NflTeam].Nickname.Str();
  return line;
}

// Row r shows player table entry r + 1, its line built when asked for.
class PlayerListModel : public QAbstractListModel {
 public:
  PlayerListModel(const State& state, QObject* parent) : QAbstractListModel(parent), state_(state) {}

  // The reset makes attached views drop their current line and ask for rows again, so a line has
  // to be chosen after this call.
  void SetLineCount(int count) {
    beginResetModel();
    count_ = count;
    endResetModel();
  }
  // A flat list: a valid parent is a row, and rows have no children.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
  QVariant data(const QModelIndex& index, int role) const override {
    // Roles other than the display text get an empty value, which leaves the view to its defaults.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    return FromCp1252(PlayerListLine(state_, index.row() + 1));
  }

 private:
  const State& state_;
  int count_ = 0;
};

// Both references are kept, not copied, so the state and the search text must outlive the dialog.
NflReportOptionsDialog::NflReportOptionsDialog(const State& state, std::string& searchText, QWidget* parent)
    : QDialog(parent), state_(state), searchText_(searchText) {
  setObjectName(QStringLiteral("wNFLReportOptions"));
  setWindowTitle(QStringLiteral("NFL Report Options"));
  FormCreate();
}

NflReportOptionsDialog::~NflReportOptionsDialog() = default;

void NflReportOptionsDialog::FormCreate() {
  QStringList teams = {QStringLiteral("(All Teams)")};
  // With the "all" entry at index 0, each combo index equals its code: index 5 is team 5 of the
  // table. Execute relies on this and returns the index as it is.
  for (int t = 1; t <= kNflTeamCount; ++t) teams.append(FromCp1252(NflTeamTable()[t].FullName.Str()));
  QStringList positions = {QStringLiteral("(All Positions)")};
  // Starts at 1, so position code 0 is not offered; its place is taken by the "all" entry.
  for (int p = 1; p <= 12; ++p) positions.append(FromCp1252(PositionTable()[p].Name.Str()));

  slNFLTeam_ = MakeLabel("slNFLTeam", QStringLiteral("Select NFL Team:"), this);
  sfNFLTeam_ = MakeComboBox("sfNFLTeam", teams, this);
  sfNFLTeam_->setMaxVisibleItems(16);
  slPosition_ = MakeLabel("slPosition", QStringLiteral("Select Position:"), this);
  sfPosition_ = MakeComboBox("sfPosition", positions, this);
  slPlayer_ = MakeLabel("slPlayer", QStringLiteral("Select Player:"), this);
  sfPlayer_ = new PlayerListView(*this, this);
  sfPlayer_->setObjectName(QStringLiteral("sfPlayer"));
  players_ = new PlayerListModel(state_, this);
  sfPlayer_->setModel(players_);
  // Lets the view measure one line and assume the rest are alike, instead of having the model
  // build every line for the layout.
  sfPlayer_->setUniformItemSizes(true);
  sfPlayer_->setSelectionMode(QAbstractItemView::SingleSelection);
  sfPlayer_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sfPlayer_->setMinimumSize(320, 240);
  sfSelectPlayers_ = new RadioGroup(
      QStringLiteral("sfSelectPlayers"), QStringLiteral("Select Players"),
      {QStringLiteral("Active Players"), QStringLiteral("Free Agents"), QStringLiteral("Both")}, this);

  sfNFLTeam_->setCurrentIndex(0);
  sfPosition_->setCurrentIndex(0);
  sfSelectPlayers_->SetItemIndex(2);

  // A double click on a line is OK.
  connect(sfPlayer_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(slNFLTeam_);
  layout->addWidget(sfNFLTeam_);
  layout->addWidget(slPosition_);
  layout->addWidget(sfPosition_);
  layout->addWidget(slPlayer_);
  layout->addWidget(sfPlayer_);
  layout->addWidget(sfSelectPlayers_);
  layout->addLayout(OkCancelButtons(*this));
  // The dialog follows its size hint, so it shrinks when Execute hides choosers.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool NflReportOptionsDialog::Execute(std::uint8_t& team, std::int8_t& position, std::int16_t& player,
                                     std::int8_t& playersToSelect) {
  slNFLTeam_->setVisible(team != 0);
  sfNFLTeam_->setVisible(team != 0);
  slPosition_->setVisible(position != 0);
  sfPosition_->setVisible(position != 0);
  sfSelectPlayers_->setVisible(playersToSelect != 0);
  const bool choosePlayer = player != 0;
  slPlayer_->setVisible(choosePlayer);
  sfPlayer_->setVisible(choosePlayer);
  if (choosePlayer) {
    // Counted anew on each run, since the player table may have changed since the last one.
    players_->SetLineCount(PlayerLines(state_));
    // The reset just before cleared the current line, so the list starts at its first player. With
    // no players this does nothing.
    ChoosePlayerLine(0);
    // Without players there is nothing to choose (left to us: OK is disabled).
    findChild<QPushButton*>(QStringLiteral("OKBtn"))->setEnabled(players_->rowCount() > 0);
  }

  if (exec() != QDialog::Accepted) return false;
  // An index of -1, meaning no current item, becomes 0. The values are written for hidden choosers
  // too.
  team = static_cast<std::uint8_t>(std::max(sfNFLTeam_->currentIndex(), 0));
  position = static_cast<std::int8_t>(std::max(sfPosition_->currentIndex(), 0));
  player = static_cast<std::int16_t>(std::max(PlayerLine(), 0));
  playersToSelect = static_cast<std::int8_t>(std::max(sfSelectPlayers_->ItemIndex(), 0));
  return true;
}

int NflReportOptionsDialog::PlayerLine() const {
  const QModelIndex current = sfPlayer_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void NflReportOptionsDialog::ChoosePlayerLine(int line) {
  // Lines out of range are ignored and the current line stays, which lets callers pass a failed
  // search straight in.
  if (line < 0 || line >= players_->rowCount()) return;
  const QModelIndex index = players_->index(line);
  sfPlayer_->setCurrentIndex(index);
  sfPlayer_->scrollTo(index);
}

void NflReportOptionsDialog::sfPlayerCharToItem(const QString& typed) {
  const std::string key = ToCp1252(typed);
  if (key.empty()) return;
  // The search returns a table entry counted from 1, hence the subtraction; a result of 0 becomes
  // line -1 and moves nothing. The search text is handed over along with the new character, so it
  // can build up from one key to the next.
  ChoosePlayerLine(TypeAheadPlayerSearch(state_, searchText_, key[0]) - 1);
}

bool ExecuteNFLReportOptions(NflReportOptionsDialog& form, std::uint8_t& team, std::int8_t& position,
                             std::int16_t& player, std::int8_t& playersToSelect) {
  return form.Execute(team, position, player, playersToSelect);
}

}  // namespace vexa::ui
