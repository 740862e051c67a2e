#pragma once
// The SDK's Naver login component: the program asks nothing of it; the core adds it beside
// itself.
#include "platform/object/Component.h"

namespace engine {

class MorvaleNaver final : public Component {};

}  // namespace engine
