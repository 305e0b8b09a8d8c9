/*
 * Shared helpers for the forms: they build fonts, set hints and measure free memory. Each function
 * stands alone and keeps no state between calls.
 */
#include "ui/FormSupport.h"

#include <unistd.h>

#include <QFile>
#include <QWidget>

namespace vexa::ui {

QFont FormFont(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  // The style hint steers Qt to a similar face when the family is not installed, so Courier text
  // falls back to a fixed-pitch font and its columns still line up.
  if (family.contains(QLatin1String("Courier"), Qt::CaseInsensitive)) {
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  } else if (family.contains(QLatin1String("Times"), Qt::CaseInsensitive)) {
    font.setStyleHint(QFont::Serif);
  } else {
    font.setStyleHint(QFont::SansSerif);
  }
  return font;
}

// "Save|Saves the league" gives the tool tip "Save" and the status tip "Saves the league"; without
// a bar both get the whole hint.
void SetTwoPartHint(QWidget& widget, const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  const QString shortPart = bar < 0 ? hint : hint.left(bar);
  const QString longPart = bar < 0 ? hint : hint.mid(bar + 1);
  widget.setToolTip(shortPart);
  widget.setStatusTip(longPart);
}

std::optional<std::uint64_t> FreeMemoryBytes() {
  // Linux reports what a program could still take, page cache included.
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (meminfo.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
      if (line.startsWith("MemAvailable:")) {
        bool ok = false;
        // The label with its colon is 13 characters, so the number starts after it: "MemAvailable:
        // 2048 kB" yields 2048 and returns 2097152. An unreadable number falls through to sysconf.
        const std::uint64_t kib = line.mid(13).trimmed().split(' ').value(0).toULongLong(&ok);
        if (ok) return kib * 1024;
      }
    }
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return std::nullopt;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace vexa::ui
