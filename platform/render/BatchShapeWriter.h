#pragma once
// Writes a shape's triangles straight into the batch in the renderer's vertex layout: placed in
// pixels, coloured, and with texels turned into the texture's 0..1 coordinates.
#include <SDL.h>

#include "platform/render/GeometryBatch.h"
#include "platform/render/ImageShape.h"
#include "platform/render/ItemPlacement.h"
#include "platform/render/TextureRegion.h"

namespace engine {

class BatchShapeWriter final : public ImageShapeSink {
 public:
  // Without a region the shape is drawn in its colour alone.
  BatchShapeWriter(GeometryBatch& batch, const ItemPlacement& place, SDL_Color color, const TextureRegion* region);

  void AddQuad(const Rect& position, const Rect& texels) override;
  void AddFan(std::span<const MeshVertex> fan) override;
  void AddGrid(const SliceGrid& grid) override;

 private:
  // A quad's two triangles, (0, 1, 2) and (0, 2, 3), from its corners' places in the batch.
  static void AddCell(int* out, int bottomLeft, int topLeft, int topRight, int bottomRight);
  SDL_FPoint Pixel(Vector2 point) const;
  SDL_FPoint Texture(Vector2 texel) const;

  GeometryBatch& mBatch;
  const ItemPlacement& mPlace;
  SDL_Color mColor;
  // Texels count from the image's bottom-left; texture rows run from the top.
  float mLeft = 0, mBottom = 0, mPerTexelX = 0, mPerTexelY = 0;
};

}  // namespace engine
