#pragma once
#include "core/switch/SwitchParams.h"

namespace vh {

// The phases the loading window asks about, in this order.
enum class LoadingState : int { BeginFadeIn = 0, EndFadeIn = 1, BeginFadeOut = 2, EndFadeOut = 3 };

// The phase function a switch hands to the loading window.
using LoadingStateFunc = engine::Callback<WaitReturn(LoadingState)>;

}  // namespace vh
