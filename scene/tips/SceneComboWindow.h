#pragma once
// The endless run's combo display: every find starts a shrinking time bar and counts the
// combo up; a find while the bar runs sets the run's next bonus to the combo seconds, the bar
// running out or a wrong tap in an endless slot ends the combo.
#include <any>

#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/root/Scene.h"
#include "scene/tips/ISceneEndlessTimeLogic.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class SceneComboWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "SceneComboWindow";
  static constexpr const char* kUIGroup = "scenespritelist";

  engine::Ref<engine::TweenScale> Ts;
  engine::Ref<engine::TweenPosition> Tp;
  engine::Ref<engine::CanvasGroup> Cg;
  engine::Ref<engine::Text> ComboCount;
  engine::Ref<engine::Slider> TimeSlider;
  float Speed = 0.1f;
  engine::Ref<ISceneEndlessTimeLogic> EndlessLogic;

  // Positions: 0 Scene*, 1 ISceneEndlessTimeLogic*.
  bool OnCreated(const WindowParams& param) override;

  int Count() const { return mCount; }
  bool ComboRunning() const { return mShowCombo.IsRunning(); }

 private:
  void OnActorFound(const std::any& data);
  void OnSceneClick(const std::any& data);
  engine::Task ShowCombo();
  void ShowTime();
  void EndTime();
  void SetBonus(int seconds);

  engine::Ref<Scene> mSceneRoot;
  int mCount = 0;
  engine::TaskHandle mShowCombo;
};

}  // namespace vh
