#pragma once
// The timed endless-tag scene: the timed one-scene play (clock, hint, pause menu, moons, end)
// over the endless slots and tag targets, completed after TotalStar finds. Finds add and wrong
// taps take the template's seconds; after the completing find the clock stays stopped and
// further finds count nothing. Time-out opens the failure window without a revive offer.
#include <any>

#include "modes/endless/EndlessTagPlay.h"
#include "modes/timed/SceneTimeLogic.h"
#include "platform/object/Ref.h"

namespace vh {

class SpecialEndlessTagCountWindow;

class SceneTimeSpecialEndlessLogic : public SceneTimeLogic {
 public:
  static constexpr const char* kTypeName = "SceneTimeSpecialEndlessLogic";
  static constexpr const char* kWrongHudLog = "Must be SpecialEndlessTagCountWindow!";

  int EndlessCorrectClickTime = 1;
  int EndlessWrongClickTime = 7;

  EndlessTagPlay& Play() { return mPlay; }

 protected:
  void CheckMission(Actor* actor) override;
  void OnPostBeginInterlude(const std::any& data) override;
  Actor* GetNoFoundActor() override;
  void OnSceneInitial(const std::any& data) override;
  void OnTimerFinished() override;
  virtual void OnActorPreClick(const std::any& data);

 private:
  SpecialEndlessTagCountWindow* Hud() const;
  void RefreshCurrentTag();
  std::string TotalText() const;
  void FinishFind(engine::GameObject* effect, Actor* actor, ActorTag* slot);

  EndlessTagPlay mPlay;
  // The endless actors share one Name, so the marker is matched by the actor it marks.
  engine::Ref<Actor> mHintActor;
  bool mPreClickRegistered = false;
};

}  // namespace vh
