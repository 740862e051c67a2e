/*
 * Runs an untimed scene from the events of the scene's hub: it brings the stored found flags in
 * line with the template, counts the visit, sells hints and opens the pause menu. Finds are
 * counted in the base class, which calls back here in two steps. The pre step runs at the find
 * itself, records the success and holds the saves. The post step runs after the effect or the
 * interlude, gives the award and opens a window or leaves the scene. The hold taken in the first
 * step is released in the second once the award is booked, or stays when another step still has to
 * book it.
 */
#include "scene/logic/SceneLogic.h"

#include <string>
#include <vector>

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/switch/LoadingManager.h"
#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneFamily.h"
#include "scene/data/SceneInfo.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/services/IScenePlayer.h"
#include "ui/windows/FrequentlyClickWindow.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowParams.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

// The scene windows open in the frequent-click window's UI group.
engine::GameObject* OpenSceneWindow(const std::string& name, const WindowParams& params) {
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack ? stack->CreateWindow(name, FrequentlyClickWindow::kUIGroup, params) : nullptr;
}

void SwitchToSceneSelector(bool useUnlock, int sceneId) {
  if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToSceneSelector({}, useUnlock, sceneId);
}

// A scene the selector page lists (shown first), so that it may be its centred target.
bool IsSelectorScene(int sceneId) {
  // An id of zero or less is not looked up, so kStayWithMenu (-1) and an empty 0 give false.
  SceneManager* scenes = sceneId > 0 ? SceneManager::GetSingleton() : nullptr;
  std::shared_ptr<const vh::SceneInfo> info = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  return info && info->ShowType == vh::SceneInfo::SceneShowType::SST_SHOWINFIRST;
}

}  // namespace

// The base binds its own handlers first. Without a scene it has already logged the error, and
// nothing more is bound here.
void SceneLogic::OnInitial() {
  SceneLogicBase::OnInitial();
  Scene* scene = SceneRoot();
  if (!scene) return;
  vh::EventHandler& hub = scene->EventHandler();
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneInitial, Handler::Bind(this, &SceneLogic::OnSceneInitial));
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneStart, Handler::Bind(this, &SceneLogic::OnSceneStart));
  hub.RegisterJsonEvent(GlobalEventName::EventName_TVButtonClick, Handler::Bind(this, &SceneLogic::OnTVButtonClick));
  hub.RegisterJsonEvent(GlobalEventName::EventName_HintFindoutClick, Handler::Bind(this, &SceneLogic::OnHintFindoutClick));
}

// Families that keep no found flags start each visit with an empty record. For the others the
// record is matched to the template before the flags are put back on the actors.
void SceneLogic::OnSceneInitial(const std::any&) {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!data || !info) return;
  if (!KeepsFoundFlags(ProtoTypeOf(static_cast<int>(info->Type)))) {
    data->ClearKeyData();
    return;
  }
  // Names of key actors the template no longer has; gathered first, the map changes below.
  std::vector<std::string> gone;
  for (const auto& entry : data->keyState) {
    bool carried = false;
    for (const engine::Ref<Actor>& actor : scene->KeyActorList())
      if (actor && actor->ActorName() == entry.first) carried = true;
    if (!carried) gone.push_back(entry.first);
  }
  for (const std::string& name : gone) data->RemoveKey(name);
  data->Dirty();

  int count = 0;
  for (const engine::Ref<Actor>& actor : scene->KeyActorList()) {
    // A found flag from an earlier visit goes back on its actor; mFoundLast stays untouched, since
    // it counts finds of this visit.
    if (!actor || !data->GetKey(actor->ActorName()).beFound) continue;
    actor->SetFound();
    ++count;
  }
  // Covers a record whose flags already reach the mission while no success was booked: with a
  // mission of 10, 10 flags and success 0, success is added here. CompleteByCount would not do it,
  // as it reacts to a new find that hits the number exactly.
  if (count >= info->GetMission(data) && data->success == 0) data->AddSuccess();
  if (count == static_cast<int>(scene->KeyActorList().size()))
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSceneAllCompleted(data->SceneInfo().get());
}

void SceneLogic::OnSceneStart(const std::any&) {
  Scene* scene = SceneRoot();
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!info) return;
  IScenePlayer* player = ScenePlayer();
  // The player's record under the scene's name comes first; the scene's own record is the fallback
  // when there is no player or no such entry.
  vh::SceneData* data = player ? player->GetScene(info->SceneName()) : nullptr;
  if (!data) data = scene->SceneData();
  if (data) data->AddEnter();
}

void SceneLogic::OnTVButtonClick(const std::any&) { OpenSetupMenu(); }

bool SceneLogic::OpenSetupMenu() {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!data || !info) return false;
  // The first position, the menu's back action, stays empty.
  const WindowParams params{std::any{}, info->GetMission(data) - data->GetFoundKeyCount(), mFoundLast, data};
  return OpenSceneWindow(kSetupMenuWindow, params) != nullptr;
}

void SceneLogic::OnHintFindoutClick(const std::any& data) {
  // The payment may end after the scene is gone, so the callback holds a Ref and does nothing once
  // the logic no longer exists.
  engine::Ref<SceneLogic> self(this);
  mHint.Buy(data, GetNoFoundActor() != nullptr, [self](HintButtonDisplay* button) {
    if (SceneLogic* logic = self.get()) logic->ShowNoFoundActor(button);
  });
}

void SceneLogic::ShowNoFoundActor(HintButtonDisplay* button) {
  // Searched again rather than taken from the click, because the actor that was missing then may
  // have been found while the payment ran.
  Actor* actor = GetNoFoundActor();
  if (!actor) {
    MsgBox::Show(kNothingToHintTextId);
    return;
  }
  engine::Ref<SceneLogic> self(this);
  engine::Ref<Actor> hinted(actor);
  engine::Ref<HintButtonDisplay> shown(button);
  // The marker may be built later, after a day/night switch, so logic and actor are checked again
  // at that moment. The button may be gone by then; the marker is still shown.
  CheckNoFoundActor(actor, [self, hinted, shown] {
    if (SceneLogic* logic = self.get(); logic && hinted) logic->mHint.ShowMarker(hinted.get(), hinted->ActorName(), shown.get());
  });
}

void SceneLogic::CheckNoFoundActor(Actor* actor, Action buildHintKeyEffectFunc) {
  HintFlow::Reveal(SceneRoot(), actor, buildHintKeyEffectFunc);
}

void SceneLogic::CheckMission(Actor* actor) {
  // The marker goes before the find is counted, so it does not stay on an actor that needs no
  // hint. A marker on another actor is left alone.
  if (actor) RemoveHintMarker(actor->ActorName());
  SceneLogicBase::CheckMission(actor);
}

void SceneLogic::OnPreMissionCompleted(int, Actor*) {
  HoldSavesUntilAwarded();
  Scene* scene = SceneRoot();
  if (vh::SceneData* data = scene ? scene->SceneData() : nullptr) {
    // Must come before OnPostMissionCompleted, which takes success == 1 as the sign of a first
    // completion.
    data->AddSuccess();
    data->SetLastFinishTime();
  }
}

// Finding the last actor adds no success; that was booked when the mission was reached. The saves
// are held until the result window has opened.
void SceneLogic::OnPreAllCompleted(int, Actor*) { HoldSavesUntilAwarded(); }

// Reached when the interlude after the mission ends. A master scene gets the timed award, a
// kStayWithMenu row opens the menu, a first success earns experience and unlocks the next scene,
// and a repeated one just returns to the selector.
void SceneLogic::OnPostMissionCompleted() {
  SceneLogicBase::OnPostMissionCompleted();
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!data || !info) return;
  if (info->IsMaster()) {
    // BaseAward is a percentage: 150 becomes a factor of 1.5 on gold and master points. The time
    // runs from the end of the begin interlude.
    ShowCircle2AwardWindow(static_cast<int>(DateTimeUtil::GetTimeStamp() - GameStartTime()),
                           static_cast<float>(info->BaseAward) / 100.0f);
    scene->PlayWin();
  } else if (info->AutoShowUnlockScene == kStayWithMenu) {
    // Without the menu there is no way on from a finished scene but back. The menu's exit books
    // the award, so the hold stays until the scene goes.
    if (!OpenSetupMenu()) SwitchToSceneSelector(false, 0);
    scene->PlayWin();
    return;
  } else if (data->success == 1) {
    if (IScenePlayer* player = ScenePlayer()) {
      // Experience is paid per find of this visit: 12 finds at an ExpAward of 5 give 60.
      player->AddExpDelay(info->SceneName(), static_cast<std::uint32_t>(mFoundLast * info->ExpAward), ResChangeLocation::GameScene);
      // The main window centres the unlocked scene and plays its unlock only when it names the
      // last normal scene; the selector shows it first, as it would after entering it.
      if (IsSelectorScene(info->AutoShowUnlockScene)) player->SetLastNoramlSceneId(info->AutoShowUnlockScene);
    }
    SwitchToSceneSelector(true, info->AutoShowUnlockScene);
  } else {
    SwitchToSceneSelector(false, 0);
  }
  // The award is booked by now, so saving may go on. The menu branch returned earlier and keeps
  // its hold.
  ReleaseSaveHold();
}

void SceneLogic::OnPostAllCompleted() {
  SceneLogicBase::OnPostAllCompleted();
  Scene* scene = SceneRoot();
  if (!scene) return;
  engine::Ref<SceneLogic> self(this);
  // The notice runs this action when it goes, which leads on to the moon award. The Ref covers a
  // scene that is torn down first.
  const WindowParams params{vh::Action([self] {
    if (SceneLogic* logic = self.get()) logic->OnAllFoundOutWindowDestroy();
  })};
  const bool opened = OpenSceneWindow(kAllFoundOutWindow, params) != nullptr;
  scene->PlayWin();
  // Without the notice the result follows at once.
  if (!opened) OnAllFoundOutWindowDestroy();
}

void SceneLogic::OnAllFoundOutWindowDestroy() {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  if (!data) return;
  // In order: finds in total, finds of this visit, the moon level reached and the record.
  const WindowParams params{data->GetFoundKeyCount(), mFoundLast, data->GetMoonLevel(), data};
  // The result window books the award as it opens. Without it the visit ends as the window
  // would end it.
  if (OpenSceneWindow(kMoonAwardWindow, params)) ReleaseSaveHold();
  else SwitchToSceneSelector(false, 0);
}

}  // namespace vh
