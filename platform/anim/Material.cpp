/*
 * Looks up texture placements by property name, with defaults for names never set; reading adds no
 * entry.
 */
#include "platform/anim/Material.h"

namespace engine {

Vector2 Material::GetTextureScale(std::string_view property) const {
  auto it = mTextures.find(property);
  return it == mTextures.end() ? Vector2::one() : it->second.scale;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
  // A new entry starts from the defaults, so setting only the scale leaves the offset at (0, 0).
  mTextures[std::string(property)].scale = scale;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  auto it = mTextures.find(property);
  return it == mTextures.end() ? Vector2::zero() : it->second.offset;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  mTextures[std::string(property)].offset = offset;
}

}  // namespace engine
