/*
 * Computes how a sprite sits in its rect and what size it asks of the layout. pixelsPerUnit is the
 * shared scale: native size and the min and preferred sizes divide sprite pixels by it. For
 * drawing, GetDrawingRect fits the aspect first and GetFilledRect then cuts that result, so a fill
 * is measured on the fitted box, not the full rect.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace engine {

void Image::SetFillAmount(float value) { mFillAmount = Mathf::Clamp01(value); }

float Image::pixelsPerUnit() const {
  float spritePpu = mSprite ? mSprite->pixelsPerUnit : 100.0f;
  Canvas* c = canvas();
  if (c) c = c->rootCanvas();
  float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return reference > 0 ? spritePpu / reference : 1.0f;
}

Rect Image::GetDrawingRect() const {
  Rect r = rectTransform()->rect();
  bool keepsAspect = mPreserveAspect && (mType == Type::Simple || mType == Type::Filled);
  if (!keepsAspect || !mSprite || mSprite->rect.width <= 0 || mSprite->rect.height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  float spriteRatio = mSprite->rect.width / mSprite->rect.height;
  float rectRatio = r.width / r.height;
  Vector2 pivot = rectTransform()->pivot();
  // The spare space is split by the pivot: a square sprite in a 200x100 rect becomes 100 wide, and
  // with pivot.x 0.5 it moves right by 50.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
  }
  float w = r.height * spriteRatio;
  return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

Rect Image::GetFilledRect() const {
  Rect r = GetDrawingRect();
  if (mType != Type::Filled) return r;
  if (mFillMethod == FillMethod::Horizontal) {
    float w = r.width * mFillAmount;
    return {mFillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
  }
  if (mFillMethod == FillMethod::Vertical) {
    float h = r.height * mFillAmount;
    return {r.x, mFillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
  }
  return r;  // radial fills cover a sector of the whole rect; the renderer cuts it by fillAmount
}

void Image::SetNativeSize() {
  if (!mSprite) return;
  float ppu = pixelsPerUnit();
  RectTransform* rt = rectTransform();
  // With the anchors on one point, sizeDelta is the size itself and no longer depends on the
  // parent's size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({mSprite->rect.width / ppu, mSprite->rect.height / ppu});
}

float Image::minWidth() const {
  if (mType == Type::Sliced || mType == Type::Tiled)
    return mSprite ? (mSprite->border.x + mSprite->border.z) / pixelsPerUnit() : 0.0f;
  return 0.0f;
}

float Image::preferredWidth() const {
  if (!mSprite) return 0.0f;
  // Only the borders need room, as the middle stretches or repeats: borders of 20 and 20 pixels at
  // scale 2 ask for 20 units.
  if (mType == Type::Sliced || mType == Type::Tiled) return minWidth();
  return mSprite->rect.width / pixelsPerUnit();
}

float Image::minHeight() const {
  if (mType == Type::Sliced || mType == Type::Tiled)
    return mSprite ? (mSprite->border.y + mSprite->border.w) / pixelsPerUnit() : 0.0f;
  return 0.0f;
}

float Image::preferredHeight() const {
  if (!mSprite) return 0.0f;
  if (mType == Type::Sliced || mType == Type::Tiled) return minHeight();
  return mSprite->rect.height / pixelsPerUnit();
}

}  // namespace engine
