/*
 * Builds a raised panel with three centred lines of text above an OK button, then shows it modally
 * once the last line has been given its version text.
 */
#include "ui/main/AboutBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/widgets/FormControls.h"

namespace vexa::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wAboutBox"));
  setWindowTitle(QStringLiteral("About"));
  BuildLayout();
}

void AboutBox::BuildLayout() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* title = MakeLabel("ProductName", QStringLiteral("Vexadesk"), panel);
  QFont titleFont = title->font();
  // Scales the label's own font, so the title follows the system's text size: 9 points become 18.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
  titleFont.setBold(true);
  title->setFont(titleFont);
  // Stays empty until ShowAboutBox fills it, just before the box opens.
  Vers_ = MakeLabel("Vers", QString(), panel);
  auto* inPanel = new QVBoxLayout(panel);
  // The order in this list is the order on screen, top to bottom.
  for (QLabel* label :
       {title, MakeLabel("Edition", QStringLiteral("1995 Edition for Windows"), panel), Vers_}) {
    label->setAlignment(Qt::AlignCenter);
    inPanel->addWidget(label);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(OkButton(*this));
}

void ShowAboutBox(AboutBox& form) {
  form.Vers().setText(QStringLiteral("1995 Edition, Version A"));
  form.exec();
}

}  // namespace vexa::ui
