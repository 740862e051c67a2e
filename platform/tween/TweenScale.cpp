/*
 * Reads and writes the transform's local scale, leaving interpolation and timing to the base
 * classes.
 */
#include "platform/tween/TweenScale.h"

#include "platform/object/Transform.h"

namespace engine {

Vector3 TweenScale::value() const { return transform()->localScale(); }

void TweenScale::SetValue(const Vector3& value) { transform()->SetLocalScale(value); }

}  // namespace engine
