#pragma once
// What the player's experience operations need of the level award window, which a higher
// module installs with ServiceProvider. Until then a level has an award when the award sheet
// has its row, and nothing opens.
#include <cstdint>

namespace vh {

class ILevelAward {
 public:
  virtual ~ILevelAward() = default;
  virtual bool HasLevelAward(std::uint32_t level) = 0;
  virtual void Show() = 0;

  static bool Has(std::uint32_t level);
  static void ShowWindow();
};

}  // namespace vh
