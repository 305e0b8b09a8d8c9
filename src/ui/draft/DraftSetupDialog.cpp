/*
 * Copies the draft settings from the league record into the form when it is built, and back again
 * in Store. The round times live in a table model and the other settings in their own controls, so
 * the league stays untouched until OK. Round captions and times are two separate lists side by
 * side, kept on the same row by handlers that mirror the selection. EditDraftSetup redraws the
 * times, runs the form and stores it if accepted.
 */
#include "ui/draft/DraftSetupDialog.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/DraftOrder.h"
#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/widgets/ClockField.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {

// The time for each pick of the 50 rounds, in seconds, edited in place.
class RoundTimesModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Indexed from 0 while rounds count from 1: round 1 is element 0. The dialog fills and reads
  // this array directly, without setData, so no view hears of such a change until Refresh is
  // called.
  std::array<std::int32_t, kMaxDraftRounds> RoundTimes{};

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kMaxDraftRounds;
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }

  // sfTimeGetItem: row i shows round i + 1.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const std::int32_t seconds = RoundTimes[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return ClockText(seconds);
    // The editor gets plain seconds, the same form that setData takes back; only the display role
    // gives clock text.
    if (role == Qt::EditRole) return seconds;
    return {};
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    bool ok = false;
    const int seconds = value.toInt(&ok);
    // A refused value leaves the old time in place. Both 0 and kMaxSeconds are accepted.
    if (!ok || seconds < 0 || seconds > ClockField::kMaxSeconds) return false;
    RoundTimes[static_cast<std::size_t>(index.row())] = seconds;
    emit dataChanged(index, index);
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    // The base class does not mark cells as editable, and without this flag the view would not
    // open an editor.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
  }

  // One signal covers the whole column, from round 1 to the last round.
  void Refresh() { emit dataChanged(index(0, 0), index(kMaxDraftRounds - 1, 0)); }
};

namespace {

// Edits a pick time in an "mm:ss" field.
class ClockDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The default delegate code moves the value between model and editor through the editor's user
  // property, so ClockField has to offer its seconds there for this class to need no more than
  // createEditor.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return new ClockField(parent);
  }
};

constexpr double kMaxAmount = 99999999.99;  // "$99,999,999.99"

QTableView* MakeRoundList(const char* name, QAbstractItemModel* model, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(QString::fromLatin1(name));
  // A view does not take ownership of its model, so the caller must give the model a parent; both
  // models here belong to the dialog.
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  return view;
}

void SelectRow(QTableView* view, int row) {
  // Ends the echo between the two lists. Choosing row 4 in the times selects row 4 in the
  // captions, whose change signal calls back for the times; these are already on row 4, so nothing
  // more is sent.
  if (view->currentIndex().row() == row) return;
  view->setCurrentIndex(view->model()->index(row, 0));
}

}  // namespace

DraftSetupDialog::DraftSetupDialog(const State& state, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wDraftSetup"));
  setWindowTitle(QStringLiteral("Setup Fantasy Draft"));
  // The controls must exist before FormCreate puts values into them.
  BuildLayout();
  FormCreate(state.Doc.League);
}

DraftSetupDialog::~DraftSetupDialog() = default;

void DraftSetupDialog::BuildLayout() {
  sfNumRounds_ = MakeSpinBox("sfNumRounds", 0, kMaxDraftRounds, this);
  sfNumRounds_->setWrapping(false);
  auto* roundsRow = new QHBoxLayout;
  roundsRow->addWidget(MakeLabel("slNumRounds", QStringLiteral("Number of Rounds:"), this));
  roundsRow->addWidget(sfNumRounds_);
  roundsRow->addStretch();

  // The round captions beside their pick times.
  QStringList captions;
  for (int r = 1; r <= kMaxDraftRounds; ++r) captions << QStringLiteral("Round ") + QString::number(r);
  sfRound_ = MakeRoundList("sfRound", new QStringListModel(captions, this), this);
  // Disabling the list stops clicks and keys but not setCurrentIndex, so its highlight still
  // follows the time list.
  sfRound_->setEnabled(false);
  roundTimes_ = new RoundTimesModel(this);
  sfTime_ = MakeRoundList("sfTime", roundTimes_, this);
  // The view does not own its delegate either; making the view its parent gets it deleted with the
  // view.
  sfTime_->setItemDelegate(new ClockDelegate(sfTime_));
  ConnectCommand(sfRound_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                 [this](const QModelIndex& current) { sfRoundSelect(current.row()); });
  ConnectCommand(sfTime_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                 [this](const QModelIndex& current) { sfTimeSelect(current.row()); });
  auto* lists = new QHBoxLayout;
  lists->setSpacing(0);
  lists->addWidget(sfRound_);
  lists->addWidget(sfTime_);
  auto* times = new QVBoxLayout;
  times->addWidget(MakeLabel("Label1", QStringLiteral("Time for each Draft Pick:"), this));
  times->addLayout(lists);

  // The auction.
  auto* auction = new QGroupBox(this);
  auction->setObjectName(QStringLiteral("slAuction"));
  sfAuctionDraft_ = MakeCheckBox("sfAuctionDraft", QStringLiteral("Auction Style Draft"), auction);
  sfTeamSalary_ = MakeCurrencyField("sfTeamSalary", 0, kMaxAmount, auction);
  sfMinimumBid_ = MakeCurrencyField("sfMinimumBid", 0, kMaxAmount, auction);
  ConnectCommand(sfAuctionDraft_, &QCheckBox::clicked, this, &DraftSetupDialog::sfAuctionDraftClick);
  auto* auctionGrid = new QGridLayout(auction);
  auctionGrid->addWidget(sfAuctionDraft_, 0, 0, 1, 2);
  auctionGrid->addWidget(MakeLabel("slTeamSalary", QStringLiteral("Total Team Salary:"), auction), 1, 0);
  auctionGrid->addWidget(sfTeamSalary_, 1, 1);
  auctionGrid->addWidget(MakeLabel("Label15", QStringLiteral("Minimum Bid:"), auction), 2, 0);
  auctionGrid->addWidget(sfMinimumBid_, 2, 1);

  // The alarms of the pick clock.
  auto* alarms = new QGroupBox(QStringLiteral("Draft Timer Alarms"), this);
  alarms->setObjectName(QStringLiteral("slDraftAlarms"));
  auto* alarmGrid = new QGridLayout(alarms);
  alarmGrid->addWidget(MakeLabel("Label14", QStringLiteral("Time"), alarms), 0, 0);
  alarmGrid->addWidget(MakeLabel("Label16", QStringLiteral("# of Beeps"), alarms), 0, 1);
  // The form's arrays start at 0, the league's alarms at 1. For i = 0 the controls are
  // sfAlarm1Time and sfAlarm1Beeps, placed in grid row 1 below the headings.
  for (int i = 0; i < kNumDraftAlarms; ++i) {
    const QString n = QString::number(i + 1);
    alarmTime_[static_cast<std::size_t>(i)] = new ClockField(alarms);
    alarmTime_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("sfAlarm") + n +
                                                           QStringLiteral("Time"));
    alarmBeeps_[static_cast<std::size_t>(i)] =
        MakeSpinBox(("sfAlarm" + std::to_string(i + 1) + "Beeps").c_str(), 0, 10, alarms);
    alarmGrid->addWidget(alarmTime_[static_cast<std::size_t>(i)], i + 1, 0);
    alarmGrid->addWidget(alarmBeeps_[static_cast<std::size_t>(i)], i + 1, 1);
  }

  auto* right = new QVBoxLayout;
  right->addWidget(auction);
  right->addWidget(alarms);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(times);
  columns->addLayout(right);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(roundsRow);
  layout->addLayout(columns);
  layout->addLayout(OkCancelButtons(*this));
}

void DraftSetupDialog::FormCreate(const LeagueRecord& league) {
  // A spin box limits what it is given, so a stored count outside its range shows as the nearest
  // bound, and OK would store that bound.
  sfNumRounds_->setValue(league.NumRounds);
  sfAuctionDraft_->setChecked(league.AuctionDraft);
  // setChecked does not emit clicked, so the handler is called by hand to bring the two amount
  // fields into line with the box.
  sfAuctionDraftClick();
  sfTeamSalary_->setValue(league.TeamSalary.ToDouble());
  sfMinimumBid_->setValue(league.MinimumBid.ToDouble());
  // The times of all rounds are loaded, not just those in use, so a round added later in the form
  // shows the time the record holds for it.
  for (int r = 1; r <= kMaxDraftRounds; ++r) {
    roundTimes_->RoundTimes[static_cast<std::size_t>(r - 1)] = league.DraftRounds[r].PickSeconds;
  }
  for (int i = 1; i <= kNumDraftAlarms; ++i) {
    alarmTime_[static_cast<std::size_t>(i - 1)]->setValue(league.DraftAlarms[i].Seconds);
    alarmBeeps_[static_cast<std::size_t>(i - 1)]->setValue(league.DraftAlarms[i].Beeps);
  }
}

void DraftSetupDialog::sfAuctionDraftClick() {
  // Disabling a field leaves its amount in it, which is why Store can still read both amounts when
  // the box is off.
  const bool on = sfAuctionDraft_->isChecked();
  sfTeamSalary_->setEnabled(on);
  sfMinimumBid_->setEnabled(on);
}

void DraftSetupDialog::sfRoundSelect(int row) {
  SelectRow(sfTime_, row);
}

void DraftSetupDialog::sfTimeSelect(int row) {
  SelectRow(sfRound_, row);
}

void DraftSetupDialog::RefreshTimes() {
  roundTimes_->Refresh();
}

void DraftSetupDialog::Store(State& state) const {
  LeagueRecord& league = state.Doc.League;
  // Set on every OK, without comparing the fields with the stored values.
  state.LeagueChanged = true;
  const int n = sfNumRounds_->value();
  // Must run before NumRounds is overwritten: the call is passed only the new count, and the old
  // one is still in the league. Going from 10 to 12 rounds makes 11 and 12 the new ones. Going
  // from 12 to 10 skips the call, and the pick orders of rounds 11 and 12 are not touched here.
  if (n > league.NumRounds) GiveNewRoundsStandardOrder(league, n);
  league.NumRounds = static_cast<std::int8_t>(n);
  league.AuctionDraft = sfAuctionDraft_->isChecked();
  // Both amounts are kept whether the draft is an auction or not.
  league.TeamSalary = Real6::FromDouble(sfTeamSalary_->value());
  league.MinimumBid = Real6::FromDouble(sfMinimumBid_->value());
  // The reverse of FormCreate with the same shift of one: element 0 goes to round 1. Rounds above
  // the chosen number are written as well, so their times survive a lower count.
  for (int r = 1; r <= kMaxDraftRounds; ++r) {
    league.DraftRounds[r].PickSeconds =
        static_cast<std::int16_t>(roundTimes_->RoundTimes[static_cast<std::size_t>(r - 1)]);
  }
  for (int i = 1; i <= kNumDraftAlarms; ++i) {
    league.DraftAlarms[i].Seconds =
        static_cast<std::int16_t>(alarmTime_[static_cast<std::size_t>(i - 1)]->value());
    league.DraftAlarms[i].Beeps =
        static_cast<std::uint8_t>(alarmBeeps_[static_cast<std::size_t>(i - 1)]->value());
  }
}

void EditDraftSetup(DraftSetupDialog& form, State& state) {
  // FormCreate filled the times without a signal, so the view is told to read them again before it
  // is shown.
  form.RefreshTimes();
  // Any other close needs no undoing, because the edits so far are held by the form alone.
  if (form.exec() != QDialog::Accepted) return;
  form.Store(state);
}

}  // namespace vexa::ui
