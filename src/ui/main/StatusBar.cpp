// The status bar's once-a-second panels.
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include "ui/main/MainWindow.h"
#include "ui/widgets/FormSupport.h"

namespace vexa::ui {
namespace {

// The system's long time format, with seconds but without the time zone.
QString LongTimeFormat() {
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  static const QRegularExpression zone(QStringLiteral("\\s*t+"));
  return format.remove(zone).trimmed();
}

}  // namespace

void MainWindow::Timer1Timer() {
  const QDateTime now = QDateTime::currentDateTime();
  sfStatusDateTime_->setText(now.date().toString(QStringLiteral("MM/dd/yy")) + QLatin1Char(' ') +
                             now.time().toString(LongTimeFormat()));
  if (auto bytes = FreeMemoryBytes()) {
    sfStatusMemory_->setText(QString::number(*bytes / 1000) + QLatin1Char('K'));
  } else {
    sfStatusMemory_->clear();
  }
}

}  // namespace vexa::ui
