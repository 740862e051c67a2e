#pragma once
// The UI's view of a bundle sprite: the renderer finds the texture by "group/name".
#include <memory>
#include <string>

#include "platform/assets/SpriteAsset.h"
#include "platform/ui/Sprite.h"

namespace engine {

std::shared_ptr<const Sprite> MakeSprite(const SpriteAsset& asset, const std::string& bundleGroup);

}  // namespace engine
