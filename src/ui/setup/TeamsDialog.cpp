/*
 * Edits the teams of a league through one set of fields, writing straight into the league record.
 * ShowTeam copies a team into the fields and remembers its number in team_; SaveTeam copies the
 * fields back. Prev and Next save the team on screen before showing another, so edits to several
 * teams gather in the record while the form is open. EditTeams keeps a copy of the whole record
 * and puts it back unless OK was pressed.
 */
#include "ui/setup/TeamsDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

// N is deduced from the record's string, so one helper serves names, addresses and phone numbers
// of different capacity; the record holds code page 1252 text, the field Unicode.
template <std::size_t N>
void ShowText(QLineEdit* field, const PString<N>& text) {
  field->setText(FromCp1252(text.Str()));
}

template <std::size_t N>
void StoreText(const QLineEdit* field, PString<N>& text) {
  text = ToCp1252(field->text());
}

}  // namespace

TeamsDialog::TeamsDialog(State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("wTeams"));
  setWindowTitle(QStringLiteral("Fantasy Team Information"));
  BuildLayout();
  FormCreate();
}

void TeamsDialog::BuildLayout() {
  slTeamNumber_ = MakeLabel("slTeamNumber", QString(), this);
  slTeamNumber_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The fixed width keeps the label from changing size as paging goes from team 9 to team 10.
  slTeamNumber_->setFixedWidth(slTeamNumber_->fontMetrics().horizontalAdvance(QStringLiteral("000")));
  sfTeamName_ = MakeTextField("sfTeamName", 30, this);
  sfCoachName_ = MakeTextField("sfCoachName", 30, this);
  sfDivision_ = MakeComboBox("sfDivision", {}, this);
  sfTeamCode_ = MakeTextField("sfTeamCode", 10, this);
  sfTeamCode_->setMinimumWidth(sfTeamCode_->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('M'))));
  sfAddress1_ = MakeTextField("sfAddress1", 32, this);
  sfAddress2_ = MakeTextField("sfAddress2", 32, this);
  sfAddress3_ = MakeTextField("sfAddress3", 32, this);
  sfComment1_ = MakeTextField("sfComment1", 40, this);
  sfComment2_ = MakeTextField("sfComment2", 40, this);
  sfHomePhone_ = MakeTextField("sfHomePhone", 20, this);
  sfWorkPhone_ = MakeTextField("sfWorkPhone", 20, this);
  sfFaxPhone_ = MakeTextField("sfFaxPhone", 20, this);

  auto* code = new QHBoxLayout;
  code->addWidget(sfTeamCode_);
  code->addWidget(
      new QLabel(QStringLiteral("(for Reports when there isn't room for the whole Team Name)"), this));

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Team Number:"), slTeamNumber_);
  fields->addRow(QStringLiteral("Team Name:"), sfTeamName_);
  fields->addRow(QStringLiteral("Owner/Coach:"), sfCoachName_);
  fields->addRow(QStringLiteral("Division:"), sfDivision_);
  fields->addRow(QStringLiteral("Team Code:"), code);
  fields->addRow(QStringLiteral("Address:"), sfAddress1_);
  fields->addRow(QString(), sfAddress2_);
  fields->addRow(QString(), sfAddress3_);
  fields->addRow(QStringLiteral("Comments:"), sfComment1_);
  fields->addRow(QString(), sfComment2_);

  auto* phones = new QGroupBox(QStringLiteral("Phone Numbers:"), this);
  auto* phoneFields = new QFormLayout(phones);
  phoneFields->addRow(QStringLiteral("Home:"), sfHomePhone_);
  phoneFields->addRow(QStringLiteral("Work:"), sfWorkPhone_);
  phoneFields->addRow(QStringLiteral("Fax:"), sfFaxPhone_);

  sfPrevTeam_ = new QPushButton(QStringLiteral("&Prev"), this);
  sfPrevTeam_->setObjectName(QStringLiteral("sfPrevTeam"));
  sfNextTeam_ = new QPushButton(QStringLiteral("&Next"), this);
  sfNextTeam_->setObjectName(QStringLiteral("sfNextTeam"));
  ConnectCommand(sfPrevTeam_, &QPushButton::clicked, this, &TeamsDialog::sfPrevTeamClick);
  ConnectCommand(sfNextTeam_, &QPushButton::clicked, this, &TeamsDialog::sfNextTeamClick);

  QHBoxLayout* buttons = OkCancelButtons(*this);
  buttons->insertWidget(0, sfPrevTeam_);
  buttons->insertWidget(1, sfNextTeam_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(phones);
  layout->addLayout(buttons);
}

void TeamsDialog::FormCreate() {
  const int divisions = std::min<int>(state_.Doc.League.NumDivisions, kMaxDivisions);
  // Division d becomes item d - 1, as the list has no entry for "none"; ShowTeam and SaveTeam
  // shift by one to match.
  for (int d = 1; d <= divisions; ++d)
    sfDivision_->addItem(FromCp1252(state_.Doc.League.DivisionNames[d].Str()));
}

int TeamsDialog::LastTeam() const {
  // At least 1, so a league with 0 teams pages from team 1 to itself, and at most kMaxTeams, so
  // paging stays within the record's teams.
  return std::clamp<int>(state_.Doc.League.NumTeams, 1, kMaxTeams);
}

void TeamsDialog::ShowTeam(int t) {
  const TeamRecord& team = state_.Doc.League.Teams[t];
  // Set here so that the later save, from paging or from EditTeams, goes to the team whose data
  // the fields hold.
  team_ = t;
  slTeamNumber_->setText(QString::number(t));
  ShowText(sfTeamName_, team.TeamName);
  ShowText(sfCoachName_, team.CoachName);
  ShowText(sfTeamCode_, team.TeamCode);
  ShowText(sfAddress1_, team.Address1);
  ShowText(sfAddress2_, team.Address2);
  ShowText(sfAddress3_, team.Address3);
  ShowText(sfComment1_, team.Comment1);
  ShowText(sfComment2_, team.Comment2);
  ShowText(sfHomePhone_, team.HomePhone);
  ShowText(sfWorkPhone_, team.WorkPhone);
  ShowText(sfFaxPhone_, team.FaxPhone);
  // Division 0, or one beyond the list, selects nothing.
  const int item = team.Division - 1;
  // Division 0 gives item -1, which passes the test and clears the selection. With 3 divisions,
  // division 3 selects item 2, and division 5 gives item 4 and so selects nothing.
  sfDivision_->setCurrentIndex(item < sfDivision_->count() ? item : -1);
}

void TeamsDialog::SaveTeam(int t) {
  TeamRecord& team = state_.Doc.League.Teams[t];
  StoreText(sfTeamName_, team.TeamName);
  StoreText(sfCoachName_, team.CoachName);
  StoreText(sfTeamCode_, team.TeamCode);
  StoreText(sfAddress1_, team.Address1);
  StoreText(sfAddress2_, team.Address2);
  StoreText(sfAddress3_, team.Address3);
  StoreText(sfComment1_, team.Comment1);
  StoreText(sfComment2_, team.Comment2);
  StoreText(sfHomePhone_, team.HomePhone);
  StoreText(sfWorkPhone_, team.WorkPhone);
  StoreText(sfFaxPhone_, team.FaxPhone);
  // Reverses the shift: item 2 is stored as division 3, and no selection, -1, as division 0.
  team.Division = static_cast<std::uint8_t>(sfDivision_->currentIndex() + 1);
}

void TeamsDialog::sfNextTeamClick() {
  SaveTeam(team_);
  // With 12 teams, Next from team 12 leads to 1, and Prev from team 1 leads to 12.
  ShowTeam(team_ >= LastTeam() ? 1 : team_ + 1);
}

void TeamsDialog::sfPrevTeamClick() {
  SaveTeam(team_);
  ShowTeam(team_ <= 1 ? LastTeam() : team_ - 1);
}

void EditTeams(TeamsDialog& form, State& state) {
  const auto undo = std::make_unique<LeagueRecord>(state.Doc.League);
  // Fills the fields before anything can be saved: a new form already has team_ at 1 but blank
  // fields, and SaveTeam would write those blanks over team 1.
  form.ShowTeam(1);
  const bool ok = form.exec() == QDialog::Accepted;
  form.SaveTeam(form.Team());
  if (ok) {
    state.LeagueChanged = true;
  } else {
    state.Doc.League = *undo;
  }
}

}  // namespace vexa::ui
