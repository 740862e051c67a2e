/*
 * Get looks a line up by a key of size, style and text, and renders it with SDL_ttf when it is
 * missing or its atlas region is out of date. Place then puts the pixels into the shared pages or,
 * for a large line, into a texture this cache owns. Each use stamps the entry with the frame
 * number, and EndFrame advances that number and drops entries left unused too long.
 */
#include "platform/render/TextTextureCache.h"

#include <algorithm>

#include "platform/log/Debug.h"

namespace engine {
namespace {

// A line last used in frame 10 is kept through frame 130 and dropped when the count reaches 131.
constexpr unsigned kKeepFrames = 120;
// Beyond this a line costs more texture memory than any screen shows.
constexpr int kMaxPixelSize = 512;

int StyleFlags(Text::FontStyle style) {
  switch (style) {
    case Text::FontStyle::Bold: return TTF_STYLE_BOLD;
    case Text::FontStyle::Italic: return TTF_STYLE_ITALIC;
    case Text::FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default: return TTF_STYLE_NORMAL;
  }
}

}  // namespace

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, TextureAtlas& atlas, std::string fontPath)
    : mRenderer(renderer), mAtlas(atlas), mFontPath(std::move(fontPath)) {}

TextTextureCache::~TextTextureCache() {
  for (auto& [key, entry] : mLines) Drop(entry);
  for (auto& [size, font] : mFonts) TTF_CloseFont(font);
}

// Fonts are kept per pixel size. After one failure no further size is tried, though sizes already
// open still serve.
TTF_Font* TextTextureCache::Font(int pixelSize) {
  if (auto it = mFonts.find(pixelSize); it != mFonts.end()) return it->second;
  if (mFontFailed) return nullptr;
  TTF_Font* font = TTF_OpenFont(mFontPath.c_str(), pixelSize);
  if (!font) {
    mFontFailed = true;
    Debug::LogError("Font " + mFontPath + " does not open, texts are not drawn: " + TTF_GetError());
    return nullptr;
  }
  mFonts[pixelSize] = font;
  return font;
}

const TextTextureCache::Line* TextTextureCache::Get(std::string_view text, int pixelSize, Text::FontStyle style) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The separators keep the numbers apart from the text: without them size 12, style 1, "x" and
  // size 1, style 2, "1x" would both give "121x".
  std::string key = std::to_string(pixelSize) + '\x1f' + std::to_string(static_cast<int>(style)) + '\x1f';
  key.append(text);
  auto it = mLines.find(key);
  // A line whose atlas region went when the pages started over is rendered again.
  if (it != mLines.end() && !it->second.own && it->second.atlasGeneration != mAtlas.generation()) {
    mLines.erase(it);
    it = mLines.end();
  }
  if (it == mLines.end()) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    // Fonts are shared by all styles of a size, so the style must be set before each rendering.
    TTF_SetFontStyle(font, StyleFlags(style));
    std::string line(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;  // a line of glyphs the font lacks entirely
    Entry entry;
    const bool placed = Place(surface, entry);
    SDL_FreeSurface(surface);
    if (!placed) return nullptr;
    it = mLines.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = mFrame;
  return &it->second.line;
}

bool TextTextureCache::Place(SDL_Surface* surface, Entry& entry) {
  entry.line.width = surface->w;
  entry.line.height = surface->h;
  // A texture of its own is untouched when the pages start over, so Get does not compare
  // generations for it.
  if (!mAtlas.SharesAPage(surface->w, surface->h)) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.own = true;
    entry.line.region = {texture, {0, 0, surface->w, surface->h}, surface->w, surface->h};
    return true;
  }
  std::optional<TextureRegion> region = mAtlas.Place(surface);
  if (!region) {
    // Every page is full: they start over with what the screen shows from now on.
    mAtlas.Clear(true);
    region = mAtlas.Place(surface);
  }
  if (!region || !region->texture) return false;
  entry.line.region = *region;
  // Read after the possible Clear above, which raises the number; an earlier reading would make
  // the new line look out of date at once.
  entry.atlasGeneration = mAtlas.generation();
  return true;
}

// Atlas regions are left alone, as their textures belong to the atlas and hold other images too.
void TextTextureCache::Drop(const Entry& entry) {
  if (entry.own) SDL_DestroyTexture(entry.line.region.texture);
}

void TextTextureCache::EndFrame() {
  ++mFrame;
  std::erase_if(mLines, [this](auto& entry) {
    if (mFrame - entry.second.lastUsed <= kKeepFrames) return false;
    Drop(entry.second);
    return true;
  });
}

}  // namespace engine
