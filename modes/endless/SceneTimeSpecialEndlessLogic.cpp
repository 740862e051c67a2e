/*
 * Plays the tag hunt inside a timed run that is won at a set number of finds. The slots are filled
 * at scene setup, and the targets and key flags follow when the interlude ends. From then on taps
 * cost time through OnActorPreClick, while CheckMission counts finds in mFoundLast. The count
 * rises at once, but the found event and the refill wait for FinishFind after the effect. Reaching
 * the total completes the mission; running out of time opens the failed window.
 */
#include "modes/endless/SceneTimeSpecialEndlessLogic.h"

#include <string>

#include "core/events/GlobalEventName.h"
#include "modes/endless/SpecialEndlessTagCountWindow.h"
#include "modes/timed/FoundEffectSteps.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"

namespace vh {

namespace {

using Handler = EventCallback::OnEventResponseHandler;

// Another payload type gives null, and the tap is then dropped.
Actor* ActorOf(const std::any& data) {
  Actor* const* actor = std::any_cast<Actor*>(&data);
  return actor ? *actor : nullptr;
}

}  // namespace

void SceneTimeSpecialEndlessLogic::OnSceneInitial(const std::any& data) {
  SceneTimeLogic::OnSceneInitial(data);
  Scene* scene = SceneRoot();
  if (!scene || !scene->SceneInfo()) return;
  // The sheet is set up for this scene before the slots pick actors from it. Without scene info
  // neither step runs, and the hunt has no slots.
  mPlay.Sheet().Initial(scene->SceneInfo()->SceneId);
  mPlay.FillSlots(scene);
}

SpecialEndlessTagCountWindow* SceneTimeSpecialEndlessLogic::Hud() const {
  Scene* scene = SceneRoot();
  return scene ? dynamic_cast<SpecialEndlessTagCountWindow*>(scene->SceneUI()) : nullptr;
}

void SceneTimeSpecialEndlessLogic::RefreshCurrentTag() {
  SpecialEndlessTagCountWindow* hud = Hud();
  Scene* scene = SceneRoot();
  // Without the matching HUD no targets are drawn at all, since the shared draw below is never
  // reached.
  if (!hud || !scene || !scene->SceneInfo()) {
    engine::Debug::LogError(kWrongHudLog);
    return;
  }
  mPlay.RefreshCurrentTag(scene->SceneInfo()->GetMission(scene->SceneData()), hud);
}

// The text as the scene info holds it, for display; CheckMission compares with the number from
// GetTotalStar.
std::string SceneTimeSpecialEndlessLogic::TotalText() const {
  Scene* scene = SceneRoot();
  return scene && scene->SceneInfo() ? scene->SceneInfo()->TotalStar : std::string();
}

void SceneTimeSpecialEndlessLogic::OnPostBeginInterlude(const std::any& data) {
  // Targets, keys and the starting text, such as 0/20, are in place before the base class handles
  // the end of the interlude.
  RefreshCurrentTag();
  mPlay.RefreshActorIsKey();
  if (SpecialEndlessTagCountWindow* hud = Hud()) hud->SetFoundActorCount("0/" + TotalText());
  SceneTimeLogic::OnPostBeginInterlude(data);
  Scene* scene = SceneRoot();
  // Registered once: a second handler would charge a wrong tap twice.
  if (!scene || mPreClickRegistered) return;
  mPreClickRegistered = true;
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::ActorEventName_ActorPreClick,
                                          Handler::Bind(this, &SceneTimeSpecialEndlessLogic::OnActorPreClick));
}

void SceneTimeSpecialEndlessLogic::OnActorPreClick(const std::any& data) {
  Scene* scene = SceneRoot();
  Actor* actor = ActorOf(data);
  // An untimed scene has no penalty and no click lock; after the mission nothing changes time.
  if (!actor || !scene || !scene->SceneInfo() || scene->SceneInfo()->LimitedTime < 0 || mDisableButton) return;
  EndlessTagPlay::TakeTap(this, actor, mTimeoutWindow.get(), Hud(), EndlessWrongClickTime);
}

void SceneTimeSpecialEndlessLogic::CheckMission(Actor* actor) {
  Scene* scene = SceneRoot();
  const SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  vh::SceneData* record = scene ? scene->SceneData() : nullptr;
  if (!actor || !info || !record) return;
  const int total = info->GetTotalStar(*record);
  // The mission is over at the total: a later find counts nothing.
  if (mFoundLast >= total) return;
  if (mHintKeyEffect && mHintActor.get() == actor) DestroyHintMarker();
  ActorTag* slot = EndlessTagPlay::SlotOf(actor);
  if (!slot) return;
  engine::GameObject* effect = mPlay.TakeFind(scene, actor, slot, [this] { RefreshCurrentTag(); });
  ++mFoundLast;
  // Equality is enough, as the count rises by one and the test above stops at the total: with 20
  // wanted, the find that moves 19 to 20 completes and a later one returns early.
  const bool missionCompleted = mFoundLast == total;
  if (missionCompleted) {
    OnPreMissionCompleted(mFoundLast, actor);
    TouchSceneMission(actor, ActorClickType::MissionCompleted);
  }
  // The completing find leaves the stopped clock alone (an addition would run it again).
  if (EndlessCorrectClickTime > 0 && !missionCompleted) {
    if (mTimeoutWindow) mTimeoutWindow->AddTimer(EndlessCorrectClickTime);
    if (SpecialEndlessTagCountWindow* hud = Hud()) hud->PopupSecondsGiven(EndlessCorrectClickTime, actor->transform()->position());
  }
  // Outside the time condition, so the completing find also shows, as 20/20.
  if (SpecialEndlessTagCountWindow* hud = Hud()) hud->SetFoundActorCount(std::to_string(mFoundLast) + "/" + TotalText());
  engine::Ref<SceneTimeSpecialEndlessLogic> self(this);
  engine::Ref<engine::GameObject> shown(effect);
  // Kept for the found event, which FinishFind sends after the effect and skips if the actor is
  // gone.
  engine::Ref<Actor> found(actor);
  engine::Ref<ActorTag> filled(slot);
  EndlessTagPlay::PlayFoundEffect(effect, [self, shown, found, filled] {
    if (self) self->FinishFind(shown.get(), found.get(), filled.get());
  });
}

void SceneTimeSpecialEndlessLogic::FinishFind(engine::GameObject* effect, Actor* actor, ActorTag* slot) {
  Scene* scene = SceneRoot();
  ReturnFoundEffect(scene, effect);
  // Sent before the refill, while the slot has not yet given up the found actor, so listeners can
  // still read it.
  if (scene && actor) scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_FoundOut, actor);
  mPlay.RefillAfterFind(slot, [this] { RefreshCurrentTag(); });
}

Actor* SceneTimeSpecialEndlessLogic::GetNoFoundActor() {
  // Remembered so that CheckMission can tell whether the actor found is the one the marker points
  // at. A pick without result clears it.
  mHintActor = mPlay.PickHintActor();
  return mHintActor.get();
}

void SceneTimeSpecialEndlessLogic::OnTimerFinished() {
  if (const SceneInfo* info = SceneRoot() ? SceneRoot()->SceneInfo() : nullptr)
    engine::Debug::Log(kTimedOutLog + std::to_string(info->SceneId));
  // The urgent state is stopped before the failed window opens over the scene.
  if (mTimeoutWindow) mTimeoutWindow->StopUrgent();
  engine::GameObject* window = OpenModeWindow(FailedWindow::kWindowName, {});
  // Stays null when the window could not be opened or lacks the component.
  mFailedWindow = window ? window->GetComponent<FailedWindow>() : nullptr;
}

}  // namespace vh
