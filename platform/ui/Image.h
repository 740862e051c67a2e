#pragma once
// A sprite drawn in its rect: stretched, nine-sliced, tiled or partly filled.
#include <memory>

#include "platform/object/TreeVersion.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the corner or edge it starts from.
  using FillOrigin = int;

  unsigned uiRoles() const override { return kUiRoleGraphic | kUiRoleLayoutElement; }

  const std::shared_ptr<const Sprite>& sprite() const { return mSprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); TreeVersion::LayoutChangedAt(gameObject()); }
  Type type() const { return mType; }
  void SetType(Type type) { mType = type; TreeVersion::LayoutChangedAt(gameObject()); }
  bool preserveAspect() const { return mPreserveAspect; }
  void SetPreserveAspect(bool value) { mPreserveAspect = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool fillCenter() const { return mFillCenter; }
  void SetFillCenter(bool value) { mFillCenter = value; TreeVersion::LayoutChangedAt(gameObject()); }
  FillMethod fillMethod() const { return mFillMethod; }
  void SetFillMethod(FillMethod method) { mFillMethod = method; TreeVersion::LayoutChangedAt(gameObject()); }
  float fillAmount() const { return mFillAmount; }
  void SetFillAmount(float value);
  bool fillClockwise() const { return mFillClockwise; }
  void SetFillClockwise(bool value) { mFillClockwise = value; TreeVersion::LayoutChangedAt(gameObject()); }
  FillOrigin fillOrigin() const { return mFillOrigin; }
  void SetFillOrigin(FillOrigin value) { mFillOrigin = value; TreeVersion::LayoutChangedAt(gameObject()); }

  // Sprite pixels per canvas unit: the sprite's density over the canvas's reference density.
  float pixelsPerUnit() const;
  // The rect the sprite covers inside the own rect: all of it, or the largest box of the
  // sprite's aspect when preserveAspect is set (simple and filled images).
  Rect GetDrawingRect() const;
  // For a horizontal or vertical fill, the part of the drawing rect that shows.
  Rect GetFilledRect() const;

  void SetNativeSize() override;

  float minWidth() const override;
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override;
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

 private:
  std::shared_ptr<const Sprite> mSprite;
  Type mType = Type::Simple;
  bool mPreserveAspect = false;
  bool mFillCenter = true;
  FillMethod mFillMethod = FillMethod::Radial360;
  float mFillAmount = 1.0f;
  bool mFillClockwise = true;
  FillOrigin mFillOrigin = 0;
};

}  // namespace engine
