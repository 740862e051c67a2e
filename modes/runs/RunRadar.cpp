/*
 * Shifts a hint's marker by a random offset, so that it points near the actor and not straight at
 * it, then sets it to go at an actor tap.
 */
#include "modes/runs/RunRadar.h"

#include "core/config/GameSetting.h"
#include "platform/math/Random.h"
#include "platform/object/RectTransform.h"
#include "scene/effects/SceneMarker.h"

namespace vh {

void RunRadar::Place(SceneMarker* radar) {
  if (!radar) return;
  const GameSetting* setting = GameSetting::GetSingleton();
  const float offset = setting ? setting->AdventurePropRadarOffset() : 0.0f;
  // With an offset of 30 each distance lies between 9.99 and 30; without a setting both are 0 and
  // the marker stays put.
  const float dx = engine::Random::Range(kNear * offset, offset);
  const float dy = engine::Random::Range(kNear * offset, offset);
  const float sx = engine::Random::value() < 0.5f ? 1.0f : -1.0f;
  const float sy = engine::Random::value() < 0.5f ? 1.0f : -1.0f;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(radar->transform())) {
    const engine::Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x + dx * sx, at.y + dy * sy});
  }
  radar->SetDestroyByActorClick();
}

}  // namespace vh
