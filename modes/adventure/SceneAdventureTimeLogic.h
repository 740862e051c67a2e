#pragma once
// A round of the adventure run: the round banner, a clock carried from round to round that never
// turns urgent, the round's prop used once through the timer's hint button, the pause menu
// that leaves the clock running; the round's end records the rounds completed before it and
// asks for the next choice, the time-out ends the run with the coin game, record and award.
#include <any>
#include <memory>
#include <vector>

#include "modes/adventure/AdventureData.h"
#include "modes/runs/RunTimerLogic.h"
#include "platform/tween/UITweener.h"

namespace vh {

class SceneAdventureTimeLogic : public RunTimerLogic {
 public:
  static constexpr const char* kTypeName = "SceneAdventureTimeLogic";
  static constexpr const char* kReadyWindow = "AdventureReadyWindow";
  static constexpr const char* kReadyGroup = "adventureready";
  static constexpr const char* kGlovesTemplate = "ThanosGloves";
  static constexpr const char* kGlovesGroup = "scenespritelist";
  static constexpr const char* kNoReadyWindowLog = "Adventure: no choice window, the first offer is taken";
  static constexpr const char* kRoundLog = "Adventure round completed: ";
  static constexpr const char* kRunEndLog = "Adventure run ended: ";
  static constexpr const char* kWrongDataLog = "Adventure logic given data of another run";
  static constexpr float kHalfKeep = 0.333f;
  using Chosen = engine::Callback<void(int, GamePropType)>;

  struct GamePropParams {
    std::vector<engine::Ref<engine::GameObject>> HalfNodes;
    std::vector<engine::Ref<engine::GameObject>> FreezeNodes;
    std::vector<engine::Ref<engine::GameObject>> BiggerNodes;
  };

  GamePropParams PropParams;

  void ModeSceneInitial(std::shared_ptr<IModeData> data) override;
  const std::shared_ptr<AdventureData>& Data() const { return mAdventureData; }
  std::size_t FrozenTweenCount() const;

 protected:
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  void OnHint() override;
  void OnPropPaid(bool adWhenEnd, bool hint) override;
  int RoundNumber() const override { return mAdventureData ? mAdventureData->FinishedSceneCount : 1; }

  virtual engine::Task WaitAdWhenEnd();
  virtual void OnTimerFinished();

  void UseProp();
  engine::Task WaitAdWhenEndForTimerFinished();

  std::shared_ptr<AdventureData> mAdventureData;
  std::vector<engine::Ref<engine::UITweener>> mPosCache, mColorCache, mAlphaCache, mRotCache, mScaleCache;
  engine::Ref<engine::GameObject> mReadyWindow;

 private:
  void GatherFreezeTweens();
  void UseHalf();
  void UseHint();
  // Opens the choice window; the flag is set once a choice was made (with the first offer at
  // once when the window cannot be opened, or when it goes without a pick).
  std::shared_ptr<bool> AskNextChoice();
  void CountPlayedSeconds();

  bool mPropUsed = false;
  bool mRunEnded = false;
  bool mSecondsCounted = false;
};

}  // namespace vh
