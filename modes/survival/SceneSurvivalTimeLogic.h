#pragma once
// A round of the survival run: the timed play over the run's carried countdown. The round
// banner comes first; finding the mission records the rounds completed before it and switches
// to the next round with the whole seconds left plus the bonus; the time-out ends the run with
// the coin game, the run record and the award. No failed window and no revive.
#include <memory>

#include "modes/survival/SurvivalData.h"
#include "modes/timed/SceneTimeLogic.h"

namespace vh {

class SceneSurvivalTimeLogic : public SceneTimeLogic {
 public:
  static constexpr const char* kTypeName = "SceneSurvivalTimeLogic";
  static constexpr const char* kFiveChallengeCheck = "OnPassFiveChallenge";
  static constexpr const char* kRoundLog = "Survival round completed: ";
  static constexpr const char* kRunEndLog = "Survival run ended: ";

  // Called by the round's target once the scene exists.
  void SceneInitial(std::shared_ptr<SurvivalData> data);
  const std::shared_ptr<SurvivalData>& Data() const { return mSurvivalData; }

 protected:
  void OnSceneInitial(const std::any&) override {}
  engine::Task ShowTimeWindow(float showTime, float startTime) override;
  engine::Task WaitAdWhenEnd() override;
  void OnTimerUrgentAd() override;
  // The run's main scene.
  const SceneInfo* AdvertRow() const override;
  void OnTimerFinished() override;
  engine::Task WaitAdWhenEndForTimerFinished();

  std::shared_ptr<SurvivalData> mSurvivalData;

 private:
  // Adds this round's clock to the run's played seconds, once.
  void CountPlayedSeconds();

  bool mRunEnded = false;
  bool mSecondsCounted = false;
};

}  // namespace vh
