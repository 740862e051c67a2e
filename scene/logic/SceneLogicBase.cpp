/*
 * Carries a find from the tap to its result. The hub reports a found actor, CheckMission stores
 * the flag and CompleteByCount decides whether the mission or the whole scene is now complete; the
 * pre hooks run at that point. The found effect then plays, and its end puts the actor back and
 * tells the hub. A completed scene goes on to its post hook at once, a completed mission when the
 * end interlude is over. The code also measures the play time, takes payment for hints and gives
 * the gold and points of a master scene.
 */
#include "scene/logic/SceneLogicBase.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/advert/AdvertisementManager.h"
#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/net/HttpManager.h"
#include "core/switch/LoadingManager.h"
#include "core/time/DateTimeUtil.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/FoundKeyEffect.h"
#include "scene/services/IScenePlayer.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/FrequentlyClickWindow.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowPopupManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

Actor* ActorOf(const std::any& data) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing. The
  // payload must hold exactly an Actor*.
  Actor* const* actor = std::any_cast<Actor*>(&data);
  return actor ? *actor : nullptr;
}

engine::GameObject* OpenWindow(const std::string& name, const std::string& group, const WindowParams& params) {
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack ? stack->CreateWindow(name, group, params) : nullptr;
}

void BackToSceneSelector() {
  if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToSceneSelector({}, false, 0);
}

// Reads a number and cuts its fraction, so 12.9 gives 12. A missing column or one that is not a
// number gives 0.
int IntColumn(const engine::JsonData& row, const char* column) {
  const engine::JsonData* value = row.Find(column);
  return value && (value->IsInteger() || value->IsDouble()) ? static_cast<int>(value->GetDouble()) : 0;
}

}  // namespace

void SceneLogicBase::OnInitial() {
  Scene* scene = SceneRoot();
  if (!scene) {
    engine::Debug::LogError("Scene logic without a scene on its object: " + gameObject()->name());
    return;
  }
  vh::EventHandler& hub = scene->EventHandler();
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneInitial, Handler::Bind(this, &SceneLogicBase::OnSceneInitial));
  hub.RegisterJsonEvent(GlobalEventName::EventName_HintFindoutInitial,
                        Handler::Bind(this, &SceneLogicBase::OnHintFindoutInitial));
  hub.RegisterJsonEvent(GlobalEventName::EventName_ActorBeFound, Handler::Bind(this, &SceneLogicBase::OnActorBeFound));
  hub.RegisterJsonEvent(GlobalEventName::EventName_PostEndInterlude, Handler::Bind(this, &SceneLogicBase::OnPostEndInterlude));
  hub.RegisterJsonEvent(GlobalEventName::EventName_PostBeginInterlude,
                        Handler::Bind(this, &SceneLogicBase::OnPostBeginInterlude));
}

void SceneLogicBase::OnSceneInitial(const std::any&) {
  Scene* scene = SceneRoot();
  if (scene && scene->SceneInfo()) mHintCount = scene->SceneInfo()->Hint;
}

// Runs when the component is destroyed, so the scene may be gone already; the leave is then
// reported without a row.
void SceneLogicBase::OnRelease() {
  Scene* scene = SceneRoot();
  GameFollow* follow = GameFollow::GetSingleton();
  if (!follow) return;
  // A visit that never got past its begin interlude has played no time.
  const std::int64_t played = mGameStartTime == 0 ? 0 : DateTimeUtil::GetTimeStamp() - mGameStartTime;
  // Stored before OnSceneLeave, so that the play time is in place when the leave is handled.
  follow->UserData()[GameFollow::UserData_ScenePlayTime] = played;
  follow->OnSceneLeave(scene ? scene->SceneInfo() : nullptr);
}

// The payload is the hint button's object. A row with a Hint of 0 hides the button.
void SceneLogicBase::OnHintFindoutInitial(const std::any& button) {
  engine::GameObject* const* object = std::any_cast<engine::GameObject*>(&button);
  Scene* scene = SceneRoot();
  if (!object || !*object || !scene || !scene->SceneInfo()) return;
  (*object)->SetActive(scene->SceneInfo()->Hint != 0);
}

void SceneLogicBase::OnActorBeFound(const std::any& data) {
  Actor* actor = ActorOf(data);
  Scene* scene = SceneRoot();
  if (!actor || !scene) return;
  // An actor still under the selected node was not yet put back by EndFoundKeyEffect. This is only
  // logged, and the find goes on.
  if (scene->SelectedActorsNode && actor->gameObject()->parent() == scene->SelectedActorsNode.get())
    engine::Debug::LogError(kEffectStillRunning);
  scene->PlayFindOut();
  if (ISceneUI* ui = scene->SceneUI()) {
    const GameSetting* setting = GameSetting::GetSingleton();
    ui->SetItemState(actor, ActorIconState::Found, setting ? setting->ShowIconTextTime() : 0.0f);
  }
  CheckMission(actor);
}

// Counts a find once: an actor whose flag is already set changes no numbers and plays the effect
// with type None. The completion is decided here, before the effect, and handed through it to
// TouchSceneMission.
void SceneLogicBase::CheckMission(Actor* actor) {
  ActorClickType type = ActorClickType::None;
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (data && info) {
    KeyData& key = data->GetKey(actor->ActorName());
    if (!key.beFound) {
      // Set before GetFoundKeyCount below, so the count includes this find.
      key.SetBeFound(true);
      GameFollow* follow = GameFollow::GetSingleton();
      if (follow) follow->OnActorFindout(info, actor->ActorName());
      ++mFoundLast;
      const int count = data->GetFoundKeyCount();
      // GetMoonLevel matches a level's star number exactly, so the level-up is reported on the
      // find that reaches it and not on later ones.
      if (GetMoonLevel(count) > 0 && follow) {
        IScenePlayer* player = ScenePlayer();
        follow->OnMoonLevelUp(info, player ? player->GetPlayerMoonCount(MoonSceneType::MST_ALL) : 0);
      }
      type = CompleteByCount(count, actor);
    }
  }
  ShowFoundKeyEffect(actor, type, {});
}

// Compares for equality, so a completion is reported on the find that reaches the number. With a
// mission of 10 and 15 stars in total, find 10 gives MissionCompleted, 11 to 14 give None and 15
// gives All. When both numbers are equal, the mission is the one reported.
SceneLogicBase::ActorClickType SceneLogicBase::CompleteByCount(int count, Actor* actor) {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!data || !info) return ActorClickType::None;
  if (count == info->GetMission(data)) {
    OnPreMissionCompleted(count, actor);
    return ActorClickType::MissionCompleted;
  }
  if (count == info->GetTotalStar(*data)) {
    OnPreAllCompleted(count, actor);
    return ActorClickType::All;
  }
  return ActorClickType::None;
}

void SceneLogicBase::HoldSavesUntilAwarded() {
  // The hold is kept in a member because it must last beyond this call, through the effect and the
  // interlude, until the award is booked.
  if (IScenePlayer* player = ScenePlayer()) mAwardHold = player->HoldSaves();
}

void SceneLogicBase::ShowFoundKeyEffect(Actor* actor, ActorClickType type, Action finishFunc) {
  Scene* scene = SceneRoot();
  if (!scene || !actor) return;
  // Read before SetActorToFront moves the actor, as EndFoundKeyEffect needs the old place to
  // restore the drawing order.
  const int siblingIndex = actor->transform()->GetSiblingIndex();
  if (isConsiderOrder) actor->SetActorToFront(scene->SelectedActorsNode.get());
  engine::GameObject* effect = scene->KeyEffectObjectCache().Get().get();
  auto* component = effect ? effect->GetComponent<FoundKeyEffect>() : nullptr;
  if (!component) {
    // Without an effect the find goes on at once.
    EndFoundKeyEffect(effect, actor, siblingIndex, type, finishFunc);
    return;
  }
  effect->SetActive(true);
  effect->transform()->SetParent(actor->transform(), false);
  effect->transform()->SetAsFirstSibling();
  UIUtility::SetZero(effect);
  // The effect ends later, when the logic or the actor may be gone. Without the logic nothing
  // follows; without the actor the find still goes on, with a null actor.
  engine::Ref<SceneLogicBase> self(this);
  engine::Ref<Actor> found(actor);
  component->Show([self, found, siblingIndex, type, finishFunc](engine::GameObject* object) {
    if (self) self->EndFoundKeyEffect(object, found.get(), siblingIndex, type, finishFunc);
  });
}

// The common end of a find, called by the effect or directly when there is none. The effect goes
// back to the cache first, then the actor to its place, and the hub is told last, since its
// handlers may open windows or leave the scene.
void SceneLogicBase::EndFoundKeyEffect(engine::GameObject* effect, Actor* actor, int siblingIndex, ActorClickType type,
                                       const Action& finishFunc) {
  Scene* scene = SceneRoot();
  if (!scene) return;
  if (effect) {
    effect->SetActive(false);
    // Taken off the actor, so that the cached effect does not hang under it and go with it when it
    // is destroyed.
    if (scene->KeyEffectCacheNode) effect->transform()->SetParent(scene->KeyEffectCacheNode->transform(), true);
    scene->KeyEffectObjectCache().Return(effect);
  }
  if (actor && isConsiderOrder) {
    actor->SetActorToOriginal(scene->ActorsNode.get());
    // The index counts among the children of the original parent, so it is set after the actor has
    // moved back there.
    actor->transform()->SetSiblingIndex(siblingIndex);
  }
  TouchSceneMission(actor, type);
  if (finishFunc) finishFunc();
}

// FoundOut goes out for each find that gets here, the completion event after it. A completed
// mission does not call its post hook here: OnPostEndInterlude does, after the interlude.
void SceneLogicBase::TouchSceneMission(Actor* actor, ActorClickType type) {
  Scene* scene = SceneRoot();
  if (!scene) return;
  vh::EventHandler& hub = scene->EventHandler();
  hub.ExecuteEvent(GlobalEventName::ActorEventName_FoundOut, actor);
  if (type == ActorClickType::All) {
    hub.ExecuteEvent(GlobalEventName::ActorEventName_FoundOutAndAllCompleted, actor);
    scene->OnSceneAllCompleted();
    OnPostAllCompleted();
  } else if (type == ActorClickType::MissionCompleted) {
    hub.ExecuteEvent(GlobalEventName::ActorEventName_FoundOutAndMissionCompleted, actor);
    scene->OnSceneMissionCompleted();
  }
}

void SceneLogicBase::OnPreMissionCompleted(int, Actor*) {}

void SceneLogicBase::OnPostMissionCompleted() {
  Scene* scene = SceneRoot();
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSceneMissionCompleted(scene ? scene->SceneInfo() : nullptr);
}

void SceneLogicBase::OnPreAllCompleted(int, Actor*) {}

void SceneLogicBase::OnPostAllCompleted() {
  Scene* scene = SceneRoot();
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSceneAllCompleted(scene ? scene->SceneInfo() : nullptr);
}

void SceneLogicBase::OnPostEndInterlude(const std::any&) { OnPostMissionCompleted(); }

// Play time starts here, so the begin interlude is not counted. Until then the value is 0, which
// OnRelease reads as no time played.
void SceneLogicBase::OnPostBeginInterlude(const std::any&) { mGameStartTime = DateTimeUtil::GetTimeStamp(); }

// Takes the first actor in list order that is not found, so repeated calls name the same one until
// it is found. Null means there is nothing left to hint at, or no record.
Actor* SceneLogicBase::GetNoFoundActor() {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  if (!data) return nullptr;
  for (const engine::Ref<Actor>& actor : scene->KeyActorList())
    if (actor && !data->GetKey(actor->ActorName()).beFound) return actor.get();
  return nullptr;
}

// Gives the level, counted from 1, whose star number equals star, else -1. With levels 5, 10 and
// 15, a star of 10 gives 2 and 11 gives -1.
int SceneLogicBase::GetMoonLevel(int star) const {
  Scene* scene = SceneRoot();
  if (!scene || !scene->SceneInfo()) return -1;
  const std::vector<int>& levels = scene->SceneInfo()->MoonLevels();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i] == star) return static_cast<int>(i) + 1;
  return -1;
}

bool SceneLogicBase::PlayAdWithHint(int, Action given) {
  // Stored hints and adverts count alike here; given does not run when the payment failed.
  return PayHint([given](HintPayment payment) {
    if (payment != HintPayment::NotGiven && given) given();
  });
}

// Spends a stored hint first and then calls paid before returning. Without one it asks for a
// rewarded advert, whose answer comes through the callback; the result then says whether the
// advert call succeeded.
bool SceneLogicBase::PayHint(HintPaid paid) {
  IScenePlayer* player = ScenePlayer();
  if (player && player->HintFindout() > 0) {
    player->AddHintFindout(-1);
    if (paid) paid(HintPayment::Stored);
    return true;
  }
  using State = AdvertisementManager::ShowAdCallbackState;
  // Shared between copies of the callback, which may run several times for one advert. After
  // Given, a Close is not reported as NotGiven. A Given that follows a Close still pays, so paid
  // can hear NotGiven first and Advert after it.
  auto given = std::make_shared<bool>(false);
  auto ended = std::make_shared<bool>(false);
  return AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd, [paid, given, ended](State state, const std::string&, const std::string&) {
        if (!paid) return;
        if (state == State::Given && !*given) {
          *given = true;
          paid(HintPayment::Advert);
        } else if ((state == State::Close || state == State::Abandon) && !*given && !*ended) {
          *ended = true;
          paid(HintPayment::NotGiven);
        }
      });
}

// An award by advert needs a connection, unless the player has an advert ticket or unlimited
// tickets.
bool SceneLogicBase::CanGiveAward() const {
  if (HttpManager::InternetReachable()) return true;
  IScenePlayer* player = ScenePlayer();
  return player && (player->AdTicket() > 0 || player->InfiniteAdTicket());
}

void SceneLogicBase::ShowCircle2AwardWindow(int seconds, float factor) {
  engine::Debug::Log(kSceneTimeLog + std::to_string(seconds));
  Scene* scene = SceneRoot();
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet(SceneData::kMasterTable, kCircle2AwardSheet) : nullptr;
  const engine::JsonData* chosen = nullptr;
  // Rows are keyed "1", "2" and so on, and read up to the first gap. The first row with a Time
  // above seconds wins, else the last one, so times must rise from row to row. With times of 60,
  // 120 and 180, 75 seconds take row 2, exactly 60 also row 2, and 500 row 3.
  for (int i = 1; sheet; ++i) {
    const engine::JsonData* row = sheet->Find(std::to_string(i));
    if (!row) break;
    chosen = row;
    if (IntColumn(*row, "Time") > seconds) break;
  }
  if (!chosen || !info || !data) {
    engine::Debug::LogError("No Circle2Award row for the master award");
    return;
  }
  IScenePlayer* player = ScenePlayer();
  // The factor is applied and the fraction cut before the multiplier: a Gold of 25 at 1.5 gives
  // 37, and a multiplier of 2 makes it 74, not 75.
  const int gold = (player ? player->GetDoubleGold() : 1) * static_cast<int>(static_cast<float>(IntColumn(*chosen, "Gold")) * factor);
  // Booked before the window opens, so the gold does not depend on the window. The advert later
  // adds the same amount once more.
  if (player) player->SceneAddGold(info->SceneName(), gold, ResChangeLocation::GameScene);
  const int points = static_cast<int>(static_cast<float>(IntColumn(*chosen, "Master")) * factor);
  // Added first, so the masterPoint handed to the window below already includes these points.
  data->AddMasterPoint(points);
  engine::Ref<SceneLogicBase> self(this);
  vh::Action onAdvert([self, gold] {
    if (self) self->OnCircle2Advert(gold);
  });
  // The scene windows share the frequent-click window's UI group.
  OpenWindow(kCircle2AwardWindow, FrequentlyClickWindow::kUIGroup, {points, static_cast<int>(data->masterPoint), gold, onAdvert});
}

void SceneLogicBase::OnCircle2Advert(int gold) {
  engine::Ref<SceneLogicBase> self(this);
  const bool shown = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [self, gold](AdvertisementManager::ShowAdCallbackState state, const std::string&, const std::string&) {
        SceneLogicBase* logic = self.get();
        // Other states, such as a close, pay nothing; the logic may also be gone when the advert
        // ends.
        if (!logic || state != AdvertisementManager::ShowAdCallbackState::Given) return;
        Scene* scene = logic->SceneRoot();
        if (GameFollow* follow = GameFollow::GetSingleton())
          follow->OnWatchAd(FollowWatchAdType::DoubleGold, scene ? scene->SceneInfo() : nullptr);
        engine::StartCoroutine(logic, logic->WaitGoldAwardWindow(kGoldWindowSeconds, kDoubleGoldTextId, gold));
      });
  // When no advert can be shown, the message takes the player back to the selector once it is
  // answered.
  if (!shown) MsgBox::Show(kNoAdvertTextId, vh::Action([] { BackToSceneSelector(); }));
}

engine::Task SceneLogicBase::WaitGoldAwardWindow(float seconds, int textId, int gold) {
  Scene* scene = SceneRoot();
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  // The gold is booked before the wait, so it is not lost if the scene goes before the window
  // closes.
  if (IScenePlayer* player = ScenePlayer(); player && info)
    player->SceneAddGold(info->SceneName(), gold, ResChangeLocation::GameSceneAd);
  // Held by a Ref because the window may be closed during the wait; it is destroyed below only if
  // it still exists. The way back to the selector does not depend on it.
  engine::Ref<engine::GameObject> window(OpenWindow(kGoldAwardWindow, WindowPopupManager::kAwardPopupGroup, {textId, gold, true}));
  co_await engine::WaitForSecondsRealtime(seconds);
  if (window) engine::Destroy(window.get());
  BackToSceneSelector();
}

}  // namespace vh
