/*
 * Carries window requests from the loading switch and the start-up procedure to the window
 * manager, which is looked up on each call rather than kept. Without a manager such a call logs an
 * error and returns null, does nothing or returns a failed wait object; the message box goes
 * straight to YesNoMsgBox.
 */
#include "ui/startup/UiStartupServices.h"

#include "core/switch/ServiceProvider.h"
#include "platform/log/Debug.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/YesNoMsgBox.h"

namespace vh {
namespace {

// The argument only completes the log message, so callers pass a window name or a short phrase.
WindowManager* Manager(const std::string& forWhat) {
  WindowManager* manager = WindowManager::GetSingleton();
  if (!manager) engine::Debug::LogError("No window manager for " + forWhat);
  return manager;
}

}  // namespace

engine::GameObject* UiStartupServices::CreateTopWindow(const std::string& windowName, const std::string& groupName,
                                                       const SwitchParams& params) {
  WindowManager* manager = Manager(windowName);
  // A missing manager is logged, a missing stack is not; both give the caller null.
  WindowStack* stack = manager ? manager->TopWindowStack() : nullptr;
  return stack ? stack->CreateWindow(windowName, groupName, params) : nullptr;
}

engine::GameObject* UiStartupServices::CreateActiveWindow(const std::string& windowName, const std::string& groupName,
                                                          const std::optional<std::vector<std::string>>& subGroups,
                                                          const SwitchParams& params) {
  WindowManager* manager = Manager(windowName);
  WindowStack* stack = manager ? manager->ActiveWindowStack() : nullptr;
  if (!stack) return nullptr;
  // A given but empty list still takes the sub-group overload; only an absent one takes the plain
  // overload.
  return subGroups ? stack->CreateWindow(windowName, groupName, *subGroups, params)
                   : stack->CreateWindow(windowName, groupName, params);
}

void UiStartupServices::CreateWindowStack(bool delPrevious) {
  if (WindowManager* manager = Manager("a new window stack")) manager->CreateWindowStack(delPrevious);
}

void UiStartupServices::ShowOkCancelTop(int textId, engine::Callback<void(bool)> answer) {
  YesNoMsgBox::ShowTop(textId, YesNoMsgBox::ButtonStyle::OKCancel, std::move(answer));
}

WaitForProgressCallback<std::string> UiStartupServices::LoadGlobalUI() {
  if (WindowManager* manager = Manager("the global UI")) return manager->LoadGlobalUI();
  // The error is set before the object is returned, so a caller waiting on it gets a failure
  // instead of waiting without end.
  WaitForProgressCallback<std::string> failed;
  failed.ProgressCallback()->TouchError(MakeAsyncError("No window manager for the global UI."));
  return failed;
}

engine::GameObject* UiStartupServices::WindowManagerObject() {
  WindowManager* manager = Manager("the UI resource holder");
  return manager ? manager->gameObject() : nullptr;
}

void UiStartupServices::Install() {
  // Static storage keeps the object alive after this call, so both providers can hand out its
  // pointer and the lambdas need no capture.
  static UiStartupServices services;
  ServiceProvider<ISwitchWindows>::Install([] { return static_cast<ISwitchWindows*>(&services); });
  ServiceProvider<IStartupWindows>::Install([] { return static_cast<IStartupWindows*>(&services); });
}

}  // namespace vh
