/*
 * Each overridden host call appends one event to a public list, in call order, so a test can
 * compare the whole sequence or tally one kind. The list keeps growing until a test clears it.
 */
#pragma once
// A host that records what the engine showed, for assertions.

#include <string>
#include <vector>

#include "engine/Host.h"

namespace vexa::test {

struct HostEvent {
  enum Kind { Beep, Notice, Information, Error, BusyOn, BusyOff } kind;
  std::string text;
  // Kind and text must both match; a beep equals only a beep with empty text.
  friend bool operator==(const HostEvent&, const HostEvent&) = default;
};

class RecordingHost : public Host {
 public:
  void Beep() override { events.push_back({HostEvent::Beep, ""}); }
  void Notice(const std::string& t) override { events.push_back({HostEvent::Notice, t}); }
  void Information(const std::string& t) override { events.push_back({HostEvent::Information, t}); }
  void Error(const std::string& t) override { events.push_back({HostEvent::Error, t}); }
  void SetBusyCursor(bool busy) override {
    events.push_back({busy ? HostEvent::BusyOn : HostEvent::BusyOff, ""});
  }

  int Count(HostEvent::Kind kind) const {
    int n = 0;
    for (const auto& e : events) n += e.kind == kind;
    return n;
  }
  std::vector<HostEvent> events;
};

}  // namespace vexa::test
