/*
 * Update copies Src's local rotation to each live entry of Dest every frame; RefreshDestArray
 * rebuilds that list by a recursive name search below this object.
 */
#include "scene/motion/InstanceLocalTf.h"

#include <functional>

#include "platform/object/GameObject.h"

namespace vh {

void InstanceLocalTf::Update() {
  const engine::Transform* source = Src.get();
  if (!source) return;
  for (const engine::Ref<engine::Transform>& dest : Dest)
    if (engine::Transform* copy = dest.get()) copy->SetLocalRotation(source->localRotation());
}

void InstanceLocalTf::RefreshDestArray() {
  Dest.clear();
  engine::Transform* source = Src.get();
  if (!source) return;
  const std::string& name = source->gameObject()->name();
  std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* node) {
    for (const auto& owned : node->children()) {
      engine::GameObject* child = owned.get();
      // Names must match exactly, and a match does not end the descent: its own children are
      // searched next.
      if (child->transform() != source && child->name() == name) Dest.emplace_back(child->transform());
      walk(child);
    }
  };
  walk(gameObject());
}

}  // namespace vh
