#pragma once
// A sprite sequence on the image of its object: each sprite after the first stays Speed + 1
// frames.
#include <memory>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace vh {

class FrameAni : public engine::Component {
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> Sprites;
  int Speed = 0;

  void Start() override;
  void Update() override;
  int spriteIndex() const { return mIndex; }

 private:
  engine::Ref<engine::Image> mImage;
  int mIndex = 0;
  int mCountdown = 0;
};

}  // namespace vh
