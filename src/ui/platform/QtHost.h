#pragma once
// The engine's host on the screen: the beep, the message boxes and the
// pointer, all through the dialog facade.

#include "engine/Host.h"

namespace vexa::ui {

class QtHost : public Host {
 public:
  void Beep() override;
  void Notice(const std::string& text) override;
  void Information(const std::string& text) override;
  void Error(const std::string& text) override;
  void SetBusyCursor(bool busy) override;
};

// The screen as a host, for UI code that shows the hourglass itself:
// `BusyCursor busy(ScreenHost());`.
Host& ScreenHost();

}  // namespace vexa::ui
