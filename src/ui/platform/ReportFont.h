#pragma once
// The report viewer's font: a font together with the colour of its text. It
// sits with the dialog facade, whose scripts queue it as the answer of the
// viewer's font dialog.

#include <QColor>
#include <QFont>

namespace vexa::ui {

struct ReportFont {
  QFont font;
  QColor color = Qt::black;
  friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

}  // namespace vexa::ui
