/*
 * Holds triangles until the texture or clip changes, then sends them in one SDL_RenderGeometry
 * call. Callers set the state, fill the room that Extend gives them, and end with Flush, which
 * empties the counts but keeps the storage.
 */
#include "platform/render/GeometryBatch.h"

#include <algorithm>

namespace engine {
namespace {

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

void GeometryBatch::SetState(SDL_Texture* texture, const std::optional<SDL_Rect>& clip) {
  // Until a clip has been applied once, the renderer's own is unknown, so even an empty one is
  // set.
  bool clipChanges = !mClipApplied || !SameClip(clip, mClip);
  if (texture == mTexture && !clipChanges) return;
  // Waiting triangles belong to the old state, so they go out before it changes.
  Flush();
  mTexture = texture;
  if (clipChanges) {
    mClip = clip;
    SDL_RenderSetClipRect(mRenderer, mClip ? &*mClip : nullptr);
    mClipApplied = true;
    ++mCounts.clipChanges;
  }
}

void GeometryBatch::Grow() {
  // Resizing may move the storage, which ends earlier Rooms.
  if (mVertexCount > mVertices.size()) mVertices.resize(std::max(mVertexCount, 2 * mVertices.size()));
  if (mIndexCount > mIndices.size()) mIndices.resize(std::max(mIndexCount, 2 * mIndices.size()));
}

void GeometryBatch::StartFrame() {
  mCounts = {};
  mTexturesUsed.clear();
}

void GeometryBatch::Flush() {
  if (mIndexCount > 0) {
    SDL_RenderGeometry(mRenderer, mTexture, mVertices.data(), static_cast<int>(mVertexCount), mIndices.data(),
                       static_cast<int>(mIndexCount));
    ++mCounts.drawCalls;
    if (std::find(mTexturesUsed.begin(), mTexturesUsed.end(), mTexture) == mTexturesUsed.end()) {
      mTexturesUsed.push_back(mTexture);
      ++mCounts.textures;
    }
  }
  mVertexCount = 0;
  mIndexCount = 0;
}

}  // namespace engine
