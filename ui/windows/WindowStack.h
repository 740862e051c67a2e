#pragma once
// One stack of windows, bottom first: opens windows from templates or adopts existing objects,
// hides the windows under the topmost full-screen one, and closes a window when its object is
// destroyed, giving back its bundle references and showing the window below.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowParams.h"

namespace vh {

inline constexpr const char* kWindowNotExistLog = "WindowName is not exist: ";
inline constexpr const char* kNoWindowBaseLog = "There is not WindowBase on Window.";
inline constexpr const char* kWindowObjectNullLog = "Window GameObject is null.";
inline constexpr const char* kWindowParamsRefusedLog = "Window refused its parameters: ";

// "ui_" + the UI group in lower case.
std::string UIGroupBundleName(const std::string& uiGroup);

class WindowStack : public engine::Component {
 public:
  struct WindowInfo {
    engine::Ref<WindowBase> mWindowInstantiate;
    std::string mWindowName;
    bool mIsOutBuild = false;
  };

  engine::Delegate<void(WindowStack*)> PrimitiveWindowCloseEvent;
  engine::Delegate<void(engine::GameObject*, WindowStack*)> CreateWindowEvent;
  engine::Delegate<void(engine::GameObject*, WindowStack*)> WindowCloseEvent;
  engine::Delegate<void(WindowStack*)> ReleaseWindowStackEvent;

  void Initial(int id);
  // The window's object, or null (logged) when it did not open; a failed opening gives back
  // the references it took and leaves nothing behind.
  engine::GameObject* CreateWindow(const std::string& windowName, const std::string& groupName,
                                   const WindowParams& paramsList);
  engine::GameObject* CreateWindow(const std::string& windowName, const std::string& groupName,
                                   const std::vector<std::string>& subGroupName, const WindowParams& paramsList);
  // Adopts an existing object as an out-build window.
  engine::GameObject* CreateWindow(engine::GameObject* window, const WindowParams& paramsList);
  void DestroyWindow(engine::GameObject* window);
  void OnDestroyWindow(engine::GameObject* window);
  void AdjustWindowAppearance();
  void Show(bool show);
  void Release();

  int Id() const { return mId; }
  const std::vector<WindowInfo>& Stack() const { return mStack; }
  bool shown() const { return mShow; }

 private:
  engine::GameObject* Open(const std::string& windowName, const std::string& bundleGroup, const WindowParams& paramsList);
  std::vector<WindowInfo>::iterator Find(const engine::GameObject* window);
  // Takes a window that refused to open back off the stack.
  void TakeBack(WindowBase* window);
  void TellCoveredWindow();

  std::vector<WindowInfo> mStack;
  WindowBase::OnDestroyWindowHandler mDestroyWindowHandler;
  bool mDestroyStack = false;
  bool mShow = true;
  int mId = 0;
};

}  // namespace vh
