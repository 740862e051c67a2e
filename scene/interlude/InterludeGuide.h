#pragma once
// Marks the object templates of interludes.
#include "platform/object/Component.h"

namespace vh {

class InterludeGuide : public engine::Component {};

}  // namespace vh
