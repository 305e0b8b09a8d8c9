// The File menu of the main window.
#include "ui/Dialogs.h"
#include "ui/W_Main.h"

namespace vexa::ui {

void TwMain::ConnectFileMenu() {
  Connect("mFileUpdate", &TwMain::mFileUpdateClick);
  Connect("mFileDefaults", &TwMain::mFileDefaultsClick);
  Connect("mExit", &TwMain::mExitClick);
}

// Only announces the import; no file is read and the league stays as it is.
void TwMain::mFileUpdateClick() {
  ShowNotice(QStringLiteral("This function will allow you to import the stats each week.\n"
                            "It will be activated with the next release of VEXA during\n"
                            "the week of August 20th, and you'll be able to test it with\n"
                            "sample Preseason stats at that time..."),
             this);
}

void TwMain::mFileDefaultsClick() {
  ShowNotice(QStringLiteral("To be Developed"), this);
}

// Goes through the window's close event, just as closing it from its frame does, so whatever that
// event decides holds here too; the program is not ended directly.
void TwMain::mExitClick() {
  close();
}

}  // namespace vexa::ui
