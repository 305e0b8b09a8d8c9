/*
 * Presents a read-only summary of the league, with a grid that sets current counts against fixed
 * maximums. BuildLayout creates the labels once, writing the maximums in and leaving the counts
 * blank. Load copies the counts from the state and does not follow later changes, so it has to run
 * before each showing, as ShowLeagueInfoBox does.
 */
#include "ui/setup/LeagueInfoBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/Kitty.h"
#include "engine/State.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

// Right alignment puts the digits of a column under one another and under the Qty and Max
// headings. A null name is passed for the maximums, which are set once and not kept as members.
QLabel* CountLabel(const char* name, QWidget* parent) {
  QLabel* label = MakeLabel(name, QString(), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

LeagueInfoBox::LeagueInfoBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wLeagueInfoBox"));
  setWindowTitle(QStringLiteral("League Information"));
  BuildLayout();
}

void LeagueInfoBox::BuildLayout() {
  slLeagueName_ = MakeLabel("slLeagueName", QString(), this);
  slLeagueName_->setAlignment(Qt::AlignCenter);
  slCommissioner_ = MakeLabel("slCommissioner", QString(), this);
  slCommissioner_->setAlignment(Qt::AlignCenter);
  slNumPlayers_ = MakeLabel("slNumPlayers", QString(), this);

  auto* status = new QGroupBox(QStringLiteral("League Status:"), this);
  auto* grid = new QGridLayout(status);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Qty"), status), 0, 1, Qt::AlignRight);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Max"), status), 0, 2, Qt::AlignRight);
  int row = 1;
  // qty is a reference to a member pointer, so each call also sets the member that Load later
  // writes through. row is captured by reference and advances with each call, which makes the
  // order of the calls the order on screen.
  auto addRow = [&](const char* text, QLabel*& qty, const char* qtyName, int max) {
    qty = CountLabel(qtyName, status);
    grid->addWidget(MakeLabel(nullptr, QString::fromLatin1(text), status), row, 0);
    grid->addWidget(qty, row, 1);
    QLabel* maxLabel = CountLabel(nullptr, status);
    maxLabel->setText(QString::number(max));
    grid->addWidget(maxLabel, row, 2);
    ++row;
  };
  addRow("Player Transactions", slTransQty_, "slTransQty", kMaxTransactions);
  addRow("Player Trades", slTradeQty_, "slTradeQty", kMaxTrades);
  addRow("Kitty Transactions", slKittyQty_, "slKittyQty", kKittyCapacity);
  addRow("Manually Added Players", slManualQty_, "slManualQty", kMaxManualPlayers);
  // Four rows have been added after the headings, so this spends row 5 on an empty strip and the
  // teams land in row 6.
  grid->setRowMinimumHeight(row++, 12);  // the teams stand apart
  addRow("Fantasy Teams", slTeamsQty_, "slTeamsQty", kMaxTeams);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(slLeagueName_);
  layout->addWidget(slCommissioner_);
  layout->addWidget(slNumPlayers_);
  layout->addWidget(status);
  layout->addLayout(OkButton(*this));
}

void LeagueInfoBox::Load(const State& state) {
  const LeagueRecord& league = state.Doc.League;
  slLeagueName_->setText(FromCp1252(league.LeagueName.Str()));
  slCommissioner_->setText(QStringLiteral("Commissioner: ") + FromCp1252(league.Commissioner.Str()));
  // This count comes from the state itself; the counts in the grid come from the league record.
  slNumPlayers_->setText(QStringLiteral("Number of Players: ") + QString::number(state.PlayerCount));
  slTransQty_->setText(QString::number(league.TransCount));
  slTradeQty_->setText(QString::number(league.TradeCount));
  slKittyQty_->setText(QString::number(league.KittyCount));
  slManualQty_->setText(QString::number(league.ManualPlayerCount));
  slTeamsQty_->setText(QString::number(league.NumTeams));
}

void ShowLeagueInfoBox(LeagueInfoBox& form, const State& state) {
  form.Load(state);
  form.exec();
}

}  // namespace vexa::ui
