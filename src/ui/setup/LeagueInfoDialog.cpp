/*
 * Edits the basic fields of the league record in a modal form. EditLeagueInfo sets the order: Load
 * fills the fields, and after OK the fee step receives the new fee and team count as arguments
 * before Store overwrites the record. Cancel returns before the state is touched.
 */
#include "ui/setup/LeagueInfoDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/State.h"
#include "engine/TeamFees.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {

LeagueInfoDialog::LeagueInfoDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wLeagueInfo"));
  setWindowTitle(QStringLiteral("Setup League - Basic Information"));
  BuildLayout();
}

void LeagueInfoDialog::BuildLayout() {
  sfLeagueName_ = MakeTextField("sfLeagueName", 60, this);
  sfCommissioner_ = MakeTextField("sfCommissioner", 60, this);
  // A spin box clamps what Load gives it, so a stored value outside its range shows as the nearest
  // limit and OK writes that limit back: 0 divisions would show, and be stored, as 1. Store
  // narrows these three values to a byte, so the upper limits must not pass 255.
  sfNumTeams_ = MakeSpinBox("sfNumTeams", 0, kMaxTeams, this);
  sfNumDivisions_ = MakeSpinBox("sfNumDivisions", 1, kMaxDivisions, this);
  sfSeasonLength_ = MakeSpinBox("sfSeasonLength", 0, kMaxWeeks, this);
  // The position in this list is the stored code: Store casts index 0, 1 or 2 straight to
  // CompetitionTypeCode. Reordering the entries or inserting one would change the meaning of saved
  // leagues.
  sfCompetitionType_ = MakeComboBox("sfCompetitionType",
                                    {QStringLiteral("Head to Head"), QStringLiteral("Total Points"),
                                     QStringLiteral("Total Points plus Head to Head")},
                                    this);
  // Five digits before the point, or a minus sign and four.
  sfTeamFee_ = MakeCurrencyField("sfTeamFee", -9999.99, 99999.99, this);
  sfKeepPlayers_ =
      MakeCheckBox("sfKeepPlayers", QStringLiteral("Keep Players from Last Season (Keeper League)"), this);
  sfKeepPlayers_->hide();

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("League Name:"), sfLeagueName_);
  fields->addRow(QStringLiteral("Commissioner:"), sfCommissioner_);
  fields->addRow(QStringLiteral("Number of Fantasy Teams:"), sfNumTeams_);
  fields->addRow(QStringLiteral("Divisions:"), sfNumDivisions_);
  fields->addRow(QStringLiteral("Number of Weeks in the Regular Season:"), sfSeasonLength_);
  fields->addRow(QStringLiteral("Type of Competition:"), sfCompetitionType_);
  fields->addRow(QStringLiteral("Team Fee:"), sfTeamFee_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(sfKeepPlayers_);
  layout->addLayout(OkCancelButtons(*this));
}

void LeagueInfoDialog::Load(const LeagueRecord& league) {
  sfLeagueName_->setText(FromCp1252(league.LeagueName.Str()));
  sfCommissioner_->setText(FromCp1252(league.Commissioner.Str()));
  sfNumTeams_->setValue(league.NumTeams);
  sfNumDivisions_->setValue(league.NumDivisions);
  sfSeasonLength_->setValue(league.SeasonLength);
  // A type outside the list selects nothing.
  const int type = static_cast<int>(league.CompetitionType);
  // With three entries, codes 0 to 2 select themselves and a code of 3 gives -1, the index that
  // Store tests for.
  sfCompetitionType_->setCurrentIndex(type >= 0 && type < sfCompetitionType_->count() ? type : -1);
  sfTeamFee_->setValue(static_cast<float>(league.TeamFee.ToDouble()));
}

// Both the fee step and Store take the fee from here, so they work with the same rounded number.
// Floats near the field's top value of 99999.99 are 1/128 apart, close enough to round back to the
// right cent.
float LeagueInfoDialog::TeamFee() const {
  return static_cast<float>(sfTeamFee_->value());
}

int LeagueInfoDialog::NumTeams() const {
  return sfNumTeams_->value();
}

void LeagueInfoDialog::Store(LeagueRecord& league) const {
  league.LeagueName = ToCp1252(sfLeagueName_->text());
  league.Commissioner = ToCp1252(sfCommissioner_->text());
  league.NumTeams = static_cast<std::uint8_t>(sfNumTeams_->value());
  league.NumDivisions = static_cast<std::uint8_t>(sfNumDivisions_->value());
  league.SeasonLength = static_cast<std::uint8_t>(sfSeasonLength_->value());
  // With nothing selected (a stored type the list does not know) the type
  // stays as it was.
  if (sfCompetitionType_->currentIndex() >= 0)
    league.CompetitionType = static_cast<CompetitionTypeCode>(sfCompetitionType_->currentIndex());
  league.TeamFee = Real6::FromDouble(TeamFee());
}

void EditLeagueInfo(LeagueInfoDialog& form, State& state) {
  form.Load(state.Doc.League);
  if (form.exec() != QDialog::Accepted) return;
  // OK alone marks the league changed; the fields are not compared with the old values.
  state.LeagueChanged = true;
  // The fees follow the new values before they are stored.
  const int added = ApplyTeamFees(state, form.TeamFee(), form.NumTeams());
  // The dialog has closed by now, so the notice takes the dialog's parent as its own. When no
  // entry was added, nothing is shown.
  if (added > 0) {
    ShowNotice(QString::number(added) + QStringLiteral(" League Fee Kitty Entries were Added."),
               form.parentWidget());
  }
  form.Store(state.Doc.League);
}

}  // namespace vexa::ui
