#pragma once
// A floating home window that sits on a world object of the home scene, moved there every frame.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class HomeFollowWindow : public WindowBase {
 public:
  static constexpr const char* kUIGroup = "home";

  void Update() override { FollowNow(); }

 protected:
  void SetFollowTarget(engine::GameObject* target) {
    mFollowTarget = target;
    FollowNow();
  }
  void FollowNow();

 private:
  engine::Ref<engine::GameObject> mFollowTarget;
};

// Opens a home window on the bottom stack; null (logged) when none opened.
engine::GameObject* OpenOnBottomStack(const char* windowName, const WindowParams& param);
// The same on the active stack.
engine::GameObject* OpenOnActiveStack(const char* windowName, const WindowParams& param);

}  // namespace vh
