/*
 * Runs one survival round, from its banner to the next round or the end of the run. SceneInitial
 * receives the run's shared data and opens the countdown with the seconds carried in it;
 * ShowTimeWindow then shows the banner and starts the clock. A found mission leads to
 * WaitAdWhenEnd, which writes the next round's start values into the data and switches scenes. A
 * time-out leads to WaitAdWhenEndForTimerFinished, which settles coins, record and award.
 */
#include "modes/survival/SceneSurvivalTimeLogic.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/switch/LoadingManager.h"
#include "modes/runs/RunAward.h"
#include "modes/runs/RunEnd.h"
#include "modes/runs/RunEndAdvert.h"
#include "modes/runs/SurvivalRoundWindow.h"
#include "modes/survival/SurvivalSceneTarget.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"

namespace vh {

void SceneSurvivalTimeLogic::SceneInitial(std::shared_ptr<SurvivalData> data) {
  mSurvivalData = std::move(data);
  Scene* scene = SceneRoot();
  const SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!mSurvivalData || !info) return;
  // Every round starts with nothing found, also when the list replays a sub-scene.
  if (vh::SceneData* record = scene->SceneData()) record->ClearKeyData();
  // Once the run's adverts are used up the counter is -1, so the last argument is false for the
  // rounds that follow.
  OpenTimeoutWindow(TimeoutWindow::kWindowName, mSurvivalData->RemainTime, mSurvivalData->RemainExtendTimes >= 0);
}

engine::Task SceneSurvivalTimeLogic::ShowTimeWindow(float showTime, float startTime) {
  const int round = mSurvivalData ? mSurvivalData->FinishedSceneCount : 1;
  const bool wait = mSurvivalData && mSurvivalData->WaitClickOfUser;
  std::shared_ptr<bool> done = SurvivalRoundWindow::Open(round, showTime, wait);
  // The frame keeps the flag; the awaited condition holds only a plain pointer to it.
  co_await engine::WaitUntil([closed = done.get()] { return *closed; });
  if (mSurvivalData) mSurvivalData->WaitClickOfUser = false;
  if (mTimeoutWindow) mTimeoutWindow->Show();
  co_await engine::WaitForSecondsRealtime(startTime - showTime);
  Resume();
}

void SceneSurvivalTimeLogic::OnTimerUrgentAd() {
  if (mDisableButton || !mSurvivalData) return;
  // The last extension of the run switches the advert off for the rest of it.
  if (mSurvivalData->RemainExtendTimes == 0 && mTimeoutWindow) {
    // With 2 extensions configured the counter starts at 1: the first use finds 1 and leaves 0,
    // the second finds 0, turns the offer off here and leaves -1.
    mTimeoutWindow->EnableUrgent(false);
    mTimeoutWindow->StopUrgent();
  }
  // Spent here, whether the advert then pays or not.
  --mSurvivalData->RemainExtendTimes;
  OfferUrgentAdvert();
}

const SceneInfo* SceneSurvivalTimeLogic::AdvertRow() const {
  return mSurvivalData ? mSurvivalData->MainSceneInfo().get() : nullptr;
}

void SceneSurvivalTimeLogic::CountPlayedSeconds() {
  // Both endings of a round come through here, and the flag keeps its seconds from being added
  // twice. It is set only when there are data and a window to read.
  if (mSecondsCounted || !mSurvivalData || !mTimeoutWindow) return;
  mSecondsCounted = true;
  mSurvivalData->PlayedSeconds += mTimeoutWindow->AllLifeTime();
}

engine::Task SceneSurvivalTimeLogic::WaitAdWhenEnd() {
  co_await engine::WaitForSecondsRealtime(MissionCompleteDelayTime);
  Scene* scene = SceneRoot();
  std::shared_ptr<bool> done = RunEndAdvert::Show(mAdWhenEnd, scene ? scene->SceneInfo() : nullptr);
  co_await RunEndAdvert::WaitDone(done);
  std::shared_ptr<SurvivalData> data = mSurvivalData;
  if (!data) co_return;
  if (vh::SceneData* record = data->MainSceneData()) record->AddEnter();
  // The rounds completed before the one just finished.
  data->RecordCount(data->FinishedSceneCount - 1);
  // Read by the next round's banner: after a round that ended with an advert due, it waits for a
  // tap instead of closing by itself.
  data->WaitClickOfUser = mAdWhenEnd;
  ++data->FinishedSceneCount;
  const GameSetting* setting = GameSetting::GetSingleton();
  // With 17 seconds showing and a bonus of 30, the next round starts at 47. A missing window or
  // setting counts as 0.
  data->RemainTime = (mTimeoutWindow ? mTimeoutWindow->ShowTime() : 0) + (setting ? setting->SurvivalAddTimePerRound() : 0);
  CountPlayedSeconds();
  engine::Debug::Log(kRoundLog + std::to_string(data->MainSceneId()) + " round " + std::to_string(data->FinishedSceneCount - 1) +
                     " next " + std::to_string(data->RemainTime) + " s");
  // Comes last because the next round reads its countdown and number from this same data. Making
  // the target also moves the sub-scene position, so it must happen once per round.
  if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchTo(data->GetNextSceneTarget());
}

void SceneSurvivalTimeLogic::OnTimerFinished() {
  // A repeated time-out must not start the ending, and with it the award, a second time.
  if (mRunEnded) return;
  mRunEnded = true;
  engine::StartCoroutine(this, WaitAdWhenEndForTimerFinished());
}

engine::Task SceneSurvivalTimeLogic::WaitAdWhenEndForTimerFinished() {
  // Also keeps OnTimerUrgentAd from offering more time while the run is ending.
  mDisableButton = true;
  const GameSetting* setting = GameSetting::GetSingleton();
  mGamePlayWindow = GamePlayWindow::ShowGamePlayWindow();
  co_await engine::WaitForSeconds{setting ? setting->HappyCoinTime() : 0.0f};
  if (mGamePlayWindow) mGamePlayWindow->OnGameOver(mAdWhenEnd);
  std::shared_ptr<SurvivalData> data = mSurvivalData;
  if (!data) co_return;
  // Starts true when no advert is due, so the later wait has nothing to hold it.
  std::shared_ptr<bool> done = std::make_shared<bool>(!mAdWhenEnd);
  if (mAdWhenEnd) {
    co_await engine::WaitForSeconds{setting ? setting->HappyCoinWaitEndTime() : 0.0f};
    done = RunEndAdvert::Show(true, data->MainSceneInfo().get());
  }
  CountPlayedSeconds();
  // Seconds played over the whole run, not the seconds left.
  RunEnd::ReportMainScene(*data, data->PlayedSeconds);
  co_await RunEndAdvert::WaitDone(done);
  if (mTimeoutWindow) mTimeoutWindow->StopUrgent();
  // The count is the number of the round being played: a time-out in round 4 means 3 completed.
  const int rounds = data->FinishedSceneCount - 1;
  RunEnd::FinishRounds(*data, SceneRoot(), data->FinishedSceneCount, RunAward::kSurvivalK, setting ? setting->SurvivalAwardGoldBase() : 0,
                       mGamePlayWindow ? mGamePlayWindow->CoinNum() : 0, kRunEndLog);
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSpecifyCheckNameSet(kFiveChallengeCheck, rounds);
}

}  // namespace vh
