/*
 * Copies the indicator's template under a parent and resets its placement. The second Show builds
 * on the first and, given a wait object, starts a coroutine on the copy's own component that
 * awaits it and then destroys the copy. With a null wait the box stays until Close is called or
 * its object is destroyed in another way.
 */
#include "ui/windows/WaitingBox.h"

#include "platform/object/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"

namespace vh {

engine::GameObject* WaitingBox::Show(engine::GameObject* parent) {
  engine::GameObject* box = UIUtility::CreateGameObject(kTemplateName, WindowManager::GlobalUIGroup);
  if (!box) return nullptr;
  box->SetParent(parent);
  UIUtility::SetZero(box);
  return box;
}

engine::GameObject* WaitingBox::Show(engine::GameObject* parent, std::shared_ptr<engine::WaitObject> wait) {
  engine::GameObject* box = Show(parent);
  if (!box) return nullptr;
  if (auto* component = box->GetComponent<WaitingBox>()) {
    if (wait) engine::StartCoroutine(component, component->CloseAfter(std::move(wait)));
  } else {
    engine::Debug::LogError("The WaitingBox template carries no WaitingBox component.");
  }
  return box;
}

// The shared pointer is taken by value, so the coroutine itself keeps the wait object alive until
// it has finished.
engine::Task WaitingBox::CloseAfter(std::shared_ptr<engine::WaitObject> wait) {
  co_await wait;
  Close();
}

void WaitingBox::Close() { engine::Destroy(gameObject()); }

}  // namespace vh
