/*
 * Blends Euler angles axis by axis, so 350 to 10 degrees passes through 180, not 0.
 */
#include "platform/tween/TweenRotation.h"

#include "platform/object/Transform.h"

namespace engine {

Vector3 TweenRotation::value() const { return transform()->localEulerAngles(); }

void TweenRotation::SetValue(const Vector3& value) { transform()->SetLocalEulerAngles(value); }

}  // namespace engine
