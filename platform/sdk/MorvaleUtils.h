#pragma once
// The SDK's utilities component: the program asks nothing of it; the core adds it beside itself.
#include "platform/object/Component.h"

namespace engine {

class MorvaleUtils final : public Component {};

}  // namespace engine
