/*
 * Get answers from a table keyed by sprite address, then from the entries by texture name, and
 * only then loads and decodes the PNG into the atlas. The atlas can be emptied by its other users
 * too, so its generation number is compared before a stored region is trusted. A change of
 * generation drops the entries and moves the epoch on, which voids the address table without
 * touching its slots.
 */
#include "platform/render/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "platform/assets/MediaHeaders.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/log/Debug.h"
#include "platform/reflect/IAssetResolver.h"
#include "platform/ui/Sprite.h"

namespace engine {
namespace {

// The same format as the atlas pages, so Place does not convert the image a second time.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kMaxTextureSide = 8192;

}  // namespace

SpriteTextureCache::SpriteTextureCache(TextureAtlas& atlas)
    : mAtlas(atlas), mAtlasGeneration(atlas.generation()), mSource(BundleSource()) {}

// The name is split at its first slash: "a/b/c" asks for asset "b/c" in group "a". A name without
// a slash gives no bytes.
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
  mAtlas.Clear(true);
  FollowAtlas();
  mSource = std::move(source);
}

void SpriteTextureCache::FollowAtlas() {
  if (mAtlasGeneration == mAtlas.generation()) return;
  mAtlasGeneration = mAtlas.generation();
  mEntries.clear();
  ++mMemoEpoch;
}

void SpriteTextureCache::StartFrame() { ++mMemoEpoch; }

const TextureRegion* SpriteTextureCache::Get(const Sprite& sprite) {
  FollowAtlas();
  // Blocks are 16-byte aligned: the bits above those pick the slot.
  Memo& memo = mMemo[(reinterpret_cast<std::uintptr_t>(&sprite) >> 4) % kMemoSlots];
  // Addresses 4096 bytes apart (16 x 256) share a slot, so the address must match as well as the
  // epoch; the later sprite simply takes the slot over.
  if (memo.sprite == &sprite && memo.epoch == mMemoEpoch) return memo.region;
  const TextureRegion* region = Find(sprite);
  // Loading may have started the pages over, which moved the epoch on.
  memo = {&sprite, region, mMemoEpoch};
  return region;
}

// The returned pointer leads into the map's own node, so adding other names leaves it valid; it
// lasts until FollowAtlas clears the entries.
const TextureRegion* SpriteTextureCache::Find(const Sprite& sprite) {
  auto it = mEntries.find(sprite.textureName);
  if (it == mEntries.end()) {
    std::optional<TextureRegion> loaded = Load(sprite.textureName);
    if (!loaded) {
      // Every page is full: start over with what the screen shows now.
      if (!mToldFull) Debug::LogWarning("Sprite texture pages are full; they start over");
      mToldFull = true;
      mAtlas.Clear(true);
      FollowAtlas();
      loaded = Load(sprite.textureName);
    }
    it = mEntries.emplace(sprite.textureName, loaded.value_or(TextureRegion{})).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

// There are three outcomes: a region with a texture, an empty region for a name that cannot be
// drawn, and no value when the pages are full. Only the last is worth another try after clearing.
std::optional<TextureRegion> SpriteTextureCache::Load(const std::string& textureName) {
  std::string png = mSource ? mSource(textureName) : std::string{};
  if (png.empty()) {
    Debug::LogWarning("No texture \"" + textureName + "\" for a sprite");
    return TextureRegion{};
  }
  // A damaged or hostile header must not make the decoder ask for gigabytes.
  std::optional<ImageSize> size = ReadPngSize(png);
  if (!size || size->width <= 0 || size->height <= 0 || size->width > kMaxTextureSide ||
      size->height > kMaxTextureSide) {
    Debug::LogError("Texture \"" + textureName + "\" is no PNG of a drawable size");
    return TextureRegion{};
  }
  // The stream reads straight from the string, which must therefore live until decoding is done;
  // the 1 makes SDL_image close the stream.
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  SDL_Surface* image = decoded ? SDL_ConvertSurfaceFormat(decoded, kFormat, 0) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  if (!image) {
    Debug::LogError("Texture \"" + textureName + "\" does not decode: " + IMG_GetError());
    return TextureRegion{};
  }
  std::optional<TextureRegion> placed = mAtlas.Place(image);
  SDL_FreeSurface(image);
  return placed;
}

}  // namespace engine
