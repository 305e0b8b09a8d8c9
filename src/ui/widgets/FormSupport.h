#pragma once
// Small helpers that every form uses: the named fonts and two-part hints.

#include <QFont>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

class QDialog;
class QWidget;

namespace vexa::ui {

// A font of the named face at a size in pixels. Where the face is not
// installed, fontconfig picks the nearest face of the same kind (serif, sans
// serif or fixed pitch) from the hint guessed from the name.
QFont FormFont(const QString& family, int pixelSize, bool bold, bool italic = false);

// Gives a dialog a fixed frame without a maximize button, at the size its
// contents and its caption need and never below `minimum`; it grows again
// when what it shows asks for more room. Every form's button row applies it.
void FitDialog(QDialog& dialog, QSize minimum = {});

// A hint "short|long": the short part becomes the tool tip, the long part the
// status-line text. A hint without "|" is both.
void SetTwoPartHint(QWidget& widget, const QString& hint);

// The free memory of the machine in bytes, as the operating system reports
// it; nothing when it cannot be read.
std::optional<std::uint64_t> FreeMemoryBytes();

}  // namespace vexa::ui
