/*
 * Builds a small frameless window, centred on the primary screen, holding one raised green panel
 * with three centred lines of text. Qt parents own the inner widgets, so they go with the window.
 */
#include "ui/main/Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/widgets/FormSupport.h"

namespace vexa::ui {

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SplashForm"));
  setFixedSize(365, 165);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Needs the fixed size set above, since `rect()` supplies the offset from centre to corner.
    // For 365 by 165 that is (182, 82): a 1920 by 1040 area at the origin has its centre at (959,
    // 519), so the window moves to (777, 437).
    move(screen->availableGeometry().center() - rect().center());
  }
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  QPalette green = panel->palette();
  green.setColor(QPalette::Window, QColor(0, 128, 64));
  panel->setPalette(green);
  outer->addWidget(panel);

  auto* column = new QVBoxLayout(panel);
  auto label = [&](const char* name, const char* text, const QFont& font) {
    auto* l = new QLabel(QString::fromLatin1(text), panel);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    column->addWidget(l);
  };
  label("Label1", "Vexadesk", FormFont(QStringLiteral("Times New Roman"), 24, false));
  label("Label2", "for Windows", FormFont(QStringLiteral("Times New Roman"), 24, false, true));
  label("Label3", "Initializing...", font());
}

}  // namespace vexa::ui
