#pragma once
// Fills the marked slots of an emoji scene: decoys of the slot's kind from the scene group's
// shuffled assets, then the mission's key pairs (an actor and its copy) in the slots left, the
// panels shifted towards the screen side of their kind.
#include <string>
#include <vector>

#include "modes/treaters/SceneActorTreater.h"

namespace vh {

class SceneTimeEmojiTreater : public SceneActorTreater {
 public:
  static constexpr const char* kTypeName = "SceneTimeEmojiTreater";
  static constexpr const char* kActorListEmpty = "ActorList already is empty!!!";

  std::string PreGoodName;
  std::string PreBadName;
  int DistanceSide = 0;

  void TreatActor(Scene* scene) override;

 private:
  using Slots = std::vector<engine::GameObject*>;
  void CollectSlots(Scene* scene, Slots& good, Slots& bad);
  void PlaceDecoys(Scene* scene, std::vector<std::string>& names, Slots& good, Slots& bad, std::size_t a, std::size_t b,
                   std::size_t decoys);
  void MakePairs(Scene* scene, Slots& good, Slots& bad);

  engine::Ref<Scene> mSceneRoot;
  int mRandnum = 0;
};

}  // namespace vh
