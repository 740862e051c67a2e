/*
 * Fills the activity page and opens the scenes behind its tiles. The page's Initial binds the two
 * fixed buttons, then pairs today's scene ids with the child tiles by position and lets each
 * SceneActivityItem load its own title, icon and countdown. A tile click goes through
 * ShowSceneWindow, whereas cooperation skips that window and switches to the scene after a
 * resource check. Tower tiles get their countdown from a server request, guarded by one static
 * flag that all tiles share.
 */
#include "selection/selector/ActivitySelectPage.h"

#include <charconv>

#include "core/net/GameServer.h"
#include "core/switch/LoadingManager.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Image.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"
#include "selection/selector/ActivityLayout.h"
#include "selection/selector/EntryDispatch.h"
#include "ui/activity/CountDownTimeWeek.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/servicewindows/BackendDownloadResWindow.h"
#include "ui/screen/UIUtility.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

void ActivitySelectPage::Initial(WindowBase* winbase, int) {
  mWindowBase = winbase;
  mBound = 0;
  const std::vector<std::string>& ids = ActivityLayout::SceneIds();
  UIUtility::SetBgFullScreen(BgSprite.get());
  // Bound before the empty-list return, so the player-made and cooperation buttons work on a day
  // without activities.
  BindButtons();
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
      // Only this pair is skipped and the positions stay fixed: with ids "10,x,12" and three
      // tiles, the third tile still gets 12 and mBound ends at 2.
      continue;
    }
    engine::GameObject* tile = node->children()[k].get();
    engine::Ref<ActivitySelectPage> self(this);
    // The handler copies the id, since the loop variable is gone by the time of a click, and
    // checks the Ref in case the page is gone too.
    DynamicEventGameObject::Get(tile)->Click.Add([self, id](engine::PointerEventData&) {
      if (ActivitySelectPage* page = self.get()) page->ShowSceneWindow(id);
    });
    if (auto* item = tile->GetComponent<SceneActivityItem>()) item->Initial(text, winbase ? winbase->GroupName() : std::string());
    ++mBound;
  }
}

void ActivitySelectPage::BindButtons() {
  engine::Ref<ActivitySelectPage> self(this);
  if (engine::GameObject* button = PlayerMakerCommunity.get())
    DynamicEventGameObject::Get(button)->Click.Add(
        DynamicEventGameObject::PointerEventDataHandler::Bind(this, &ActivitySelectPage::PlayerMakerIconButton_Click));
  if (engine::GameObject* button = Cooperation.get())
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      // The scene id is read at the click, so a value set after binding still counts.
      if (ActivitySelectPage* page = self.get()) page->CooperationButton_Click(page->CooperationSceneId);
    });
}

void ActivitySelectPage::PlayerMakerIconButton_Click(engine::PointerEventData&) {
  if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToPlayerSceneWindow({}, 0);
}

void ActivitySelectPage::CooperationButton_Click(int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  auto info = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  PlayerData* record = CurrentRecord();
  if (!info || !record) {
    engine::Debug::LogError(kNoFoundSceneIdLog + std::to_string(sceneId));
    return;
  }
  // The result is dropped; the call is made for its effect on the player record, ahead of the
  // switch.
  record->GetOrNewScene(info->SceneName());
  // The action captures only the id, not the page, so it can run after the page has been
  // destroyed.
  BackendDownloadResWindow::CheckScene(sceneId, Action([sceneId] {
    if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToScene(sceneId);
  }));
}

void ActivitySelectPage::ShowSceneWindow(int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  // The two buttons are hidden only for a scene the catalogue knows. An unknown id still goes on
  // to the dispatch below, with the buttons left visible.
  if (scenes && scenes->GetSceneInfo(sceneId)) {
    if (PlayerMakerCommunity) PlayerMakerCommunity->SetActive(false);
    if (Cooperation) Cooperation->SetActive(false);
  }
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  vh::ShowSceneWindow(sceneId, ScrollTweenAlpha.get(), DispatchRoads::AllModes);
}

// Static, so it covers all tiles: while one request is out, another tower tile returns without
// asking.
bool SceneActivityItem::RefreshInfoWaitForSvr = false;

namespace {

// A time stamp of the reply as decimal text, whether the server sent it as text or as a number.
std::string StampText(const engine::JsonData& reply, std::string_view key) {
  const engine::JsonData* field = reply.Find(key);
  if (!field) return {};
  if (field->IsString()) return field->GetString();
  return field->IsInteger() ? std::to_string(field->GetLong()) : std::string();
}

// Clears the wait flag however the request ends.
struct WaitFlag {
  WaitFlag() { SceneActivityItem::RefreshInfoWaitForSvr = true; }
  ~WaitFlag() { SceneActivityItem::RefreshInfoWaitForSvr = false; }
};

}  // namespace

// Asks the server for the tower period and passes it to the countdown under this tile. Without a
// server, a reply object or a successful answer, the countdown is left untouched.
engine::Task SceneActivityItem::RefreshTowerPeriod() {
  GameServer* server = GameServer::GetSingleton();
  if (RefreshInfoWaitForSvr || !server) co_return;
  // Created only after the flag has been tested. Were it built first, a second call would find its
  // own flag set, and its early return would clear the flag of the request still running.
  WaitFlag waiting;
  GameSvrCallbackPtr reply = server->GetRankRefreshInfo();
  if (!reply) co_return;
  co_await reply;
  if (!reply->Success()) {
    engine::Debug::LogWarning("tower tile: no rank period from the server (" + reply->NetError() + reply->ErrorId() + ")");
    co_return;
  }
  const engine::JsonData& msg = reply->Msg();
  // A stamp missing from the reply is passed on as an empty text.
  if (auto* countdown = gameObject()->GetComponentInChildren<CountDownTimeWeek>())
    countdown->ShowCountdownTimeBySrv(StampText(msg, "svrTime"), StampText(msg, "TowerBeginTime"), StampText(msg, "TowerEndTime"));
}

// Loads the tile from its scene's catalogue entry. GroupName and SceneId are stored first, so they
// are set even when the scene is unknown and the rest of the tile stays as it is.
void SceneActivityItem::Initial(const std::string& sceneId, const std::string& groupName) {
  GroupName = groupName;
  std::from_chars(sceneId.data(), sceneId.data() + sceneId.size(), SceneId);
  SceneManager* scenes = SceneManager::GetSingleton();
  auto info = scenes ? scenes->GetSceneInfo(SceneId) : nullptr;
  if (!info) return;
  // The tower's period comes from the server and arrives later through the coroutine; other scenes
  // read theirs from the sheet at once, if the tile has a countdown.
  if (SceneManager::GetSceneType(info.get()) == SceneInfo::ProtoType::PT_ClampingTower)
    engine::StartCoroutine(this, RefreshTowerPeriod());
  else if (auto* countdown = gameObject()->GetComponentInChildren<CountDownTimeWeek>())
    countdown->ShowCountdownTimeBySheet(SceneId, false);
  if (engine::GameObject* title = Title.get())
    if (auto* text = title->GetComponent<LanguageTextBox>()) text->SetTextId(info->Name);
  // A row without an icon keeps the tile's own picture.
  if (engine::GameObject* icon = IconImage.get(); icon && !info->Icon.empty())
    if (auto* image = icon->GetComponent<engine::Image>())
      if (auto sprite = UIUtility::CreateSpriteByRawGroup(info->Icon, GroupName)) image->SetSprite(sprite);
}

}  // namespace vh
