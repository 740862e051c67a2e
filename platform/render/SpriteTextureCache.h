#pragma once
// Textures of sprites by texture name, decoded once from PNG bytes into the shared atlas pages;
// when the pages are full they are emptied and refilled with what is drawn from then on.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureRegion.h"

namespace engine {

struct Sprite;

// The PNG bytes of a texture name; empty when there are none.
using PngSource = std::function<std::string(const std::string& textureName)>;

class SpriteTextureCache {
 public:
  explicit SpriteTextureCache(TextureAtlas& atlas);

  // Sprites' texture names are "bundle group/asset name": the default source reads them from
  // the loaded bundles.
  static PngSource BundleSource();
  // Replaces the source; textures already made are dropped.
  void SetSource(PngSource source);

  // Before each frame's drawing: the regions remembered by sprite are forgotten, as a sprite
  // freed since may have left its address to another.
  void StartFrame();
  // Nothing when the texture cannot be had (logged once per name).
  const TextureRegion* Get(const Sprite& sprite);

 private:
  // A frame draws the same few sprites many times over: their regions are found by address
  // before any texture name is hashed.
  struct Memo {
    const Sprite* sprite = nullptr;
    const TextureRegion* region = nullptr;
    std::uint32_t epoch = 0;
  };
  static constexpr std::size_t kMemoSlots = 256;

  const TextureRegion* Find(const Sprite& sprite);
  std::optional<TextureRegion> Load(const std::string& textureName);
  // Forgets every region when the atlas started over.
  void FollowAtlas();

  TextureAtlas& mAtlas;
  unsigned mAtlasGeneration;
  PngSource mSource;
  // An empty region for a name that gave no texture, so it is asked for once.
  std::unordered_map<std::string, TextureRegion> mEntries;
  bool mToldFull = false;  // said once: a screen needing more than the pages would say it every frame
  std::array<Memo, kMemoSlots> mMemo{};
  std::uint32_t mMemoEpoch = 1;  // slots of other epochs are empty
};

}  // namespace engine
