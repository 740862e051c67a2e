#pragma once
// Marks one day's group in the sign-in window's template; it carries nothing of its own.
#include "platform/object/Component.h"

namespace vh {

class SignGroupItem : public engine::Component {};

}  // namespace vh
