// An engine file that reaches into the user interface: the layer check must refuse it.
#include "ui/Dialogs.h"
