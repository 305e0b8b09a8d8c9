#pragma once
// The items of the drop-down lists that choose a player's position and NFL
// team; an item's index is the code it stands for.

#include <QStringList>

namespace vexa::ui {

// The names of positions 0..12, "Unassigned" to "Defensive Back".
QStringList PositionItems();
// "(none)", then the full names of NFL teams 1..30.
QStringList NflTeamItems();

}  // namespace vexa::ui
