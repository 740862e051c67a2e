#pragma once
// Item icons by item id, answered by the bag of the player subsystem, which registers itself
// at start-up; none is registered before that.
#include <cstdint>
#include <memory>

#include "platform/ui/Sprite.h"

namespace vh {

class IItemIconSource {
 public:
  virtual ~IItemIconSource() = default;
  virtual std::shared_ptr<const engine::Sprite> GetItemTypeIconById(std::uint32_t itemId) = 0;

  static void Register(IItemIconSource* source);
  static IItemIconSource* Get();
};

}  // namespace vh
