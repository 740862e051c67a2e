#pragma once
// Scales its object by the root canvas's reference size against a base size, once at start.
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace vh {

class UIScaler : public engine::Component {
 public:
  float ScaleBaseWidth = 1080.0f;
  float ScaleBaseHeight = 1920.0f;

  void Start() override;
  virtual void Scale();

 private:
  engine::Vector3 mOriginalScale = engine::Vector3::one();
};

}  // namespace vh
