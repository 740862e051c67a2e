/*
 * Gives the rest of the UI one place to create, switch and look up window stacks, load UI bundle
 * groups and listen for new windows. The scene supplies the root transforms, Initial builds the
 * fixed stacks under two of them, and CreateWindowStack adds further ones under WindowRoot. Stacks
 * are held by reference, so the accessors can return null and callers must check.
 */
#pragma once
// Owns the window stacks: the Top stack (id 2), the Bottom stack (id 3) and the active stack of
// the current phase of play (ids from 4), and routes the back key Top -> active -> Bottom.
#include <map>
#include <string>

#include "core/async/WaitForProgressCallback.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/loop/Task.h"
#include "platform/object/Delegate.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowStack.h"

namespace vh {

class WindowManager : public Singleton<WindowManager>, public IManagerBase {
 public:
  static constexpr const char* WindowGroupPrefix = kUiGroupPrefix;
  static constexpr const char* GlobalGroupName = "ui_global";
  // The short group name that LoadGlobalUI passes on; AsyncLoadUIGroup puts WindowGroupPrefix in
  // front of it.
  static constexpr const char* GlobalUIGroup = "global";

  // Set in the start scene.
  engine::Ref<engine::RectTransform> WindowRoot;
  engine::Ref<engine::RectTransform> TopWindowRoot;
  engine::Ref<engine::RectTransform> BottomWindowRoot;

  // Raised again from the stacks' own event, which fires before the window has accepted its
  // parameters, so a listener may hear of a window that is then refused.
  engine::Delegate<void(engine::GameObject*, WindowStack*)> CreateWindowEvent;
  engine::Delegate<void(WindowStack*)> CreateWindowStackEvent;

  void Initial() override;
  void Release() override { CloseAllWindowStack(); }

  WindowStack* CreateWindowStack(bool delPrevious);
  void DestroyWindowStack(int id);
  void SetActiveWindowStack(int id);
  void CloseAllWindowStack();
  WindowStack* NewWindowStack(const std::string& name, engine::RectTransform* parent);
  WindowStack* NewWindowStack(const std::string& name) { return NewWindowStack(name, WindowRoot.get()); }
  static WindowBase* GetDialogWindow(WindowStack* stack);

  WaitForProgressCallback<std::string> LoadGlobalUI() { return AsyncLoadUIGroup(GlobalUIGroup); }
  WaitForProgressCallback<std::string> AsyncLoadUIGroup(const std::string& groupName);
  void UnloadUIGroup(const std::string& groupName);
  void DelayDestroyWindow(WindowBase* window, float delay);

  WindowStack* ActiveWindowStack() const { return mActiveWindowStack.get(); }
  WindowStack* TopWindowStack() const { return mTopWindowStack.get(); }
  WindowStack* BottomWindowStack() const { return mBottomWindowStack.get(); }

  void Update() override;

 private:
  // Does nothing, but is bound and attached to the stacks like the other handler.
  void OnPrimitiveWindowClose(WindowStack*) {}
  void OnCreateWindow(engine::GameObject* window, WindowStack* stack) { CreateWindowEvent.Invoke(window, stack); }
  engine::Task DelayDestroy(engine::Ref<WindowBase> window, float delay);

  // Holds the stacks made by CreateWindowStack by id; the top and bottom stacks are never entered,
  // so DestroyWindowStack ignores their ids.
  std::map<int, engine::Ref<WindowStack>> mWindowStackDict;
  engine::Callback<void(WindowStack*)> mOnPrimitiveWindowCloseHandler;
  engine::Callback<void(engine::GameObject*, WindowStack*)> mOnCreateWindowHandler;
  // The next id to hand out; it only grows, so an id is not used again after its stack is
  // destroyed.
  int mWindowStackCount = 2;
  engine::Ref<WindowStack> mActiveWindowStack;
  engine::Ref<WindowStack> mTopWindowStack;
  engine::Ref<WindowStack> mBottomWindowStack;
};

}  // namespace vh
