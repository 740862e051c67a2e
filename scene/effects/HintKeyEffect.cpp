/*
 * Creates a marker on a target, moves it along each late update, and cleans up on destruction. The
 * caller's callback and the optional arrow line both end with the marker.
 */
#include "scene/effects/HintKeyEffect.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scene/effects/GlobalSceneEffect.h"
#include "scene/root/Scene.h"

namespace vh {

HintKeyEffect* HintKeyEffect::Show(engine::Transform* target, engine::Transform* parent, engine::Transform* arrowStart,
                                   Finished finished) {
  engine::GameObject* object = GlobalSceneEffect::Create(kTemplateName);
  HintKeyEffect* marker = object ? object->GetComponent<HintKeyEffect>() : nullptr;
  // A copy without the component is destroyed again, so no stray object stays behind. On this path
  // finished is dropped without being called.
  if (!marker) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  GlobalSceneEffect::Place(object, parent, {1, 1, 1}, target ? target->position() : object->transform()->position());
  marker->mFinished = std::move(finished);
  if (arrowStart) marker->SetTextureLine(arrowStart);
  marker->mTarget = target;
  marker->mScene = parent ? parent->gameObject()->GetComponentInParent<Scene>(true) : nullptr;
  return marker;
}

void HintKeyEffect::SetTextureLine(engine::Transform* start) { mTextureLine = TextureLine::CreateTextureLine(start, transform()); }

void HintKeyEffect::LateUpdate() {
  // Once the target is gone the reference yields null and the marker rests at its last position.
  if (engine::Transform* target = mTarget.get()) transform()->SetPosition(target->position());
}

void HintKeyEffect::OnDestroy() {
  SceneMarker::OnDestroy();
  // Taken out first, so the report runs once even when it destroys things itself.
  Finished finished = std::move(mFinished);
  mFinished = nullptr;
  if (finished) finished();
  // The line is an object of its own and would outlive the marker. The reference is read only
  // after the report, which may have removed the line already.
  if (TextureLine* line = mTextureLine.get()) engine::Destroy(line->gameObject());
}

}  // namespace vh
