/*
 * Applies the scale on waking; a tint is remembered as well as applied, so it can be read back.
 */
#include "scene/actor/ActorIcon.h"

#include "platform/object/Transform.h"

namespace vh {

void ActorIcon::Awake() { transform()->SetLocalScale({Scale, Scale, Scale}); }

void ActorIcon::Color(engine::Color value) {
  mColor = value;
  for (const engine::Ref<engine::Image>& image : BodyPart)
    if (image) image->SetColor(value);
}

}  // namespace vh
