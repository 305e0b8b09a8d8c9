/*
 * Collects the name, NFL team and position of a manually added player and hands them to the
 * engine. The constructor builds the widgets and then puts both lists on their first entry.
 * AddManualPlayer runs the form modally and reads it back through the getters; a player is stored
 * only when the form was accepted, the name is not empty and a slot is free.
 */
#include "ui/players/AddPlayerDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/ManualPlayers.h"
#include "engine/State.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/players/PlayerChoices.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
AddPlayerDialog::AddPlayerDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wPlayerAdd"));
  setWindowTitle(QStringLiteral("Add Player"));
  BuildLayout();
  // Must follow BuildLayout: the list pointers are null until then.
  FormCreate();
}

void AddPlayerDialog::BuildLayout() {
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* guidance = new QVBoxLayout(bevel);
  for (const char* line :
       {"You are about to add a Player to VEXA...",
        "Please follow these guidelines to maintain the integrity of the Player Database!",
        "1. Make sure the Player is not already in VEXA to avoid duplicates!",
        "(Virtually every active Fantasy Player in the NFL should already be in the Player Database)",
        "2. Enter the Player Name in LAST,FIRST format only (including the comma).",
        "(Adding the Name in any other format will cause problems sorting the player)"}) {
    QLabel* label = MakeLabel(nullptr, QString::fromLatin1(line), bevel);
    label->setWordWrap(true);
    guidance->addWidget(label);
  }

  sfName_ = MakePlayerNameField("sfName", this);
  sfNFLTeam_ = MakeComboBox("sfNFLTeam", NflTeamItems(), this);
  sfPosition_ = MakeComboBox("sfPosition", PositionItems(), this);
  auto* fields = new QGridLayout;
  fields->addWidget(MakeLabel("Label7", QStringLiteral("Name:"), this), 0, 0);
  fields->addWidget(sfName_, 0, 1);
  fields->addWidget(MakeLabel("Label8", QStringLiteral("(LAST,FIRST)"), this), 0, 2);
  fields->addWidget(MakeLabel("Label9", QStringLiteral("NFL Team:"), this), 1, 0);
  fields->addWidget(sfNFLTeam_, 1, 1);
  fields->addWidget(MakeLabel("Label10", QStringLiteral("Position:"), this), 2, 0);
  fields->addWidget(sfPosition_, 2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addLayout(fields);
  layout->addLayout(OkCancelButtons(*this));
  // The button is looked up by object name, so OkCancelButtons has to run first; without it the
  // lookup would return null.
  findChild<QWidget*>(QStringLiteral("OKBtn"))->setFocus();
}

void AddPlayerDialog::FormCreate() {
  sfNFLTeam_->setCurrentIndex(0);
  sfPosition_->setCurrentIndex(0);
}

std::string AddPlayerDialog::Name() const {
  return ToCp1252(sfName_->text());
}

int AddPlayerDialog::NflTeam() const {
  // The row number is itself the team code, so reordering NflTeamItems would change what the
  // number means. The first row gives 0.
  return sfNFLTeam_->currentIndex();
}

int AddPlayerDialog::Position() const {
  return sfPosition_->currentIndex();
}

void AddManualPlayer(AddPlayerDialog& form, State& state) {
  if (form.exec() != QDialog::Accepted) return;
  const std::string name = form.Name();
  if (name.empty()) return;
  // Slot 0 means that none is free and must not reach the call that stores the player.
  const int slot = FreeManualPlayerSlot(state);
  if (slot == 0) {
    ShowNotice(QStringLiteral("You cannot Add any More Players (Limit = 50)!"), &form);
    return;
  }
  // This is the five-argument overload, not a recursive call. The function defined here hides
  // outer declarations of the name, so it is found through the namespace of State.
  AddManualPlayer(state, slot, name, form.NflTeam(), form.Position());
}

}  // namespace vexa::ui
