/*
 * Makes the mask from its template, stretches it over its parent and lets its component play the
 * fade with the two callbacks. The Top variant first opens a host window, then reuses the plain
 * variant with a finished callback that destroys the host before calling the caller's. When
 * something cannot be made, willFadeOut and then finished run at once, so a caller that waits for
 * them still goes on.
 */
#include "ui/windows/FadeMaskOpener.h"

#include "platform/log/Debug.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/EmptyWindow.h"
#include "ui/windows/WindowManager.h"

namespace vh {

namespace {
constexpr const char* kNoFadeMaskLog = "Fade mask not made, the change runs uncovered: ";

void RunUncovered(const std::string& why, const std::function<void()>& willFadeOut, const std::function<void()>& finished) {
  engine::Debug::LogError(kNoFadeMaskLog + why);
  if (willFadeOut) willFadeOut();
  if (finished) finished();
}
}  // namespace

engine::GameObject* FadeMaskOpener::FadeMaskUI(const vh::FadeMaskUI::Fade& fade, engine::GameObject* parent,
                                               std::function<void()> willFadeOut, std::function<void()> finished) {
  engine::GameObject* mask = UIUtility::CreateGameObject(kFadeMaskTemplateName, WindowManager::GlobalUIGroup);
  if (!mask) {
    RunUncovered("no template", willFadeOut, finished);
    return nullptr;
  }
  mask->SetParent(parent);
  UIUtility::SetFullRectTransform(dynamic_cast<engine::RectTransform*>(mask->transform()));
  auto* component = mask->GetComponent<vh::FadeMaskUI>();
  if (!component) {
    // The copy already hangs under the parent, so it has to be removed here or it would stay there
    // unplayed.
    engine::Destroy(mask);
    RunUncovered("the template carries no mask component", willFadeOut, finished);
    return nullptr;
  }
  component->Play(fade, std::move(willFadeOut), std::move(finished));
  return mask;
}

engine::GameObject* FadeMaskOpener::FadeMaskUIOnTop(const vh::FadeMaskUI::Fade& fade, std::function<void()> willFadeOut,
                                                    std::function<void()> finished) {
  WindowManager* manager = WindowManager::GetSingleton();
  WindowStack* top = manager ? manager->TopWindowStack() : nullptr;
  engine::GameObject* host = top ? top->CreateWindow(EmptyWindow::kWindowName, WindowManager::GlobalUIGroup, {}) : nullptr;
  if (!host) {
    RunUncovered("no host window on the Top stack", willFadeOut, finished);
    return nullptr;
  }
  // The host may be gone before the fade ends, so the callback keeps a Ref and looks the object up
  // again instead of holding the raw pointer.
  engine::Ref<engine::GameObject> hostRef(host);
  // The caller's finished is moved away here, so from now on it can only be reached through this
  // lambda. If FadeMaskUI fails, it runs the lambda too, which also removes the host.
  auto closeHostThenFinish = [hostRef, finished = std::move(finished)] {
    if (engine::GameObject* alive = hostRef.get()) engine::Destroy(alive);
    if (finished) finished();
  };
  // Without a mask the host would stay on the Top stack over everything.
  if (!FadeMaskUI(fade, host, std::move(willFadeOut), closeHostThenFinish)) return nullptr;
  return host;
}

}  // namespace vh
