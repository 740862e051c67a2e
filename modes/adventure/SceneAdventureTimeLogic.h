#pragma once
// A round of the adventure run: the round banner, a clock carried from round to round that never
// turns urgent, the round's prop used once through the timer's hint button, the pause menu
// that leaves the clock running; the round's end records the rounds completed before it and
// asks for the next choice, the time-out ends the run with the coin game, record and award.
#include <any>
#include <memory>
#include <vector>

#include "modes/adventure/AdventureData.h"
#include "modes/runs/RunClickGuard.h"
#include "modes/windows/GamePlayWindow.h"
#include "modes/windows/TimerWindow.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/UITweener.h"
#include "scene/loading/IModeLogic.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class SceneAdventureTimeLogic : public SceneLogicBase, public IModeLogic {
 public:
  static constexpr const char* kTypeName = "SceneAdventureTimeLogic";
  static constexpr const char* kReadyWindow = "AdventureReadyWindow";
  static constexpr const char* kReadyGroup = "adventureready";
  static constexpr const char* kGlovesTemplate = "ThanosGloves";
  static constexpr const char* kGlovesGroup = "scenespritelist";
  static constexpr const char* kSetupMenuWindowMini = "SetupMenuWindowMini";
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
  float ShowTime = 3.0f;
  float StartTime = 4.0f;
  float MissionCompleteDelayTime = 0.5f;

  void ModeSceneInitial(std::shared_ptr<IModeData> data) override;
  void Pause();
  void Resume();

  TimerWindow* GetTimerWindow() const { return mTimerWindow.get(); }
  GamePlayWindow* GetGamePlayWindow() const { return mGamePlayWindow.get(); }
  engine::GameObject* SetupWindow() const { return mSetupWindow.get(); }
  const std::shared_ptr<AdventureData>& Data() const { return mAdventureData; }
  std::size_t FrozenTweenCount() const;

 protected:
  void OnInitial() override;
  void OnRelease() override;
  void OnHintFindoutInitial(const std::any& button) override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  void OnPostBeginInterlude(const std::any& data) override;

  virtual void OnSceneInitial(const std::any&) {}
  virtual engine::Task ShowTimeWindow(float showTime, float startTime);
  virtual void OnTVButtonClick(const std::any& data);
  virtual void OnSceneClick(const std::any& data);
  virtual engine::Task WaitAdWhenEnd();
  virtual void OnHint();
  virtual void OnTimerFinished();

  void UseProp();
  engine::Task WaitAdWhenEndForTimerFinished();

  engine::Ref<TimerWindow> mTimerWindow;
  engine::Ref<GamePlayWindow> mGamePlayWindow;
  bool mAdWhenEnd = false;
  bool mDisableButton = false;
  RunClickGuard mClickGuard;
  std::shared_ptr<AdventureData> mAdventureData;
  std::vector<engine::Ref<engine::UITweener>> mPosCache, mColorCache, mAlphaCache, mRotCache, mScaleCache;
  engine::Ref<engine::GameObject> mSetupWindow;
  engine::Ref<engine::GameObject> mReadyWindow;

 private:
  void GatherFreezeTweens();
  void OnPropPaid(bool adWhenEnd, bool hint);
  void UseHalf();
  void UseHint();
  void CloseSetupWindow();
  // Opens the choice window; the flag is set once a choice was made (at once, with the first
  // offer, when the window cannot be opened).
  std::shared_ptr<bool> AskNextChoice();
  void CountPlayedSeconds();

  bool mPropUsed = false;
  bool mRunEnded = false;
  bool mSecondsCounted = false;
};

}  // namespace vh
