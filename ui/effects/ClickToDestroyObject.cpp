/*
 * Turns a click into the destruction of a target, directly or through a coroutine that waits
 * first; both ways end in DestroyTarget.
 */
#include "ui/effects/ClickToDestroyObject.h"

#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void ClickToDestroyObject::Start() {
  DynamicEventGameObject::Get(gameObject())
      ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &ClickToDestroyObject::OnClick));
}

void ClickToDestroyObject::OnClick(engine::PointerEventData&) {
  if (DelayTime <= 0) DestroyTarget();
  else engine::StartCoroutine(this, DestroyLater());
}

engine::Task ClickToDestroyObject::DestroyLater() {
  co_await engine::WaitForSeconds{DelayTime};
  DestroyTarget();
}

void ClickToDestroyObject::DestroyTarget() {
  // Several clicks during the delay each start their own DestroyLater, and only the first to
  // finish gets past this check.
  if (mTargetDestroyed) return;
  engine::GameObject* target = TargetObject ? TargetObject.get() : gameObject();
  // Set before onDestroy is raised, so a handler that calls DestroyTarget again returns at once.
  mTargetDestroyed = true;
  engine::Destroy(target);
  onDestroy.Invoke();
}

}  // namespace vh
