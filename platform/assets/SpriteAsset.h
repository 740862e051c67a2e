#pragma once
// A sprite: a PNG image with the part of it shown (rect), its pivot, nine-slice border and scale.
#include <string>

#include "platform/assets/Asset.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct SpriteInfo {
  int textureWidth = 0;  // from the PNG header
  int textureHeight = 0;
  Rect rect;                         // pixels; the whole image unless the index says otherwise
  Vector2 pivot{0.5f, 0.5f};         // fraction of the rect
  Vector4 border;                    // left, bottom, right, top in pixels
  float pixelsPerUnit = 100.0f;
};

class SpriteAsset final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Sprite;

  SpriteAsset(std::string name, SpriteInfo info, std::string png)
      : Asset(std::move(name), kType), mInfo(info), mPng(std::move(png)) {}

  const SpriteInfo& info() const { return mInfo; }
  const Rect& rect() const { return mInfo.rect; }
  Vector2 pivot() const { return mInfo.pivot; }
  Vector4 border() const { return mInfo.border; }
  float pixelsPerUnit() const { return mInfo.pixelsPerUnit; }
  int textureWidth() const { return mInfo.textureWidth; }
  int textureHeight() const { return mInfo.textureHeight; }
  const std::string& png() const { return mPng; }

 private:
  SpriteInfo mInfo;
  std::string mPng;
};

}  // namespace engine
