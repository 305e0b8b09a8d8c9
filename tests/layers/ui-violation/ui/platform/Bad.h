// A platform file that uses a form of an area folder: the layer check must refuse it.
#include "ui/reports/FixedPitchFontDialog.h"
