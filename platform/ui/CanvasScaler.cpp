/*
 * Works out a root canvas's scale factor from the screen's size or density and hands it to the
 * canvas on the same object.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float value) {
  mMatch = Mathf::Clamp01(value);
  TreeVersion::LayoutChanged();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  switch (mScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return mScaleFactor;
    case ScaleMode::ConstantPhysicalSize:
      return (dpi > 0 ? dpi : mFallbackDpi) / mDefaultSpriteDpi;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  // Keeps zero and negative sizes out of the divisions and logarithms below.
  if (mReferenceResolution.x <= 0 || mReferenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float wide = screen.x / mReferenceResolution.x;
  float tall = screen.y / mReferenceResolution.y;
  switch (mMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(wide, tall);
    case ScreenMatchMode::Shrink:
      return std::max(wide, tall);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logarithms makes doubling and halving cancel out: wide 2 and tall 0.5 at match 0.5
  // average to 0 and give factor 1, where a plain average would give 1.25.
  float logWeighted = Mathf::LerpUnclamped(std::log2(wide), std::log2(tall), mMatch);
  return std::pow(2.0f, logWeighted);
}

void CanvasScaler::Handle() {
  auto* canvas = GetComponent<Canvas>();
  // A nested canvas takes its scale through its root, and a world canvas is not fitted to the
  // screen.
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  canvas->SetScaleFactor(ComputeScaleFactor(screen, Screen::dpi()));
  canvas->SetReferencePixelsPerUnit(mReferencePixelsPerUnit);
}

}  // namespace engine
