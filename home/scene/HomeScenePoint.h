#pragma once
// Where a press on the home scene lies in the world: through the scene root's camera, or the
// screen point itself on a canvas without one.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace vh {

engine::Vector3 HomeScenePoint(engine::Vector2 screenPosition);

}  // namespace vh
