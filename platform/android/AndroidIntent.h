#pragma once
// An activity intent: an action, a URI, categories and flags.
#include <string>
#include <vector>

namespace engine {

struct AndroidIntent {
  // Android's flag for starting an activity in a new task.
  static constexpr int FLAG_ACTIVITY_NEW_TASK = 268435456;

  std::string action;
  // The URI as scheme, ':' and the scheme-specific part ("package:com.example.game").
  std::string uri;
  std::vector<std::string> categories;
  int flags = 0;
};

}  // namespace engine
