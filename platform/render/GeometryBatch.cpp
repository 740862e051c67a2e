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

SDL_Vertex* GeometryBatch::Extend(std::size_t vertexCount, const std::vector<int>& indices) {
  const std::size_t base = mVertices.size();
  mVertices.resize(base + vertexCount);
  const std::size_t firstIndex = mIndices.size();
  mIndices.resize(firstIndex + indices.size());
  int* out = mIndices.data() + firstIndex;
  for (std::size_t i = 0; i < indices.size(); ++i) out[i] = static_cast<int>(base) + indices[i];
  return mVertices.data() + base;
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
