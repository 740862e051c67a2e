#pragma once
// The toast of reached achievements: one icon each, which fades after ShowTime; the window goes
// at the first one-second check that finds no icon left and then tells the listener.
#include <string>

#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Image.h"
#include "selection/achievement/AchievementTemplate.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AchievementShowWindow : public WindowBase {
 public:
  static constexpr const char* kItemTemplate = "AchievementShowItem";

  float ShowTime = 2.0f;
  engine::Ref<engine::GameObject> Grid;

  // Position 0: the finished callback.
  bool OnCreated(const WindowParams& param) override;
  void AddAchievement(const AchievementTemplate& achievement);

 private:
  engine::Task CheckEmpty();

  Action mFinishedFunc;
};

class AchievementShowItem : public engine::Component {
 public:
  engine::AssetRef<engine::AudioClipAsset> SoundClip;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::TweenAlpha> TweenAlpha;

  void SetAchievement(const std::string& iconName, const std::string& groupName, float seconds,
                      const std::shared_ptr<vh::SoundHelper>& sound);

 private:
  engine::Task Fade(float seconds);
};

}  // namespace vh
