/*
 * Packs images into a few large textures so that many draws can share one. Place tries the
 * existing pages in order, then adds a page up to the limit; images too big to share get a texture
 * of their own, which the atlas also owns. Clear empties everything and raises the generation, by
 * which holders of regions learn that theirs are void. Textures it retires stay alive until
 * EndFrame, so draws already issued with them can still finish.
 */
#include "platform/render/TextureAtlas.h"

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
// Four pages of 2048 x 2048 are 64 MB; beyond that the pages start over.
constexpr size_t kMaxPages = 4;
// Transparent pixels between neighbours, so filtering at an edge never reads the next image.
constexpr int kPadding = 2;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace

// A renderer that reports 0 states no limit, and the usual page size is then used.
TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : mRenderer(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : kPageSize,
                       info.max_texture_height > 0 ? info.max_texture_height : kPageSize);
  mPageSize = std::min(kPageSize, limit);
}

TextureAtlas::~TextureAtlas() {
  Clear();
  EndFrame();
}

// No value means that every page is full and clearing would help. A region without a texture means
// a failure that clearing would not cure, such as a texture that could not be created.
std::optional<TextureRegion> TextureAtlas::Place(SDL_Surface* image) {
  SDL_Surface* converted = image->format->format == kFormat ? image : SDL_ConvertSurfaceFormat(image, kFormat, 0);
  if (!converted) return TextureRegion{};
  std::optional<TextureRegion> placed;
  const int w = converted->w, h = converted->h;
  if (!SharesAPage(w, h)) {
    SDL_Texture* single = SDL_CreateTextureFromSurface(mRenderer, converted);
    if (single) {
      SDL_SetTextureBlendMode(single, SDL_BLENDMODE_BLEND);
      mSingles.push_back(single);
      placed = TextureRegion{single, {0, 0, w, h}, w, h};
    } else {
      placed = TextureRegion{};
    }
  } else {
    std::optional<SDL_Rect> spot;
    Page* page = nullptr;
    for (Page& candidate : mPages)
      if ((spot = Reserve(candidate, w, h))) {
        page = &candidate;
        break;
      }
    if (!spot && mPages.size() < kMaxPages) {
      if (SDL_Texture* texture = NewPage()) {
        mPages.push_back({texture});
        page = &mPages.back();
        // This fits on a new page, because an image that shares takes at most half of each side.
        spot = Reserve(*page, w, h);
      } else {
        placed = TextureRegion{};
      }
    }
    if (spot) {
      SDL_UpdateTexture(page->texture, &*spot, converted->pixels, converted->pitch);
      // The last two numbers are the size of the whole texture, here the page, while a single
      // image gives its own size.
      placed = TextureRegion{page->texture, *spot, mPageSize, mPageSize};
    }
  }
  // When the format already matched, this is the caller's surface, which the caller frees.
  if (converted != image) SDL_FreeSurface(converted);
  return placed;
}

// With pages of 2048, a side of 1022 still shares (1022 + 2 = 1024) and 1023 does not.
bool TextureAtlas::SharesAPage(int width, int height) const {
  return width + kPadding <= mPageSize / 2 && height + kPadding <= mPageSize / 2;
}

// On an unused page, a 100 x 50 image goes to (2, 2) and leaves shelfX at 102 and the row 52 high.
// A 60 x 80 image next goes to (104, 2) and raises the row to 82, which is where the following row
// starts. The current row may still grow because nothing lies below it yet.
std::optional<SDL_Rect> TextureAtlas::Reserve(Page& page, int width, int height) const {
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

SDL_Texture* TextureAtlas::NewPage() {
  SDL_Texture* texture = SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_STATIC, mPageSize, mPageSize);
  if (!texture) {
    Debug::LogError(std::string("No texture page for sprites: ") + SDL_GetError());
    return nullptr;
  }
  // A new texture's pixels are undefined, so they are zeroed; otherwise the padding between images
  // would not be transparent.
  std::vector<Uint32> clear(static_cast<size_t>(mPageSize) * static_cast<size_t>(mPageSize), 0);
  SDL_UpdateTexture(texture, nullptr, clear.data(), mPageSize * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void TextureAtlas::EndFrame() {
  for (SDL_Texture* texture : mRetired) SDL_DestroyTexture(texture);
  mRetired.clear();
}

// With retire the textures are only set aside, as the current frame may already have drawn with
// them. The generation rises in both cases.
void TextureAtlas::Clear(bool retire) {
  for (Page& page : mPages) (retire ? mRetired.push_back(page.texture) : SDL_DestroyTexture(page.texture));
  for (SDL_Texture* single : mSingles) (retire ? mRetired.push_back(single) : SDL_DestroyTexture(single));
  mPages.clear();
  mSingles.clear();
  ++mGeneration;
}

}  // namespace engine
