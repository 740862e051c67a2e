#pragma once
// The info panel under the carousel: title, lock, moon progress, the master separator's goals or
// the master level bar. Changes asked for while it fades collapse into the last one.
#include <memory>
#include <optional>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "selection/widgets/SceneWindowMasterIconCollection.h"
#include "ui/effects/TweenFloatValue.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class SceneInfo;

class SceneSelectorSceneInfo : public engine::Component {
 public:
  engine::Ref<LanguageTextBox> TitleName;
  engine::Ref<engine::GameObject> LockImage;
  engine::Ref<engine::GameObject> Circle2Image;
  engine::Ref<LanguageTextBox> Progress;
  engine::Ref<engine::Slider> ProgressBar;
  engine::Ref<engine::GameObject> PlayUnlockImage;
  engine::Ref<engine::GameObject> Separator;
  engine::Ref<engine::Text> SeparatorMoonCountText;
  engine::Ref<engine::Text> SeparatorAchievementText;
  engine::Ref<SceneWindowMasterIconCollection> MasterIcons;
  TweenFloatValue FadeOut{1.0f, 0.0f, 0.2f};
  TweenFloatValue FadeIn{0.0f, 1.0f, 0.2f};
  engine::Ref<engine::TweenAlpha> TweenAlpha;

  void Start() override;
  // Queues a faded change; a later one replaces a change not yet taken.
  void ShowSceneInfo(std::shared_ptr<const SceneInfo> info, bool playUnlock);
  // Shows at once.
  void SetSceneInfo(const std::shared_ptr<const SceneInfo>& info, bool unlock);
  static bool SceneIsLock(const SceneInfo& info);
  const std::shared_ptr<const SceneInfo>& Shown() const { return mShown; }

 private:
  engine::Task FadeLoop();
  // Applies the settings to the panel's tween, plays it, answers the seconds it takes.
  float Play(const TweenFloatValue& fade);

  std::shared_ptr<const SceneInfo> mNextSceneInfo;
  bool mNextPlayUnlock = false;
  std::shared_ptr<const SceneInfo> mShown;
};

}  // namespace vh
