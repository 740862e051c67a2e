/*
 * Builds the window stacks and steers them: windows live in stacks, and this code decides which
 * stack is active, when one is released and which window hears the back key. Initial must run
 * first, because it binds the handlers that CreateWindowStack attaches and uses up the first two
 * ids. Stacks made later are kept by id in a dictionary, while the top and bottom stacks are held
 * apart from it, so closing all stacks does not touch those two. Windows are reached through
 * references that are checked before use.
 */
#include "ui/windows/WindowManager.h"

#include "core/resources/ResourceManager.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "platform/ui/Input.h"
#include "ui/screen/UIUtility.h"

namespace vh {

namespace {
constexpr const char* kTopWindowStackName = "TopWindowStack";
constexpr const char* kBottomWindowStackName = "BottomWindowStack";
constexpr const char* kActiveWindowStackName = "WindowStack";
}  // namespace

void WindowManager::Initial() {
  mOnPrimitiveWindowCloseHandler =
      engine::Callback<void(WindowStack*)>::Bind(this, &WindowManager::OnPrimitiveWindowClose);
  mOnCreateWindowHandler =
      engine::Callback<void(engine::GameObject*, WindowStack*)>::Bind(this, &WindowManager::OnCreateWindow);
  // The roots are read here, so they must be set before Initial runs; with a null root the stack
  // object simply gets no parent.
  mTopWindowStack = NewWindowStack(kTopWindowStackName, TopWindowRoot.get());
  mBottomWindowStack = NewWindowStack(kBottomWindowStackName, BottomWindowRoot.get());
}

WindowStack* WindowManager::NewWindowStack(const std::string& name, engine::RectTransform* parent) {
  engine::GameObject* object = UIUtility::NewRectGameObject(name);
  if (parent) object->SetParent(parent->gameObject());
  UIUtility::SetFullRectTransform(dynamic_cast<engine::RectTransform*>(object->transform()));
  auto* stack = object->AddComponent<WindowStack>();
  // The counter starts at 2, so the calls in Initial take ids 2 and 3 and the next stack gets 4.
  stack->Initial(mWindowStackCount++);
  return stack;
}

WindowStack* WindowManager::CreateWindowStack(bool delPrevious) {
  // The name is built before the counter moves on, so name and id agree: "WindowStack4" has id 4.
  WindowStack* stack = NewWindowStack(kActiveWindowStackName + std::to_string(mWindowStackCount));
  mWindowStackDict[stack->Id()] = stack;
  // The handlers are attached here and not in NewWindowStack, so CreateWindowEvent of the manager
  // passes on windows of these stacks, not those of the top and bottom ones.
  stack->PrimitiveWindowCloseEvent.Add(mOnPrimitiveWindowCloseHandler);
  stack->CreateWindowEvent.Add(mOnCreateWindowHandler);
  CreateWindowStackEvent.Invoke(stack);
  if (WindowStack* previous = mActiveWindowStack.get(); previous && delPrevious) DestroyWindowStack(previous->Id());
  // Assigned last: listeners of CreateWindowStackEvent still see the previous stack as active, and
  // the reset inside DestroyWindowStack cannot clear the new one.
  mActiveWindowStack = stack;
  return stack;
}

void WindowManager::DestroyWindowStack(int id) {
  auto found = mWindowStackDict.find(id);
  if (found == mWindowStackDict.end()) return;
  WindowStack* stack = found->second.get();
  // Erased before Release, whose events could call back in with the same id; such a call then
  // finds nothing.
  mWindowStackDict.erase(found);
  if (!stack) return;
  stack->Release();
  if (mActiveWindowStack == stack) mActiveWindowStack.Reset();
}

void WindowManager::SetActiveWindowStack(int id) {
  if (WindowStack* active = mActiveWindowStack.get()) active->Show(false);
  auto found = mWindowStackDict.find(id);
  if (found == mWindowStackDict.end() || !found->second) return;
  mActiveWindowStack = found->second;
  found->second->Show(true);
}

void WindowManager::CloseAllWindowStack() {
  // The dictionary is emptied before any stack is released, so a callback that adds or destroys
  // stacks cannot disturb this loop.
  auto stacks = std::move(mWindowStackDict);
  mWindowStackDict.clear();
  for (auto& [id, stack] : stacks)
    if (WindowStack* s = stack.get()) s->Release();
  mActiveWindowStack.Reset();
}

WindowBase* WindowManager::GetDialogWindow(WindowStack* stack) {
  if (!stack) return nullptr;
  const auto& entries = stack->Stack();
  // Searches from the top down and passes over HUD windows, so a HUD lying above a dialog does not
  // keep the back key from it.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    WindowBase* window = it->mWindowInstantiate.get();
    if (window && !window->IsHUD) return window;
  }
  return nullptr;
}

WaitForProgressCallback<std::string> WindowManager::AsyncLoadUIGroup(const std::string& groupName) {
  const std::string bundleGroup = WindowGroupPrefix + groupName;
  WaitForProgressCallback<std::string> wait(bundleGroup);
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->AssetBundleLoadHelper().LoadAssetBundleAsync(bundleGroup, wait.ProgressCallback());
  else
    wait.ProgressCallback()->TouchError(MakeAsyncError("No resource manager for " + bundleGroup));
  return wait;
}

void WindowManager::UnloadUIGroup(const std::string& groupName) {
  if (ResourceManager* resources = ResourceManager::GetSingleton()) resources->AssetBundleLoadHelper().ReleaseAssetBundle(groupName);
}

void WindowManager::DelayDestroyWindow(WindowBase* window, float delay) {
  engine::StartCoroutine(this, DelayDestroy(window, delay));
}

// Takes a reference rather than a pointer, since the window may be closed by other means during
// the wait; then nothing is destroyed.
engine::Task WindowManager::DelayDestroy(engine::Ref<WindowBase> window, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (WindowBase* w = window.get()) engine::Destroy(w->gameObject());
}

void WindowManager::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // At most one window gets each key press; a lower stack is asked only when those before it hold
  // no dialog.
  WindowBase* target = GetDialogWindow(TopWindowStack());
  if (!target) target = GetDialogWindow(ActiveWindowStack());
  if (!target) target = GetDialogWindow(BottomWindowStack());
  if (target) target->OnBackClick();
}

}  // namespace vh
