#pragma once
// Turns an object about its forward axis as the player drags across its own object.
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

class RotationObject : public engine::Component {
 public:
  static constexpr float kDegreesPerPixel = -0.1f;

  engine::Ref<engine::GameObject> mRotationObject;

  // Binds the drags of its own object.
  void Awake() override;
  void OnDrag(engine::Vector2 delta);
};

}  // namespace vh
