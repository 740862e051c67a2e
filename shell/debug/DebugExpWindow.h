#pragma once
// The experience panel: the experience line, the level and the bar, buttons that add 10, 100,
// 500 or 1000 experience, and one that unlocks every scene.
#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class DebugExpWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "DebugExpWindow";
  static constexpr const char* kUIGroup = "profile";

  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Slider> ExpSlider;
  // The controls the window resource binds to the operations below.
  engine::Ref<DynamicEventGameObject> Add10, Add100, Add500, Add1000, UnlockAll;

  bool OnCreated(const WindowParams& param) override;
  void On10Click() { AddExp(10); }
  void On100Click() { AddExp(100); }
  void On500Click() { AddExp(500); }
  void On1000Click() { AddExp(1000); }
  void OnUnlockAll();

 private:
  void AddExp(std::uint32_t amount);
  void Show();
};

}  // namespace vh
