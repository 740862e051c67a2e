#pragma once
// Shown when a scene could not be loaded: the first tap (or the back key) drops the scene's
// downloaded bundle, queues it to be fetched next, and after a second goes back to the scene
// selector. Later taps do nothing.
#include <memory>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneInfo;

class SceneFailedLoadWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "SceneFailedLoadWindow";
  static constexpr const char* kUIGroup = "scenespritelist";
  static constexpr float kSwitchDelay = 1.0f;

  engine::Ref<engine::GameObject> Background;

  // Opens the window on the active stack with [row] or [none]; null when it did not open.
  static engine::GameObject* Open(const std::shared_ptr<const SceneInfo>& info);

  // Positions: 0 std::shared_ptr<const SceneInfo>, or empty.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Refetch(); }

 private:
  void OnBackgroundClick(engine::PointerEventData&) { Refetch(); }
  void Refetch();
  engine::Task BackToSelector();

  std::shared_ptr<const SceneInfo> mSceneInfo;
  bool mClicked = false;
};

}  // namespace vh
