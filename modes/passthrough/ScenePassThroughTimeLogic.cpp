/*
 * Plays one sub-scene of a run whose state lives in a shared PassThroughData, from which the next
 * sub-scene carries on. Entering clears the scene's finds and starts the clock at the accumulated
 * time; a hint goes from the button through payment to the radar marker. The completing find
 * pauses the clock, and the end coroutine then writes round and time back to the run before
 * choosing between the next target and closing the run. Closing needs those values and the coin
 * game's result, so it comes last.
 */
#include "modes/passthrough/ScenePassThroughTimeLogic.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/switch/LoadingManager.h"
#include "modes/runs/RunAward.h"
#include "modes/runs/RunEnd.h"
#include "modes/runs/RunRadar.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/effects/RadarEffect.h"
#include "scene/root/Scene.h"
#include "scene/services/GhostCheck.h"

namespace vh {

void ScenePassThroughTimeLogic::ModeSceneInitial(std::shared_ptr<IModeData> data) {
  mPassThroughData = std::dynamic_pointer_cast<PassThroughData>(data);
  if (!mPassThroughData) {
    engine::Debug::LogError(kWrongDataLog);
    return;
  }
  Scene* scene = SceneRoot();
  // Every visit starts with nothing found.
  if (vh::SceneData* record = scene ? scene->SceneData() : nullptr) record->ClearKeyData();
  if (!OpenTimerWindow()) return;
  // The button callback checks a Ref, so a press after this logic is gone does nothing.
  engine::Ref<ScenePassThroughTimeLogic> self(this);
  mTimerWindow->Initial(TimerWindow::TimerType::Accumulate, mPassThroughData->AccumulateTime, true, GamePropType::Radar,
                        vh::Action([self] {
                          if (self) self->OnHint();
                        }),
                        vh::Action());
  if (!RadarLeft()) mTimerWindow->ShowHintButton(false);
}

// Reads the flag and clears it, so one request makes one wait. EndSubScene sets it in the previous
// sub-scene.
bool ScenePassThroughTimeLogic::TakeWaitForTap() {
  if (!mPassThroughData) return false;
  const bool wait = mPassThroughData->WaitClickOfUser;
  mPassThroughData->WaitClickOfUser = false;
  return wait;
}

void ScenePassThroughTimeLogic::LeaveRun() {
  // Abandoned: no record, no award.
  if (mPassThroughData)
    engine::Debug::Log(kLeftLog + std::to_string(mPassThroughData->MainSceneId()) + " round " +
                       std::to_string(mPassThroughData->FinishedSceneCount));
  LeaveToSceneSelector();
}

// Two limits apply: one radar in this sub-scene and the run's total. With a total of 3 and 2 used,
// a fresh sub-scene still offers one and the next offers none. Without settings the total is 0, so
// there is no radar at all.
bool ScenePassThroughTimeLogic::RadarLeft() const {
  const GameSetting* setting = GameSetting::GetSingleton();
  return !mRadarUsed && mPassThroughData && mPassThroughData->UseHintCount < (setting ? setting->PassThroughRadarCount() : 0);
}

void ScenePassThroughTimeLogic::OnHint() {
  // Refused before any payment once this sub-scene's radar or the run's are used up.
  if (mDisableButton || !RadarLeft()) return;
  PayProp();
}

void ScenePassThroughTimeLogic::OnPropPaid(bool adWhenEnd, bool hint) {
  // Kept even when no hint was granted, because EndSubScene hands it on as the next sub-scene's
  // wait for a tap.
  mAdWhenEnd = adWhenEnd;
  if (!hint || !mPassThroughData) return;
  // Set before the marker is placed, so from here on RadarLeft refuses a second payment in this
  // sub-scene.
  mRadarUsed = true;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnUseHint(mPassThroughData->MainSceneInfo().get());
  if (mTimerWindow) mTimerWindow->ShowHintButton(false);
  UseProp();
  ++mPassThroughData->UseHintCount;
}

SceneMarker* ScenePassThroughTimeLogic::ShowRadar(Actor* actor) {
  Scene* scene = SceneRoot();
  return scene ? RadarEffect::Show(actor, scene, scene->KeyEffectObjectScale) : nullptr;
}

void ScenePassThroughTimeLogic::UseProp() {
  if (Actor* actor = GetNoFoundActor()) RunRadar::Place(ShowRadar(actor));
}

void ScenePassThroughTimeLogic::OnPreMissionCompleted(int, Actor*) {
  // Blocks OnHint from here on, so no radar can be paid for while the sub-scene is ending.
  mDisableButton = true;
  // The clock stops at the completing find.
  Pause();
}

void ScenePassThroughTimeLogic::OnPostMissionCompleted() {
  if (mTimerWindow) mTimerWindow->StopUrgent();
  engine::StartCoroutine(this, WaitAdWhenEnd());
}

engine::Task ScenePassThroughTimeLogic::WaitAdWhenEnd() { co_await EndSubScene(); }

engine::Task ScenePassThroughTimeLogic::EndSubScene() {
  // The coroutine's own shared pointer keeps the run's state alive across the waits below.
  std::shared_ptr<PassThroughData> data = mPassThroughData;
  if (!data) co_return;
  data->WaitClickOfUser = mAdWhenEnd;
  // Counted before Finished is asked. The count starts at 1, so with a maximum of 3 it is 2 after
  // the first sub-scene, which goes on, and 4 after the third, which ends the run.
  ++data->FinishedSceneCount;
  data->AccumulateTime = mTimerWindow ? mTimerWindow->GetShowTime() : data->AccumulateTime;
  if (data->Finished()) {
    const GameSetting* setting = GameSetting::GetSingleton();
    mGamePlayWindow = GamePlayWindow::ShowGamePlayWindow();
    // Gives the coin game its playing time before it is told to stop; EndRun reads the coins
    // collected afterwards.
    co_await engine::WaitForSeconds{setting ? setting->HappyCoinTime() : 0.0f};
    if (mGamePlayWindow) mGamePlayWindow->OnGameOver(false);
  }
  co_await engine::NextFrame{};
  CloseSetupWindow();
  // The count has already moved on, so the round just played is one less.
  engine::Debug::Log(kSubSceneLog + std::to_string(data->MainSceneId()) + " round " + std::to_string(data->FinishedSceneCount - 1) +
                     " time " + std::to_string(PassThroughData::Float2UInt(data->AccumulateTime)));
  if (!data->Finished()) {
    if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchTo(data->GetNextSceneTarget({}));
    co_return;
  }
  EndRun();
}

// Called from EndSubScene once the run is finished, so the data is not null here. Without a main
// scene the award keeps its default values, but it is still logged and opened.
void ScenePassThroughTimeLogic::EndRun() {
  std::shared_ptr<PassThroughData> data = mPassThroughData;
  const std::shared_ptr<const SceneInfo> main = data->MainSceneInfo();
  // The main scene's events come once, at the run's end, with the seconds its clock ran.
  RunEnd::ReportMainScene(*data, data->AccumulateTime);
  const std::uint32_t millis = PassThroughData::Float2UInt(data->AccumulateTime);
  data->RecordTime(millis);
  const GameSetting* setting = GameSetting::GetSingleton();
  RunAward award;
  if (main) {
    const int coins = mGamePlayWindow ? mGamePlayWindow->CoinNum() : 0;
    award = RunAward::Time(RunAwardInput::Current(*main, coins), data->AccumulateTime,
                           setting ? setting->PassThroughAwardTimeLimit() : 0, setting ? setting->PassThroughAwardGoldRate() : 0.0f);
  }
  engine::Debug::Log(kRunEndLog + std::to_string(data->MainSceneId()) + " time " + award.resultText + " gold " +
                     std::to_string(award.gold) + " exp " + std::to_string(award.exp));
  award.Open(main);
  const std::string ghost = data->RunGhostId();
  // An empty id means this run reports no ghost, and one already found is not reported again.
  if (!ghost.empty() && !GhostCheck::CheckIsFound(ghost))
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnFindGhost(ghost);
}

}  // namespace vh
