// The platform seeing its own folder and the engine is fine.
#include "engine/Host.h"
#include "ui/platform/Dialogs.h"
