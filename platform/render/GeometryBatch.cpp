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

void GeometryBatch::Add(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  int base = static_cast<int>(mVertices.size());
  mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
  for (int index : indices) mIndices.push_back(base + index);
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
