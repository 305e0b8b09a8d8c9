#include "ui/platform/TitleBar.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace vexa::ui {
namespace {

// The window icon and the close, minimize and maximize buttons of a title
// bar, with the frame's margins.
constexpr int kCaptionChrome = 120;

}  // namespace

int CaptionWidth(const QString& caption) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kCaptionChrome;
}

}  // namespace vexa::ui
