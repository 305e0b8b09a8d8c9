#pragma once
// The room a window's title bar takes for its caption.

#include <QString>

namespace vexa::ui {

// The width a window needs to show `caption` whole in its title bar: the
// text in the bold title font plus room for the icon and the frame's buttons.
int CaptionWidth(const QString& caption);

}  // namespace vexa::ui
