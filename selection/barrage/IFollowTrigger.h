#pragma once
#include <string>

namespace vh {

// Receives every achievement trigger name after the achievement templates have handled it.
class IFollowTrigger {
 public:
  virtual ~IFollowTrigger() = default;
  virtual void OnTrigger(const std::string& triggerName) = 0;
};

}  // namespace vh
