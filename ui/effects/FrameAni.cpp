/*
 * Steps through the sprites by counting updates, not seconds, and wraps to the first after the
 * last.
 */
#include "ui/effects/FrameAni.h"

#include "platform/object/GameObject.h"

namespace vh {

void FrameAni::Start() {
  mImage = GetComponent<engine::Image>();
  mCountdown = Speed;
  if (engine::Image* image = mImage.get(); image && !Sprites.empty()) image->SetSprite(Sprites[0]);
}

void FrameAni::Update() {
  if (Sprites.empty()) return;
  // With Speed 2 the countdown reads 2, 1, 0, so the third update changes the sprite.
  if (mCountdown-- > 0) return;
  mIndex = (mIndex + 1) % static_cast<int>(Sprites.size());
  mCountdown = Speed;
  if (engine::Image* image = mImage.get()) image->SetSprite(Sprites[static_cast<size_t>(mIndex)]);
}

}  // namespace vh
