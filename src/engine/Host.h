#pragma once
// What the engine may show the user. The program supplies the implementation
// (the Qt layer); tests use a recording one. Texts are code page 1252.

#include <string>

namespace vexa {

class Host {
 public:
  virtual ~Host() = default;
  // The system default sound.
  virtual void Beep() = 0;
  // A plain message box with an OK button.
  virtual void Notice(const std::string& text) = 0;
  // An information box (information icon, OK).
  virtual void Information(const std::string& text) = 0;
  // An error box (stop icon, OK), caption the application title.
  virtual void Error(const std::string& text) = 0;
  // The hourglass while long work runs; false restores the normal pointer.
  virtual void SetBusyCursor(bool busy) = 0;
};

// A host that shows nothing: for tools and for code that runs without a user.
class SilentHost : public Host {
 public:
  void Beep() override {}
  void Notice(const std::string&) override {}
  void Information(const std::string&) override {}
  void Error(const std::string&) override {}
  void SetBusyCursor(bool) override {}
};

// The hourglass for the life of a scope, restored however the scope is left.
class BusyCursor {
 public:
  explicit BusyCursor(Host& host) : host_(host) { host_.SetBusyCursor(true); }
  ~BusyCursor() { host_.SetBusyCursor(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Host& host_;
};

}  // namespace vexa
