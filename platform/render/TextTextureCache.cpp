#include "platform/render/TextTextureCache.h"

#include <algorithm>

#include "platform/log/Debug.h"

namespace engine {
namespace {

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

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, std::string fontPath)
    : mRenderer(renderer), mFontPath(std::move(fontPath)) {}

TextTextureCache::~TextTextureCache() {
  for (auto& [key, entry] : mLines) SDL_DestroyTexture(entry.line.texture);
  for (auto& [size, font] : mFonts) TTF_CloseFont(font);
}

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
  std::string key = std::to_string(pixelSize) + '\x1f' + std::to_string(static_cast<int>(style)) + '\x1f';
  key.append(text);
  auto it = mLines.find(key);
  if (it == mLines.end()) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    TTF_SetFontStyle(font, StyleFlags(style));
    std::string line(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;  // a line of glyphs the font lacks entirely
    Entry entry;
    entry.line = {SDL_CreateTextureFromSurface(mRenderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!entry.line.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
    it = mLines.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = mFrame;
  return &it->second.line;
}

void TextTextureCache::EndFrame() {
  ++mFrame;
  std::erase_if(mLines, [this](auto& entry) {
    if (mFrame - entry.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(entry.second.line.texture);
    return true;
  });
}

}  // namespace engine
