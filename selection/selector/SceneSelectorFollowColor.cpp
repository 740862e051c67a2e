/*
 * Copies a colour tween's value to an image late in the frame, with one more copy after the tween
 * stops to catch its final colour.
 */
#include "selection/selector/SceneSelectorFollowColor.h"

namespace vh {

void SceneSelectorFollowColor::LateUpdate() {
  const engine::TweenColor* tween = TweenColor.get();
  const bool running = tween && tween->isActiveAndEnabled();
  if (running || mWasRunning) UpdateColor();
  mWasRunning = running;
}

void SceneSelectorFollowColor::UpdateColor() {
  engine::TweenColor* tween = TweenColor.get();
  if (tween && Image) Image->SetColor(tween->value());
}

}  // namespace vh
