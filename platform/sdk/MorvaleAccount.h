#pragma once
// The maker SDK's account component: login answers arrive as messages to it.
#include "platform/object/Component.h"

namespace engine {

class MorvaleAccount final : public Component {};

}  // namespace engine
