#pragma once
// An image's shape kept as vertices and indexed triangles.
#include <span>
#include <vector>

#include "platform/render/ImageShape.h"

namespace engine {

struct ImageMesh final : ImageShapeSink {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // triangles

  // Fills the mesh of an image as it stands after the last canvas pass.
  void Build(const Image& image);
  void AddQuad(const Rect& position, const Rect& texels) override;
  void AddFan(std::span<const MeshVertex> fan) override;
};

}  // namespace engine
