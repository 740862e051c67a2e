#pragma once
// The maker SDK's core component: the native side answers through messages to it.
#include "platform/object/Component.h"

namespace engine {

class MorvaleSdk final : public Component {};

}  // namespace engine
