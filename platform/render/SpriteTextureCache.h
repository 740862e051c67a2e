#pragma once
// Textures of sprites by texture name, decoded once from PNG bytes. Small ones share large atlas
// pages, so a canvas of sprites from many files still draws in a few batches; when the pages
// are full they are emptied and refilled with what is drawn from then on.
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/TextureRegion.h"

namespace engine {

struct Sprite;

// The PNG bytes of a texture name; empty when there are none.
using PngSource = std::function<std::string(const std::string& textureName)>;

class SpriteTextureCache {
 public:
  explicit SpriteTextureCache(SDL_Renderer* renderer);
  ~SpriteTextureCache();
  SpriteTextureCache(const SpriteTextureCache&) = delete;
  SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

  // Sprites' texture names are "bundle group/asset name": the default source reads them from
  // the loaded bundles.
  static PngSource BundleSource();
  // Replaces the source; textures already made are dropped.
  void SetSource(PngSource source);

  // Nothing when the texture cannot be had (logged once per name).
  const TextureRegion* Get(const Sprite& sprite);
  // Once a frame, after its drawing went out: pages emptied during the frame go.
  void EndFrame();

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  std::optional<TextureRegion> Load(const std::string& textureName);
  std::optional<TextureRegion> Place(SDL_Surface* image);
  std::optional<SDL_Rect> Reserve(Page& page, int width, int height) const;
  SDL_Texture* NewPage();
  // Drops every texture; with `retire` they stay alive until EndFrame, as drawing may still use them.
  void Clear(bool retire = false);

  SDL_Renderer* mRenderer;
  PngSource mSource;
  int mPageSize;
  // An empty region for a name that gave no texture, so it is asked for once.
  std::unordered_map<std::string, TextureRegion> mEntries;
  std::vector<Page> mPages;
  std::vector<SDL_Texture*> mSingles;  // images too large to share a page
  std::vector<SDL_Texture*> mRetired;
  bool mToldFull = false;  // said once: a screen needing more than the pages would say it every frame
};

}  // namespace engine
