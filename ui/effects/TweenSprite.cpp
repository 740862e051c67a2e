/*
 * Shows the first sprite up to and including factor 0.5 and the second beyond it.
 */
#include "ui/effects/TweenSprite.h"

#include "platform/object/GameObject.h"

namespace vh {

void TweenSprite::OnUpdate(float factor, bool) { SetValue(factor > 0.5f ? to : from); }

void TweenSprite::SetValue(const Value& value) {
  mValue = value;
  // The image is looked up once, even if there is none.
  if (!mImageTaken) {
    mImageTaken = true;
    mImage = GetComponent<engine::Image>();
  }
  if (engine::Image* image = mImage.get()) image->SetSprite(value);
}

}  // namespace vh
