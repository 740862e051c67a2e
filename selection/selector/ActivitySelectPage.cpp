#include "selection/selector/ActivitySelectPage.h"

#include <charconv>

#include "platform/log/Debug.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Image.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"
#include "selection/selector/ActivityLayout.h"
#include "selection/selector/EntryDispatch.h"
#include "ui/activity/CountDownTimeWeek.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

void ActivitySelectPage::Initial(WindowBase* winbase, int) {
  mWindowBase = winbase;
  mBound = 0;
  const std::vector<std::string>& ids = ActivityLayout::SceneIds();
  UIUtility::SetBgFullScreen(BgSprite.get());
  if (ids.empty()) {
    engine::Debug::Log(ActivityLayout::kMissingLog);
    return;
  }
  engine::GameObject* node = ActivityNode.get();
  const std::size_t tiles = node ? node->children().size() : 0;
  // A row and the tiles of unequal count bind only the pairs.
  if (ids.size() != tiles)
    engine::Debug::LogWarning("ActivityLayout lists " + std::to_string(ids.size()) + " scenes for " + std::to_string(tiles) +
                              " tiles");
  for (std::size_t k = 0; k < std::min(ids.size(), tiles); ++k) {
    int id = 0;
    const std::string& text = ids[k];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
      engine::Debug::LogError("ActivityLayout scene id is not a number: " + text);
      continue;
    }
    engine::GameObject* tile = node->children()[k].get();
    engine::Ref<ActivitySelectPage> self(this);
    DynamicEventGameObject::Get(tile)->Click.Add([self, id](engine::PointerEventData&) {
      if (ActivitySelectPage* page = self.get()) page->ShowSceneWindow(id);
    });
    if (auto* item = tile->GetComponent<SceneActivityItem>()) item->Initial(text, winbase ? winbase->GroupName() : std::string());
    ++mBound;
  }
}

void ActivitySelectPage::ShowSceneWindow(int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  if (scenes && scenes->GetSceneInfo(sceneId)) {
    if (PlayerMakerCommunity) PlayerMakerCommunity->SetActive(false);
    if (Cooperation) Cooperation->SetActive(false);
  }
  vh::ShowSceneWindow(sceneId, ScrollTweenAlpha.get(), DispatchRoads::AllModes);
}

void SceneActivityItem::Initial(const std::string& sceneId, const std::string& groupName) {
  GroupName = groupName;
  std::from_chars(sceneId.data(), sceneId.data() + sceneId.size(), SceneId);
  SceneManager* scenes = SceneManager::GetSingleton();
  auto info = scenes ? scenes->GetSceneInfo(SceneId) : nullptr;
  if (!info) return;
  const bool tower = SceneManager::GetSceneType(info.get()) == SceneInfo::ProtoType::PT_ClampingTower;
  if (auto* countdown = gameObject()->GetComponentInChildren<CountDownTimeWeek>()) countdown->ShowCountdownTimeBySheet(SceneId, tower);
  if (engine::GameObject* title = Title.get())
    if (auto* text = title->GetComponent<LanguageTextBox>()) text->SetTextId(info->Name);
  if (engine::GameObject* icon = IconImage.get())
    if (auto* image = icon->GetComponent<engine::Image>())
      if (auto sprite = UIUtility::CreateSpriteByRawGroup(info->Icon, GroupName)) image->SetSprite(sprite);
}

}  // namespace vh
