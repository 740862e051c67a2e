#pragma once
// Flips from one picture to the next with two images: the back image takes the new sprite and
// both images fade, move and tint by their settings; then front and back swap.
#include <array>
#include <memory>

#include "platform/loop/Task.h"
#include "platform/math/Color.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/Image.h"
#include "ui/effects/TweenFloatValue.h"
#include "ui/effects/TweenVec3Value.h"

namespace vh {

class ImageFlip : public engine::Component {
 public:
  TweenFloatValue FrontAlpha;
  TweenVec3Value FrontPos;
  TweenFloatValue BackAlpha;
  TweenVec3Value BackPos;
  TweenValueBase FlipColor;
  std::array<engine::Ref<engine::Image>, 2> ImagePair;

  void Start() override;
  // The front image shows the sprite and colour at once.
  void SetImage(std::shared_ptr<const engine::Sprite> sprite, engine::Color color);
  // The next flip goes to this sprite and colour; a later call before it starts replaces them.
  void Flip(std::shared_ptr<const engine::Sprite> sprite, bool filpPos, engine::Color color);
  // Starts the tweens of one flip; answers its length in seconds.
  float PlayAll(bool mirror);
  void FlipIndex() { mBackIndex = 1 - mBackIndex; }
  int Back() const { return mBackIndex; }
  int Front() const { return 1 - mBackIndex; }

 private:
  engine::Task FlipLoop();

  std::array<engine::Ref<engine::TweenAlpha>, 2> mAlphaTweens;
  std::array<engine::Ref<engine::TweenPosition>, 2> mPosTweens;
  std::array<engine::Ref<engine::TweenColor>, 2> mColorTweens;
  std::shared_ptr<const engine::Sprite> mPendingSprite;
  engine::Color mPendingColor = engine::Color::white();
  bool mMirror = false;
  int mBackIndex = 0;
};

}  // namespace vh
