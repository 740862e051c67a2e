/*
 * Start stores the scale the object begins with, and Scale multiplies that stored value, so
 * repeated calls do not compound.
 */
#include "ui/screen/UIScaler.h"

#include "platform/object/Transform.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void UIScaler::Start() {
  mOriginalScale = transform()->localScale();
  Scale();
}

void UIScaler::Scale() {
  const float factor =
      (UIUtility::UIReferenceWidth() + UIUtility::UIReferenceHeight()) / (ScaleBaseWidth + ScaleBaseHeight);
  transform()->SetLocalScale(mOriginalScale * factor);
}

}  // namespace vh
