/*
 * Stores the points of a line and checks each index before reading or writing, so a bad index
 * costs a log entry instead of an access outside the vector.
 */
#include "platform/anim/LineRenderer.h"

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace engine {
namespace {
void LogBadIndex(int index, int count) {
  Debug::LogError("LineRenderer: position index " + std::to_string(index) + " outside 0.." +
                  std::to_string(count - 1));
}
}  // namespace

// Shrinking drops the last points and keeps the rest; a negative count empties the line.
void LineRenderer::SetPositionCount(int count) { mPositions.resize(static_cast<std::size_t>(std::max(0, count))); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    LogBadIndex(index, positionCount());
    return Vector3::zero();
  }
  return mPositions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    LogBadIndex(index, positionCount());
    return;
  }
  mPositions[static_cast<std::size_t>(index)] = position;
}

}  // namespace engine
