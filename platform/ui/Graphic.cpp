/*
 * Finds a graphic's canvas by walking up its parents and caches the answer, null included, until
 * TreeVersion::structure() changes, so repeated calls skip the walk.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/GameObject.h"
#include "platform/object/TreeVersion.h"
#include "platform/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const {
  if (mCanvasVersion == TreeVersion::structure()) return mCanvas;
  mCanvasVersion = TreeVersion::structure();
  mCanvas = nullptr;
  for (GameObject* o = gameObject(); o && !mCanvas; o = o->parent())
    for (auto* c : o->GetComponents<Canvas>())
      if (c->enabled()) {
        mCanvas = c;
        break;
      }
  return mCanvas;
}

}  // namespace engine
