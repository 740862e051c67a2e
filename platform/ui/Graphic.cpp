#include "platform/ui/Graphic.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const {
  for (GameObject* o = gameObject(); o; o = o->parent())
    for (auto* c : o->GetComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

}  // namespace engine
