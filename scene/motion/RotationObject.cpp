/*
 * Awake adds a drag handler to its own object, and OnDrag turns mRotationObject by the horizontal
 * movement; the handler holds a Ref and checks it before each call.
 */
#include "scene/motion/RotationObject.h"

#include "platform/math/Quaternion.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void RotationObject::Awake() {
  engine::Ref<RotationObject> self(this);
  DynamicEventGameObject::Get(gameObject())->Drag.Add([self](engine::PointerEventData& data) {
    if (self) self->OnDrag(data.delta);
  });
}

void RotationObject::OnDrag(engine::Vector2 delta) {
  engine::GameObject* object = mRotationObject.get();
  if (delta.x == 0.0f || !object) return;
  engine::Transform* turned = object->transform();
  // A delta.x of 50 gives -5 degrees.
  turned->SetLocalRotation(turned->localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, kDegreesPerPixel * delta.x));
}

}  // namespace vh
