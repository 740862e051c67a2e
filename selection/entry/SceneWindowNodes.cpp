/*
 * Fills the three panels of the entry window from a scene, its saved record and its lock state.
 * Each SetScene does nothing visible for a null scene, then takes an open or a locked path;
 * ShowNeedScene writes the locked message for the normal and special panels, while the master
 * panel has its own text. The normal panel also keeps the scene's name, which WatchAdEnterScene
 * needs later to book an advert unlock on the right record.
 */
#include "selection/entry/SceneWindowNodes.h"

#include <string>

#include "core/advert/AdvertisementManager.h"
#include "core/config/GameSetting.h"
#include "player/data/CurrentPlayer.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "selection/widgets/AdvertTexts.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

constexpr int kStarTextId = 1026;
constexpr int kNeedMasterLevelTextId = 1101;
constexpr int kMasterStartTextId = 1192;

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the game object that carries the component, so panels can pass their text boxes and
// icon rows directly.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}
// For a Ref to a game object this plain overload wins over the equally good template, so the
// object is switched itself.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

// An ad-locked scene counts as open here, so the normal panel shows its progress and may offer the
// advert; PreSceneLock and Error take the locked path.
bool IsOpen(PlayerData::SceneLockType lock) {
  return lock == PlayerData::SceneLockType::Unlock || lock == PlayerData::SceneLockType::AdLock;
}

}  // namespace

void ShowNeedScene(LanguageTextBox* needScenePassText, const SceneInfo& info) {
  if (!needScenePassText) return;
  if (engine::Transform* parent = needScenePassText->transform()->parent()) parent->gameObject()->SetActive(true);
  SceneManager* scenes = SceneManager::GetSingleton();
  // A negative UnlockScene is not looked up. In that case, or when the catalogue has no such
  // scene, the parameter becomes an empty string, so no earlier scene's name stays in the message.
  auto unlockScene = scenes && info.UnlockScene >= 0 ? scenes->GetSceneInfo(info.UnlockScene) : nullptr;
  needScenePassText->SetParams({unlockScene ? unlockScene->SceneNameText() : std::string()});
}

void SceneWindowNormalNode::SetScene(std::shared_ptr<const SceneInfo> info, SceneData* data,
                                     PlayerData::SceneLockType isLock) {
  mSceneInfo = info;
  // Stored ahead of the null and lock checks, so the name kept for the advert never belongs to a
  // previously shown scene.
  mSceneName = info ? info->SceneName() : std::string();
  if (!info) return;
  if (!IsOpen(isLock)) {
    SetShown(StartButton, false);
    ShowNeedScene(NeedScenePassText.get(), *info);
    return;
  }
  // Stands in for a missing record, so the total can be worked out for a scene without one.
  const SceneData empty;
  const int found = data ? data->GetFoundKeyCount() : 0;
  const int total = info->GetTotalStar(data ? *data : empty);
  SetShown(StaminaNode, true);
  SetShown(StarText, true);
  SetShown(BgProgress, true);
  // A finished scene is shown as free: 3 of 5 found shows the scene's stamina, 5 of 5 shows 0.
  if (StaminaText) StaminaText->SetText(found < total ? std::to_string(info->Stamina) : "0");
  if (StarText) {
    StarText->SetTextId(kStarTextId);
    StarText->SetParams({std::to_string(found) + "/" + std::to_string(total)});
  }
  const PlayerData* record = CurrentRecord();
  // The null tests come first because the later terms read both records. The advert replaces the
  // start button only if every term holds; an ad-locked scene without a saved record, for example,
  // gets the ordinary start button.
  const bool adUnlock = data && record && !record->infiniteAdTicket && !data->unlockByGold && data->IsNewData() &&
                        isLock == PlayerData::SceneLockType::AdLock && info->Type == SceneInfo::SceneType::Normal;
  SetShown(StartButton, !adUnlock);
  SetShown(AdButton, adUnlock);
}

void SceneWindowNormalNode::WatchAdEnterScene() {
  engine::Ref<SceneWindowNormalNode> self(this);
  // The callback may run after the panel is gone or shows another scene, so it holds its own copy
  // of the name and books the unlock before it looks at the panel.
  const std::string sceneName = mSceneName;
  const bool shown = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [self, sceneName](AdvertisementManager::ShowAdCallbackState state, const std::string&, const std::string&) {
        // Any state other than Given leaves both the record and the buttons untouched.
        if (state != AdvertisementManager::ShowAdCallbackState::Given) return;
        PlayerData* record = CurrentRecord();
        SceneData* data = record ? record->GetScene(sceneName) : nullptr;
        // A late reward for a scene unlocked meanwhile books nothing again.
        if (data && !data->unlockByGold) data->SetUnlockByGold();
        if (SceneWindowNormalNode* node = self.get()) {
          SetShown(node->AdButton, false);
          SetShown(node->StartButton, true);
        }
      });
  if (!shown) MsgBox::Show(kAdNotReadyTextId);
}

void SceneWindowSpecialNode::SetScene(std::shared_ptr<const SceneInfo> info, SceneData*, PlayerData::SceneLockType isLock) {
  if (!info) return;
  if (isLock == PlayerData::SceneLockType::Unlock) {
    if (StaminaCountText) {
      // The parent is switched on rather than the text alone, so whatever sits beside the number
      // appears with it.
      SetShown(StaminaCountText->transform()->parent() ? StaminaCountText->transform()->parent()->gameObject() : nullptr, true);
      StaminaCountText->SetText(std::to_string(info->Stamina));
    }
    return;
  }
  SetShown(StartButton, false);
  ShowNeedScene(NeedScenePassText.get(), *info);
}

void SceneWindowMasterNode::SetScene(std::shared_ptr<const SceneInfo> info, SceneData* data, PlayerData::SceneLockType isLock) {
  if (!info) return;
  SetShown(NeedScenePassText, false);
  if (isLock == PlayerData::SceneLockType::PreSceneLock) {
    SetShown(MasterIcons, false);
    SetShown(StartButton, false);
    SetShown(NeedSceneText, true);
    if (NeedSceneText) {
      const GameSetting* setting = GameSetting::GetSingleton();
      NeedSceneText->SetTextId(kNeedMasterLevelTextId);
      NeedSceneText->SetParams({std::to_string(setting ? setting->UnlockByPreMasterLevel() : 0)});
    }
  } else if (isLock == PlayerData::SceneLockType::Unlock) {
    SetShown(MasterIcons, true);
    SetShown(StartButton, true);
    SetShown(NeedSceneText, false);
    if (StartButtonText) StartButtonText->SetTextId(kMasterStartTextId);
    // A master scene without a saved record shows 0 points.
    if (MasterIcons) MasterIcons->SetPoint(data ? data->masterPoint : 0);
  }
  // Runs after the lock branches, so the stamina display follows the scene type even when locked.
  // A Normal2 scene with Stamina 5 shows "x5".
  if (info->Type == SceneInfo::SceneType::Special2) SetShown(StaminaNode, false);
  if (info->Type == SceneInfo::SceneType::Normal2) {
    SetShown(StaminaNode, true);
    if (StaminaCountText) StaminaCountText->SetText("x" + std::to_string(info->Stamina));
  }
}

}  // namespace vh
