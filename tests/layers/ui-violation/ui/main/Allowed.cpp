// The main window may use every folder below it.
#include "ui/draft/DraftBoardDialog.h"
#include "ui/platform/Dialogs.h"
#include "ui/widgets/FormSupport.h"
