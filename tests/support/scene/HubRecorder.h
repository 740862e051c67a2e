#pragma once
// Records, in order, the scene events raised on a hub under the names it listens to, with the
// actor name when the payload is an actor.
#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"

namespace vhtest {

class HubRecorder {
 public:
  HubRecorder(vh::EventHandler& hub, std::initializer_list<const char*> names);
  HubRecorder(const HubRecorder&) = delete;
  HubRecorder& operator=(const HubRecorder&) = delete;

  // "name" or "name:actor".
  std::vector<std::string> lines;
  // Appended to the same list by tests, to mark other steps in the order.
  void Mark(std::string text) { lines.push_back(std::move(text)); }
  int Count(const std::string& line) const;
};

}  // namespace vhtest
