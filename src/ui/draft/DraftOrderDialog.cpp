/*
 * Edits the league's picking order one round at a time, writing straight into the league record.
 * The widgets hold a single round, the one orderRound_ names: SaveOrderRound copies them into the
 * league and ShowOrderRound fills them from it. The round buttons save, move orderRound_ and show
 * again, while the order buttons change either the stored round or the lists and then bring the
 * other side into line. EditDraftOrder runs the dialog around a copy of the league, which it puts
 * back unless the dialog is accepted.
 */
#include "ui/draft/DraftOrderDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/DraftOrder.h"
#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

// Selects the team; a number without an item (above the teams, or negative)
// selects nothing.
void SelectTeam(QComboBox* list, int team) {
  list->setCurrentIndex(team >= 0 && team < list->count() ? team : -1);
}

// The number of picks takes any two digits as typed; a count outside the
// field's range gives way to the nearer bound when the field is left, rather
// than being refused or thrown away.
class PickCountField : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  // QSpinBox calls a number above the maximum Invalid, which would refuse the keystroke. Numbers
  // of up to two characters are raised to Intermediate, so "45" can stand in the field until fixup
  // runs; letters stay Invalid.
  QValidator::State validate(QString& input, int& pos) const override {
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid) return state;
    const QString text = input.trimmed();
    bool ok = false;
    text.toInt(&ok);
    return ok && text.size() <= 2 ? QValidator::Intermediate : state;
  }

  // Qt calls this when editing ends on text that is not acceptable. With a range of 1..20, "45"
  // becomes 20 and "0" becomes 1. Text that is no number, such as an empty field, is left alone,
  // and the spin box falls back to its previous value.
  void fixup(QString& input) const override {
    bool ok = false;
    const int count = input.trimmed().toInt(&ok);
    if (ok) input = QString::number(std::clamp(count, minimum(), maximum()));
  }
};

}  // namespace

DraftOrderDialog::DraftOrderDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wDraftOrder"));
  setWindowTitle(QStringLiteral("Fantasy Draft Order"));
  BuildLayout();
  FormCreate();
}

DraftOrderDialog::~DraftOrderDialog() = default;

void DraftOrderDialog::BuildLayout() {
  slRoundNum_ = MakeLabel("slRoundNum", QStringLiteral("Round #1"), this);
  sfPrevRound_ = MakeButton("sfPrevRound", QStringLiteral("&Prev"), {}, this);
  sfNextRound_ = MakeButton("sfNextRound", QStringLiteral("&Next"), {}, this);
  ConnectCommand(sfPrevRound_, &QPushButton::clicked, this, &DraftOrderDialog::sfPrevRoundClick);
  ConnectCommand(sfNextRound_, &QPushButton::clicked, this, &DraftOrderDialog::sfNextRoundClick);
  auto* roundRow = new QHBoxLayout;
  roundRow->addWidget(sfPrevRound_);
  roundRow->addStretch();
  roundRow->addWidget(slRoundNum_);
  roundRow->addStretch();
  roundRow->addWidget(sfNextRound_);

  sfNumPicks_ = new PickCountField(this);
  sfNumPicks_->setObjectName(QStringLiteral("sfNumPicks"));
  // The range is set before the signal is connected: a new spin box holds 0, so the minimum of 1
  // changes its value, and the handler would then run before the pick lists and order buttons
  // exist.
  sfNumPicks_->setRange(1, kMaxPicksPerRound);
  ConnectCommand(sfNumPicks_, &QSpinBox::valueChanged, this, &DraftOrderDialog::sfNumPicksChange);
  auto* picksRow = new QHBoxLayout;
  picksRow->addWidget(MakeLabel("slNumPicks", QStringLiteral("Number of Picks:"), this));
  picksRow->addWidget(sfNumPicks_);
  picksRow->addStretch();

  // Picks 1..10 in the left column, 11..20 in the right.
  auto* grid = new QGridLayout;
  constexpr int kPerColumn = kMaxPicksPerRound / 2;
  for (int side = 0; side < 2; ++side) {
    grid->addWidget(MakeLabel(nullptr, QStringLiteral("Pick #"), this), 0, side * 2);
  }
  for (int k = 1; k <= kMaxPicksPerRound; ++k) {
    QComboBox* list = MakeComboBox(("sfPick" + std::to_string(k)).c_str(), {}, this);
    sfPick_[static_cast<std::size_t>(k - 1)] = list;
    // Row 0 holds the headings. Pick 13 gives row 12 % 10 + 1 = 3 and column 12 / 10 * 2 = 2, with
    // its list beside it in column 3.
    const int row = (k - 1) % kPerColumn + 1;
    const int column = (k - 1) / kPerColumn * 2;
    grid->addWidget(MakeLabel(nullptr, QString::number(k), this), row, column, Qt::AlignRight);
    grid->addWidget(list, row, column + 1);
  }

  struct ButtonInfo {
    const char* name;
    const char* caption;
    const char* hint;
    void (DraftOrderDialog::*handler)();
  };
  const ButtonInfo orderButtons[] = {
      {"sfRandom", "Random", "Randomize this Round", &DraftOrderDialog::sfRandomClick},
      {"sfCopy", "Copy", "Copy this Round to All Future Rounds", &DraftOrderDialog::sfCopyClick},
      {"sfReverse", "Reverse", "Reverse the Order of This Round", &DraftOrderDialog::sfReverseClick},
      {"sfClear", "Clear", "Clear all Picks for this Round", &DraftOrderDialog::sfClearClick},
      {"sfStandard", "Standard", "Use Standard Picking Order", &DraftOrderDialog::sfStandardClick},
  };
  auto* buttons = new QVBoxLayout;
  for (std::size_t i = 0; i < std::size(orderButtons); ++i) {
    const ButtonInfo& s = orderButtons[i];
    // Filled by table position, so orderButtons_ needs room for each row of the table.
    orderButtons_[i] = MakeButton(s.name, QString::fromLatin1(s.caption), QString::fromLatin1(s.hint), this);
    ConnectCommand(orderButtons_[i], &QPushButton::clicked, this, s.handler);
    buttons->addWidget(orderButtons_[i]);
  }
  buttons->addStretch();

  auto* body = new QHBoxLayout;
  body->addLayout(grid);
  body->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(roundRow);
  layout->addLayout(picksRow);
  layout->addLayout(body);
  layout->addLayout(OkCancelButtons(*this));
}

void DraftOrderDialog::FormCreate() {
  const LeagueRecord& league = state_.Doc.League;
  // "(none)" takes index 0, so a list's index is the team number itself. Showing and saving a
  // round both rely on this; sorting the items or dropping the first would store wrong teams.
  QStringList items{QStringLiteral("(none)")};
  for (int t = 1; t <= std::min<int>(league.NumTeams, kMaxTeams); ++t)
    items << FromCp1252(league.Teams[t].TeamName.Str());
  for (QComboBox* list : sfPick_) list->addItems(items);
}

// At least 1, so that stepping back from round 1 in a league with no rounds stays on round 1
// rather than reaching round 0.
int DraftOrderDialog::LastRound() const {
  return std::max<int>(state_.Doc.League.NumRounds, 1);
}

// orderRound_ must already equal r: the call to sfNumPicksChange stores the count in the round
// orderRound_ names, so showing another round would overwrite the wrong one's count.
void DraftOrderDialog::ShowOrderRound(int r) {
  const DraftRound& round = state_.Doc.League.DraftRounds[r];
  slRoundNum_->setText(QStringLiteral("Round #") + QString::number(r));
  {
    // The change below runs whether or not the field's value moves, so that a
    // count outside 1..20 is stored as its bound at once.
    const QSignalBlocker quiet(sfNumPicks_);
    sfNumPicks_->setValue(round.PickCount);
  }
  sfNumPicksChange();
  for (int k = 1; k <= kMaxPicksPerRound; ++k)
    SelectTeam(sfPick_[static_cast<std::size_t>(k - 1)], round.Picks[k].Team);
}

// Stores the hidden lists too, so teams beyond the pick count are kept in the round.
void DraftOrderDialog::SaveOrderRound(int r) {
  DraftRound& round = state_.Doc.League.DraftRounds[r];
  round.PickCount = static_cast<std::int8_t>(sfNumPicks_->value());
  for (int k = 1; k <= kMaxPicksPerRound; ++k) {
    // A list showing no team (its team has no item) keeps the stored team.
    const int index = sfPick_[static_cast<std::size_t>(k - 1)]->currentIndex();
    if (index >= 0) round.Picks[k].Team = static_cast<std::int8_t>(index);
  }
}

// Writes the count to the league at once, without waiting for SaveOrderRound. Going from 12 picks
// to 8 hides lists 9 to 12 but leaves their choices, which reappear if the count is raised again.
void DraftOrderDialog::sfNumPicksChange() {
  const int count = std::clamp(sfNumPicks_->value(), 1, kMaxPicksPerRound);
  if (sfNumPicks_->value() != count) sfNumPicks_->setValue(count);
  state_.Doc.League.DraftRounds[orderRound_].PickCount = static_cast<std::int8_t>(count);
  for (QPushButton* button : orderButtons_) button->setEnabled(count >= 1);
  for (int k = 1; k <= kMaxPicksPerRound; ++k)
    sfPick_[static_cast<std::size_t>(k - 1)]->setVisible(k <= count);
}

void DraftOrderDialog::sfPrevRoundClick() {
  // Saved before orderRound_ moves, since the widgets still hold the old round. Stepping back from
  // round 1 wraps to the last round.
  SaveOrderRound(orderRound_);
  orderRound_ = orderRound_ <= 1 ? LastRound() : orderRound_ - 1;
  ShowOrderRound(orderRound_);
}

void DraftOrderDialog::sfNextRoundClick() {
  SaveOrderRound(orderRound_);
  orderRound_ = orderRound_ >= LastRound() ? 1 : orderRound_ + 1;
  ShowOrderRound(orderRound_);
}

void DraftOrderDialog::sfRandomClick() {
  random_->SeedFromClock();
  // Each list shakes while its team is drawn and beeps once it has one.
  QPoint home;
  DrawWatcher shake;
  shake.attempt = [&](int pick, int attempt) {
    QComboBox* list = sfPick_[static_cast<std::size_t>(pick - 1)];
    // The first attempt notes the resting place and shifts the list by -5; the alternating +10 and
    // -10 then swing it between 5 above and 5 below that place. All lists share the one saved
    // position, so a pick must be finished before the next starts.
    if (attempt == 1) {
      home = list->pos();
      list->move(home - QPoint(5, 5));
    }
    list->move(list->pos() + (attempt % 2 == 1 ? QPoint(10, 10) : QPoint(-10, -10)));
  };
  shake.drawn = [&](int pick, int) {
    sfPick_[static_cast<std::size_t>(pick - 1)]->move(home);
    Beep();
  };
  // The draw works on the stored round: the lists' choices are stored first,
  // so that those the draw leaves alone are not lost in the redraw.
  SaveOrderRound(orderRound_);
  DrawRandomPickOrder(state_.Doc.League.DraftRounds[orderRound_], state_.Doc.League.NumTeams, *random_,
                      shake);
  ShowOrderRound(orderRound_);
}

void DraftOrderDialog::sfCopyClick() {
  // Saved first so that the copy carries the choices on screen. The shown round needs no redraw,
  // and later rounds are read from the league when they are shown.
  SaveOrderRound(orderRound_);
  if (orderRound_ >= state_.Doc.League.NumRounds) {
    ShowNotice(QStringLiteral("This is the Last Round - Cannot Copy to Future Rounds"), this);
    return;
  }
  if (!AskYesNo(QStringLiteral("Are You Sure you want to Overwrite all Future Rounds"), this)) return;
  CopyRoundOrderToLaterRounds(state_.Doc.League, orderRound_);
}

void DraftOrderDialog::sfReverseClick() {
  SaveOrderRound(orderRound_);
  ReverseRoundOrder(state_.Doc.League.DraftRounds[orderRound_]);
  ShowOrderRound(orderRound_);
}

void DraftOrderDialog::sfClearClick() {
  // Index 0 is "(none)", stored as team 0. Hidden lists are cleared as well, while the number of
  // picks stays.
  for (QComboBox* list : sfPick_) list->setCurrentIndex(0);
  SaveOrderRound(orderRound_);
}

void DraftOrderDialog::sfStandardClick() {
  const int count = state_.Doc.League.DraftRounds[orderRound_].PickCount;
  const int teams = state_.Doc.League.NumTeams;
  for (int k = 1; k <= kMaxPicksPerRound; ++k) {
    // Pick k gets team k as far as both picks and teams reach: with 12 picks and 10 teams, picks
    // 11 and 12 keep their present choice.
    if (k <= count && k <= teams) sfPick_[static_cast<std::size_t>(k - 1)]->setCurrentIndex(k);
  }
  SaveOrderRound(orderRound_);
}

void EditDraftOrder(DraftOrderDialog& form, State& state) {
  // Copied before the first round is shown, because showing it can already store a corrected pick
  // count.
  const auto undo = std::make_unique<LeagueRecord>(state.Doc.League);
  form.SetOrderRound(1);
  form.ShowOrderRound(1);
  const bool ok = form.exec() == QDialog::Accepted;
  // Brings in the edits of the round still on screen, which no button has saved yet. After a
  // cancel this write is undone with the rest by restoring the copy, and LeagueChanged keeps its
  // earlier value.
  form.SaveOrderRound(form.OrderRound());
  if (ok) {
    state.LeagueChanged = true;
  } else {
    state.Doc.League = *undo;
  }
}

}  // namespace vexa::ui
