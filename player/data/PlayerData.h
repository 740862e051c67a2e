#pragma once
#include <cstdint>

namespace vh {

// The saved player record, as far as the core reads it.
class PlayerData {
 public:
  int lastSceneId = 0;
  std::uint32_t level = 1;
};

}  // namespace vh
