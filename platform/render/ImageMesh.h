#pragma once
// The triangles of an image in its rect's local space: one quad when simple, nine (eight without
// the centre) when sliced by the sprite's border, the shown part when filled (a bar cut by the
// fill amount, or a sector fan for radial fills).
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class Image;

struct MeshVertex {
  Vector2 position;  // in the rect's local space
  Vector2 texel;     // in texture pixels from its bottom-left corner
};

struct ImageMesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // triangles

  // Fills the mesh of an image as it stands after the last canvas pass.
  void Build(const Image& image);
  // The rect as one quad showing the given texture pixels.
  void AddQuad(const Rect& position, const Rect& texels);

 private:
  void AddSliced(const Image& image, const Rect& texels);
  void AddRadial(const Image& image, const Rect& drawing, const Rect& texels);
};

}  // namespace engine
