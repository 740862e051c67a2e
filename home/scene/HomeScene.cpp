/*
 * Runs a home scene: it ties the blocks under BlockNode to the player's saved records, shows and
 * hides them, and builds furniture sprites from the item table. Initial must come first, since it
 * fills the block list that Refresh and Release walk through. A change reported by one block
 * refreshes all of them. Bubbles and dialogs are not kept here but passed to the page that
 * HomeManager holds, and are dropped when there is none.
 */
#include "home/scene/HomeScene.h"

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeScenePoint.h"
#include "home/scene/HomeWindow.h"
#include "home/tips/HomeTipsWindow.h"
#include "platform/data/JsonData.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/views/MapScrollView.h"

namespace vh {
namespace {

// Looks up the row by the item id as text, then takes the sprite name from the given column. A
// missing table, row or column, or a name that is not text, gives null.
std::shared_ptr<const engine::Sprite> SpriteOfColumn(std::uint32_t itemId, const char* column, const std::string& groupName) {
  const engine::JsonData* table = HomeScene::ItemTable();
  const engine::JsonData* row = table ? table->Find(std::to_string(itemId)) : nullptr;
  const engine::JsonData* name = row ? row->Find(column) : nullptr;
  if (!name || !name->IsString()) return nullptr;
  return HomeScene::CreateSprite(name->GetString(), groupName);
}

}  // namespace

const engine::JsonData* HomeScene::ItemTable() {
  static engine::Ref<TableManager> owner;
  static const engine::JsonData* sheet = nullptr;
  TableManager* tables = TableManager::GetSingleton();
  // The sheet belongs to one TableManager, so the cached pointer is dropped when that instance
  // changes. A failed lookup is not kept either: a null sheet is asked for again on the next call.
  if (!sheet || owner.get() != tables) {
    owner = tables;
    sheet = tables ? tables->GetSheet(kHomeTable, kHomeItemSheet) : nullptr;
  }
  return sheet;
}

std::shared_ptr<const engine::Sprite> HomeScene::CreateSceneSprite(std::uint32_t itemId, const std::string& groupName) {
  return SpriteOfColumn(itemId, "SceneRes", groupName);
}

std::shared_ptr<const engine::Sprite> HomeScene::CreateIconSprite(std::uint32_t itemId) {
  return SpriteOfColumn(itemId, "IconRes", IconGroupName);
}

std::shared_ptr<const engine::Sprite> HomeScene::CreateSprite(const std::string& spriteName, const std::string& groupName) {
  // An empty name means no picture and never reaches the sprite loader.
  return spriteName.empty() ? nullptr : UIUtility::CreateSpriteByRawGroup(spriteName, groupName);
}

void HomeScene::Initial(const std::string& groupName) {
  mGroupName = groupName;
  BindMapView();
  BindBackground();
  // Cleared before the node is checked, so a scene without BlockNode does not keep blocks from an
  // earlier call.
  mBlockList.clear();
  engine::GameObject* node = BlockNode.get();
  if (!node) return;
  PlayerData* record = CurrentRecord();
  engine::Ref<HomeScene> self(this);
  for (const auto& child : node->children()) {
    auto* block = child->GetComponent<HomeBlock>();
    if (!block) continue;
    const std::string name = child->name();
    // Stays null for a block without a saved record, and also when there is no player record at
    // all.
    HomeBlockData* data = nullptr;
    if (record) {
      auto found = record->homeBlockMap.find(name);
      if (found != record->homeBlockMap.end()) {
        // A record for a block whose level is still too low is deleted, and the block starts
        // without data. Otherwise it gets a pointer to the map entry itself, not a copy, so that
        // entry must stay in the map while the block uses it.
        if (block->LevelTooLow()) record->RemoveBlockData(name);
        else data = &found->second;
      }
    }
    block->Initial(data, mGroupName, [self] {
      if (self) self->Refresh();
    });
    mBlockList.emplace_back(block);
  }
}

void HomeScene::BindMapView() {
  auto* map = GetComponent<MapScrollView>();
  if (!map) return;
  engine::Ref<HomeScene> self(this);
  // Zooming the map, like a tap on the scene below, ends the current bubbles at once.
  map->Scale.Add([self] {
    if (self) self->BubbleEndNow();
  });
  // Bubbles are updated after the map's own late update, so they work with the position it has
  // reached in this frame.
  map->LateUpdateFinished.Add([] {
    HomeManager* manager = HomeManager::GetSingleton();
    if (vh::HomeWindow* page = manager ? manager->HomeWindow() : nullptr) page->UpdateActiveBubbleList();
  });
  DynamicEventGameObject::Get(gameObject())->Click.Add([self](engine::PointerEventData&) {
    if (self) self->BubbleEndNow();
  });
}

void HomeScene::BindBackground() {
  engine::GameObject* area = BackgroundClickArea.get();
  if (!area) return;
  // The tip opens where the press began, not where the finger was lifted.
  DynamicEventGameObject::Get(area)->Click.Add(
      [](engine::PointerEventData& data) { HomeTipsWindow::Show(HomeScenePoint(data.pressPosition)); });
}

void HomeScene::Refresh() {
  // By index: a refresh may unlock blocks, which refreshes again.
  for (std::size_t i = 0; i < mBlockList.size(); ++i)
    if (HomeBlock* block = mBlockList[i].get()) block->HomeShow();
}

void HomeScene::HomeShow() {
  gameObject()->SetActive(true);
  Refresh();
  // Counted after the refresh, because that may unlock blocks.
  if (HomeManager* manager = HomeManager::GetSingleton()) manager->CalcCurrSceneItemNum();
}

void HomeScene::HomeHide() { gameObject()->SetActive(false); }

void HomeScene::Release() {
  for (const engine::Ref<HomeBlock>& block : mBlockList)
    if (block) block->Release();
}

void HomeScene::BubbleEndNow() {
  HomeManager* manager = HomeManager::GetSingleton();
  if (vh::HomeWindow* page = manager ? manager->HomeWindow() : nullptr) page->SceneBubbleEndNow();
}

BubbleDialog* HomeScene::ShowSceneDialog(const std::string& text, engine::Color color, engine::RectTransform* anchor,
                                         float duration, ISceneUI::BubbleFinishFunc finishFunc) {
  // A duration of 0 asks for the default time from the settings; without settings it stays 0.
  if (duration == 0.0f)
    if (const GameSetting* settings = GameSetting::GetSingleton()) duration = settings->ShowActorTextTime();
  HomeManager* manager = HomeManager::GetSingleton();
  vh::HomeWindow* page = manager ? manager->HomeWindow() : nullptr;
  // Without a page there is no dialog: the result is null and finishFunc is not called.
  return page ? page->ShowSceneDialog(text, color, duration, anchor, std::move(finishFunc)) : nullptr;
}

}  // namespace vh
