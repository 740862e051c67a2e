/*
 * Small null-tolerant wrappers around the settings, labels, award pipeline and window stack, so
 * that shop code need not repeat the lookups. Each looks its service up at call time and keeps
 * nothing between calls.
 */
#include "player/shop/ShopHelpers.h"

#include "core/config/GameSetting.h"
#include "core/switch/ServiceProvider.h"
#include "platform/log/Debug.h"
#include "player/award/IAwardPipeline.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

const GameSetting* ShopSetting() {
  const GameSetting* setting = GameSetting::GetSingleton();
  if (!setting) engine::Debug::LogError("The shop has no settings to read.");
  return setting;
}

void SetLabel(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* label = text.get()) label->SetText(value);
}

// The callback travels inside the package, so it is set before the package is moved away. With no
// pipeline installed only the error is logged: nothing is booked and finished never runs.
void BookShopGoods(std::uint32_t itemId, std::int32_t count, ResChangeLocation place, Action finished) {
  AwardPackage package(itemId, count);
  package.Finished = std::move(finished);
  if (IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get()) {
    pipeline->ShowAndAddAwardToPlayerDataByClass(std::move(package), place);
    return;
  }
  engine::Debug::LogError("No award pipeline: the shop's goods are not booked.");
}

engine::GameObject* OpenShopWindow(const std::string& name, const std::string& group, const WindowParams& params) {
  // The manager and its active stack can each be absent; either case gives a null window, which
  // callers must check.
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack ? stack->CreateWindow(name, group, params) : nullptr;
}

void ShowShopMessage(int textId) { MsgBox::Show(textId); }

}  // namespace vh
