/*
 * Checks a ray against nested clip regions from the innermost outward, failing at the first plane
 * or rectangle it misses; a clip of -1 passes at once.
 */
#include "platform/ui/CanvasDrawList.h"

#include "platform/ui/RectTransformUtility.h"

namespace engine {

bool CanvasDrawList::PassesClip(int clip, const Ray& ray) const {
  for (int i = clip; i >= 0; i = clips[static_cast<size_t>(i)].parent) {
    const ClipRegion& region = clips[static_cast<size_t>(i)];
    Vector2 local;
    if (!RectTransformUtility::RayToLocalPlanePoint(region.worldToLocal, ray, local)) return false;
    if (!RectTransformUtility::RectContainsInclusive(region.localRect, local)) return false;
  }
  return true;
}

}  // namespace engine
