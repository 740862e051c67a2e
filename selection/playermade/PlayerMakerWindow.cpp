/*
 * Wraps list indices onto the sheet rows, so that a finite table fills an endless list, and
 * carries a tap on a cell through the download check, the stamina payment and the scene switch.
 * OnCreated starts the like fetch, picks the start row and then fills the list; FillCell gives a
 * cell the action that leads to EnterScene and PlayRow. Handlers hold a Ref and look the window up
 * again, because it may be gone when they run. Like data goes into the shared cache, not into the
 * window.
 */
#include "selection/playermade/PlayerMakerWindow.h"

#include <charconv>

#include "core/net/GameServer.h"
#include "core/resources/ResourceRecycle.h"
#include "core/switch/LoadingManager.h"
#include "core/time/DateTimeUtil.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/windows/NoEnoughWindow.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/ScenePlayerMakerInfo.h"
#include "selection/playermade/PlayerMakerItem.h"
#include "selection/playermade/PlayerMakerLikeCache.h"
#include "selection/selector/ActivityLayout.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/servicewindows/BackendDownloadResWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

namespace {

// Returns a reference, so without a scene manager it needs an object that outlives the call: the
// static empty vector. Callers then see zero rows and need no null check.
const std::vector<std::shared_ptr<const ScenePlayerMakerInfo>>& Rows() {
  static const std::vector<std::shared_ptr<const ScenePlayerMakerInfo>> none;
  SceneManager* scenes = SceneManager::GetSingleton();
  return scenes ? scenes->ScenePlayerMakerInfo() : none;
}

// Scene name -> value of the reply member, for the members of the wanted type.
template <class T>
std::map<std::string, T> MapOf(const engine::JsonData* member) {
  std::map<std::string, T> out;
  // The empty map is still stored in the cache and counts as present there, so a successful reply
  // without this member is not asked for again until it ages.
  if (!member || !member->IsObject()) return out;
  for (std::size_t i = 0; i < member->Count(); ++i) {
    const engine::JsonData& value = member->At(i);
    if constexpr (std::is_same_v<T, bool>) {
      if (value.IsBoolean()) out[member->KeyAt(i)] = value.GetBoolean();
    } else {
      // A value of another type is left out rather than converted: a count sent as the text "7"
      // gives its scene no entry.
      if (value.IsInteger()) out[member->KeyAt(i)] = value.GetInt();
    }
  }
  return out;
}

void BindClick(engine::GameObject* button, engine::Callback<void(engine::PointerEventData&)> handler) {
  if (button) DynamicEventGameObject::Get(button)->Click.Add(std::move(handler));
}

}  // namespace

int PlayerMakerWindow::RowOf(int index, int rows) {
  // Keeps the modulo from dividing by zero; FillCell reads -1 as no row.
  if (rows <= 0) return -1;
  const int row = index % rows;
  // The remainder takes the sign of the index, so a negative one needs the row count added: with 5
  // rows, index 7 gives 2, while index -1 gives -1 and then 4.
  return row < 0 ? row + rows : row;
}

bool PlayerMakerWindow::OnCreated(const WindowParams&) {
  UIUtility::SetBgFullScreen(BgSprite.get());
  engine::Ref<PlayerMakerWindow> self(this);
  BindClick(BackButton.get(), [self](engine::PointerEventData&) {
    if (PlayerMakerWindow* window = self.get()) window->OnBack();
  });
  BindClick(SubmitButton.get(), [self](engine::PointerEventData&) {
    if (PlayerMakerWindow* window = self.get()) window->OnSubmitClick();
  });
  const auto& rows = Rows();
  std::vector<std::string> names;
  names.reserve(rows.size());
  for (const auto& row : rows) names.push_back(row->SceneName());
  if (PlayerMakerLikeCache::Current().NeedsFetch(DateTimeUtil::GetTimeStamp(), CachedTime)) {
    // Raised before the coroutine starts, because FetchLikes lowers it and without a server has
    // nothing to wait for; raised afterwards it could stay up.
    mFetching = true;
    engine::StartCoroutine(this, FetchLikes(names));
  }
  const PlayerData* record = CurrentRecord();
  // Opens at the scene played last. Without a record, or when no row has that id, the list starts
  // at row 0; with duplicate ids the last matching row wins.
  mStartIndex = 0;
  for (std::size_t i = 0; record && i < rows.size(); ++i)
    if (rows[i]->SceneId == record->lastPlayerMakerSceneId) mStartIndex = static_cast<int>(i);
  // An empty sheet still opens the window with both buttons bound; only the list is left without a
  // source and unfilled.
  if (rows.empty()) {
    engine::Debug::LogWarning(kNoRowsLog);
    return true;
  }
  if (LoopScrollRect* list = PlayerMakerList.get()) {
    mSource = std::make_shared<LoopScrollPrefabSource>();
    mSource->prefabName = PlayerMakerItem::kTemplateName;
    mSource->groupName = GroupName();
    list->SetItemSource(mSource);
    list->ProvideData.Add([self](engine::Transform* cell, int index) {
      if (PlayerMakerWindow* window = self.get()) window->FillCell(cell, index);
    });
  }
  // Comes after the source and the cell callback are in place, so that the cells of this refill
  // can be filled.
  if (initOnStart) initOnStart->RefillCells(mStartIndex);
  return true;
}

// Takes the names by value, since the coroutine can outlive the vector in OnCreated.
engine::Task PlayerMakerWindow::FetchLikes(std::vector<std::string> names) {
  GameServer* server = GameServer::GetSingleton();
  GameSvrCallbackPtr reply = server ? server->GetLikeCount(names) : nullptr;
  if (reply) co_await reply;
  mFetching = false;
  PlayerMakerLikeCache& cache = PlayerMakerLikeCache::Current();
  // Stamped before the outcome is checked. After an earlier success, a failure at 1000 keeps the
  // old maps and, with CachedTime 300, puts the next fetch off until 1301; without maps the next
  // opening asks again at once.
  cache.refrehtime = DateTimeUtil::GetTimeStamp();
  if (!reply || !reply->Success()) {
    engine::Debug::LogWarning("Player-made scenes: no like counts from the game server");
    co_return;
  }
  cache.LikeSceneData = MapOf<int>(reply->Msg().Find("likeScene"));
  cache.PlayerLikeData = MapOf<bool>(reply->Msg().Find("playerLike"));
}

void PlayerMakerWindow::FillCell(engine::Transform* cell, int index) {
  const auto& rows = Rows();
  const int row = RowOf(index, static_cast<int>(rows.size()));
  auto* item = cell ? cell->gameObject()->GetComponent<PlayerMakerItem>() : nullptr;
  SceneManager* scenes = SceneManager::GetSingleton();
  // The row is tested before it is used as an index, so -1 never reaches the vector.
  std::shared_ptr<const SceneInfo> info = row >= 0 && scenes ? scenes->GetSceneInfo(rows[row]->SceneId) : nullptr;
  if (!item || !info) return;
  engine::Ref<PlayerMakerWindow> self(this);
  // The cell gets the wrapped row, not the list index: with 5 rows, index 12 hands over row 2.
  item->Initial({row, info, PlayerMakerItem::EnterAction([self](int entered) {
                   if (PlayerMakerWindow* window = self.get()) window->EnterScene(entered);
                 })});
}

void PlayerMakerWindow::EnterScene(int row) {
  const auto& rows = Rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  // A shared copy keeps the row's data alive until the download check answers.
  std::shared_ptr<const ScenePlayerMakerInfo> info = rows[row];
  engine::Ref<PlayerMakerWindow> self(this);
  BackendDownloadResWindow::CheckScene(info->SceneId, Action([self, info] {
                                         if (PlayerMakerWindow* window = self.get()) window->PlayRow(info);
                                       }));
}

void PlayerMakerWindow::PlayRow(const std::shared_ptr<const ScenePlayerMakerInfo>& info) {
  PlayerData* record = CurrentRecord();
  LoadingManager* loading = LoadingManager::GetSingleton();
  // A tap during a running switch stops here, before any stamina is taken.
  if (!record || !loading || loading->IsSwitching()) return;
  SceneData* data = record->GetOrNewScene(info->SceneName());
  // A scene whose key actors are all found is free; infinite stamina pays nothing.
  const bool pays = data && data->GetFoundKeyCount() < info->GetTotalStar(*data) && info->Stamina > 0 && !record->infiniteStamina;
  // Kept so that a refused switch can restore the exact balance: with 10 stamina and a cost of 3
  // the player drops to 7, then goes back to 10.
  const float before = record->stamina;
  if (pays && !record->AddStamina(static_cast<float>(-info->Stamina))) {
    NoEnoughWindow::Show(NoEnoughWindow::NoEnoughSth::Stamina);
    return;
  }
  engine::Ref<PlayerMakerWindow> self(this);
  // The window is torn down inside the fade-in callback, so it stays in place until then, and also
  // when the switch is refused.
  const bool switched = loading->SwitchToScene(info->SceneId, FadeInAction([self] {
                                                  PlayerMakerWindow* window = self.get();
                                                  if (!window) return;
                                                  if (PlayerData* player = CurrentRecord()) player->SetLastSceneWindowFlag(true);
                                                  // Must come before the destroy, because DeletePool
                                                  // reads the child count of the window's content.
                                                  window->DeletePool();
                                                  engine::Destroy(window->gameObject());
                                                }));
  // Paid only for a switch that started.
  if (!switched && pays) record->InitStamina(before);
}

void PlayerMakerWindow::OnBack() {
  int backId = 0;
  const std::vector<std::string>& ids = ActivityLayout::SceneIds();
  if (!ids.empty()) {
    const std::string& text = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    // The whole text has to be a number: "12a" parses as 12 but stops before the end, so it counts
    // as no id.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), backId);
    // An id that is not a number gives back none.
    if (error != std::errc() || end != text.data() + text.size()) backId = 0;
  }
  if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToMainWindow({}, false, 0, backId);
  DeletePool();
}

// Uses the template name given to the list source in OnCreated. With no content or no cells the
// pool is left alone.
void PlayerMakerWindow::DeletePool() {
  if (PlayerMakerContent && PlayerMakerContent->childCount() > 0)
    ResourceRecycle::Instance()->DeletePool(PlayerMakerItem::kTemplateName);
}

void PlayerMakerWindow::OnSubmitClick() {
  WindowManager* windows = WindowManager::GetSingleton();
  // Without a window manager or an active stack the tap does nothing.
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr) stack->CreateWindow(kSubmitWindow, kSubmitGroup, {});
}

}  // namespace vh
