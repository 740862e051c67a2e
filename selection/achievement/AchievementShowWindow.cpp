/*
 * Runs the toast with two kinds of coroutine that share nothing but the Grid. Each icon waits,
 * fades and destroys itself, while the window counts the Grid's children once a second and closes
 * when none is left.
 */
#include "selection/achievement/AchievementShowWindow.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

bool AchievementShowWindow::OnCreated(const WindowParams& param) {
  mFinishedFunc = ParamCallbackAt<Action>(param, 0);
  engine::StartCoroutine(this, CheckEmpty());
  return true;
}

engine::Task AchievementShowWindow::CheckEmpty() {
  while (true) {
    // The wait has to come before the test: the first icon is added only after the window is
    // created, so an immediate test would find an empty Grid and close at once.
    co_await engine::WaitForSeconds{1.0f};
    if (!Grid || Grid->transform()->childCount() == 0) break;
  }
  engine::Destroy(gameObject());
  // Lets the listener drop its reference, so the next achievement opens a new window.
  if (mFinishedFunc) mFinishedFunc();
}

void AchievementShowWindow::AddAchievement(const AchievementTemplate& achievement) {
  engine::GameObject* made = CreateUI(kItemTemplate, Grid.get());
  if (auto* item = made ? made->GetComponent<AchievementShowItem>() : nullptr)
    item->SetAchievement(achievement.Icon, GroupName(), ShowTime, SoundHelper);
}

void AchievementShowItem::SetAchievement(const std::string& iconName, const std::string& groupName, float seconds,
                                         const std::shared_ptr<vh::SoundHelper>& sound) {
  if (Icon) Icon->SetSprite(UIUtility::CreateSpriteByRawGroup(iconName, groupName));
  if (sound && SoundClip) sound->Play(AudioClipFromAsset(*SoundClip.asset));
  engine::StartCoroutine(this, Fade(seconds));
}

engine::Task AchievementShowItem::Fade(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  float fade = 0.0f;
  if (engine::TweenAlpha* tween = TweenAlpha.get()) {
    tween->ResetToBeginning();
    tween->PlayReverse();
    fade = tween->duration;
  }
  // With a show time of 2 seconds and a tween of 0.5, the icon goes after about 2.5. Without a
  // tween the fade is 0.
  co_await engine::WaitForSecondsRealtime(fade);
  engine::Destroy(gameObject());
}

}  // namespace vh
