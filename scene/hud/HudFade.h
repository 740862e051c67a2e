#pragma once
// Shows or hides a scene HUD: at once through its canvas group for a duration of a millisecond
// or less, else by its alpha tween.
#include "platform/object/GameObject.h"

namespace vh {

inline constexpr float kHudAtOnceDuration = 0.001f;

void FadeHud(engine::GameObject& hud, bool show, float duration);

}  // namespace vh
