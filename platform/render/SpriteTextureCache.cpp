#include "platform/render/SpriteTextureCache.h"

#include <SDL_image.h>

#include <memory>

#include "platform/assets/SpriteAsset.h"
#include "platform/log/Debug.h"
#include "platform/reflect/IAssetResolver.h"
#include "platform/ui/Sprite.h"

namespace engine {
namespace {

// About ten seconds at 60 frames a second.
constexpr unsigned kKeepFrames = 600;

}  // namespace

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer) : mRenderer(renderer), mSource(BundleSource()) {}

SpriteTextureCache::~SpriteTextureCache() { Clear(); }

PngSource SpriteTextureCache::BundleSource() {
  return [](const std::string& textureName) -> std::string {
    size_t slash = textureName.find('/');
    IAssetResolver* resolver = GetAssetResolver();
    if (slash == std::string::npos || !resolver) return {};
    auto asset = resolver->ResolveAsset(std::string_view(textureName).substr(0, slash),
                                        std::string_view(textureName).substr(slash + 1), typeid(SpriteAsset));
    return asset ? std::static_pointer_cast<SpriteAsset>(asset)->png() : std::string{};
  };
}

void SpriteTextureCache::SetSource(PngSource source) {
  Clear();
  mSource = std::move(source);
}

SDL_Texture* SpriteTextureCache::Get(const Sprite& sprite) {
  auto [it, made] = mEntries.try_emplace(sprite.textureName);
  it->second.lastUsed = mFrame;
  if (!made) return it->second.texture;
  std::string png = mSource ? mSource(sprite.textureName) : std::string{};
  if (png.empty()) {
    Debug::LogWarning("No texture \"" + sprite.textureName + "\" for sprite " + sprite.name);
    return nullptr;
  }
  it->second.texture = IMG_LoadTexture_RW(mRenderer, SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (!it->second.texture) {
    Debug::LogError("Texture \"" + sprite.textureName + "\" does not decode: " + IMG_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
  return it->second.texture;
}

void SpriteTextureCache::EndFrame() {
  ++mFrame;
  std::erase_if(mEntries, [this](auto& entry) {
    if (mFrame - entry.second.lastUsed <= kKeepFrames) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void SpriteTextureCache::Clear() {
  for (auto& [name, entry] : mEntries)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  mEntries.clear();
}

}  // namespace engine
