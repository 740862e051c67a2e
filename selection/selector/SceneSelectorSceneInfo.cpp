/*
 * Feeds the info panel through a single waiting slot. ShowSceneInfo fills the slot, and the
 * coroutine begun in Start empties it, fades the panel out, writes the new content and fades it in
 * again, so the content changes between the two fades. SetSceneInfo does the writing and can also
 * be called directly; it then neither fades nor touches a waiting request.
 */
#include "selection/selector/SceneSelectorSceneInfo.h"

#include <string>

#include "core/config/GameSetting.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "selection/selector/SceneSelectorItem.h"

namespace vh {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

bool SceneSelectorSceneInfo::SceneIsLock(const SceneInfo& info) { return SceneIsLocked(info); }

void SceneSelectorSceneInfo::Start() { engine::StartCoroutine(this, FadeLoop()); }

void SceneSelectorSceneInfo::ShowSceneInfo(std::shared_ptr<const SceneInfo> info, bool playUnlock) {
  // A null row overwrites a waiting request too, and FadeLoop takes null for "nothing to do", so
  // passing null withdraws the request.
  mNextSceneInfo = std::move(info);
  mNextPlayUnlock = playUnlock;
}

float SceneSelectorSceneInfo::Play(const TweenFloatValue& fade) {
  engine::TweenAlpha* tween = TweenAlpha.get();
  // Without a tween the answer is 0, so FadeLoop still swaps the content, only without a fade
  // time.
  if (!tween) return 0.0f;
  fade.Apply(*tween);
  tween->ResetToBeginning();
  tween->PlayForward();
  return fade.Length();
}

engine::Task SceneSelectorSceneInfo::FadeLoop() {
  while (true) {
    if (!mNextSceneInfo) {
      co_await engine::NextFrame{};
      continue;
    }
    // The slot is emptied before the first wait, so a request made during the fades survives for
    // the next round. If B and then C arrive while A fades, the panel shows A and then C.
    std::shared_ptr<const SceneInfo> info = std::move(mNextSceneInfo);
    const bool unlock = mNextPlayUnlock;
    mNextSceneInfo = nullptr;
    const float fadeOut = Play(FadeOut);
    co_await engine::WaitForSecondsRealtime(fadeOut);
    SetShown(PlayUnlockImage.get(), unlock);
    SetSceneInfo(info, unlock);
    const float fadeIn = Play(FadeIn);
    co_await engine::WaitForSecondsRealtime(fadeIn);
  }
}

void SceneSelectorSceneInfo::SetSceneInfo(const std::shared_ptr<const SceneInfo>& info, bool unlock) {
  if (!info) return;
  mShown = info;
  using Type = SceneInfo::SceneType;
  using Family = SceneInfo::ProtoType;
  if (TitleName) TitleName->SetTextId(info->Name);
  SetShown(LockImage.get(), SceneIsLock(*info));
  SetShown(PlayUnlockImage.get(), unlock);
  SetShown(Circle2Image.get(), info->Type == Type::MasterSeparator || info->IsMaster());

  const Family family = SceneManager::GetSceneType(info.get());
  const bool progress = family == Family::PT_Normal || family == Family::PT_Speaial ||
                        family == Family::PT_SpecialEndless || family == Family::PT_Text;
  SceneManager* scenes = SceneManager::GetSingleton();
  if (ProgressBar) ProgressBar->gameObject()->SetActive(progress);
  if (progress && scenes) {
    const int percent = scenes->GetTotalSceneMoonProgress(*info);
    if (ProgressBar) ProgressBar->SetValue(static_cast<float>(percent) / 100.0f);
    if (Progress) {
      // Only the first parameter is replaced and the others are kept. A percent of 45 sets the bar
      // to 0.45 and the text to " 45%".
      std::vector<std::string> params = Progress->Params();
      if (params.empty()) params.emplace_back();
      params[0] = " " + std::to_string(percent) + "%";
      Progress->SetParams(std::move(params));
    }
  }

  PlayerData* record = CurrentRecord();
  // Without a player record the masters count as closed, so a master level then shows the
  // separator's goals and hides its icons.
  const bool mastersOpen = record && record->OpenMaster();
  if (info->Type == Type::MasterSeparator || (info->IsMaster() && !mastersOpen)) {
    SetShown(Separator.get(), true);
    const GameSetting* setting = GameSetting::GetSingleton();
    if (SeparatorMoonCountText) SeparatorMoonCountText->SetText(std::to_string(setting ? setting->SecondModeMoon() : 0));
    if (SeparatorAchievementText)
      SeparatorAchievementText->SetText(std::to_string(setting ? setting->SecondModeAchievement() : 0));
    if (MasterIcons) MasterIcons->gameObject()->SetActive(false);
    return;
  }
  SetShown(Separator.get(), false);
  if (!MasterIcons) return;
  MasterIcons->gameObject()->SetActive(info->IsMaster());
  if (info->IsMaster() && record)
    if (SceneData* data = record->GetOrNewScene(info->SceneName())) MasterIcons->SetPoint(data->masterPoint);
}

}  // namespace vh
