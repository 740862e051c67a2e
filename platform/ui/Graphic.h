#pragma once
// Something drawn on a canvas: a rect with a colour, and a raycast target for taps.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>

namespace engine {

class Camera;
class Canvas;

class Graphic : public UIBehaviour {
 public:
  unsigned uiRoles() const override { return kUiRoleGraphic; }

  Color color() const { return mColor; }
  void SetColor(Color value) { mColor = value; }
  // A colour over the base colour, set by the state transitions of selectables and toggles.
  Color tint() const { return mTint; }
  void SetTint(Color value) { mTint = value; }
  // Whether taps can land on it.
  bool raycastTarget() const { return mRaycastTarget; }
  void SetRaycastTarget(bool value) { mRaycastTarget = value; }
  // Whether RectMask2D and Mask above it clip it.
  bool maskable() const { return mMaskable; }
  void SetMaskable(bool value) { mMaskable = value; }

  // The nearest enabled canvas on this object or above it; looked up again once the tree changed.
  Canvas* canvas() const;
  // Index in its root canvas's draw list at the last canvas pass; -1 when not drawn.
  int depth() const { return mDepth; }
  // Product of the canvas groups' alpha at the last canvas pass.
  float inheritedAlpha() const { return mInheritedAlpha; }

  // False for hit areas that draw nothing.
  virtual bool drawsGeometry() const { return true; }
  // A finer hit test once the point is inside the rect; the default takes the whole rect.
  virtual bool Raycast(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const { return true; }
  // Sizes the rect to the content's own size (an image's sprite); the base has none.
  virtual void SetNativeSize() {}

 private:
  friend class Canvas;
  friend class DrawListBuilder;
  Color mColor = Color::white();
  Color mTint = Color::white();
  bool mRaycastTarget = true;
  bool mMaskable = true;
  int mDepth = -1;
  float mInheritedAlpha = 1.0f;
  mutable Canvas* mCanvas = nullptr;
  mutable std::uint64_t mCanvasVersion = 0;
};

}  // namespace engine
