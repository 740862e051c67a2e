#pragma once
// The endless run: the scene's endless slots hold random actors, up to three tag targets ask
// for actors of a kind, a find adds seconds (the combo's while one runs) and is replaced, a
// wrong tap takes seconds, two props (a hint and a half that clears non-key actors) sit on the
// timer. The run ends once, by time-out (coin game, then the award) or by the pause menu's
// exit (the award at once, the countdown stopped); the score is the number of finds.
#include <any>
#include <memory>

#include "modes/endless/EndlessData.h"
#include "modes/endless/EndlessTagPlay.h"
#include "modes/endless/EndlessTimerWindow.h"
#include "modes/windows/ClockLogicBase.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/interlude/InterludeKinds.h"
#include "scene/loading/IModeLogic.h"
#include "scene/tips/ISceneEndlessTimeLogic.h"

namespace vh {

class EndlessTagCountWindow;

class SceneEndlessTimeLogic : public ClockLogicBase, public IModeLogic, public ISceneEndlessTimeLogic {
 public:
  static constexpr const char* kTypeName = "SceneEndlessTimeLogic";
  static constexpr const char* kComboWindow = "SceneComboWindow";
  static constexpr const char* kGlovesTemplate = "ThanosGloves";
  static constexpr const char* kWrongDataLog = "Endless logic given data of another run";
  static constexpr const char* kRunEndLog = "Endless run ended: ";
  static constexpr int kNothingToHintTextId = 1091;
  static constexpr int kHintProp = 0;
  static constexpr int kHalfProp = 1;
  // A slot's non-key actor goes with the half prop when its draw lies above this.
  static constexpr float kHalfThreshold = 0.7f;

  int UrgentTime = 60;

  void ModeSceneInitial(std::shared_ptr<IModeData> data) override;
  int AddTimeSeconds() const override { return mAddTimeSeconds; }
  void AddTimeSeconds(int seconds) override { mAddTimeSeconds = seconds; }
  InterludeTipType TipType() const { return InterludeTipType::Hint; }

  // Nothing once the run has ended.
  void Resume() override;

  const std::shared_ptr<EndlessData>& Data() const { return mEndlessData; }
  EndlessTimerWindow* GetTimerWindow() const { return mTimerWindow.get(); }
  engine::GameObject* SetupWindow() const { return mSetupWindow.get(); }
  engine::GameObject* ComboWindow() const { return mComboWindow.get(); }
  HintKeyEffect* HintMarker() const { return mHintKeyEffect.get(); }
  EndlessTagPlay& Play() { return mPlay; }
  bool Ended() const { return mEnded; }

 protected:
  void OnRelease() override;
  void CheckMission(Actor* actor) override;
  void OnPostBeginInterlude(const std::any& data) override;
  Actor* GetNoFoundActor() override;
  ClockWindowBase* Clock() const override { return mTimerWindow.get(); }
  void OnTVButtonClick(const std::any& data) override;
  // Every tap before it is handled, for the wrong-tap cost and the click lock.
  void FollowTaps(vh::EventHandler& hub) override;
  void OnSceneClick(const std::any& data) override;
  void OnCleanUrgent() override;

  virtual void OnHint(int button);
  virtual void OnTimerUrgentAd();
  virtual void OnTimerFinished();

 private:
  EndlessTagCountWindow* Hud() const;
  int Mission() const;
  void RefreshCurrentTag();
  void OnPropPaid(int button, bool hint);
  void UseHintProp();
  void UseHalfProp();
  void RemoveRandomNonKeyActors();
  void FinishFind(engine::GameObject* effect, ActorTag* slot);
  void SaveSceneData();
  engine::Task WaitAdWhenEndForTimerFinished();
  void ShowAwardWindow();

  engine::Ref<EndlessTimerWindow> mTimerWindow;
  engine::Ref<engine::GameObject> mComboWindow;
  engine::Ref<HintKeyEffect> mHintKeyEffect;
  // The endless actors share one Name, so the marker is matched by the actor it marks.
  engine::Ref<Actor> mHintActor;
  EndlessTagPlay mPlay;
  std::shared_ptr<EndlessData> mEndlessData;
  engine::Ref<engine::GameObject> mSetupWindow;
  int mAddTimeSeconds = 0;
  // No find, tap, prop or resume counts once the run is over; the award comes once.
  bool mEnded = false;
  bool mAwarded = false;
};

}  // namespace vh
