/*
 * Shifts a layer by MoveRate times the background's displacement since Begin.
 */
#include "scene/root/SceneFarFarAway.h"

#include "platform/object/GameObject.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneFarFarAway::Awake() {
  mFirstParent = transform()->parent();
  Scene* scene = SceneRoot.get();
  if (!scene) return;
  scene->RegisterFarFarAway(this);
  if (scene->Background) mTarget = scene->Background->transform();
}

void SceneFarFarAway::Begin() {
  if (mTarget) mTargetStart = mTarget->position();
  mStart = transform()->position();
  mStarted = true;
}

void SceneFarFarAway::Follow() {
  if (!mStarted || !mTarget) return;
  // Measured from the stored starts, so nothing accumulates: at MoveRate 0.5, a background 10
  // units from its start puts the layer 5 from its own.
  const engine::Vector3 moved = mTarget->position() - mTargetStart;
  transform()->SetPosition(mStart + moved * MoveRate);
}

}  // namespace vh
