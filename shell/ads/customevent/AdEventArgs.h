#pragma once
// What a custom-event proxy hands to its handlers.
#include <string>

namespace vh::ads::GADCustomEvent {

struct AdEventArgs {
  std::string Name;
};

}  // namespace vh::ads::GADCustomEvent
