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
  bool clipChanges = !mClipApplied || !SameClip(clip, mClip);
  if (texture == mTexture && !clipChanges) return;
  Flush();
  mTexture = texture;
  if (clipChanges) {
    mClip = clip;
    SDL_RenderSetClipRect(mRenderer, mClip ? &*mClip : nullptr);
    mClipApplied = true;
    ++mCounts.clipChanges;
  }
}

GeometryBatch::Room GeometryBatch::Extend(std::size_t vertexCount, std::size_t indexCount) {
  const std::size_t base = mVertices.size();
  mVertices.resize(base + vertexCount);
  const std::size_t firstIndex = mIndices.size();
  mIndices.resize(firstIndex + indexCount);
  return {mVertices.data() + base, mIndices.data() + firstIndex, static_cast<int>(base)};
}

void GeometryBatch::StartFrame() {
  mCounts = {};
  mTexturesUsed.clear();
}

void GeometryBatch::Flush() {
  if (!mIndices.empty()) {
    SDL_RenderGeometry(mRenderer, mTexture, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                       static_cast<int>(mIndices.size()));
    ++mCounts.drawCalls;
    if (std::find(mTexturesUsed.begin(), mTexturesUsed.end(), mTexture) == mTexturesUsed.end()) {
      mTexturesUsed.push_back(mTexture);
      ++mCounts.textures;
    }
  }
  mVertices.clear();
  mIndices.clear();
}

}  // namespace engine
