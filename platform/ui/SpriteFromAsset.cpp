#include "platform/ui/SpriteFromAsset.h"

namespace engine {

std::shared_ptr<const Sprite> MakeSprite(const SpriteAsset& asset, const std::string& bundleGroup) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = asset.name();
  sprite->textureName = bundleGroup + "/" + asset.name();
  sprite->textureSize = {static_cast<float>(asset.textureWidth()), static_cast<float>(asset.textureHeight())};
  sprite->rect = asset.rect();
  // The bundle keeps the pivot as a fraction of the rect; the UI keeps pixels.
  sprite->pivot = {asset.pivot().x * asset.rect().width, asset.pivot().y * asset.rect().height};
  sprite->border = asset.border();
  sprite->pixelsPerUnit = asset.pixelsPerUnit();
  return sprite;
}

}  // namespace engine
