/*
 * Runs the tower window from its opening to the switch into a floor. OnCreated looks up the
 * tower's row, floors and player, sets up the list and starts the period request; the reply fills
 * the three times and ShowPeriod picks the one page to show. The list has its cells filled by
 * InitListItem, they report a chosen floor to CheckEnterScene, and EnterFloor then pays and
 * switches. Player records are looked up anew at each step, while the scene row and relation stay
 * fixed after OnCreated.
 */
#include "selection/tower/TowerSceneWindow.h"

#include "core/config/GameSetting.h"
#include "core/events/ResChangeLocation.h"
#include "core/resources/ResourceRecycle.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "modes/runs/RunData.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "player/award/IAwardPipeline.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/windows/NoEnoughWindow.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "selection/modeentry/RankRefreshCache.h"
#include "selection/tower/TowerFloorTemplate.h"
#include "selection/tower/TowerListItem.h"
#include "ui/views/LoopScrollPrefabSource.h"

namespace vh {
namespace {

constexpr const char* kServerTimeKey = "svrTime";
constexpr const char* kBeginKey = "TowerBeginTime";
constexpr const char* kEndKey = "TowerEndTime";

std::optional<std::int64_t> StampOf(const engine::JsonData& reply, const char* key) {
  const engine::JsonData* value = reply.Find(key);
  if (value && value->IsInteger()) return value->GetLong();
  engine::Debug::LogWarning(std::string("Tower period without ") + key);
  return std::nullopt;
}

// One package after the other: each opens its popups once the previous package's have closed.
void GrantInTurn(std::vector<std::uint32_t> packages, std::size_t next = 0) {
  if (next >= packages.size()) return;
  IAwardPipeline* awards = ServiceProvider<IAwardPipeline>::Get();
  if (!awards) {
    engine::Debug::LogError("Tower: no award pipeline for the floors' packages");
    return;
  }
  const std::string id = std::to_string(packages[next]);
  // The callback holds its own copy of the ids, since it may run after this call has returned.
  // With packages {7, 9} the first call grants 7, its callback grants 9 with next = 1, and the
  // call with next = 2 stops.
  awards->ShowAndAddAwardToPlayerDataByPackageId(
      id, ResChangeLocation::Other, Action([packages, next] { GrantInTurn(packages, next + 1); }), 1, false);
}

}  // namespace

bool TowerSceneWindow::OnCreated(const WindowParams& param) {
  const int* sceneId = ParamAt<int>(param, 0);
  SceneManager* scenes = SceneManager::GetSingleton();
  mSceneInfo = sceneId && scenes ? scenes->GetSceneInfo(*sceneId) : nullptr;
  const RelationInfo* relation = mSceneInfo ? scenes->GetRelationInfo(*sceneId) : nullptr;
  PlayerData* record = CurrentRecord();
  if (!mSceneInfo || !relation || relation->SubSceneId().empty() || !record) {
    engine::Debug::LogError("Tower window without a tower row, its floors or a player");
    return false;
  }
  mSceneId = *sceneId;
  mRelation = *relation;
  // Cleared at opening; EnterFloor's switch callback sets it once a floor is entered.
  record->SetLastSceneWindowFlag(false);
  if (std::optional<TowerClimb> climb = Climb()) climb->EnsureStarted();
  // No page shows until ShowPeriod has an answer; ShowPage only switches a page on and hides no
  // other.
  for (engine::GameObject* page : {ProducePage.get(), TowerPage.get(), NetFailedPage.get()})
    if (page) page->SetActive(false);
  if (TowerList) {
    auto cells = std::make_shared<LoopScrollPrefabSource>();
    cells->prefabName = kCellTemplateName;
    cells->groupName = GroupName();
    TowerList->SetItemSource(std::move(cells));
    TowerList->ProvideData.Add(engine::Callback<void(engine::Transform*, int)>::Bind(this, &TowerSceneWindow::InitListItem));
  }
  OpenFrame(ParamCallbackAt<Action>(param, 1));
  if (DescriptionText) {
    const GameSetting* setting = GameSetting::GetSingleton();
    DescriptionText->SetParams({std::to_string(mSceneInfo->LimitedTime),
                                std::to_string(setting ? setting->SurvivalAddTimePerRound() : 0),
                                std::to_string(setting ? setting->SurvivalExtendTimes() : 0)});
  }
  // The request may finish after the window is gone, so the handler holds a Ref and tests it
  // before use.
  engine::Ref<TowerSceneWindow> self(this);
  engine::StartCoroutine(this, GetTowerRefreshInfoFromSvr([self] {
                           if (TowerSceneWindow* window = self.get()) window->ShowPeriod();
                         }));
  return true;
}

SceneData* TowerSceneWindow::TowerRecord() const {
  PlayerData* record = CurrentRecord();
  return record && mSceneInfo ? record->GetOrNewScene(mSceneInfo->SceneName()) : nullptr;
}

std::optional<TowerClimb> TowerSceneWindow::Climb() const {
  PlayerData* record = CurrentRecord();
  SceneData* tower = TowerRecord();
  const SceneManager* scenes = SceneManager::GetSingleton();
  if (!record || !tower || !scenes || !mRelation) return std::nullopt;
  // Read afresh from the current player at every use, so no other player's records are kept.
  std::vector<SceneData*> floors;
  const std::vector<int>& ids = mRelation->SubSceneId();
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    auto row = scenes->GetSceneInfo(*id);
    // A floor without a row still takes its place as null, so the other floors keep their
    // positions.
    floors.push_back(row ? record->GetOrNewScene(row->SceneName()) : nullptr);
  }
  return TowerClimb(*tower, std::move(floors));
}

const TowerFloorTemplate* TowerSceneWindow::Floors() const {
  return towerFloorTemplate ? towerFloorTemplate->Get<TowerFloorTemplate>() : nullptr;
}

std::uint32_t TowerSceneWindow::GetPackageId(std::uint32_t floor) const {
  const TowerFloorTemplate* floors = Floors();
  return floors ? floors->GetPackageId(floor) : 0;
}

engine::Task TowerSceneWindow::GetTowerRefreshInfoFromSvr(PeriodHandler callback) {
  if (mWaitingForServer) co_return;
  mWaitingForServer = true;
  GameSvrCallbackPtr reply = RankRefreshCache::Request();
  if (reply) co_await reply;
  std::optional<std::int64_t> now, begin, end;
  if (reply && reply->Success()) {
    now = StampOf(reply->Msg(), kServerTimeKey);
    begin = StampOf(reply->Msg(), kBeginKey);
    end = StampOf(reply->Msg(), kEndKey);
  }
  // A reply without the three times counts as a failed request.
  const bool answered = now && begin && end;
  // All three are cleared together, as ShowPeriod tests mUtcNow alone to recognise a failure.
  mUtcNow = answered ? *now : 0;
  mUtcStart = answered ? *begin : 0;
  mUtcEnd = answered ? *end : 0;
  // Lowered before the callback, so that a request started from the callback is not dropped.
  mWaitingForServer = false;
  if (callback) callback();
}

void TowerSceneWindow::ShowPage(engine::GameObject* page) {
  if (page) page->SetActive(true);
}

// Chooses the page from the stored times. The start belongs to the event and the end does not:
// with a period of 100 to 200, a time of 100 opens the tower and 200 shows ProducePage.
void TowerSceneWindow::ShowPeriod() {
  if (mUtcNow == 0) {
    ShowPage(NetFailedPage.get());
    return;
  }
  std::optional<TowerClimb> climb = Climb();
  if (!climb) return;
  // Before the event and after its end alike: the climb waits at floor 1.
  if (mUtcNow < mUtcStart || mUtcNow >= mUtcEnd) {
    climb->Reset();
    ShowPage(ProducePage.get());
    return;
  }
  // A climb last opened before this period's start begins again. The test has to precede
  // MarkOpened, which is given the present time.
  if (climb->LastOpenedBefore(mUtcStart)) climb->Reset();
  climb->MarkOpened(mUtcNow);
  // Done before the record's enter is read below, since finished floors can raise it and the list
  // should open at the new floor.
  GrantInTurn(climb->TakeFinishedFloors(Floors()));
  ShowPage(TowerPage.get());
  const SceneData* tower = TowerRecord();
  // The offset is the current floor less 2, kept at 0 and above (floor 1 has none).
  const std::int64_t offset = tower ? static_cast<std::int64_t>(tower->enter) - 2 : 0;
  // Floor 5 gives 3; floor 1 gives -1, which the signed 64-bit subtraction can hold and max lifts
  // to 0.
  if (initOnStart) initOnStart->RefillCellsInitial(static_cast<int>(std::max<std::int64_t>(offset, 0)));
}

void TowerSceneWindow::InitListItem(engine::Transform* cell, int index) {
  if (!cell || !mRelation) return;
  const std::vector<int>& ids = mRelation->SubSceneId();
  const int floors = static_cast<int>(ids.size());
  if (index < 0 || index >= floors) {
    engine::Debug::LogWarning("Tower list entry out of the floors: " + std::to_string(index));
    return;
  }
  // The list runs from the top floor down: of 10 floors, index 0 is floor 10 and index 9 is floor
  // 1. Floor numbers start at 1, so the row sits at number - 1.
  const auto number = static_cast<std::uint32_t>(floors - index);
  SceneManager* scenes = SceneManager::GetSingleton();
  auto row = scenes ? scenes->GetSceneInfo(ids[number - 1]) : nullptr;
  const SceneData* tower = TowerRecord();
  auto* item = cell->gameObject()->GetComponent<TowerListItem>();
  if (!row || !tower || !item) return;
  item->Initial({row, number, GetPackageId(number) != 0, tower->enter,
                 TowerListItem::EnterFloor::Bind(this, &TowerSceneWindow::CheckEnterScene)});
}

void TowerSceneWindow::CheckEnterScene(std::uint32_t floor) {
  // Kept aside because StartPlay is given the tower's row, not the floor's; EnterScene ignores its
  // argument and takes this number.
  mPendingFloor = floor;
  // The tower's download check covers its floors.
  StartPlay(mSceneInfo);
}

void TowerSceneWindow::EnterScene(const SceneInfoPtr&) { EnterFloor(mPendingFloor); }

// Pays for a floor and asks for the switch. Each refusal ends in CancelStart, and only an accepted
// switch reaches MarkStarted. mRelation is read without a test, so OnCreated must have succeeded.
void TowerSceneWindow::EnterFloor(std::uint32_t floor) {
  const std::vector<int>& ids = mRelation->SubSceneId();
  SceneManager* scenes = SceneManager::GetSingleton();
  auto row = floor >= 1 && floor <= ids.size() && scenes ? scenes->GetSceneInfo(ids[floor - 1]) : nullptr;
  PlayerData* record = CurrentRecord();
  LoadingManager* loading = LoadingManager::GetSingleton();
  // Nothing is paid for a floor that cannot start: no row, no player, a switch running.
  if (!row || !record || !loading || loading->IsSwitching() || !RunData::CanStart(mSceneId)) {
    engine::Debug::LogWarning("Tower floor " + std::to_string(floor) + " cannot start now");
    CancelStart();
    return;
  }
  SceneData* floorRecord = record->GetOrNewScene(row->SceneName());
  // False only for a normal scene whose found keys have reached its total stars; entering such a
  // floor costs nothing.
  const bool played = floorRecord->GetFoundKeyCount() < row->GetTotalStar(*floorRecord) ||
                      SceneManager::GetSceneType(row.get()) != SceneInfo::ProtoType::PT_Normal;
  const int cost = row->Stamina;
  // Infinite stamina: no check and nothing to pay.
  const bool pays = played && cost > 0 && !record->infiniteStamina;
  if (pays && record->stamina < static_cast<float>(cost)) {
    NoEnoughWindow::Show(NoEnoughWindow::NoEnoughSth::Stamina);
    CancelStart();  // the tower stays open
    return;
  }
  // Payment comes before the switch is requested, so the old amount is kept here and put back if
  // the switch is refused.
  const float before = record->stamina;
  if (pays) (void)record->AddStamina(static_cast<float>(-cost));
  engine::Ref<TowerSceneWindow> self(this);
  // The player or the window may have changed by the time the callback runs, so both are fetched
  // again. The pool goes before the window is destroyed, because DeleteCellPool reads the window's
  // list content.
  const bool switched = loading->SwitchToScene(row->SceneId, FadeInAction([self] {
                                                 if (PlayerData* player = CurrentRecord()) player->SetLastSceneWindowFlag(true);
                                                 if (TowerSceneWindow* window = self.get()) {
                                                   window->DeleteCellPool();
                                                   engine::Destroy(window->gameObject());
                                                 }
                                               }));
  if (!switched) {
    if (pays) record->InitStamina(before);
    CancelStart();
    return;
  }
  floorRecord->SetEnter(floor);
  MarkStarted();
}

// Skips the pool when there are no cells under the list's content. Both ways out, the closing fade
// and the scene switch, come through here.
void TowerSceneWindow::DeleteCellPool() {
  if (TowerListContent && TowerListContent->transform()->childCount() > 0)
    if (ResourceRecycle* recycle = ResourceRecycle::Instance()) recycle->DeletePool(kCellTemplateName);
}

float TowerSceneWindow::PlayCloseFade() {
  DeleteCellPool();
  return EntryWindow::PlayCloseFade();
}

}  // namespace vh
