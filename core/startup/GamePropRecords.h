#pragma once
// The six prop sprites and the six prop text ids the UI-side shared resource holder keeps; the
// scene logic base of scene core names them as its own records.
#include <array>

#include "platform/assets/SpriteAsset.h"
#include "platform/reflect/AssetRef.h"

namespace vh {

struct GamePropSprite {
  std::array<engine::AssetRef<engine::SpriteAsset>, 6> Sprites;
};

struct GamePropText {
  std::array<int, 6> TextIds{};
};

}  // namespace vh
