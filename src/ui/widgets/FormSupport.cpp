/*
 * Support for forms: choosing fonts, keeping a dialog at the size its contents need, splitting
 * hints and reading the free memory. FitDialog sets the window frame and attaches a DialogFitter,
 * which from then on works by itself, refitting from an event filter whenever the dialog is shown
 * or its layout asks. The other functions keep no state and do not depend on each other.
 */
#include "ui/widgets/FormSupport.h"

#include <unistd.h>

#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "ui/platform/TitleBar.h"

namespace vexa::ui {

QFont FormFont(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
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

namespace {

// Sets the dialog's size from its layout and caption on every show and every
// layout request. Once shown it only grows, so a dialog does not jump smaller
// when what it shows gets shorter.
class DialogFitter : public QObject {
 public:
  // As a child of the dialog the fitter is deleted with it, and its object name lets FitDialog and
  // the button rows find it.
  DialogFitter(QDialog& dialog, QSize minimum) : QObject(&dialog), dialog_(dialog), minimum_(minimum) {
    setObjectName(QStringLiteral("DialogFitter"));
    dialog.installEventFilter(this);
    Fit(false);
  }

  // Returns false so that the dialog still handles the event itself. Only the first Show counts as
  // firstShow; a dialog hidden and shown again keeps the size it has grown to.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
      Fit(event->type() == QEvent::Show && !shown_);
    return false;
  }

 private:
  // Before the first show the size follows the contents both ways: from 300 by 200 it can drop to
  // 250 by 150. Afterwards the current size is a lower bound. The comparison with fixed_ is needed
  // because setFixedSize also sets the minimum size; without it each fitted size would count as
  // the form's own minimum and the dialog could never shrink before it is shown.
  void Fit(bool firstShow) {
    // A minimum the form set of its own counts as well.
    if (dialog_.minimumSize() != fixed_) minimum_ = minimum_.expandedTo(dialog_.minimumSize());
    // Brings the layout up to date first, so the size hints read below include the latest changes.
    if (QLayout* layout = dialog_.layout()) layout->activate();
    // Without a layout the hints can be invalid, -1 by -1, and expandedTo then leaves the minimum
    // as it is.
    QSize size = minimum_.expandedTo(dialog_.sizeHint()).expandedTo(dialog_.minimumSizeHint());
    size.setWidth(std::max(size.width(), CaptionWidth(dialog_.windowTitle())));
    if (shown_ && !firstShow) size = size.expandedTo(dialog_.size());
    shown_ = shown_ || firstShow;
    if (dialog_.minimumSize() != size || dialog_.maximumSize() != size) dialog_.setFixedSize(size);
    fixed_ = size;
  }

  QDialog& dialog_;
  QSize minimum_;
  QSize fixed_;  // the size this fitter set last
  bool shown_ = false;
};

}  // namespace

// Call it before the dialog is shown, as changing the window flags hides a visible window. A
// second call replaces the fitter; the new one finds the size the old one fixed and takes it as a
// minimum of the form's own.
void FitDialog(QDialog& dialog, QSize minimum) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  dialog.setSizeGripEnabled(false);
  delete dialog.findChild<QObject*>(QStringLiteral("DialogFitter"), Qt::FindDirectChildrenOnly);
  new DialogFitter(dialog, minimum);
}

void SetTwoPartHint(QWidget& widget, const QString& hint) {
  // Only the first bar splits: "a|b|c" gives the tool tip "a" and the status tip "b|c".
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
    // Read in one go, since files under /proc report a size of zero.
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
      if (line.startsWith("MemAvailable:")) {
        bool ok = false;
        // The label is 13 characters long and the figure is in units of 1024 bytes: "MemAvailable:
        // 8000000 kB" gives 8192000000. If the number does not parse, the search goes on and ends
        // at the sysconf figures.
        const std::uint64_t kib = line.mid(13).trimmed().split(' ').value(0).toULongLong(&ok);
        if (ok) return kib * 1024;
      }
    }
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 for a value it cannot supply.
  if (pages < 0 || pageSize < 0) return std::nullopt;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace vexa::ui
