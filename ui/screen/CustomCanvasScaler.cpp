/*
 * Recomputes the canvas scale factor from device class and screen size, fetching the scaler on
 * first use.
 */
#include "ui/screen/CustomCanvasScaler.h"

#include "platform/object/GameObject.h"
#include <algorithm>

#include "platform/device/Screen.h"
#include "ui/screen/UIUtility.h"

namespace vh {

engine::CanvasScaler* CustomCanvasScaler::CanvasScaler() {
  // An empty result is not final: the lookup is repeated on the next call.
  if (!mCanvasScaler) mCanvasScaler = GetComponent<engine::CanvasScaler>();
  return mCanvasScaler.get();
}

float CustomCanvasScaler::GetScreenDimension() {
  return static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
}

void CustomCanvasScaler::OnRectTransformDimensionsChange() {
  engine::CanvasScaler* scaler = CanvasScaler();
  if (!scaler) return;
  const float multiplier = UIUtility::IsPad() ? IPadScale : IPhoneScale;
  switch (Type) {
    case ScaleType::Ratio:
      // With BaseDimension 1080, a short side of 1620 and a multiplier of 1, the factor is 1.5.
      scaler->SetScaleFactor(GetScreenDimension() / BaseDimension * multiplier);
      break;
    case ScaleType::Fixed:
      scaler->SetScaleFactor(multiplier);
      break;
  }
}

}  // namespace vh
