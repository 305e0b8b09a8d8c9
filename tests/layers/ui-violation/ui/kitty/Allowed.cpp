// An area using the widgets, the platform and another area's forms is fine.
#include "ui/platform/Dialogs.h"
#include "ui/players/RosterMoveForms.h"
#include "ui/widgets/FormControls.h"
