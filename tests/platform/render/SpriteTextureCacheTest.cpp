#include "platform/render/SpriteTextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Sprite.h"
#include "tests/support/PngBytes.h"

namespace {

std::string Png(int width, int height) { return vhtest::SolidPng(width, height, 200, 100, 50); }

// A software renderer drawing into memory: no display needed.
class SpriteTextureCacheTest : public ::testing::Test {
 protected:
  SpriteTextureCacheTest()
      : target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(target)) {}
  ~SpriteTextureCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }

  SDL_Surface* target;
  SDL_Renderer* renderer;
};

TEST_F(SpriteTextureCacheTest, ASpriteSeenAgainInALaterFrameOrAfterTheSourceChangedIsLookedUpAgain) {
  ASSERT_TRUE(renderer);
  engine::TextureAtlas atlas(renderer);
  engine::SpriteTextureCache cache(atlas);
  cache.SetSource([](const std::string& name) { return name == "wide" ? Png(12, 4) : Png(6, 8); });
  engine::Sprite sprite;
  sprite.textureName = "tall";
  cache.StartFrame();
  const engine::TextureRegion* tall = cache.Get(sprite);
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->region.w, 6);
  EXPECT_EQ(cache.Get(sprite), tall);

  // The same address naming another texture in the next frame, as a sprite made where a freed one was.
  sprite.textureName = "wide";
  cache.StartFrame();
  const engine::TextureRegion* wide = cache.Get(sprite);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->region.w, 12);
  EXPECT_EQ(wide->region.h, 4);

  // A new source drops every region, within the frame too.
  cache.SetSource([](const std::string&) { return Png(3, 5); });
  const engine::TextureRegion* replaced = cache.Get(sprite);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->region.w, 3);
  EXPECT_EQ(replaced->region.h, 5);
}

}  // namespace
