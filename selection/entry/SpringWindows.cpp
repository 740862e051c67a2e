/*
 * Runs the festival window and the festival tip. The window pairs the children of ItemRoot by
 * position with SceneIDs, Icons and Titles, lets each tile read its counts from the player's
 * record, and adds them up for the total line. A tapped tile goes through the download check to
 * the scene switch, with mStarting blocking further taps meanwhile. The tip button and the tip
 * window both rely on FestivalPageUrl: the button hides without an address, and the window opens
 * it.
 */
#include "selection/entry/SpringWindows.h"

#include "core/config/ConfigManager.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/ui/SpriteFromAsset.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/servicewindows/BackendDownloadResWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

std::string FestivalPageUrl() {
  ConfigManager* config = ConfigManager::GetSingleton();
  const std::string url = config ? config->GetPlatformString(kSpringTipsUrlKey, "") : std::string();
  // An unset address returns before the warning, so only one that is set but refused gets logged.
  if (url.empty()) return url;
  if (url.starts_with("https://") || url.starts_with("http://")) return url;
  // Anything else could start another application with whatever the address holds.
  engine::Debug::LogWarning("SpringTipsUrl is not a web address: " + url);
  return {};
}

void Spring2021Item::Initial(int sceneId, std::shared_ptr<const engine::Sprite> icon, const std::string& title) {
  SceneManager* scenes = SceneManager::GetSingleton();
  // Must be set before Refresh, which counts through it. An unknown scene id leaves it null and
  // the tile reads "0 / 0".
  SceneInfo = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  // Without an icon the tile keeps the sprite it already has.
  if (Icon && icon) Icon->SetSprite(std::move(icon));
  if (Title) Title->SetText(title);
  Refresh();
}

void Spring2021Item::Refresh() {
  if (Count) Count->SetText(std::to_string(GetCount()) + " / " + std::to_string(GetTotal()));
}

int Spring2021Item::GetCount() const {
  PlayerData* record = CurrentRecord();
  const SceneData* data = record && SceneInfo ? record->GetScene(SceneInfo->SceneName()) : nullptr;
  return data ? data->GetFoundKeyCount() : 0;
}

int Spring2021Item::GetTotal() const {
  if (!SceneInfo) return 0;
  PlayerData* record = CurrentRecord();
  const SceneData* data = record ? record->GetScene(SceneInfo->SceneName()) : nullptr;
  // A scene the player has no record for still needs its total, so it is computed against an empty
  // record.
  const SceneData empty;
  return SceneInfo->GetTotalStar(data ? *data : empty);
}

bool Spring2021SceneWindow::OnCreated(const WindowParams&) {
  int found = 0;
  int total = 0;
  engine::GameObject* root = ItemRoot.get();
  const std::size_t tiles = root ? root->children().size() : 0;
  // The index counts every child, tile or not: if child 1 has no Spring2021Item, child 2 still
  // takes SceneIDs[2].
  for (std::size_t k = 0; k < tiles; ++k) {
    auto* item = root->children()[k]->GetComponent<Spring2021Item>();
    if (!item) continue;
    // A surplus tile gets no tap handler and adds nothing to the totals.
    if (k >= SceneIDs.size()) {
      engine::Debug::LogError("Festival tile without a scene id: " + std::to_string(k));
      continue;
    }
    // Icons and Titles may be shorter than SceneIDs; a tile past their end gets no new icon and an
    // empty title.
    std::shared_ptr<const engine::Sprite> icon =
        k < Icons.size() && Icons[k] ? engine::MakeSprite(*Icons[k].asset, Icons[k].group) : nullptr;
    item->Initial(SceneIDs[k], std::move(icon), k < Titles.size() ? Titles[k] : std::string());
    engine::Ref<Spring2021SceneWindow> self(this);
    const int sceneId = SceneIDs[k];
    DynamicEventGameObject::Get(item->gameObject())->Click.Add([self, sceneId](engine::PointerEventData&) {
      if (Spring2021SceneWindow* window = self.get()) window->Spring2021SceneWindow_Click(sceneId);
    });
    // Tiles at 3 / 5 and 2 / 8 give a festival total of 5 and 13.
    found += item->GetCount();
    total += item->GetTotal();
  }
  if (TotalCount) {
    TotalCount->SetTextId(kFestivalTotalTextId);
    TotalCount->SetParams({std::to_string(found), std::to_string(total)});
  }
  return true;
}

void Spring2021SceneWindow::Spring2021SceneWindow_Click(int sceneId) {
  if (mStarting) return;
  // Set before the check starts, so that a callback which runs at once can clear it without being
  // overwritten here.
  mStarting = true;
  engine::Ref<Spring2021SceneWindow> self(this);
  BackendDownloadResWindow::CheckScene(sceneId, Action([self, sceneId] {
                                         Spring2021SceneWindow* window = self.get();
                                         LoadingManager* loading = LoadingManager::GetSingleton();
                                         if (!window) return;
                                         // The window goes away only when the switch was accepted;
                                         // a refused one clears the flag so that a tile can be
                                         // tapped again.
                                         if (loading && loading->SwitchToScene(sceneId)) engine::Destroy(window->gameObject());
                                         else window->mStarting = false;
                                       }));
}

void SpringTipsButton::Start() {
  // Decided once at start; a hidden button gets no tap handler.
  if (FestivalPageUrl().empty()) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  DynamicEventGameObject::Get(gameObject())
      ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SpringTipsButton::SpringTipsButton_Click));
}

void SpringTipsButton::SpringTipsButton_Click(engine::PointerEventData&) {
  WindowManager* windows = WindowManager::GetSingleton();
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr) stack->CreateWindow(kWindowName, kUIGroup, {});
}

bool SpringTipsWindow::OnCreated(const WindowParams&) {
  if (UpdateButton)
    DynamicEventGameObject::Get(UpdateButton.get())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SpringTipsWindow::UpdateButton_Click));
  return true;
}

void SpringTipsWindow::UpdateButton_Click(engine::PointerEventData&) {
  // Reads the configuration again at the tap. The window closes even when there is no address to
  // open.
  const std::string url = FestivalPageUrl();
  if (!url.empty()) engine::Application::OpenURL(url);
  engine::Destroy(gameObject());
}

}  // namespace vh
