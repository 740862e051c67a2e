#pragma once
// Marks a collider object of a home mark; it has no behaviour.
#include "platform/object/Component.h"

namespace vh {

class HomeMarkCollider : public engine::Component {};

}  // namespace vh
