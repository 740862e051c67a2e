/*
 * Carries an untimed puzzle from its taps to its award by answering scene events. A hint tap goes
 * through the purchase, the choice of an unfound actor, its reveal and its marker, and only then
 * raises the hint count. That count decides the moons stored at the end. Completion has two steps:
 * the first shuts the pause menu and holds saves, the second books the result and releases the
 * hold once the award window opens.
 */
#include "modes/windows/UntimedPuzzleLogic.h"

#include <string>

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "modes/windows/FrequentClickGuard.h"
#include "modes/windows/HintMoons.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/root/Scene.h"
#include "scene/services/IScenePlayer.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {
using Handler = EventCallback::OnEventResponseHandler;
}  // namespace

UntimedPuzzleLogic::UntimedPuzzleLogic(const char* resultLog, bool markerUnderActor)
    : mResultLog(resultLog), mMarkerUnderActor(markerUnderActor) {}

void UntimedPuzzleLogic::OnInitial() {
  SceneLogicBase::OnInitial();
  Scene* scene = SceneRoot();
  // Without a scene the base set-up has still run, but no handler is registered.
  if (!scene) return;
  vh::EventHandler& hub = scene->EventHandler();
  hub.RegisterJsonEvent(GlobalEventName::EventName_TVButtonClick, Handler::Bind(this, &UntimedPuzzleLogic::OnTVButtonClick));
  hub.RegisterJsonEvent(GlobalEventName::EventName_HintFindoutClick, Handler::Bind(this, &UntimedPuzzleLogic::OnHintFindoutClick));
  hub.RegisterJsonEvent(GlobalEventName::EventName_SceneGroundClick, Handler::Bind(this, &UntimedPuzzleLogic::OnSceneClick));
  hub.RegisterJsonEvent(GlobalEventName::ActorEventName_ActorClick, Handler::Bind(this, &UntimedPuzzleLogic::OnSceneClick));
}

void UntimedPuzzleLogic::OnHintFindoutClick(const std::any& data) {
  // The purchase may finish after this logic is gone, so the callback keeps a Ref and tests it
  // instead of using a bare this.
  engine::Ref<UntimedPuzzleLogic> self(this);
  mHint.Buy(data, GetNoFoundActor() != nullptr, [self](HintButtonDisplay* button) {
    if (UntimedPuzzleLogic* logic = self.get()) logic->ShowNoFoundActor(button);
  });
}

void UntimedPuzzleLogic::ShowNoFoundActor(HintButtonDisplay* button) {
  // Looked up again, since the actor seen at the tap may have been found while the purchase ran.
  Actor* actor = GetNoFoundActor();
  if (!actor) {
    MsgBox::Show(kNothingToHintTextId);
    return;
  }
  engine::Ref<UntimedPuzzleLogic> self(this);
  engine::Ref<Actor> hinted(actor);
  engine::Ref<HintButtonDisplay> shown(button);
  // The reveal may finish later, so the logic and the actor are both tested again inside the
  // callback.
  CheckNoFoundActor(actor, [self, hinted, shown] {
    UntimedPuzzleLogic* logic = self.get();
    if (logic && hinted && logic->mHint.ShowMarker(hinted.get(), hinted->Name, shown.get(), logic->mMarkerUnderActor))
      ++logic->mHintUseCount;
  });
}

void UntimedPuzzleLogic::CheckNoFoundActor(Actor* actor, Action buildHintKeyEffectFunc) {
  HintFlow::Reveal(SceneRoot(), actor, buildHintKeyEffectFunc);
}

Actor* UntimedPuzzleLogic::GetNoFoundActor() {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  if (!data) return nullptr;
  // List order decides, so repeated hints choose the same actor until it is found or stops being a
  // key.
  for (const engine::Ref<Actor>& actor : scene->KeyActorList())
    if (actor && actor->IsKey && !data->GetKey(actor->Name).beFound) return actor.get();
  return nullptr;
}

int UntimedPuzzleLogic::GetMoonLevel() { return MoonsFromHints(mHintUseCount); }

void UntimedPuzzleLogic::OnTVButtonClick(const std::any&) {
  if (mDisableButton) return;
  // The callback captures nothing and so does not depend on this logic still existing. Back
  // answers false, which just closes the menu.
  OpenModeWindow(kSetupMenuWindowMini, {ActionBool([](bool exit) {
                   if (exit) LeaveToSceneSelector();
                 })});
}

void UntimedPuzzleLogic::OnSceneClick(const std::any&) {
  engine::Ref<UntimedPuzzleLogic> self(this);
  // The guard returns a window only when it opens one; a null result leaves the remembered window
  // as it is, and the callback clears it.
  if (engine::GameObject* window = GuardFrequentClick(mClickRecordList, vh::Action([self] {
        if (self) self->mFrequentlyClickWindow = nullptr;
      })))
    mFrequentlyClickWindow = window;
}

void UntimedPuzzleLogic::OnPreMissionCompleted(int count, Actor* actor) {
  // Set before the base step, so the pause menu is already shut while that step runs.
  mDisableButton = true;
  SceneLogicBase::OnPreMissionCompleted(count, actor);
  HoldSavesUntilAwarded();
}

void UntimedPuzzleLogic::OnPostMissionCompleted() {
  SceneLogicBase::OnPostMissionCompleted();
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!data || !info) return;
  const int moons = GetMoonLevel();
  data->SetMoonLevel(moons);
  data->AddSuccess();
  if (GameFollow* follow = GameFollow::GetSingleton()) {
    IScenePlayer* player = ScenePlayer();
    follow->OnMoonLevelUp(info, player ? player->GetPlayerMoonCount(MoonSceneType::MST_ALL) : 0);
  }
  engine::Debug::Log(mResultLog + std::to_string(info->SceneId) + " found " + std::to_string(mFoundLast) + " moons " +
                     std::to_string(moons));
  // The result window books the award as it opens.
  if (OpenModeWindow(kMoonAwardWindow, {0, mFoundLast, moons, data})) ReleaseSaveHold();
  // The win is played whether or not the award window opened.
  scene->PlayWin();
}

}  // namespace vh
