#pragma once
// Where a recycling loop list gets its cell objects and gives them back.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vh {

class ILoopItemSource {
 public:
  virtual ~ILoopItemSource() = default;
  // An object for list entry `index`, or null when none is left.
  virtual engine::GameObject* GetObject(int index) = 0;
  // False when the item was not taken back.
  virtual bool ReturnObject(engine::Transform* item) = 0;
};

}  // namespace vh
