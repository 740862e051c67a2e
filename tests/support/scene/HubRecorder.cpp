/*
 * One handler per name is registered on the hub, and each appends to `lines`. Mark appends to the
 * same list, so events and test steps share one order.
 */
#include "tests/support/scene/HubRecorder.h"

#include <algorithm>

#include "scene/actor/Actor.h"

namespace vhtest {

HubRecorder::HubRecorder(vh::EventHandler& hub, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::string event(name);
    // The handler keeps `this`, so the recorder must stay alive while the hub can raise these
    // events.
    hub.RegisterJsonEvent(event, [this, event](const std::any& data) {
      if (vh::Actor* const* actor = std::any_cast<vh::Actor*>(&data); actor && *actor)
        lines.push_back(event + ":" + (*actor)->ActorName());
      else
        lines.push_back(event);
    });
  }
}

int HubRecorder::Count(const std::string& line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace vhtest
