/*
 * Draws a carousel tile's icon and tints it by the scene's lock state, read from the current
 * player's record. Initial sets the tile up, RefreshLock redraws the tint, and PlayUnlock animates
 * it from grey to white.
 */
#include "selection/selector/SceneSelectorItem.h"

#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

constexpr engine::Color kLockedGrey{0.45f, 0.45f, 0.45f, 1.0f};

}  // namespace

bool SceneIsLocked(const SceneInfo& info) {
  PlayerData* record = CurrentRecord();
  // Without a player record every scene counts as locked.
  if (!record) return true;
  const PlayerData::SceneLockType lock = record->SceneIsLock(info.SceneName());
  return lock != PlayerData::SceneLockType::Unlock && lock != PlayerData::SceneLockType::AdLock;
}

void SceneSelectorItem::Initial(std::shared_ptr<const vh::SceneInfo> sceneInfo, const std::string& groupName) {
  SceneInfo = std::move(sceneInfo);
  GroupName = groupName;
  // Needs SceneInfo set first, since a tile without one is drawn locked.
  RefreshLock();
  if (IconImage && SceneInfo && !SceneInfo->Icon.empty())
    if (auto sprite = UIUtility::CreateSpriteByRawGroup(SceneInfo->Icon, GroupName)) IconImage->SetSprite(sprite);
}

void SceneSelectorItem::RefreshLock() { RefreshLock(!SceneInfo || SceneIsLocked(*SceneInfo)); }

void SceneSelectorItem::RefreshLock(bool isLock) {
  if (IconImage) IconImage->SetColor(isLock ? kLockedGrey : engine::Color::white());
}

float SceneSelectorItem::PlayUnlock() {
  // Without a tween the icon turns white at once and there are no seconds to wait.
  if (!IconImageTC) {
    RefreshLock(false);
    return 0.0f;
  }
  IconImageTC->from = kLockedGrey;
  IconImageTC->to = engine::Color::white();
  IconImageTC->ResetToBeginning();
  IconImageTC->PlayForward();
  return IconImageTC->duration;
}

int SceneSelectorItem::SceneId() const { return SceneInfo ? SceneInfo->SceneId : -1; }

}  // namespace vh
