/*
 * Builds the form in the constructor and runs it modally; no widget is kept as a member, so a
 * choice made in the list lives only in the widget itself.
 */
#include "ui/setup/LeagueOptionsDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/widgets/FormControls.h"

namespace vexa::ui {

LeagueOptionsDialog::LeagueOptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wLeagueOptions"));
  setWindowTitle(QStringLiteral("League Options"));
  BuildLayout();
}

void LeagueOptionsDialog::BuildLayout() {
  // The row starts without a parent and passes to the outer layout in addLayout below; its widgets
  // belong to the dialog from the start.
  auto* nameStyle = new QHBoxLayout;
  nameStyle->addWidget(MakeLabel(nullptr, QStringLiteral("Player Name Style:"), this));
  nameStyle->addWidget(
      MakeComboBox("sfNameStyle",
                   {QStringLiteral("LAST, FIRST (UPPERCASE)"), QStringLiteral("Last, First (Mixed Case)"),
                    QStringLiteral("FIRST LAST (UPPERCASE)"), QStringLiteral("First Last (Mixed Case)")},
                   this));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(nameStyle);
  layout->addWidget(MakeLabel(
      nullptr, QStringLiteral("Should a Kitty Transaction be created for each Player Transaction?"), this));
  layout->addWidget(MakeLabel(nullptr, QStringLiteral("This screen is in development!"), this));
  layout->addLayout(OkButton(*this));
}

void ShowLeagueOptions(LeagueOptionsDialog& form) {
  // The result is dropped, since closing the form in any way has the same effect.
  form.exec();
}

}  // namespace vexa::ui
