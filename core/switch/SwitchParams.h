#pragma once
// The positional parameters a switch hands to a target or window (the window parameter array).
#include <any>
#include <vector>

#include "core/async/WaitForMultiObjects.h"
#include "platform/object/Delegate.h"

namespace vh {

using SwitchParams = std::vector<std::any>;
using WaitReturn = WaitForMultiObjects::WaitReturn;
// The caller's action, run once the screen is covered.
using FadeInAction = engine::Callback<void()>;

}  // namespace vh
