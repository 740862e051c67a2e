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

constexpr int kPageSize = 2048;
// Four pages of 2048 x 2048 are 64 MB; beyond that the pages start over.
constexpr size_t kMaxPages = 4;
// Transparent pixels between neighbours, so filtering at an edge never reads the next image.
constexpr int kPadding = 2;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kMaxTextureSide = 8192;

}  // namespace

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer) : mRenderer(renderer), mSource(BundleSource()) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : kPageSize,
                       info.max_texture_height > 0 ? info.max_texture_height : kPageSize);
  mPageSize = std::min(kPageSize, limit);
}

SpriteTextureCache::~SpriteTextureCache() {
  Clear();
  EndFrame();
}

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

const TextureRegion* SpriteTextureCache::Get(const Sprite& sprite) {
  auto it = mEntries.find(sprite.textureName);
  if (it == mEntries.end()) {
    std::optional<TextureRegion> loaded = Load(sprite.textureName);
    if (!loaded && !mPages.empty() && mPages.size() >= kMaxPages) {
      // Every page is full: start over with what the screen shows now.
      if (!mToldFull) Debug::LogWarning("Sprite texture pages are full; they start over");
      mToldFull = true;
      Clear(true);
      loaded = Load(sprite.textureName);
    }
    it = mEntries.emplace(sprite.textureName, loaded.value_or(TextureRegion{})).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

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
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  SDL_Surface* image = decoded ? SDL_ConvertSurfaceFormat(decoded, kFormat, 0) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  if (!image) {
    Debug::LogError("Texture \"" + textureName + "\" does not decode: " + IMG_GetError());
    return TextureRegion{};
  }
  std::optional<TextureRegion> placed = Place(image);
  SDL_FreeSurface(image);
  return placed;
}

std::optional<TextureRegion> SpriteTextureCache::Place(SDL_Surface* image) {
  int w = image->w, h = image->h;
  if (w + kPadding > mPageSize / 2 || h + kPadding > mPageSize / 2) {
    SDL_Texture* single = SDL_CreateTextureFromSurface(mRenderer, image);
    if (!single) return TextureRegion{};
    SDL_SetTextureBlendMode(single, SDL_BLENDMODE_BLEND);
    mSingles.push_back(single);
    return TextureRegion{single, {0, 0, w, h}, w, h};
  }
  std::optional<SDL_Rect> spot;
  Page* page = nullptr;
  for (Page& candidate : mPages)
    if ((spot = Reserve(candidate, w, h))) {
      page = &candidate;
      break;
    }
  if (!spot) {
    if (mPages.size() >= kMaxPages) return std::nullopt;
    SDL_Texture* texture = NewPage();
    if (!texture) return TextureRegion{};
    mPages.push_back({texture});
    page = &mPages.back();
    spot = Reserve(*page, w, h);
  }
  SDL_UpdateTexture(page->texture, &*spot, image->pixels, image->pitch);
  return TextureRegion{page->texture, *spot, mPageSize, mPageSize};
}

std::optional<SDL_Rect> SpriteTextureCache::Reserve(Page& page, int width, int height) const {
  // Shelves: images side by side in rows as high as their highest.
  if (page.shelfX + width + kPadding > mPageSize) {
    page.shelfY += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  if (page.shelfY + height + kPadding > mPageSize) return std::nullopt;
  SDL_Rect spot{page.shelfX + kPadding, page.shelfY + kPadding, width, height};
  page.shelfX += width + kPadding;
  page.shelfHeight = std::max(page.shelfHeight, height + kPadding);
  return spot;
}

SDL_Texture* SpriteTextureCache::NewPage() {
  SDL_Texture* texture = SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_STATIC, mPageSize, mPageSize);
  if (!texture) {
    Debug::LogError(std::string("No texture page for sprites: ") + SDL_GetError());
    return nullptr;
  }
  std::vector<Uint32> clear(static_cast<size_t>(mPageSize) * static_cast<size_t>(mPageSize), 0);
  SDL_UpdateTexture(texture, nullptr, clear.data(), mPageSize * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void SpriteTextureCache::EndFrame() {
  for (SDL_Texture* texture : mRetired) SDL_DestroyTexture(texture);
  mRetired.clear();
}

void SpriteTextureCache::Clear(bool retire) {
  for (Page& page : mPages) (retire ? mRetired.push_back(page.texture) : SDL_DestroyTexture(page.texture));
  for (SDL_Texture* single : mSingles) (retire ? mRetired.push_back(single) : SDL_DestroyTexture(single));
  mPages.clear();
  mSingles.clear();
  mEntries.clear();
}

}  // namespace engine
