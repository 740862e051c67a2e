#pragma once
// Lines of text rendered white with the game's font, by text, pixel size and style, so the
// drawing colour can tint them; dropped when no text has shown them for a while. Lines share
// the atlas pages with the sprites, so texts and images between them draw in one batch; a line
// wider than half a page has a texture of its own.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureRegion.h"
#include "platform/ui/Text.h"

namespace engine {

class TextTextureCache {
 public:
  struct Line {
    TextureRegion region;
    int width = 0;
    int height = 0;
  };

  TextTextureCache(SDL_Renderer* renderer, TextureAtlas& atlas, std::string fontPath);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // Null for an empty line or when the font cannot be had (logged once).
  const Line* Get(std::string_view text, int pixelSize, Text::FontStyle style);
  void EndFrame();

 private:
  struct Entry {
    Line line;
    unsigned lastUsed = 0;
    bool own = false;  // a texture of its own, not a region of the atlas
    unsigned atlasGeneration = 0;
  };
  TTF_Font* Font(int pixelSize);
  // The rendered line placed in the atlas, or in a texture of its own.
  bool Place(SDL_Surface* surface, Entry& entry);
  static void Drop(const Entry& entry);

  SDL_Renderer* mRenderer;
  TextureAtlas& mAtlas;
  std::string mFontPath;
  bool mFontFailed = false;
  std::map<int, TTF_Font*> mFonts;
  std::unordered_map<std::string, Entry> mLines;
  unsigned mFrame = 0;
};

}  // namespace engine
