#pragma once
// Draws the draw lists of the root canvases, in their order, from the last canvas pass:
// images from their sprites (or as coloured quads), texts line by line, clipped by masks.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/render/GeometryBatch.h"
#include "platform/render/ItemPlacement.h"
#include "platform/render/SpriteTextureCache.h"
#include "platform/render/TextTextureCache.h"
#include "platform/render/TextureAtlas.h"
#include "platform/ui/CanvasDrawList.h"

namespace engine {

class Camera;
class Canvas;
class Image;
class Text;

class CanvasRenderer {
 public:
  CanvasRenderer(SDL_Renderer* renderer, std::string fontPath);

  void SetTextureSource(PngSource source) { mSprites.SetSource(std::move(source)); }
  // Every enabled root canvas onto the current target; the screen is Screen's size.
  void Draw();
  // What the last Draw sent to the renderer.
  const GeometryBatch::Counts& counts() const { return mBatch.counts(); }

 private:
  void DrawList(const CanvasDrawList& list, const Camera* camera);
  std::optional<SDL_Rect> ClipOf(const CanvasDrawList& list, int clip, const Camera* camera);
  void DrawImage(const Image& image, const DrawItem& item, const ItemPlacement& place,
                 const std::optional<SDL_Rect>& clip);
  void DrawText(const Text& text, const DrawItem& item, const ItemPlacement& place,
                const std::optional<SDL_Rect>& clip);
  Vector2 ToPixelSpace(Vector3 world, const Camera* camera) const;

  SDL_Renderer* mRenderer;
  GeometryBatch mBatch;
  TextureAtlas mAtlas;  // before the caches that place into it
  SpriteTextureCache mSprites;
  TextTextureCache mTexts;
  float mScreenHeight = 0;
  // Scratch, kept between frames to spare allocations.
  std::vector<Canvas*> mCanvases;
  std::vector<std::optional<SDL_Rect>> mClips;  // per clip region; empty until worked out
  std::vector<const Graphic*> mGraphics;         // per draw item; null when it draws nothing
};

}  // namespace engine
