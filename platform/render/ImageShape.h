#pragma once
// The triangles of an image in its rect's local space: one quad when simple, nine (eight without
// the centre) when sliced by the sprite's border, the shown part when filled (a bar cut by the
// fill amount, or a sector fan for radial fills). They go to a sink as they are made, so the
// renderer writes them straight into its batch.
#include <array>
#include <span>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class Image;

struct MeshVertex {
  Vector2 position;  // in the rect's local space
  Vector2 texel;     // in texture pixels from its bottom-left corner
};

// The nine cells of a sliced image, bottom row first, each left to right: its lines in the rect's
// units and in texels. Cells that are empty, or the centre when it is not filled, are left out.
struct SliceGrid {
  std::array<float, 4> xs, ys, us, vs;
  bool fillCentre = true;

  bool HasCell(int row, int column) const {
    if (row == 1 && column == 1 && !fillCentre) return false;
    return xs[column + 1] > xs[column] && ys[row + 1] > ys[row];
  }
  Rect CellPosition(int row, int column) const {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
  }
  Rect CellTexels(int row, int column) const {
    return {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
  }
};

class ImageShapeSink {
 public:
  // Corners bottom-left, top-left, top-right, bottom-right; triangles (0, 1, 2) and (0, 2, 3).
  virtual void AddQuad(const Rect& position, const Rect& texels) = 0;
  // Triangles (0, i - 1, i) round the first point.
  virtual void AddFan(std::span<const MeshVertex> fan) = 0;
  // Each cell as a quad, in order; a sink may share the cells' corners.
  virtual void AddGrid(const SliceGrid& grid);

 protected:
  ~ImageShapeSink() = default;
};

// The shape of an image as it stands after the last canvas pass; `rect` is its rect transform's
// rect, which the caller usually has at hand.
void BuildImageShape(const Image& image, const Rect& rect, ImageShapeSink& sink);

}  // namespace engine
