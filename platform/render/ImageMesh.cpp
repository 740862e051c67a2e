/*
 * Collects an image's shape in plain vertex and index lists: Build empties both and passes itself
 * as the sink to BuildImageShape, and sliced grids arrive cell by cell through the base class's
 * AddGrid.
 */
#include "platform/render/ImageMesh.h"

#include "platform/object/RectTransform.h"
#include "platform/ui/Image.h"

namespace engine {

void ImageMesh::Build(const Image& image) {
  vertices.clear();
  indices.clear();
  BuildImageShape(image, image.rectTransform()->rect(), *this);
}

void ImageMesh::AddQuad(const Rect& position, const Rect& texels) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back({{position.xMin(), position.yMin()}, {texels.xMin(), texels.yMin()}});
  vertices.push_back({{position.xMin(), position.yMax()}, {texels.xMin(), texels.yMax()}});
  vertices.push_back({{position.xMax(), position.yMax()}, {texels.xMax(), texels.yMax()}});
  vertices.push_back({{position.xMax(), position.yMin()}, {texels.xMax(), texels.yMin()}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ImageMesh::AddFan(std::span<const MeshVertex> fan) {
  int centre = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), fan.begin(), fan.end());
  // Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), counted from the centre; fewer than three
  // give no triangle.
  for (int i = 2; i < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {centre, centre + i - 1, centre + i});
}

}  // namespace engine
