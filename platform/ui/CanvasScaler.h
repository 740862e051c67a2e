#pragma once
// Sets the scale factor of the root canvas on its object from the screen, each canvas pass.
#include "platform/object/TreeVersion.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return mScaleMode; }
  void SetUiScaleMode(ScaleMode mode) { mScaleMode = mode; TreeVersion::LayoutChanged(); }
  // For ConstantPixelSize.
  float scaleFactor() const { return mScaleFactor; }
  void SetScaleFactor(float value) { mScaleFactor = value; TreeVersion::LayoutChanged(); }
  // For ScaleWithScreenSize.
  Vector2 referenceResolution() const { return mReferenceResolution; }
  void SetReferenceResolution(Vector2 value) { mReferenceResolution = value; TreeVersion::LayoutChanged(); }
  ScreenMatchMode screenMatchMode() const { return mMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { mMatchMode = mode; TreeVersion::LayoutChanged(); }
  // 0 matches the width, 1 the height, between blends them on a log scale.
  float matchWidthOrHeight() const { return mMatch; }
  void SetMatchWidthOrHeight(float value);
  // For ConstantPhysicalSize: the density sprites are drawn for, and the one used when the screen reports none.
  float defaultSpriteDPI() const { return mDefaultSpriteDpi; }
  void SetDefaultSpriteDPI(float value) { mDefaultSpriteDpi = value; TreeVersion::LayoutChanged(); }
  float fallbackScreenDPI() const { return mFallbackDpi; }
  void SetFallbackScreenDPI(float value) { mFallbackDpi = value; TreeVersion::LayoutChanged(); }
  float referencePixelsPerUnit() const { return mReferencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { mReferencePixelsPerUnit = value; TreeVersion::LayoutChanged(); }

  // The scale factor for a screen of this size and density.
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
  // Applies the factor to the canvas on this object (the canvas pass calls it).
  void Handle();

 private:
  ScaleMode mScaleMode = ScaleMode::ConstantPixelSize;
  float mScaleFactor = 1.0f;
  Vector2 mReferenceResolution{800, 600};
  ScreenMatchMode mMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float mMatch = 0.0f;
  float mDefaultSpriteDpi = 96.0f;
  float mFallbackDpi = 96.0f;
  float mReferencePixelsPerUnit = 100.0f;
};

}  // namespace engine
