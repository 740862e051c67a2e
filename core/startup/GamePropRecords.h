#pragma once
// The six prop sprites and the six prop text ids the UI-side shared resource holder keeps; the
// scene logic base of scene core names them as its own records. Entries follow GamePropType.
#include <array>
#include <memory>

#include "platform/assets/SpriteAsset.h"
#include "platform/reflect/AssetRef.h"

namespace vh {

// The props of the run modes.
enum class GamePropType { Half = 0, ExtraTime = 1, Hint = 2, Freeze = 3, Bigger = 4, Radar = 5 };

struct GamePropSprite {
  std::array<engine::AssetRef<engine::SpriteAsset>, 6> Sprites;

  // Null for a value outside the six props.
  std::shared_ptr<engine::SpriteAsset> Get(GamePropType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < Sprites.size() ? Sprites[index].asset : nullptr;
  }
};

struct GamePropText {
  std::array<int, 6> TextIds{};

  // 0 for a value outside the six props.
  int Get(GamePropType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < TextIds.size() ? TextIds[index] : 0;
  }
};

}  // namespace vh
