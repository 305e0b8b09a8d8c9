// A shared widget that reaches into an area folder: the layer check must refuse it.
#include "ui/players/PlayerChoices.h"
