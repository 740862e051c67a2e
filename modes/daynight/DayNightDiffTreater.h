#pragma once
// Fills the slots under the scene's actors node with day/night pictures and makes twins: an
// actor shown in one state and its twin (day and night swapped in the name) in the other; with
// Reverse the key actors stay visible in both states while every other actor changes.
#include <string>

#include "platform/object/Ref.h"
#include "scene/root/AbsSceneActorTreater.h"

namespace vh {

class Actor;
class Scene;

class DayNightDiffTreater : public AbsSceneActorTreater {
 public:
  static constexpr const char* kMissionMismatch = "Mission num not equal to Totalstar num!!!";
  static constexpr const char* kTooFewActors = "Day/night treater: fewer actors than the mission: ";

  std::string PreName;
  bool Reverse = false;

  void TreatActor(Scene* scene) override;
  // Asks the scene for a switch (for a control bound in the scene template).
  void onSwitchDayNight();

 protected:
  // The day flag of the scene's day/night logic; day when it has none.
  virtual bool CurrentDay(Scene* scene) const = 0;

 private:
  void FillSlots(Scene* scene);
  void MakePairs(Scene* scene, bool day);
  void MakeSingles(Scene* scene, bool day);
  // The twin of the actor, shown in the other state; the actor shows in the current one.
  Actor* MakeTwin(Scene* scene, Actor* actor, bool day);

  int mRandNum = 0;
  engine::Ref<Scene> mSceneRoot;
};

}  // namespace vh
