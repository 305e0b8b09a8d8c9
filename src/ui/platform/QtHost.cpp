/*
 * Forwards the engine's beeps, messages and busy cursor to the dialog facade, decoding message
 * text from code page 1252.
 */
#include "ui/platform/QtHost.h"

#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"

namespace vexa::ui {

void QtHost::Beep() {
  // Unqualified, the name would find this method and recurse forever.
  ui::Beep();
}

void QtHost::Notice(const std::string& text) {
  ShowNotice(FromCp1252(text));
}

void QtHost::Information(const std::string& text) {
  ShowInformation(FromCp1252(text));
}

void QtHost::Error(const std::string& text) {
  ShowError(FromCp1252(text));
}

void QtHost::SetBusyCursor(bool busy) {
  ui::SetBusyCursor(busy);
}

Host& ScreenHost() {
  static QtHost screen;
  return screen;
}

}  // namespace vexa::ui
