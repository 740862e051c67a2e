#pragma once
// Tells the player what opens the master scenes: the achievement points and the moons of all
// colours against the two settings.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "selection/entry/EntryWindow.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class MasterTipWindow : public EntryWindow {
 public:
  static constexpr const char* kWindowName = "MasterTipWindow";
  static constexpr const char* kUIGroup = "mastertip";

  engine::Ref<engine::TweenPosition> TitleTextTP;
  engine::Ref<LanguageTextBox> TitleText;
  engine::Ref<LanguageTextBox> AchievementText;
  engine::Ref<LanguageTextBox> StarText;
  engine::Ref<engine::GameObject> LockImage;

  // Positions: 0 int scene id, 1 Action onBack.
  bool OnCreated(const WindowParams& param) override;

 protected:
  float PlayCloseFade() override;
  void EnterScene(const SceneInfoPtr&) override {}
};

// A one-time notice that the next levels are open; it has no logic of its own.
class UnLockNextLevelWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "UnLockNextLevelWindow";
  static constexpr const char* kUIGroup = "SceneSelector";

  void DestroyMyself();
};

}  // namespace vh
