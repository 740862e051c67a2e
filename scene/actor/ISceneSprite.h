#pragma once
// Marks the components that draw or voice an actor in a scene.

namespace vh {

class ISceneSprite {
 public:
  virtual ~ISceneSprite() = default;
};

}  // namespace vh
