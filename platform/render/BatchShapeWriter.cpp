/*
 * Turns quads, fans and slice grids given in a rect's local units into coloured vertices and
 * indices inside a GeometryBatch. The constructor works out the texture factors once; each shape
 * method then reserves exactly the room it needs with Extend and fills it before anything else
 * touches the batch. Indices are offset by the room's base, because other shapes may already be
 * waiting in front. Nothing here calls SetState, so the caller sets the texture and clip first.
 */
#include "platform/render/BatchShapeWriter.h"

#include <array>

namespace engine {

BatchShapeWriter::BatchShapeWriter(GeometryBatch& batch, const ItemPlacement& place, SDL_Color color,
                                   const TextureRegion* region)
    : mBatch(batch), mPlace(place), mColor(color) {
  if (!region) return;
  mLeft = static_cast<float>(region->region.x);
  // The lower edge in texture rows, from which texel heights are subtracted. A region at y 10 with
  // height 20 gives 30, so texel y 0 reads row 30 and texel y 20 reads row 10.
  mBottom = static_cast<float>(region->region.y + region->region.h);
  mPerTexelX = 1.0f / static_cast<float>(region->textureWidth);
  mPerTexelY = 1.0f / static_cast<float>(region->textureHeight);
}

SDL_FPoint BatchShapeWriter::Pixel(Vector2 point) const {
  Vector2 p = mPlace.ToPixel(point);
  return {p.x, p.y};
}

// Without a region the factors are zero: an untextured draw reads no coordinates.
SDL_FPoint BatchShapeWriter::Texture(Vector2 texel) const {
  return {(mLeft + texel.x) * mPerTexelX, (mBottom - texel.y) * mPerTexelY};
}

void BatchShapeWriter::AddQuad(const Rect& position, const Rect& texels) {
  // The corners share their columns' and rows' parts of the placement.
  const Vector2 x0 = mPlace.AlongX(position.xMin()), x1 = mPlace.AlongX(position.xMax());
  const Vector2 y0 = mPlace.AlongY(position.yMin()), y1 = mPlace.AlongY(position.yMax());
  const Vector2 o = mPlace.origin;
  // The first digit is the column and the second the row, so p01 is the top-left corner.
  const Vector2 p00 = o + x0 + y0, p01 = o + x0 + y1, p11 = o + x1 + y1, p10 = o + x1 + y0;
  const float u0 = (mLeft + texels.xMin()) * mPerTexelX, u1 = (mLeft + texels.xMax()) * mPerTexelX;
  const float v0 = (mBottom - texels.yMin()) * mPerTexelY, v1 = (mBottom - texels.yMax()) * mPerTexelY;
  GeometryBatch::Room room = mBatch.Extend(4, 6);
  room.vertices[0] = {{p00.x, p00.y}, mColor, {u0, v0}};
  room.vertices[1] = {{p01.x, p01.y}, mColor, {u0, v1}};
  room.vertices[2] = {{p11.x, p11.y}, mColor, {u1, v1}};
  room.vertices[3] = {{p10.x, p10.y}, mColor, {u1, v0}};
  AddCell(room.indices, room.base, room.base + 1, room.base + 2, room.base + 3);
}

void BatchShapeWriter::AddCell(int* out, int bottomLeft, int topLeft, int topRight, int bottomRight) {
  out[0] = bottomLeft;
  out[1] = topLeft;
  out[2] = topRight;
  out[3] = bottomLeft;
  out[4] = topRight;
  out[5] = bottomRight;
}

void BatchShapeWriter::AddGrid(const SliceGrid& grid) {
  unsigned shown = 0;  // bit row * 3 + column for each cell drawn
  std::size_t cells = 0;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (grid.HasCell(row, column)) {
        shown |= 1u << (row * 3 + column);
        ++cells;
      }
  // Leaving before Extend keeps sixteen vertices that no index would use out of the batch.
  if (cells == 0) return;
  // The sixteen corners are placed once, straight into the batch, and shared by the cells, each
  // worked out as AddQuad would.
  std::array<Vector2, 4> alongX, alongY;
  std::array<float, 4> u, v;
  for (int i = 0; i < 4; ++i) {
    alongX[i] = mPlace.AlongX(grid.xs[i]);
    alongY[i] = mPlace.AlongY(grid.ys[i]);
    u[i] = (mLeft + grid.us[i]) * mPerTexelX;
    v[i] = (mBottom - grid.vs[i]) * mPerTexelY;
  }
  // All sixteen corners are written even when cells are left out; only the index count varies, 54
  // for nine cells and 48 without the centre.
  GeometryBatch::Room room = mBatch.Extend(16, cells * 6);
  SDL_Vertex* vertex = room.vertices;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      const Vector2 p = mPlace.origin + alongX[column] + alongY[row];
      *vertex++ = {{p.x, p.y}, mColor, {u[column], v[row]}};
    }
  int* out = room.indices;
  for (int cell = 0; cell < 9; ++cell) {
    if (!(shown & (1u << cell))) continue;
    // Corners lie four to a row, bottom row first, so adding 4 moves one row up. Cell 5 is row 1,
    // column 2: its corners are 6, 10, 11 and 7 past the base.
    const int bottomLeft = room.base + cell / 3 * 4 + cell % 3;
    AddCell(out, bottomLeft, bottomLeft + 4, bottomLeft + 5, bottomLeft + 1);
    out += 6;
  }
}

void BatchShapeWriter::AddFan(std::span<const MeshVertex> fan) {
  // Fewer than three points make no triangle, and the unsigned size - 2 below would wrap round for
  // them.
  if (fan.size() < 3) return;
  GeometryBatch::Room room = mBatch.Extend(fan.size(), (fan.size() - 2) * 3);
  for (std::size_t i = 0; i < fan.size(); ++i)
    room.vertices[i] = {Pixel(fan[i].position), mColor, Texture(fan[i].texel)};
  int* out = room.indices;
  for (int i = 2; i < static_cast<int>(fan.size()); ++i) {
    *out++ = room.base;
    *out++ = room.base + i - 1;
    *out++ = room.base + i;
  }
}

}  // namespace engine
