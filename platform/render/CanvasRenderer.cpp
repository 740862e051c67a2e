/*
 * Draws the sorted root canvases each frame by turning their draw items into batched triangles.
 * Draw notes the screen height and starts the frame counts, then DrawList resolves each item's
 * graphic, works out its clip and pixel placement, and hands it on as an image, a text or a plain
 * coloured quad. All of them write into one batch, which sends its triangles when the texture or
 * clip changes, so the order of items is kept. The clip rectangles are remembered for one list at
 * a time.
 */
#include "platform/render/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/device/Screen.h"
#include "platform/render/BatchShapeWriter.h"
#include "platform/render/SdlColor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Most graphics are exactly an Image or a Text: their type is compared before any cast.
template <class T>
const T* As(const Graphic* graphic) {
  // typeid on a dereferenced pointer gives the object's real type but throws on null, so callers
  // must pass a graphic that exists.
  const std::type_info& type = typeid(*graphic);
  if (type == typeid(T)) return static_cast<const T*>(graphic);
  if (type == typeid(Image) || type == typeid(Text)) return nullptr;
  // Only classes other than exactly Image and Text get this far, so types derived from T are still
  // recognised.
  return dynamic_cast<const T*>(graphic);
}

// While item 10 is drawn, item 14 is being fetched.
constexpr std::size_t kFetchAhead = 4;

// A graphic's first cache lines: its type, canvas and an image's sprite and settings lie there.
void Prefetch(const Graphic* graphic) {
  if (!graphic) return;
  const char* bytes = reinterpret_cast<const char*>(graphic);
  for (int line = 0; line < 3; ++line) __builtin_prefetch(bytes + 64 * line);
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, std::string fontPath)
    : mRenderer(renderer),
      mBatch(renderer),
      mAtlas(renderer),
      mSprites(mAtlas),
      mTexts(renderer, mAtlas, std::move(fontPath)) {}

void CanvasRenderer::Draw() {
  // ToPixelSpace reads this height, so it is set before any list is drawn.
  mScreenHeight = static_cast<float>(Screen::height());
  mBatch.StartFrame();
  mSprites.StartFrame();
  // SDL blends untextured geometry by the renderer's draw mode, while a texture brings its own.
  // Without this, translucent colour quads could come out opaque.
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
  Canvas::SortedRootCanvases(mCanvases);
  for (const Canvas* canvas : mCanvases) DrawList(canvas->drawList(), canvas->eventCamera());
  // Lifts the last clip from the renderer, sending what waits under the old state first. If the
  // state already matches, SetState returns early, and the Flush below sends the rest.
  mBatch.SetState(nullptr, std::nullopt);
  mBatch.Flush();
  mTexts.EndFrame();
  mAtlas.EndFrame();
}

Vector2 CanvasRenderer::ToPixelSpace(Vector3 world, const Camera* camera) const {
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, world);
  // Screen points count up from the bottom and renderer pixels down from the top: at height 1080,
  // y 100 becomes 980.
  return {screen.x, mScreenHeight - screen.y};
}

std::optional<SDL_Rect> CanvasRenderer::ClipOf(const CanvasDrawList& list, int clip, const Camera* camera) {
  // An index outside the list, such as a negative one, means no mask. This also ends the climb
  // through the parents.
  if (clip < 0 || clip >= static_cast<int>(list.clips.size())) return std::nullopt;
  if (mClips[clip]) return mClips[clip];
  // Rotated masks clip by their bounds on screen: the renderer clips to rectangles only.
  const ClipRegion& region = list.clips[clip];
  // The inverted infinite bounds let the first corner set all four sides.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vector3& corner : region.worldCorners) {
    Vector2 p = ToPixelSpace(corner, camera);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  SDL_Rect rect{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
  // The size comes from the rounded edges, not from a rounded width, so the far edge lands on its
  // own nearest pixel: 10.4 to 20.6 gives x 10 and width 11.
  rect.w = std::max(0, static_cast<int>(std::lround(x1)) - rect.x);
  rect.h = std::max(0, static_cast<int>(std::lround(y1)) - rect.y);
  if (auto outer = ClipOf(list, region.parent, camera)) {
    SDL_Rect both{};
    // Masks that do not overlap must yield an empty rectangle, which DrawList skips; no value at
    // all would mean unclipped.
    if (!SDL_IntersectRect(&rect, &*outer, &both)) both = {rect.x, rect.y, 0, 0};
    rect = both;
  }
  mClips[clip] = rect;
  return rect;
}

void CanvasRenderer::DrawList(const CanvasDrawList& list, const Camera* camera) {
  // Clip indices belong to one list, so the rectangles of the previous list are dropped here.
  mClips.assign(list.clips.size(), std::nullopt);
  // The handles are resolved in a tight pass first, where their cache misses overlap, and each
  // graphic is fetched a few items before it is drawn.
  mGraphics.clear();
  // Items that draw nothing keep a null entry, so both lists stay in step by index.
  for (const DrawItem& item : list.items)
    mGraphics.push_back(item.visible && item.color.a > 0 ? item.graphic.get() : nullptr);
  for (std::size_t i = 0; i < mGraphics.size(); ++i) {
    if (i + kFetchAhead < mGraphics.size()) Prefetch(mGraphics[i + kFetchAhead]);
    const Graphic* graphic = mGraphics[i];
    if (!graphic) continue;
    const DrawItem& item = list.items[i];
    std::optional<SDL_Rect> clip = ClipOf(list, item.clip, camera);
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
    // Corners 0, 3 and 1 are the bottom-left, bottom-right and top-left. The remaining corner is
    // not read: the placement takes it as the sum of the two edges.
    Vector2 bottomLeft = ToPixelSpace(item.worldCorners[0], camera);
    const ItemPlacement place(bottomLeft, ToPixelSpace(item.worldCorners[3], camera) - bottomLeft,
                              ToPixelSpace(item.worldCorners[1], camera) - bottomLeft, item.localRect);
    // Images first: telling two different types apart compares their names.
    if (const auto* image = As<Image>(graphic)) {
      DrawImage(*image, item, place, clip);
    } else if (const auto* text = As<Text>(graphic)) {
      DrawText(*text, item, place, clip);
    } else {
      mBatch.SetState(nullptr, clip);
      BatchShapeWriter(mBatch, place, ToSdlColor(item.color), nullptr).AddQuad(item.localRect, {});
    }
  }
}

void CanvasRenderer::DrawImage(const Image& image, const DrawItem& item, const ItemPlacement& place,
                               const std::optional<SDL_Rect>& clip) {
  // Without a texture the image still shows as its coloured shape.
  const TextureRegion* region = image.sprite() ? mSprites.Get(*image.sprite()) : nullptr;
  // The state is set before the writer reserves room, so the shape joins triangles of its own
  // texture and clip.
  mBatch.SetState(region ? region->texture : nullptr, clip);
  BatchShapeWriter writer(mBatch, place, ToSdlColor(item.color), region);
  BuildImageShape(image, item.localRect, writer);
}

void CanvasRenderer::DrawText(const Text& text, const DrawItem& item, const ItemPlacement& place,
                              const std::optional<SDL_Rect>& clip) {
  float scale = place.scale();
  // The line sizes below are divided by the scale.
  if (scale <= 0) return;
  // Lines break by the text's own glyph model, so what shows matches the layout the game measured.
  std::vector<std::string> lines = text.GetLines();
  const Rect& r = item.localRect;
  float lineHeight = text.lineHeight();
  float block = lineHeight * static_cast<float>(lines.size());
  // With height 100, two lines of 20 and a factor of 0.5, the block starts 30 below the top. A
  // block taller than the rect makes the difference negative and spills over its edges.
  float top = r.yMax() - (r.height - block) * TextAnchorYFromTop(text.alignment());
  float alignX = TextAnchorX(text.alignment());
  // Glyphs are made at their size on screen: font size 20 at scale 1.5 asks for 30 pixels.
  int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale)));
  SDL_Color color = ToSdlColor(item.color);
  // The step down sits in the loop header, so a line without a texture still takes up its height.
  for (size_t i = 0; i < lines.size(); ++i, top -= lineHeight) {
    const TextTextureCache::Line* line = mTexts.Get(lines[i], pixelSize, text.fontStyle());
    if (!line) continue;
    // Pixels go back to local units because the placement scales them again: 90 pixels at scale
    // 1.5 are 60 units.
    float width = static_cast<float>(line->width) / scale, height = static_cast<float>(line->height) / scale;
    // Centres the texture in its line: with line height 20 and height 16, the box starts 18 below
    // top, leaving 2 on either side.
    Rect box{r.x + (r.width - width) * alignX, top - (lineHeight + height) * 0.5f, width, height};
    mBatch.SetState(line->region.texture, clip);
    BatchShapeWriter(mBatch, place, color, &line->region)
        .AddQuad(box, {0, 0, static_cast<float>(line->width), static_cast<float>(line->height)});
  }
}

}  // namespace engine
