/*
 * Opens a short text at a world point and destroys it again once its tween has run. Both Show
 * overloads end in Open, which looks at a slot first and creates a window only if that slot is
 * empty. Open passes the text id, the parameters and a slot-emptying action by position, and
 * OnCreated must read them in that order before it starts the closing coroutine.
 */
#include "home/tips/HomeTipsWindow.h"

#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "platform/tween/TweenRelativePosition.h"
#include "ui/windows/WindowManager.h"

namespace vh {
namespace {

// Weak slots: a tip closed by the back key or a stack release reads as empty.
engine::Ref<HomeTipsWindow>& BackgroundSlot() {
  static engine::Ref<HomeTipsWindow> slot;
  return slot;
}

engine::Ref<HomeTipsWindow>& ParamSlot() {
  static engine::Ref<HomeTipsWindow> slot;
  return slot;
}

}  // namespace

HomeTipsWindow* HomeTipsWindow::Show(engine::Vector3 worldPosition) {
  return Open(BackgroundSlot(), -1, nullptr, worldPosition);
}

HomeTipsWindow* HomeTipsWindow::Show(int textId, std::vector<std::string> params, engine::Vector3 worldPosition) {
  return Open(ParamSlot(), textId, &params, worldPosition);
}

HomeTipsWindow* HomeTipsWindow::Open(engine::Ref<HomeTipsWindow>& slot, int textId, std::vector<std::string>* params,
                                     engine::Vector3 worldPosition) {
  if (HomeTipsWindow* open = slot.get()) return open;
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->BottomWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError("HomeTipsWindow: no bottom window stack.");
    return nullptr;
  }
  engine::Ref<HomeTipsWindow>* slotRef = &slot;
  // The address captured here stays valid because both slots are function-local statics.
  Action empty([slotRef] { slotRef->Reset(); });
  WindowParams param{textId, params ? std::any(*params) : std::any(), empty};
  engine::GameObject* object = stack->CreateWindow(kWindowName, kUIGroup, param);
  auto* window = object ? object->GetComponent<HomeTipsWindow>() : nullptr;
  if (!window) return nullptr;
  slot = window;
  object->transform()->SetPosition(worldPosition);
  return window;
}

bool HomeTipsWindow::OnCreated(const WindowParams& param) {
  const int* textId = ParamAt<int>(param, 0);
  const auto* params = ParamAt<std::vector<std::string>>(param, 1);
  mEmptySlot = ParamCallbackAt<Action>(param, 2);
  if (LanguageTextBox* text = Text.get()) {
    // The background tip passes -1, so an id of zero or less falls back to TipsTextId.
    text->SetTextId(textId && *textId > 0 ? *textId : TipsTextId);
    text->SetParams(params ? *params : std::vector<std::string>{});
  }
  engine::StartCoroutine(this, CloseAfterTween());
  return true;
}

engine::Task HomeTipsWindow::CloseAfterTween() {
  const auto* tween = Text ? Text->GetComponent<engine::TweenRelativePosition>() : nullptr;
  // Without a text or a tween the wait is 0 seconds, so the window still closes itself.
  co_await engine::WaitForSeconds{tween ? tween->duration : 0.0f};
  // Emptied before the destroy, so the next request can open a new tip even if the object lingers
  // a moment.
  if (mEmptySlot) mEmptySlot();
  engine::Destroy(gameObject());
}

}  // namespace vh
