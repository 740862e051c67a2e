#pragma once
// Collects triangles that share a texture and a clip rectangle, so a canvas goes to the
// renderer in a few calls instead of one per graphic.
#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/render/UninitialisedAllocator.h"

namespace engine {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : mRenderer(renderer) {}

  // Sends what was collected when the texture or the clip changes.
  void SetState(SDL_Texture* texture, const std::optional<SDL_Rect>& clip);
  // Room for vertexCount vertices and indexCount indices (triangles), which the caller fills;
  // the indices count from `base`, the first new vertex's place. It holds until the next call.
  struct Room {
    SDL_Vertex* vertices;
    int* indices;
    int base;
  };
  Room Extend(std::size_t vertexCount, std::size_t indexCount) {
    const std::size_t base = mVertexCount, firstIndex = mIndexCount;
    mVertexCount += vertexCount;
    mIndexCount += indexCount;
    if (mVertexCount > mVertices.size() || mIndexCount > mIndices.size()) Grow();
    return {mVertices.data() + base, mIndices.data() + firstIndex, static_cast<int>(base)};
  }
  void Flush();
  // What waits to be sent.
  std::span<const SDL_Vertex> pendingVertices() const { return {mVertices.data(), mVertexCount}; }
  std::span<const int> pendingIndices() const { return {mIndices.data(), mIndexCount}; }

  // What was sent since StartFrame: draw calls, the textures they used, and clip changes.
  struct Counts {
    int drawCalls = 0;
    int textures = 0;
    int clipChanges = 0;
  };
  void StartFrame();
  const Counts& counts() const { return mCounts; }

 private:
  void Grow();

  SDL_Renderer* mRenderer;
  SDL_Texture* mTexture = nullptr;
  std::optional<SDL_Rect> mClip;
  bool mClipApplied = false;
  // Kept at the largest size a frame needed; the counts say how much of them is in use, so
  // a shape's room costs two comparisons.
  std::vector<SDL_Vertex, UninitialisedAllocator<SDL_Vertex>> mVertices;
  std::vector<int, UninitialisedAllocator<int>> mIndices;
  std::size_t mVertexCount = 0;
  std::size_t mIndexCount = 0;
  Counts mCounts;
  std::vector<SDL_Texture*> mTexturesUsed;
};

}  // namespace engine
