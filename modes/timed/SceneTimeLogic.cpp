/*
 * Runs a timed scene from its countdown window to its result window. OnSceneInitial clears the
 * found keys and opens the countdown, whose callbacks lead to OnTimerFinished, OnTimerUrgentAd and
 * OnHint. A paid hint puts a marker on an unfound actor, and CheckMission removes it when that
 * actor is found. Completing the mission disables the buttons, holds saves and pauses the clock;
 * then the WaitAdWhenEnd coroutine plays the coin game and any advert owed, stores time and moons,
 * and opens the result.
 */
#include "modes/timed/SceneTimeLogic.h"

#include <string>

#include "core/advert/AdvertisementManager.h"
#include "core/async/WaitForMultiObjects.h"
#include "core/async/WaitForScaleSeconds.h"
#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "modes/windows/HintMoons.h"
#include "modes/windows/ModeWindowOpener.h"
#include "modes/windows/TimeLogicAdWhenEndWindow.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/services/IScenePlayer.h"
#include "ui/windows/MsgBox.h"

namespace vh {

namespace {

const SceneInfo* RowOf(const Scene* scene) { return scene ? scene->SceneInfo() : nullptr; }

}  // namespace

void SceneTimeLogic::OnRelease() {
  ClockLogicBase::OnRelease();
  // The failed window is a separate object whose revive callback needs this logic, so it must not
  // outlast it.
  if (mFailedWindow) engine::Destroy(mFailedWindow->gameObject());
}

void SceneTimeLogic::OnSceneInitial(const std::any&) {
  Scene* scene = SceneRoot();
  const SceneInfo* info = RowOf(scene);
  if (!info) return;
  // A timed scene always starts with nothing found.
  if (vh::SceneData* data = scene->SceneData()) data->ClearKeyData();
  // The sign of the limit picks the window, and the value is passed on unchanged: 90 opens the
  // usual one with 90, -1 the new one with -1.
  OpenTimeoutWindow(info->LimitedTime < 0 ? TimeoutWindow::kNewWindowName : TimeoutWindow::kWindowName, info->LimitedTime, true);
}

void SceneTimeLogic::OpenTimeoutWindow(const char* name, int seconds, bool urgentAllowed) {
  engine::Ref<SceneTimeLogic> self(this);
  // Parameters go by position, so their order has to agree with what the countdown window reads.
  // The callbacks hold a reference because the window may call after the logic is gone.
  const WindowParams params{seconds,
                            vh::Action([self] {
                              if (self) self->OnTimerFinished();
                            }),
                            vh::Action([self] {
                              if (self) self->OnTimerUrgentAd();
                            }),
                            vh::Action([self] {
                              if (self) self->OnHint();
                            }),
                            TipType(),
                            UrgentTime,
                            urgentAllowed};
  engine::GameObject* window = OpenModeWindow(name, params);
  mTimeoutWindow = window ? window->GetComponent<TimeoutWindow>() : nullptr;
  const SceneInfo* info = RowOf(SceneRoot());
  if (mTimeoutWindow && info) mTimeoutWindow->ShowHintButton(info->Hint != 0);
}

void SceneTimeLogic::OnTVButtonClick(const std::any&) {
  if (mDisableButton) return;
  OnPreSetupMenu();
  engine::Ref<SceneTimeLogic> self(this);
  // Leaving needs nothing from this logic, so it works even if the logic is gone. Staying goes
  // through OnPostSetupMenu, which undoes the pause made before the menu opened.
  OpenModeWindow(kSetupMenuWindowMini, {ActionBool([self](bool exit) {
                   if (exit) LeaveToSceneSelector();
                   else if (self) self->OnPostSetupMenu();
                 })});
}

bool SceneTimeLogic::CanTakeHint() { return !mDisableButton && CanPayHint(); }

void SceneTimeLogic::OnHint() {
  // A marker still on screen blocks another hint, so the player cannot pay twice for the same
  // actor.
  if (!CanTakeHint() || mHintKeyEffect) return;
  // Nothing to mark: nothing is paid (the tap was counted all the same).
  if (!GetNoFoundActor()) {
    MsgBox::Show(kNothingToHintTextId);
    return;
  }
  engine::Ref<SceneTimeLogic> self(this);
  PayClockHint([self](bool adWhenEnd, bool hint) {
    if (self) self->OnHintPaid(adWhenEnd, hint);
  });
}

void SceneTimeLogic::OnHintPaid(bool adWhenEnd, bool hint) {
  Scene* scene = SceneRoot();
  if (hint && scene) {
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnUseHint(scene->SceneInfo());
    // Looked up again rather than carried over from OnHint, since the payment may end later and
    // the actor may have been found meanwhile.
    Actor* actor = GetNoFoundActor();
    if (actor) {
      actor->transform()->SetAsLastSibling();
      engine::GameObject* hintButton = mTimeoutWindow && mTimeoutWindow->HintButton ? mTimeoutWindow->HintButton->gameObject() : nullptr;
      if (HintButtonDisplay* label = hintButton ? hintButton->GetComponent<HintButtonDisplay>() : nullptr) label->Refresh();
      engine::Ref<SceneTimeLogic> self(this);
      mHintKeyEffect = HintKeyEffect::Show(actor->transform(),
                                           scene->SelectedActorsNode ? scene->SelectedActorsNode->transform() : nullptr,
                                           hintButton ? hintButton->transform() : nullptr, [self] {
                                             if (self) self->OnHintKeyEffectFinished();
                                           });
      // RemoveHintMarkerOf compares this name with the found actor's to decide whether the marker
      // goes.
      if (mHintKeyEffect) mHintKeyEffect->UserData(actor->ActorName());
    }
  }
  mAdWhenEnd = adWhenEnd;
}

// The count drops when the effect ends, not when the hint is paid. A count of 2 becomes 1 and
// keeps the button, while 1 becomes 0 and hides it.
void SceneTimeLogic::OnHintKeyEffectFinished() {
  HintCount(HintCount() - 1);
  if (mTimeoutWindow) mTimeoutWindow->ShowHintButton(HintCount() != 0);
}

void SceneTimeLogic::RemoveHintMarkerOf(Actor* actor) {
  HintKeyEffect* marker = mHintKeyEffect.get();
  if (marker && actor && marker->UserData() == actor->ActorName()) DestroyHintMarker();
}

void SceneTimeLogic::DestroyHintMarker() {
  HintKeyEffect* marker = mHintKeyEffect.get();
  // Cleared before the object is destroyed, so OnHint sees at once that no marker is left.
  mHintKeyEffect = nullptr;
  if (marker) engine::Destroy(marker->gameObject());
}

void SceneTimeLogic::CheckMission(Actor* actor) {
  // Done ahead of the base check, so the marker is already gone if this find completes the
  // mission.
  RemoveHintMarkerOf(actor);
  SceneLogicBase::CheckMission(actor);
}

void SceneTimeLogic::OnTimerUrgentAd() {
  // The flag is set on completion, so a late urgent call offers no advert for a finished scene.
  if (!mDisableButton) OfferUrgentAdvert();
}

void SceneTimeLogic::OnCleanUrgent() {
  // The same UrgentTime was handed to the window when it opened: 60 unless the scene sets another.
  if (mTimeoutWindow) mTimeoutWindow->AddTimer(UrgentTime);
}

void SceneTimeLogic::OnTimerFinished() {
  if (const SceneInfo* info = RowOf(SceneRoot())) engine::Debug::Log(kTimedOutLog + std::to_string(info->SceneId));
  if (mTimeoutWindow) mTimeoutWindow->StopUrgent();
  engine::Ref<SceneTimeLogic> self(this);
  // The callback given to the failed window is the revive: it restarts the countdown with the
  // row's full LimitedTime, not with what an urgent advert added. The row is read again because
  // the scene may have changed while the window stood open.
  engine::GameObject* window = OpenModeWindow(FailedWindow::kWindowName, {vh::Action([self] {
                                                SceneTimeLogic* logic = self.get();
                                                const SceneInfo* info = logic ? RowOf(logic->SceneRoot()) : nullptr;
                                                if (info && logic->mTimeoutWindow) logic->mTimeoutWindow->ReStartTimer(info->LimitedTime);
                                              })});
  mFailedWindow = window ? window->GetComponent<FailedWindow>() : nullptr;
}

vh::SceneData* SceneTimeLogic::PlayerSceneRecord() const {
  Scene* scene = SceneRoot();
  const SceneInfo* info = RowOf(scene);
  IScenePlayer* player = ScenePlayer();
  vh::SceneData* data = player && info ? player->GetOrNewScene(info->SceneName()) : nullptr;
  return data ? data : (scene ? scene->SceneData() : nullptr);
}

void SceneTimeLogic::OnPreMissionCompleted(int count, Actor* actor) {
  // Set first, so menu, hint and urgent taps are refused during the whole end sequence.
  mDisableButton = true;
  SceneLogicBase::OnPreMissionCompleted(count, actor);
  // The hold starts before the record changes, so the success, the finish time and the later award
  // can be saved together. ReleaseSaveHold in WaitAdWhenEnd ends it.
  HoldSavesUntilAwarded();
  if (vh::SceneData* data = PlayerSceneRecord()) {
    data->AddSuccess();
    data->SetLastFinishTime();
  }
  Pause();
}

void SceneTimeLogic::OnPostMissionCompleted() {
  SceneLogicBase::OnPostMissionCompleted();
  if (mTimeoutWindow) mTimeoutWindow->StopUrgent();
  engine::StartCoroutine(this, WaitAdWhenEnd());
}

engine::Task SceneTimeLogic::WaitAdWhenEnd() {
  Scene* scene = SceneRoot();
  const SceneInfo* info = RowOf(scene);
  const GameSetting* setting = GameSetting::GetSingleton();
  if (!info) co_return;
  if (info->ResName != kNoCoinGameResName) {
    mGamePlayWindow = GamePlayWindow::ShowGamePlayWindow();
    co_await engine::WaitForSeconds{setting ? setting->HappyCoinTime() : 0.0f};
    if (mGamePlayWindow) mGamePlayWindow->OnGameOver(mAdWhenEnd);
  }
  // Shared because the advert callback may come after the coroutine has moved on or ended, and
  // must still have a flag to write.
  auto done = std::make_shared<bool>(false);
  if (mAdWhenEnd) {
    co_await engine::WaitForSeconds{setting ? setting->HappyCoinWaitEndTime() : 0.0f};
    using State = AdvertisementManager::ShowAdCallbackState;
    engine::Ref<SceneTimeLogic> self(this);
    const bool started = AdvertisementManager::ShowADByAdTicked(
        AdvertisementManager::kInterstitialAd, [done, self](State state, const std::string&, const std::string&) {
          // Other states, such as the advert opening, neither end the wait nor count as a watched
          // advert.
          if (state != State::Close) return;
          *done = true;
          if (GameFollow* follow = GameFollow::GetSingleton())
            follow->OnWatchAd(FollowWatchAdType::Hint, self ? RowOf(self->SceneRoot()) : nullptr);
        });
    if (!started) {
      *done = true;
      MsgBox::Show(kNoAdvertTextId);
    }
  } else {
    *done = true;
  }
  // Whichever comes first ends the wait: the flag, or kEndWaitSeconds (2) running out, so an
  // advert that reports no close cannot hold back the result. With no advert owed the flag is
  // already true.
  WaitForMultiObjects::Members waits;
  waits.push_back(std::make_shared<engine::WaitUntil>([done] { return *done; }));
  waits.push_back(std::make_shared<WaitForScaleSeconds>(kEndWaitSeconds));
  co_await WaitForMultiObjects(WaitForMultiObjects::WaitForType::WaitForAny, std::move(waits));
  // Scene, row and data are fetched again because the scene may have gone during the waits.
  scene = SceneRoot();
  info = RowOf(scene);
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  if (!info || !data) co_return;
  const float lived = mTimeoutWindow ? mTimeoutWindow->AllLifeTime() : 0.0f;
  // Fractions are dropped, so 83.9 is stored as 83. A missing window or a negative time gives 0.
  const int seconds = lived > 0.0f ? static_cast<int>(lived) : 0;
  const int coins = mGamePlayWindow ? mGamePlayWindow->CoinNum() : 0;
  engine::Debug::Log(kResultLog + std::to_string(info->SceneId) + " seconds " + std::to_string(seconds) + " found " +
                     std::to_string(mFoundLast) + " moons " + std::to_string(GetMoonLevel()) + " coins " + std::to_string(coins));
  data->SetMinTime(static_cast<std::uint32_t>(seconds));
  // Master scenes store no moon level. Their award is kept in hundredths, so a BaseAward of 150 is
  // passed as 1.5.
  if (info->IsMaster()) {
    ShowCircle2AwardWindow(seconds, static_cast<float>(info->BaseAward) / 100.0f);
  } else {
    const int level = GetMoonLevel();
    data->SetMoonLevel(level);
    if (GameFollow* follow = GameFollow::GetSingleton()) {
      IScenePlayer* player = ScenePlayer();
      follow->OnMoonLevelUp(info, player ? player->GetPlayerMoonCount(MoonSceneType::MST_ALL) : 0);
    }
    OpenModeWindow(kMoonAwardWindow, {seconds, mFoundLast, level, data, coins});
  }
  // Both result windows book the award as they open.
  ReleaseSaveHold();
  scene->PlayWin();
}

int SceneTimeLogic::GetMoonLevel() {
  // Hints and urgent adverts weigh the same: one of each makes 2 uses and so 2 moons. Without a
  // window the uses count as 0, which gives 3.
  return MoonsFromHints(mTimeoutWindow ? mTimeoutWindow->UsedHint() + mTimeoutWindow->UsedUrgent() : 0);
}

}  // namespace vh
