#pragma once
// Textures of sprites by texture name, decoded once from PNG bytes and dropped when no image has
// shown them for a while.
#include <SDL.h>

#include <functional>
#include <string>
#include <unordered_map>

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

  // Null when the texture cannot be had (logged once per name).
  SDL_Texture* Get(const Sprite& sprite);
  // Called once a frame.
  void EndFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    unsigned lastUsed = 0;
  };
  void Clear();

  SDL_Renderer* mRenderer;
  PngSource mSource;
  std::unordered_map<std::string, Entry> mEntries;
  unsigned mFrame = 0;
};

}  // namespace engine
