// An area form that reaches into the main window: the layer check must refuse it.
#include "ui/main/MainWindow.h"
