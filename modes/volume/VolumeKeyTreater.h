#pragma once
// The treaters of the microphone scenes: Mission random actors become the key actors, in
// scene order, with their icons; every actor starts in its hidden pose. A Mission unlike
// TotalStar, or above the actor count, leaves the scene without key actors (logged).
#include "scene/root/AbsSceneActorTreater.h"

namespace vh {

class Actor;

class VolumeKeyTreater : public AbsSceneActorTreater {
 public:
  static constexpr const char* kMissionLog = "Mission num not equal to Totalstar num!!!";
  static constexpr const char* kTooFewActorsLog = "Microphone treater: fewer actors than the mission: ";

  float ActorIconOffset = 0.0f;
  int ShowIndex = 0;
  int HideIndex = 1;

  void TreatActor(Scene* scene) override;

 protected:
  // A drawn actor becomes a key: named after its object, with its icon.
  virtual void MakeKey(Actor* actor, Scene* scene);
};

// The timed microphone scene's treater.
class SceneTimeVolumeLogicTreater final : public VolumeKeyTreater {
 public:
  static constexpr const char* kTypeName = "SceneTimeVolumeLogicTreater";
};

// The screaming great wall's treater: its keys are also found by a tap.
class SceneScreamingGreatWallTreater final : public VolumeKeyTreater {
 public:
  static constexpr const char* kTypeName = "SceneScreamingGreatWallTreater";

 protected:
  void MakeKey(Actor* actor, Scene* scene) override;
};

}  // namespace vh
