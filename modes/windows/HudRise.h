#pragma once
// The slide-in of a HUD part: its tween played forward after the scene's rise delay.
#include "platform/tween/UITweener.h"

namespace vh {

// Nothing without a tween.
void PlayHudRise(engine::UITweener* tween, float delay);

}  // namespace vh
