#pragma once
// A navigation step (arrow keys).
#include "platform/math/Vector2.h"
#include "platform/ui/BaseEventData.h"

namespace engine {

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  MoveDirection moveDir = MoveDirection::None;
  Vector2 moveVector;
};

}  // namespace engine
