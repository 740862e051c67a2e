#include "platform/render/ImageShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/Image.h"

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

Vector2 Lerp(const Rect& r, Vector2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

// Texture pixels stay whole numbers until the renderer divides them by the texture's size, so a
// slice edge lands exactly on its texel row.
Rect SpriteTexels(const Image& image) {
  const auto& sprite = image.sprite();
  return sprite ? sprite->rect : Rect{};
}

// Where a ray from a point inside the unit square leaves it.
Vector2 UnitSquareExit(Vector2 from, float angle) {
  Vector2 d{std::cos(angle), std::sin(angle)};
  float t = INFINITY;
  // Near-zero components run along an edge; treating them as exact keeps the exit off the origin.
  if (std::fabs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? 1.0f : 0.0f) - from.x) / d.x);
  if (std::fabs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? 1.0f : 0.0f) - from.y) / d.y);
  return {std::clamp(from.x + d.x * t, 0.0f, 1.0f), std::clamp(from.y + d.y * t, 0.0f, 1.0f)};
}

struct Sector {
  Vector2 centre;       // in the unit square of the drawing rect
  float startDegrees;   // first edge of the filled part
  float sweepDegrees;   // whole fill; negative runs clockwise
};

// Centre and starting edge by fill method and origin, as the engine's radial fills lie.
Sector SectorOf(const Image& image) {
  int origin = ((image.fillOrigin() % 4) + 4) % 4;
  bool clockwise = image.fillClockwise();
  switch (image.fillMethod()) {
    case Image::FillMethod::Radial90: {
      // Corners: bottom-left, top-left, top-right, bottom-right; facing into the square.
      static constexpr std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
      static constexpr std::array<float, 4> inward{45, -45, -135, 135};
      float start = clockwise ? inward[origin] + 45 : inward[origin] - 45;
      return {corners[origin], start, clockwise ? -90.0f : 90.0f};
    }
    case Image::FillMethod::Radial180: {
      // Edges: bottom, left, top, right.
      static constexpr std::array<Vector2, 4> edges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
      static constexpr std::array<float, 4> inward{90, 0, -90, 180};
      float start = clockwise ? inward[origin] + 90 : inward[origin] - 90;
      return {edges[origin], start, clockwise ? -180.0f : 180.0f};
    }
    default: {
      // Starting edges: bottom, right, top, left.
      static constexpr std::array<float, 4> starts{-90, 0, 90, 180};
      return {{0.5f, 0.5f}, starts[origin], clockwise ? -360.0f : 360.0f};
    }
  }
}

// Image::GetDrawingRect from the rect at hand: only kept aspects need the transform again.
Rect DrawingRect(const Image& image, const Rect& rect) {
  return image.preserveAspect() ? image.GetDrawingRect() : rect;
}

void AddSliced(const Image& image, const Rect& r, const Rect& texels, ImageShapeSink& sink) {
  const auto& sprite = *image.sprite();
  float ppu = image.pixelsPerUnit();
  if (ppu <= 0) ppu = 1;
  Vector4 border = sprite.border;  // left, bottom, right, top in sprite pixels
  float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
  // A rect narrower than both borders shrinks them alike instead of letting them cross.
  if (left + right > r.width && left + right > 0) {
    float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  sink.AddGrid({{r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()},
                {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()},
                {texels.xMin(), texels.xMin() + border.x, texels.xMax() - border.z, texels.xMax()},
                {texels.yMin(), texels.yMin() + border.y, texels.yMax() - border.w, texels.yMax()},
                image.fillCenter()});
}

void AddRadial(const Image& image, const Rect& drawing, const Rect& texels, ImageShapeSink& sink) {
  Sector sector = SectorOf(image);
  float sweep = sector.sweepDegrees * image.fillAmount();
  float direction = sweep < 0 ? -1.0f : 1.0f;
  float length = std::fabs(sweep);

  // Boundary points of the fan, by distance along the sweep: its two edges and the square's
  // corners between them.
  float start = sector.startDegrees * kDegrees, end = (sector.startDegrees + sweep) * kDegrees;
  std::vector<std::pair<float, Vector2>> rim{{0.0f, UnitSquareExit(sector.centre, start)},
                                             {length, UnitSquareExit(sector.centre, end)}};
  static constexpr std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  for (Vector2 corner : corners) {
    Vector2 d = corner - sector.centre;
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
    float along = (std::atan2(d.y, d.x) / kDegrees - sector.startDegrees) * direction;
    along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
    if (along > 1e-3f && along < length - 1e-3f) rim.emplace_back(along, corner);
  }
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<MeshVertex> fan;
  fan.reserve(rim.size() + 1);
  fan.push_back({Lerp(drawing, sector.centre), Lerp(texels, sector.centre)});
  for (const auto& [along, unit] : rim) fan.push_back({Lerp(drawing, unit), Lerp(texels, unit)});
  sink.AddFan(fan);
}

}  // namespace

void ImageShapeSink::AddGrid(const SliceGrid& grid) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (grid.HasCell(row, column)) AddQuad(grid.CellPosition(row, column), grid.CellTexels(row, column));
}

void BuildImageShape(const Image& image, const Rect& rect, ImageShapeSink& sink) {
  Rect texels = SpriteTexels(image);
  const auto& sprite = image.sprite();
  switch (image.type()) {
    case Image::Type::Sliced:
      if (sprite && sprite->hasBorder()) AddSliced(image, rect, texels, sink);
      else sink.AddQuad(rect, texels);
      return;
    case Image::Type::Filled: {
      if (image.fillAmount() <= 0) return;
      Rect drawing = DrawingRect(image, rect);
      bool radial = image.fillMethod() != Image::FillMethod::Horizontal &&
                    image.fillMethod() != Image::FillMethod::Vertical;
      if (radial && image.fillAmount() < 1) {
        AddRadial(image, drawing, texels, sink);
        return;
      }
      // The shown bar takes the same share of the sprite as of the drawing rect.
      Rect shown = image.GetFilledRect();
      Vector2 from{drawing.width > 0 ? (shown.x - drawing.x) / drawing.width : 0,
                   drawing.height > 0 ? (shown.y - drawing.y) / drawing.height : 0};
      Vector2 to{drawing.width > 0 ? (shown.xMax() - drawing.x) / drawing.width : 1,
                 drawing.height > 0 ? (shown.yMax() - drawing.y) / drawing.height : 1};
      Vector2 texelFrom = Lerp(texels, from), texelTo = Lerp(texels, to);
      sink.AddQuad(shown, {texelFrom.x, texelFrom.y, texelTo.x - texelFrom.x, texelTo.y - texelFrom.y});
      return;
    }
    case Image::Type::Simple:
      sink.AddQuad(DrawingRect(image, rect), texels);
      return;
    default:
      // Tiled images are stretched once over their rect.
      sink.AddQuad(rect, texels);
  }
}

}  // namespace engine
